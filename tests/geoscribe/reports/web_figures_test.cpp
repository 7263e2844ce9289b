/*
 * Runs web_figure over a table of masks and values and compares the text: a number wider than its
 * mask is shown whole, with commas between groups of three digits, while the mask's decimals,
 * sign, percent or degree character stay in place.
 */
#include "geoscribe/reports/page_layout.h"
#include "geoscribe/reports/web_figures.h"
#include "standutl/format/cp437.h"

#include <gtest/gtest.h>
#include <string>

namespace geoscribe {
namespace {

TEST(WebFigure, AFigureTooWideForItsMaskShowsWholeWithItsDigitsGrouped) {
    struct Case {
        std::string mask;
        double value;
        std::string shown;
    };
    // Held as a string so that it can be joined to the literals below; adding a bare char to a
    // literal would move a pointer instead.
    const std::string degree(1, standutl::cp437::degree);
    const Case cases[] = {
        {"###.##", 1.4, "1.40"},
        {"###.##", 9552.05, "9,552.05"}, // the text page writes %9552.05
        {"###.##", -1234.5, "-1,234.50"},
        {"###.##", 1234567.5, "1,234,568.00"}, // rounded from 7 digits, as every mask does
        {degree_mask("+###.##"), 1234.5, "+1,234.50" + degree},
        {degree_mask("+##"), -123, "-123" + degree},
        {"###%", 1000, "1,000%"},
        {"####.##", -12345.678, "-12,345.68"},
        {"###,###,###,###,###", 42373381670, "42,373,381,670"},
        {"###.##", 1.5e20, "150000000000000000000.00"}, // past every group: without the mark
    };
    // The mask and value go into the message because the cases share one check line.
    for (const Case& c : cases) {
        EXPECT_EQ(web_figure(c.mask, c.value), c.shown) << c.mask << " " << c.value;
    }
}

} // namespace
} // namespace geoscribe
