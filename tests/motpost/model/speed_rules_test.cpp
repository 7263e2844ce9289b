/*
 * Checks the two speed rules against tables of x and the speed each must give, sampled on both
 * sides of the limits and steps.
 */
#include "motpost/model/speed_rules.h"

#include <gtest/gtest.h>
#include <limits>

namespace motpost {
namespace {

TEST(GroundSpeed, IsTwoAndAHalfTimesXPlusFiveWithinItsLimits) {
    struct Case {
        float x;
        float speed;
    };
    // On the slope, 1999 gives 2.5 * 1999 + 5 = 5002.5; from 2000 on the speed stays at 5005.
    for (const Case c : {Case{0, 5}, Case{100, 255}, Case{1999, 5002.5f}, Case{-2, 0}, Case{-10, 0},
                         Case{-1e30f, 0}, Case{2000, 5005}, Case{2004, 5005}, Case{2005, 5005},
                         Case{1e30f, 5005}, Case{std::numeric_limits<float>::infinity(), 5005}}) {
        EXPECT_FLOAT_EQ(ground_speed(c.x), c.speed) << "x " << c.x;
    }
}

TEST(AirSpeed, RisesBy60ForEachTwentiethOfX) {
    struct Case {
        float x;
        float speed;
    };
    // Steps are cut, not rounded: 0.14 still gives the 120 of 0.1.
    for (const Case c :
         {Case{-1, 1}, Case{0.09f, 1}, Case{0.1f, 120}, Case{0.14f, 120}, Case{0.15f, 180},
          Case{1, 1200}, Case{4.99f, 5940}, Case{5, 6000}, Case{100, 6000}}) {
        EXPECT_EQ(air_speed(c.x), c.speed) << "x " << c.x;
    }
}

} // namespace
} // namespace motpost
