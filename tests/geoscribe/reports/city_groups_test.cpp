/*
 * Reads a world's city lines into groups with city_groups and writes them back with
 * city_group_text, expecting the same text. Two tests use hand-written lines. The third lets the
 * population step write the lines for many seeded worlds and compares the joined text. A world for
 * which all_in_one_city holds is described by one sentence instead of a list of groups, so the
 * round trip skips it.
 */
#include "geoscribe/generation/population_generation.h"
#include "geoscribe/reports/city_groups.h"
#include "standutl/host/dice.h"
#include "test_host.h"

#include <gtest/gtest.h>
#include <string>

namespace geoscribe {
namespace {

// Code and value have to agree, as "A" does with 10: a group whose level is written as the code
// letter gets its number from the population value.
WorldRecord world_of_population(const std::string& code, double value) {
    WorldRecord world;
    world.text(TextSlot::starport_code) = "B";
    world.text(TextSlot::population_code) = code;
    world.number(NumberSlot::population_value) = value;
    return world;
}

TEST(CityGroups, EachGroupOfEachLineWithItsLevelAndPort) {
    WorldRecord world = world_of_population("A", 10);
    // One line can hold two groups, parted by the blank that starts the second. A one-digit level
    // keeps its padding blank, " 9" against "A", which lets the text be rebuilt exactly.
    world.text(TextSlot::city_line_first) =
        " 2 cities @ population A port D 2 cities @ population  9 port B";
    world.text(text_slot_after(TextSlot::city_line_first, 1)) = " 10 cities @ population  8 port B";
    world.text(TextSlot::city_line_last) = " 2476 cities @ population  5 port D";
    const std::vector<CityGroup> groups = city_groups(world);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].count, 2);
    EXPECT_EQ(groups[0].level_text, "A");
    EXPECT_EQ(groups[0].level, 10); // the population code's value
    EXPECT_EQ(groups[0].port, "D");
    EXPECT_EQ(groups[1].level_text, " 9");
    EXPECT_EQ(groups[1].level, 9);
    EXPECT_EQ(groups[2].count, 10);
    EXPECT_EQ(groups[3].count, 2476);
    EXPECT_EQ(groups[3].level, 5);
    EXPECT_EQ(groups[3].port, "D");
    EXPECT_EQ(city_group_text(groups[3]), " 2476 cities @ population  5 port D");
    EXPECT_FALSE(all_in_one_city(world));
}

TEST(CityGroups, OneCityOrNone) {
    WorldRecord world = world_of_population("0", 0);
    EXPECT_TRUE(city_groups(world).empty());
    world.text(TextSlot::city_line_first) = "All population in one city port B";
    ASSERT_TRUE(all_in_one_city(world));
    const std::vector<CityGroup> groups = city_groups(world);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].count, 1);
    EXPECT_EQ(groups[0].level, 0);
    EXPECT_EQ(groups[0].port, "B");
}

// Whatever the population step writes reads back into groups that write the same lines.
TEST(CityGroups, EveryDistributionReadsBackWhole) {
    testing_support::TestHost host;
    const char* codes = "0123456789ABC";
    int worlds_with_groups = 0;
    for (int level = 0; level <= 12; ++level) {
        for (int multiplier = 1; multiplier <= 9; multiplier += 4) {
            for (int seed = 1; seed <= 12; ++seed) {
                // The seed names the level and the run, so seed 3 at level 11 rolls from 311 and a
                // failure can be repeated. The three multipliers share those rolls.
                standutl::RandomDice dice(seed * 100 + level);
                standutl::Context context = host.context_with(dice);
                WorldRecord world = world_of_population(std::string(1, codes[level]), level);
                world.number(NumberSlot::population_multiplier) = multiplier;
                select_port_row(world);
                generate_population_related(context, world);
                if (all_in_one_city(world)) {
                    continue;
                }
                std::string lines;
                for (int line = 0; line < city_line_count; ++line) {
                    lines += world.text(text_slot_after(TextSlot::city_line_first, line));
                }
                // Both sides are joined across the lines, so the comparison covers the text and
                // order of the groups, not which line holds them.
                std::string read_back;
                for (const CityGroup& group : city_groups(world)) {
                    read_back += city_group_text(group);
                    EXPECT_LE(group.level, level);
                }
                EXPECT_EQ(read_back, lines) << "level " << level << " seed " << seed;
                ++worlds_with_groups;
            }
        }
    }
    // Guards against an empty pass: of the 468 worlds tried, the skipped ones must leave more than
    // 200 compared.
    EXPECT_GT(worlds_with_groups, 200);
}

} // namespace
} // namespace geoscribe
