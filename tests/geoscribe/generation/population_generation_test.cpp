#include "dice_script.h"
#include "geoscribe/generation/population_generation.h"
#include "test_host.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace geoscribe {
namespace {

WorldRecord world_of(const char* starport, const char* population, double population_value,
                     double multiplier) {
    WorldRecord world;
    world.text(TextSlot::starport_code) = starport;
    world.text(TextSlot::population_code) = population;
    world.number(NumberSlot::population_value) = population_value;
    world.number(NumberSlot::population_multiplier) = multiplier;
    select_port_row(world);
    return world;
}

std::string port_row_of(const WorldRecord& world) {
    return {world.port_row.begin() + 1, world.port_row.end()};
}

void run_population_step(testing_support::TestHost& host, WorldRecord& world,
                         const std::vector<int>& faces) {
    dice_script::script_faces(host.dice, faces);
    generate_population_related(host.context, world);
    EXPECT_TRUE(host.dice.done()) << host.dice.left() << " dice left";
    EXPECT_EQ(host.row(1), "POPULATION RELATED");
}

std::string city_line(const WorldRecord& world, int line) {
    return world.text(text_slot_after(TextSlot::city_line_first, line - 1));
}

TEST(PopulationGeneration, PortRowByStarport) {
    struct Case {
        const char* starport;
        const char* row;
    };
    const Case cases[] = {
        {"A", "DCCBBBBA"}, {"C", "HGFFEDCC"},  {"E", "YYHHHHEE"},
        {"G", "YHHGGGGG"}, {"a", "DCCBBBBA"}, // a small letter from a file: looked up in upper case
        {"Q", "YYYHHHHH"},                    // unknown: the row of "X"
        {"", "YYYHHHHH"},  {"AB", "YYYHHHHH"},
    };
    for (const auto& c : cases) {
        WorldRecord world;
        world.text(TextSlot::starport_code) = c.starport;
        select_port_row(world);
        EXPECT_EQ(port_row_of(world), c.row) << c.starport;
    }
}

TEST(PopulationGeneration, PortForLevel) {
    struct Case {
        double level;
        int d6;
        char port;
    };
    const Case cases[] = {
        {9, 1, 'C'}, {9, 6, 'A'}, {8.5, 1, 'C'}, // above 6 and 8: D6 + 2
        {7, 1, 'C'}, {7, 6, 'B'},                // above 6: D6 + 1
        {5, 1, 'D'}, {5, 6, 'B'}, {6, 6, 'B'},   // D6
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        const WorldRecord world = world_of("A", "5", 5, 1);
        host.dice.then({c.d6});
        EXPECT_EQ(port_for_level(host.context, world, c.level), c.port) << c.level;
    }
}

TEST(PopulationGeneration, PopulationZeroLivesInOneCity) {
    for (const int d6 : {1, 6}) {
        testing_support::TestHost host;
        WorldRecord world = world_of("C", "0", 0, 4);
        run_population_step(host, world, {d6});
        EXPECT_EQ(world.number(NumberSlot::total_population), 4);
        EXPECT_EQ(city_line(world, 1), "All population in one city port C");
        EXPECT_EQ(city_line(world, 2), "");
    }
}

TEST(PopulationGeneration, OneCityWhenTheRollIsAboveThePopulation) {
    testing_support::TestHost host;
    WorldRecord world = world_of("b", "3", 3, 2);
    run_population_step(host, world, {5, 4, 4}); // the total's two digits, then a D6 of 4
    EXPECT_EQ(world.number(NumberSlot::total_population), 2450);
    EXPECT_EQ(city_line(world, 1), "All population in one city port b");
}

TEST(PopulationGeneration, TheTotalKeepsEveryDigit) {
    testing_support::TestHost host;
    WorldRecord world = world_of("B", "8", 8, 3);
    run_population_step(host, world,
                        {1, 2, 3, 4, 5, 6, 7, // the digits of the tens to the ten millions
                         6,                   // not one city
                         1, 1, 1, 3, 4,       // level 8: 3D6 of 3, 1D3 - 1 = 2 cities, port
                         2, 3, 4, 2, 6,       // level 7: 3, 7 then 9 ten millions pass half
                         1, 1, 2, 3,          // level 6: 8 cities of 2 millions
                         1, 1, 5,             // level 5: 70 cities
                         1, 1, 6,             // level 4: 635 cities
                         1, 1, 2});           // level 3: 5719 cities
    EXPECT_EQ(world.number(NumberSlot::total_population), 376543210);
    EXPECT_EQ(city_line(world, 1),
              " 2 cities @ population 8 port C 2 cities @ population  7 port B");
    EXPECT_EQ(city_line(world, 2),
              " 8 cities @ population  6 port D 70 cities @ population  5 port C");
    EXPECT_EQ(city_line(world, 3),
              " 635 cities @ population  4 port B 5719 cities @ population  3 port D");
}

TEST(PopulationGeneration, NoGroupFormedLeavesTownsOfFifty) {
    testing_support::TestHost host;
    WorldRecord world = world_of("A", "1", 1, 5);
    // not one city; 3D6; level 0 not tried; the third-level D6s; the last group's D6; port
    run_population_step(host, world, {1, 1, 1, 1, 1, 1, 1, 1, 4});
    EXPECT_EQ(world.number(NumberSlot::total_population), 50);
    EXPECT_EQ(city_line(world, 1), "");
    EXPECT_EQ(city_line(world, 2), "");
    EXPECT_EQ(city_line(world, 3), " 1 cities @ population  1 port B");
}

TEST(PopulationGeneration, SmallWorldGroups) {
    testing_support::TestHost host;
    WorldRecord world = world_of("A", "3", 3, 2);
    run_population_step(host, world,
                        {5, 4,    // total 2450
                         3,       // not one city
                         1, 1, 1, // no group at level 3
                         1, 9, 9, // level 2: 900, then 1800 passes half: one city
                         2,       // its port
                         2, 6, 4, // level 1: 650 x 15 / 1000 = 9 cities, 4 x 10 each
                         1,       // its port
                         3});     // the last group's D6; a group was formed, so none
    EXPECT_EQ(city_line(world, 1), " 1 cities @ population  2 port C");
    EXPECT_EQ(city_line(world, 2), " 9 cities @ population  1 port D");
    EXPECT_EQ(city_line(world, 3), "");
}

TEST(PopulationGeneration, AMultiplierOfZeroFormsNoCitiesAtTheTopLevel) {
    testing_support::TestHost host;
    WorldRecord world = world_of("A", "4", 4, 0);
    run_population_step(host, world,
                        {1, 1, 1, // total 0 + 1110
                         1,       // not one city
                         1, 1, 1, // level 4: 3D6 of 3; a die of no faces is a 1: no cities
                         6,       // its port
                         6,       // level 3 not tried
                         1, 1,    // level 2: 1110 x 10 / 10000 = 1 city
                         1, 1,    // 1 x 100 off; its port
                         1, 1, 1, // level 1: 1010 x 100 / 10000 = 10 cities, 10 off each; port
                         1,       // level 0: 91 cities, but only a population above 5 has them
                         1});     // the last group's D6
    EXPECT_EQ(city_line(world, 1), " 0 cities @ population 4 port B");
    EXPECT_EQ(city_line(world, 2),
              " 1 cities @ population  2 port D 10 cities @ population  1 port D");
    EXPECT_EQ(city_line(world, 3), "");
    EXPECT_EQ(std::count(host.dice.asked().begin(), host.dice.asked().end(), 0), 0);
}

// Whatever the figures, the city rolls end: an infinite total (population 400) and an undefined
// one (0 x 10^400) once kept them going for ever.
TEST(PopulationGeneration, TheCityRollsEndWhateverTheFigures) {
    for (const double multiplier : {0.0, 5.0}) {
        testing_support::TestHost host(testing_support::TestDice::seeded);
        WorldRecord world = world_of("A", "400", 400, multiplier);
        generate_population_related(host.context, world);
        EXPECT_EQ(host.row(1), "POPULATION RELATED");
    }
}

} // namespace
} // namespace geoscribe
