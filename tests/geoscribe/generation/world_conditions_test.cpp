/*
 * Checks the condition tests that target tables and roll modifiers are built from. A target row
 * pairs a condition with one entry per column, and the target of a column is the sum of its
 * entries over the rows that hold; two dice against that target then give a "Y" or "N" flag. Roll
 * modifiers add up in the same way, but their tests on number slots compare the value as it
 * stands, where the brackets of the target tables take its whole part first.
 */
#include "geoscribe/generation/world_conditions.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace geoscribe {
namespace {

using namespace conditions;

// Each entry has a decimal place of its own within its column, so a sum shows which rows held:
// 1001 in the first column can only be size below 3 and a molten core.
constexpr TargetRow<2> sample_rows[] = {
    {size(below(3)), {1, 0}},
    {size(between(3, 4)), {10, 0}},
    {size(above(4)), {100, 0}},
    {atmosphere(7), {0, 1}},
    {atmosphere(other_than(4, 9)), {0, 10}},
    {population(at_least(5)), {0, 100}},
    {core("Molten"), {1000, 0}},
    {life_present, {0, 1000}},
    {no_life, {0, 10000}},
};

WorldRecord world_of(double size, double atmosphere, double population, const char* core,
                     const char* life) {
    WorldRecord world;
    world.number(NumberSlot::size_value) = size;
    world.number(NumberSlot::atmosphere_value) = atmosphere;
    world.number(NumberSlot::population_value) = population;
    world.text(TextSlot::core_type) = core;
    world.text(TextSlot::life_present) = life;
    return world;
}

TEST(TargetTable, SumsTheEntriesOfTheRowsThatHold) {
    struct Case {
        WorldRecord world;
        int first;
        int second;
    };
    // In the first case atmosphere 7 gives 1, population 5 gives 100 and life gives 1000, so the
    // second column is 1101. The row for an atmosphere other than 4 to 9 adds nothing there, but
    // adds its 10 for 3, for 10 and for -2.
    const Case cases[] = {
        {world_of(2, 7, 5, "Molten", "Y"), 1001, 1101},
        {world_of(4, 3, 4, "Rocky", "N"), 10, 10010},
        {world_of(5, 10, 9, "Icy", ""), 100, 10110},        // an empty life flag is no life
        {world_of(3.5, 9.5, 4.9, "molten", "Y"), 10, 1000}, // whole parts; core matched exactly
        {world_of(4.5, 7.9, 5, "Heavy", "Y"), 10, 1101},    // between brackets: the one below
        {world_of(-1, -2, 0, "", "N"), 1, 10010},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(target_of<2>(sample_rows, 0, c.world), c.first);
        EXPECT_EQ(target_of<2>(sample_rows, 1, c.world), c.second);
    }
}

TEST(TargetTable, AFlagIsYesWhenTwoDiceAreNotAboveTheTarget) {
    testing_support::TestHost host;
    // Four pairs with totals 7, 8, 2 and 12. A total equal to the target is still a yes. Target 1
    // lies below the lowest total of two dice and can never be met, while 12 is met by every roll.
    host.dice.then({3, 4, 4, 4, 1, 1, 6, 6});
    EXPECT_EQ(roll_against_target(host.dice, 7), "Y");
    EXPECT_EQ(roll_against_target(host.dice, 7), "N");
    EXPECT_EQ(roll_against_target(host.dice, 1), "N");
    EXPECT_EQ(roll_against_target(host.dice, 12), "Y");
    EXPECT_TRUE(host.dice.done());
}

TEST(TargetTable, EachColumnRollsInOrderIntoItsSlot) {
    testing_support::TestHost host;
    WorldRecord world = world_of(2, 7, 5, "Molten", "Y");
    // The targets are 7 and 2 for totals of 7 and 3, hence "Y" and then "N". Only the first slot
    // is named in the call; the second column lands in the slot that follows it, so the order of
    // these slots in the enumeration matters.
    constexpr TargetRow<2> small_rows[] = {{size(below(3)), {7, 2}}};
    host.dice.then({3, 4, 1, 2});
    roll_target_flags<2>(host.dice, world, small_rows, TextSlot::terraform_hydrographic);
    EXPECT_EQ(world.text(TextSlot::terraform_hydrographic), "Y");
    EXPECT_EQ(world.text(TextSlot::terraform_terrain), "N");
    EXPECT_TRUE(host.dice.done());
}

TEST(RollModifiers, NumberTestsCompareByValue) {
    WorldRecord world;
    world.number(NumberSlot::population_value) = 6.5;
    world.number(NumberSlot::atmosphere_value) = 8;
    EXPECT_TRUE(condition_holds(above(NumberSlot::population_value, 6), world));
    // The limit itself is not above the limit, so 6.5 fails here although it passed against 6.
    EXPECT_FALSE(condition_holds(above(NumberSlot::population_value, 6.5), world));
    EXPECT_TRUE(condition_holds(below(NumberSlot::population_value, 7), world));
    EXPECT_TRUE(condition_holds(one_of(NumberSlot::atmosphere_value, 5, 6, 8), world));
    EXPECT_FALSE(condition_holds(none_of(NumberSlot::atmosphere_value, 5, 6, 8), world));
    EXPECT_TRUE(condition_holds(none_of(NumberSlot::atmosphere_value, 5, 6), world));
}

TEST(RollModifiers, WordTestsCompareLetterForLetter) {
    WorldRecord world;
    world.text(TextSlot::starport_code) = "B";
    world.text(TextSlot::city_line_first) = "All population in one city port ";
    EXPECT_TRUE(condition_holds(is(TextSlot::starport_code, "A", "B"), world));
    EXPECT_FALSE(condition_holds(is(TextSlot::starport_code, "b"), world));
    EXPECT_TRUE(condition_holds(begins_with(TextSlot::city_line_first, "A"), world));
    // An empty slot is none of the words, even though the unused places of the list are empty.
    EXPECT_FALSE(condition_holds(is(TextSlot::world_name, "A"), world));
    EXPECT_FALSE(condition_holds(begins_with(TextSlot::world_name, "A"), world));
}

// The same number read both ways: a bracket takes its whole part, a value test the value.
TEST(RollModifiers, BracketsReadTheWholePartValueTestsTheValue) {
    WorldRecord world;
    world.number(NumberSlot::population_value) = 6.5;
    // The whole part of 6.5 is 6, which is not above 6 but does match the bracket for exactly 6.
    EXPECT_FALSE(condition_holds(population(above(6)), world));
    EXPECT_TRUE(condition_holds(population(6), world));
    EXPECT_TRUE(condition_holds(above(NumberSlot::population_value, 6), world));
    EXPECT_FALSE(condition_holds(one_of(NumberSlot::population_value, 6), world));
}

TEST(RollModifiers, TheSumTakesEveryRowWhoseTestHolds) {
    WorldRecord world;
    world.number(NumberSlot::population_value) = 9;
    // A population of 9 is above 6 and above 8 but not above 9, which gives +2 and shows that the
    // sum does not stop at the first row that holds. The last row holds too and brings it to -1.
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
