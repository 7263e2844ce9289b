/*
 * Checks the yes or no results of sixteen resource rolls and of the weather control roll that
 * follows them. Each test fills a WorldRecord, scripts the dice in the order generate_resources
 * asks for them, runs it and reads the flags back from the text slots. A resource is present when
 * its 2D6 roll does not exceed a target built from the world's values. The rolls are told apart
 * only by their position, so a missing or extra one shifts all later results.
 */
#include "dice_script.h"
#include "geoscribe/generation/resource_generation.h"
#include "test_host.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace geoscribe {
namespace {

struct World {
    const char* core;
    double atmosphere, population, government, law, tech;
    const char* life;
};

// Sets only the fields that World carries; the rest keep their WorldRecord defaults, so a target
// that comes to depend on another field needs it added here.
WorldRecord record_of(const World& w) {
    WorldRecord world;
    world.text(TextSlot::core_type) = w.core;
    world.number(NumberSlot::atmosphere_value) = w.atmosphere;
    world.number(NumberSlot::population_value) = w.population;
    world.number(NumberSlot::government_value) = w.government;
    world.number(NumberSlot::law_value) = w.law;
    world.number(NumberSlot::tech_value) = w.tech;
    world.text(TextSlot::life_present) = w.life;
    return world;
}

// Each resource rolled at its target (plus `above`), held to what 2D6 can show.
void check_targets(const World& w, const std::array<int, 16>& targets) {
    // A roll equal to the target succeeds and one above it fails, so the two passes pin the target
    // from both sides. A target such as -9 lies below the lowest 2D6 roll and is only shown to be
    // under 2.
    for (const int above : {0, 1}) {
        testing_support::TestHost host;
        WorldRecord world = record_of(w);
        const auto probes = dice_script::probe_targets(targets, above);
        dice_script::script_faces(host.dice, probes.faces);
        dice_script::script_2d6(host.dice, 12); // weather control
        generate_resources(host.context, world);
        EXPECT_TRUE(host.dice.done());
        for (std::size_t resource = 0; resource < targets.size(); ++resource) {
            const TextSlot slot =
                text_slot_after(TextSlot::resource_first, static_cast<int>(resource));
            EXPECT_EQ(world.text(slot), probes.flags[resource])
                << w.core << " world, " << resource_names[resource] << ", roll above by " << above;
        }
    }
}

TEST(ResourceGeneration, TargetsOfAMoltenWorldWithLife) {
    // Agricultural 4 + 1 + 0 - 1 + 5 = 9; Parts 0 + 1 + 2 + 2 + 1 = 6
    check_targets({"Molten", 6, 7, 7, 5, 9, "Y"},
                  {9, 7, 5, 5, 7, 11, 5, 9, 6, 7, 6, 5, 5, 5, 4, 7});
}

TEST(ResourceGeneration, TargetsOfAnIcyWorldWithoutLife) {
    check_targets({"Icy", 2, 3, 9, 10, 13, "N"},
                  {-9, 2, 2, 1, -3, 2, 4, 6, 4, 3, 5, 3, 8, 1, 8, 10});
}

TEST(ResourceGeneration, TargetsOfAHeavyWorldOfLowTech) {
    check_targets({"Heavy", 4, 9, 1, 2, 3, "Y"},
                  {8, 9, 8, 7, 7, 10, 2, 6, 2, 3, 4, 2, -1, 5, -5, 1});
}

TEST(ResourceGeneration, TargetsOfARockyWorld) {
    check_targets({"Rocky", 9, 5, 4, 8, 5, "N"}, {5, 3, 3, 2, 0, 7, 3, 4, 2, 4, 3, 2, 5, 4, 4, 6});
}

TEST(ResourceGeneration, PartsOfAPopulousHighTechWorld) {
    // 0 + 2 + 2 + 4 + 1 = 9
    for (const int roll : {9, 10}) {
        testing_support::TestHost host;
        WorldRecord world = record_of({"Molten", 6, 9, 7, 5, 12, "Y"});
        // Parts is the ninth resource, at offset 8, so eight filler rolls go before it.
        for (int resource = 0; resource < 8; ++resource) {
            dice_script::script_2d6(host.dice, 12);
        }
        dice_script::script_2d6(host.dice, roll);
        // Seven resources remain after Parts; the eighth roll of this loop is weather control.
        for (int resource = 9; resource < 17; ++resource) {
            dice_script::script_2d6(host.dice, 12);
        }
        generate_resources(host.context, world);
        EXPECT_EQ(world.text(text_slot_after(TextSlot::resource_first, 8)), roll == 9 ? "Y" : "N");
    }
}

TEST(ResourceGeneration, WeatherControl) {
    struct Case {
        double population;
        double tech;
        int roll;
        const char* control;
    };
    // The "Y" cases roll under both population and tech, as 7 does against 8 and 12. Meeting
    // either one is enough for "N": 8 fails against tech 8.
    const Case cases[] = {
        {8, 12, 7, "Y"}, {6, 12, 7, "N"}, {8, 12, 8, "N"}, {12, 8, 8, "N"}, {12, 12, 11, "Y"},
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = record_of({"Rocky", 6, c.population, 5, 5, c.tech, "N"});
        for (int resource = 0; resource < 16; ++resource) {
            dice_script::script_2d6(host.dice, 7);
        }
        dice_script::script_2d6(host.dice, c.roll);
        generate_resources(host.context, world);
        EXPECT_EQ(world.text(TextSlot::weather_control), c.control)
            << c.population << " " << c.tech << " " << c.roll;
        EXPECT_EQ(host.row(1), ""); // nothing printed
    }
}

} // namespace
} // namespace geoscribe
