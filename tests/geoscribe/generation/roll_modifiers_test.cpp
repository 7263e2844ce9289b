/*
 * Checks the tests a roll modifier can carry and the sum they lead to. test_holds decides one test
 * against a number or text slot of a WorldRecord, and modifier_sum goes through a table of rows,
 * adding the amount of those whose test holds.
 */
#include "roll_modifiers.h"

#include <gtest/gtest.h>

namespace geoscribe {
namespace {

using namespace world_tests;

TEST(RollModifiers, NumberTestsCompareByValue) {
    WorldRecord world;
    world.number(NumberSlot::population_value) = 6.5;
    world.number(NumberSlot::atmosphere_value) = 8;
    // The value 6.5 is above 6 but not above 6.5: the fraction counts and the limit itself is
    // excluded.
    EXPECT_TRUE(test_holds(above(NumberSlot::population_value, 6), world));
    EXPECT_FALSE(test_holds(above(NumberSlot::population_value, 6.5), world));
    EXPECT_TRUE(test_holds(below(NumberSlot::population_value, 7), world));
    EXPECT_TRUE(test_holds(one_of(NumberSlot::atmosphere_value, 5, 6, 8), world));
    EXPECT_FALSE(test_holds(none_of(NumberSlot::atmosphere_value, 5, 6, 8), world));
    EXPECT_TRUE(test_holds(none_of(NumberSlot::atmosphere_value, 5, 6), world));
}

TEST(RollModifiers, WordTestsCompareLetterForLetter) {
    WorldRecord world;
    world.text(TextSlot::starport_code) = "B";
    world.text(TextSlot::city_line_first) = "All population in one city port ";
    EXPECT_TRUE(test_holds(is(TextSlot::starport_code, "A", "B"), world));
    EXPECT_FALSE(test_holds(is(TextSlot::starport_code, "b"), world));
    EXPECT_TRUE(test_holds(begins_with(TextSlot::city_line_first, "A"), world));
    // An empty slot is none of the words, even though the unused places of the list are empty.
    EXPECT_FALSE(test_holds(is(TextSlot::world_name, "A"), world));
    EXPECT_FALSE(test_holds(begins_with(TextSlot::world_name, "A"), world));
}

TEST(RollModifiers, TheSumTakesEveryRowWhoseTestHolds) {
    WorldRecord world;
    world.number(NumberSlot::population_value) = 9;
    // Matching rows add up instead of the first one winning. Population 9 is above 6 and 8 but not
    // above 9, so the +5 drops out and 1 + 1 - 3 = -1.
    constexpr RollModifier modifiers[] = {
        {+1, above(NumberSlot::population_value, 6)},
        {+1, above(NumberSlot::population_value, 8)},
        {+5, above(NumberSlot::population_value, 9)},
        {-3, is(TextSlot::starport_code, "")},
    };
    EXPECT_EQ(modifier_sum(modifiers, world), -1);
}

} // namespace
} // namespace geoscribe
