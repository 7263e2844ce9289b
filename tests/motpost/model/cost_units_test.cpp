/*
 * Checks how a cost is turned into text with a unit of Cr, KCr or MCr, and the mask and scaled
 * value behind that text.
 */
#include "motpost/model/cost_units.h"

#include <gtest/gtest.h>

namespace motpost {
namespace {

TEST(CostUnits, CreditsThenThousandsThenMillions) {
    struct Case {
        float cost;
        const char* text;
    };
    // 999950 is 999.95 thousand, which rounds to 1,000.0 and so moves on to MCr. Negative costs
    // stay in Cr at any size shown here, and a % marks a figure too wide for its mask.
    for (const Case c :
         {Case{0, "Cr    0.0"}, Case{9999, "Cr9,999.0"}, Case{9999.5f, "Cr9,999.5"},
          Case{-250, "Cr -250.0"}, Case{10000, "KCr   10.0"}, Case{12345, "KCr   12.3"},
          Case{1000000, "MCr    1.0"}, Case{2500000, "MCr    2.5"}, Case{2e10f, "MCr%20,000.0"},
          Case{-2e10f, "Cr%-20,000,000,000.0"},
          // The unit follows the figure as it is shown, rounded.
          Case{9999.94f, "Cr9,999.9"}, Case{9999.95f, "KCr   10.0"}, Case{9999.99f, "KCr   10.0"},
          Case{999949, "KCr  999.9"}, Case{999950, "MCr    1.0"}, Case{999999, "MCr    1.0"}}) {
        EXPECT_EQ(cost_text(c.cost), c.text) << c.cost;
    }
}

TEST(CostUnits, TheFigureCarriesItsMaskAndValue) {
    const CostFigure figure = cost_figure(12345);
    EXPECT_EQ(figure.mask, "KCr#,###.#");
    EXPECT_DOUBLE_EQ(figure.value, 12.345);
}

} // namespace
} // namespace motpost
