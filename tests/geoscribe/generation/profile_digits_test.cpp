/*
 * Checks the one-character form of a profile value: 0 to 22 become 0-9 and A-N without I,
 * fractions are dropped, and values outside the range take the nearest end.
 */
#include "geoscribe/generation/profile_digits.h"

#include <gtest/gtest.h>

namespace geoscribe {
namespace {

TEST(ProfileDigits, TwentyThreeSymbolsWithoutI) {
    struct Case {
        double value;
        char digit;
    };
    const Case cases[] = {
        {0, '0'},  {9, '9'},   {10, 'A'},   {15, 'F'},   {16, 'G'},  {17, 'H'},
        {18, 'J'}, {20, 'L'},  {22, 'N'},   {-1, '0'},   {-20, '0'}, {23, 'N'},
        {40, 'N'}, {3.5, '3'}, {22.5, 'N'}, {-0.5, '0'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(profile_digit(c.value), c.digit) << c.value;
    }
}

} // namespace
} // namespace geoscribe
