/*
 * Tests the number text, scales and axis helpers for SVG drawings. tick_values and powers_around
 * choose round ends for an axis; LinearScale and LogScale map values between two ends to positions
 * on the page. Texts and ticks are compared exactly, scale positions with a tolerance for floating
 * point.
 */
#include "standutl/web/svg_writer.h"

#include <gtest/gtest.h>
#include <vector>

namespace standutl {
namespace {

TEST(SvgNumber, ShortDecimalsOfTwoPlacesAtMost) {
    struct Case {
        double value;
        const char* text;
    };
    // -0.001 rounds to zero and must lose its sign, and 1e-9 must not come out in exponent form.
    const Case cases[] = {
        {0, "0"},     {12.5, "12.5"},      {-3, "-3"},     {1.006, "1.01"}, {-0.001, "0"},
        {314, "314"}, {123.456, "123.46"}, {-273, "-273"}, {0.1, "0.1"},    {1e-9, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(svg_number(c.value), c.text) << c.value;
    }
}

TEST(SvgPoints, PairsSeparatedByBlanks) {
    const std::vector<SvgPoint> points = {{1, 2}, {3.5, -4.25}};
    EXPECT_EQ(svg_points(points), "1,2 3.5,-4.25");
    EXPECT_EQ(svg_points({}), "");
}

TEST(TickValues, RoundStepsThatCoverTheRange) {
    EXPECT_EQ(tick_values(-20, 50, 7), (std::vector<double>{-20, -10, 0, 10, 20, 30, 40, 50}));
    // A range of 138 in 7 parts would need steps of about 19.7; the round step is 20, and both
    // ends move outwards to multiples of it, -100 and 60.
    EXPECT_EQ(tick_values(-88, 50, 7),
              (std::vector<double>{-100, -80, -60, -40, -20, 0, 20, 40, 60}));
    EXPECT_EQ(tick_values(-273, 50, 7),
              (std::vector<double>{-300, -250, -200, -150, -100, -50, 0, 50}));
    EXPECT_EQ(tick_values(0, 1, 4), (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(tick_values(5, 5, 7), (std::vector<double>{5}));
}

TEST(LinearScale, MapsBothEndsAndBetween) {
    const LinearScale upward(-100, 60, 314, 34); // an axis that rises up the page
    EXPECT_DOUBLE_EQ(upward(-100), 314);
    EXPECT_DOUBLE_EQ(upward(60), 34);
    // -20 lies 80 of 160 along, halfway, so 314 - 140 = 174.
    EXPECT_DOUBLE_EQ(upward(-20), 174);
    const LinearScale flat(5, 5, 10, 20);
    EXPECT_DOUBLE_EQ(flat(5), 10);
}

TEST(PowersAround, FromBelowTheSmallestToPastTheLargest) {
    struct Case {
        double smallest, largest;
        PowerRange powers;
    };
    // A smallest value that is itself a power of ten moves low one power down: 1 gives -1. A
    // largest one keeps its own power as high.
    const Case cases[] = {
        {247600000, 2e10, {8, 11}},
        {1e5, 1e5, {4, 5}}, // a power of ten itself still has a bar a power long
        {1, 1, {-1, 0}},
        {3e5, 3.5e5, {5, 6}},
    };
    for (const Case& c : cases) {
        const PowerRange got = powers_around(c.smallest, c.largest);
        EXPECT_EQ(got.low, c.powers.low) << c.smallest;
        EXPECT_EQ(got.high, c.powers.high) << c.largest;
    }
}

TEST(LogScale, EachPowerOfTenAsLong) {
    const LogScale people(4, 8, 200, 650);
    EXPECT_DOUBLE_EQ(people(1e4), 200);
    EXPECT_DOUBLE_EQ(people(1e8), 650);
    // Four powers share 450 units, 112.5 each; 1e6 is two above 1e4, so 200 + 225 = 425.
    EXPECT_DOUBLE_EQ(people(1e6), 425);
    EXPECT_NEAR(people(2e5) - people(1e5), people(2e7) - people(1e7), 1e-9);
}

} // namespace
} // namespace standutl
