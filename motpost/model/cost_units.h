// A cost as the status header and the profile show it: in Cr below 10,000 (a negative cost
// included), in KCr from 10,000, in MCr from 1,000,000, each under its picture mask. The unit is
// chosen from the figure as it will be shown: 9,999.95 Cr, which rounds to 10,000.0, is KCr 10.0,
// and 999,950 Cr, which would show as KCr 1,000.0, is MCr 1.0.
#pragma once

#include <string>
#include <string_view>

namespace motpost {

struct CostFigure {
    std::string_view mask; // "Cr#,###.#", "KCr#,###.#" or "MCr#,###.#"
    double value;          // the cost in the mask's unit
};

CostFigure cost_figure(float cost);

// The cost formatted under its mask: 12,345 Cr is "KCr   12.3".
std::string cost_text(float cost);

} // namespace motpost
