#include "motpost/cost_units.h"

#include "standutl/format/picture_mask.h"

namespace motpost {
namespace {

struct CostUnit {
    double from;
    double per_unit;
    std::string_view mask;
};

// From the largest unit down; a cost below every threshold is in Cr.
constexpr CostUnit cost_units[] = {
    {1000000, 1000000, "MCr#,###.#"},
    {10000, 1000, "KCr#,###.#"},
};
constexpr std::string_view credits_mask = "Cr#,###.#";

} // namespace

CostFigure cost_figure(float cost) {
    const double value = cost;
    for (const CostUnit& unit : cost_units) {
        if (value >= unit.from) {
            return {unit.mask, value / unit.per_unit};
        }
    }
    return {credits_mask, value};
}

std::string cost_text(float cost) {
    const CostFigure figure = cost_figure(cost);
    return standutl::format_using(figure.mask, figure.value);
}

} // namespace motpost
