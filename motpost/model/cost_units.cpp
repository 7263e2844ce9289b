#include "motpost/model/cost_units.h"

#include "standutl/format/number_text.h"
#include "standutl/format/picture_mask.h"

namespace motpost {
namespace {

struct CostUnit {
    double per_unit;
    std::string_view mask;
    double next_from; // shown as this many of the unit, the cost goes in the next one; 0: none
};

// From the smallest unit up.
constexpr CostUnit cost_units[] = {
    {1, "Cr#,###.#", 10000},
    {1000, "KCr#,###.#", 1000},
    {1000000, "MCr#,###.#", 0},
};

// The figure rounded as its mask rounds it (to a tenth, from the digits number text shows).
double as_shown(double value) {
    return standutl::numeric_value(standutl::format_using("######.#", value));
}

// Whether the figure, as it will be shown, reaches the next unit: 9,999.95 Cr shows as 10,000.0,
// which is KCr 10.0.
bool reaches(double value, double next_from) {
    return value >= next_from || (value > 0 && as_shown(value) >= next_from);
}

} // namespace

CostFigure cost_figure(float cost) {
    for (const CostUnit& unit : cost_units) {
        const double value = cost / unit.per_unit;
        if (unit.next_from == 0 || !reaches(value, unit.next_from)) {
            return {unit.mask, value};
        }
    }
    return {}; // not reached: the last unit takes every figure
}

std::string cost_text(float cost) {
    const CostFigure figure = cost_figure(cost);
    return standutl::format_using(figure.mask, figure.value);
}

} // namespace motpost
