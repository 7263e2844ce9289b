/*
 * Pins the hydrosphere step to scripted dice: each test builds a world, queues faces in the order
 * the generator rolls them, runs it and reads the results back from the record. The order is the
 * D10 of the percent, composition and ocean note, the tectonics of a Heavy or Molten core, two
 * terraforming flags, the layout D6, the water features and the volcanoes. The world's values
 * decide which of these rolls take place, so a changed input often needs a different script.
 * Except where a script is padded with ones, a test also fails when faces are left over.
 */
#include "dice_script.h"
#include "geoscribe/generation/hydrosphere_generation.h"
#include "test_host.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace geoscribe {
namespace {

using Faces = std::vector<int>;

// The defaults keep scripts short: atmosphere 6 takes no composition dice and a Rocky core no
// tectonics, so before the layout a wet world needs only the D10, two ocean dice and four flag
// dice. Hydrographics 0 drops the ocean dice as well.
WorldRecord sample_world(double hydrographics, double atmosphere = 6, const char* core = "Rocky") {
    WorldRecord world;
    world.number(NumberSlot::size_value) = 8;
    world.number(NumberSlot::atmosphere_value) = atmosphere;
    world.number(NumberSlot::hydrographics_value) = hydrographics;
    world.number(NumberSlot::population_value) = 7;
    world.number(NumberSlot::tech_value) = 9;
    world.text(TextSlot::core_type) = core;
    world.text(TextSlot::life_present) = "Y";
    return world;
}

// The faces must be exactly those the world asks for. A face left over means fewer rolls than
// scripted, and the rolls after a skipped one have then read faces meant for others.
void run_hydrosphere_step(testing_support::TestHost& host, WorldRecord& world, const Faces& faces) {
    dice_script::script_faces(host.dice, faces);
    generate_hydrosphere_related(host.context, world);
    EXPECT_TRUE(host.dice.done()) << host.dice.left() << " dice left";
}

// The dice up to the terraforming flags, then ones for the layout, the features and the
// volcanoes, however many of them the world asks for.
void run_with_ones_after(testing_support::TestHost& host, WorldRecord& world, const Faces& faces) {
    dice_script::script_faces(host.dice, faces);
    // Round brackets make sixty faces of 1; braces would make just the two faces 60 and 1. Unused
    // ones stay in the script, so done() cannot be checked here and callers look at the results
    // alone.
    dice_script::script_faces(host.dice, Faces(60, 1));
    generate_hydrosphere_related(host.context, world);
}

std::array<double, 4> water_features(const WorldRecord& world) {
    std::array<double, 4> features{};
    for (int feature = 0; feature < 4; ++feature) {
        features[static_cast<std::size_t>(feature)] =
            world.number(number_slot_after(NumberSlot::water_feature_first, feature));
    }
    return features;
}

// The expected percents fit 10 x hydrographics + D10 - 5: 0 with a 1 gives -4, held at 0; 10 with
// a 10 gives 105, held at 100; 7 with a 3 gives 68 and needs no holding.
TEST(HydrosphereGeneration, PercentIsHeldWithinZeroToHundred) {
    {
        testing_support::TestHost host;
        WorldRecord world = sample_world(0);
        // D10 1; no composition roll; flags; layout row 1 gives 1 + 1, 0, 0, 1: three volcano rolls
        run_hydrosphere_step(host, world, {1, 6, 6, 6, 6, 1, 1, 1, 1, 1, 3, 4, 3, 4, 3, 4});
        EXPECT_EQ(world.number(NumberSlot::hydro_percent), 0);
        EXPECT_EQ(world.text(TextSlot::hydrosphere_composition), "N/A");
        EXPECT_EQ(host.row(1), "HYDROSPHERE RELATED");
    }
    {
        testing_support::TestHost host;
        WorldRecord world = sample_world(10);
        // D10 10; ocean note; flags; layout row 36; a D6 of volcano rolls
        run_hydrosphere_step(host, world, {10, 3, 3, 6, 6, 6, 6, 6, 1, 1, 1, 1, 1, 3, 4});
        EXPECT_EQ(world.number(NumberSlot::hydro_percent), 100);
        EXPECT_EQ(world.text(TextSlot::surface_layout), "Oceans");
        EXPECT_EQ(water_features(world), (std::array<double, 4>{0, 0, 1, 5}));
    }
    {
        testing_support::TestHost host;
        WorldRecord world = sample_world(7);
        run_with_ones_after(host, world, {3, 3, 3, 6, 6, 6, 6});
        EXPECT_EQ(world.number(NumberSlot::hydro_percent), 68);
    }
}

TEST(HydrosphereGeneration, Composition) {
    struct Case {
        double atmosphere;
        const char* core;
        Faces dice; // composition and ocean note, then the tectonics of a Heavy or Molten core
        const char* composition;
    };
    // Salt oceans start at 8 on the ocean 2D6, after + 3 for a Molten core or - 1 for a Rocky one.
    // Before that roll atmospheres 2, 7 and 9 take one composition D6 and atmosphere 10 takes two.
    // A chemical mix ends the matter with no ocean dice, while an Icy core still uses two dice
    // although no note follows.
    const Case cases[] = {
        {6, "Molten", {2, 2, 3, 3}, "Standard, fresh oceans"}, // 4 + 3 = 7
        {6, "Molten", {2, 3, 3, 3}, "Standard, salt oceans"},  // 8
        {6, "Rocky", {4, 4}, "Standard, fresh oceans"},        // 8 - 1 = 7
        {6, "Rocky", {4, 5}, "Standard, salt oceans"},
        {6, "Heavy", {3, 4, 3, 3}, "Standard, fresh oceans"},
        {6, "Heavy", {4, 4, 3, 3}, "Standard, salt oceans"},
        {6, "Icy", {1, 1}, "Standard"},
        {6, "Icy", {6, 6}, "Standard"}, // never an ocean note
        {11, "Rocky", {}, "Atmosphere related chemical mix"},
        {12, "Rocky", {}, "Atmosphere related chemical mix"},
        {10, "Rocky", {5, 5, 1, 1}, "Standard, tainted, fresh oceans"},
        {10, "Rocky", {4, 5}, "Atmosphere related chemical mix"},
        {7, "Rocky", {5, 6, 6}, "Standard, tainted, salt oceans"},
        {2, "Rocky", {6, 1, 1}, "Standard, tainted, fresh oceans"},
        {9, "Rocky", {4, 1, 1}, "Standard, fresh oceans"},
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        // Hydrographics 5 with a layout D6 of 1 reaches row 16, which rolls no feature dice, so
        // the same eight closing faces fit each case.
        WorldRecord world = sample_world(5, c.atmosphere, c.core);
        Faces faces = {5};
        faces.insert(faces.end(), c.dice.begin(), c.dice.end());
        faces.insert(faces.end(), {6, 6, 6, 6, 1, 1, 3, 4}); // flags, row 16, one volcano roll
        run_hydrosphere_step(host, world, faces);
        EXPECT_EQ(world.text(TextSlot::hydrosphere_composition), c.composition)
            << c.atmosphere << " " << c.core;
    }
}

TEST(HydrosphereGeneration, TectonicPlatesOfHeavyAndMoltenCores) {
    struct Case {
        const char* core;
        double size;
        Faces dice;
        double plates;
    };
    // Plates are size + 5 - 2D6 with no floor, unlike the percent and the volcanoes: 2 + 5 - 12 =
    // -5 and 4 + 5 - 2 = 7. Rocky and Icy cores take no dice here, hence their empty lists.
    const Case cases[] = {
        {"Molten", 8, {6, 6}, 1}, // 8 + 5 - 12
        {"Heavy", 2, {6, 6}, -5}, // stored as it is
        {"Heavy", 4, {1, 1}, 7},  {"Rocky", 8, {}, 0}, {"Icy", 8, {}, 0},
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = sample_world(5, 6, c.core);
        world.number(NumberSlot::size_value) = c.size;
        Faces faces = {5, 6, 6}; // the D10 and the ocean note
        faces.insert(faces.end(), c.dice.begin(), c.dice.end());
        faces.insert(faces.end(), {6, 6, 6, 6, 1, 1, 3, 4});
        run_hydrosphere_step(host, world, faces);
        EXPECT_EQ(world.number(NumberSlot::tectonic_plates), c.plates) << c.core;
    }
}

TEST(HydrosphereGeneration, TerraformingTargets) {
    struct Case {
        double size, hydrographics, population, tech;
        const char* life;
        std::array<int, 2> targets; // hydrographic, terrain
    };
    const Case cases[] = {
        {2, 3, 9, 12, "N", {11, 13}},       {8, 7, 7, 9, "Y", {2, 4}},
        {4, 0, 3, 2, "N", {-8, -5}},        {6, 10, 6, 3, "Y", {0, 2}}, // tech 3 adds nothing
        {9, 5, 8, 6, "N", {7, 6}},                                      // size 9 adds nothing
        {3.5, 4.5, 7.5, 11.5, "Y", {4, 6}}, // between brackets: the one below
    };
    for (const auto& c : cases) {
        // A target from 2 to 11 gets "Y" at the target and "N" one above. Targets beyond the dice
        // give one answer for both passes: 13 is probed with 12 twice, so "Y", and -8 with 2
        // twice, so "N".
        for (const int above : {0, 1}) {
            testing_support::TestHost host;
            WorldRecord world = sample_world(c.hydrographics);
            world.number(NumberSlot::size_value) = c.size;
            world.number(NumberSlot::population_value) = c.population;
            world.number(NumberSlot::tech_value) = c.tech;
            world.text(TextSlot::life_present) = c.life;
            Faces faces = {5};
            // A dry world rolls no ocean note; two faces scripted for it would be read as the
            // hydrographic flag and shift the terrain flag too.
            if (c.hydrographics != 0) {
                faces.insert(faces.end(), {3, 3}); // the ocean note
            }
            const auto probes = dice_script::probe_targets(c.targets, above);
            faces.insert(faces.end(), probes.faces.begin(), probes.faces.end());
            // Hydrographics differ from case to case, and with them the layout and the number of
            // dice after the flags, so ones fill the rest.
            run_with_ones_after(host, world, faces);
            EXPECT_EQ(world.text(TextSlot::terraform_hydrographic), probes.flags[0])
                << "size " << c.size << " roll above by " << above;
            EXPECT_EQ(world.text(TextSlot::terraform_terrain), probes.flags[1])
                << "size " << c.size << " roll above by " << above;
        }
    }
}

TEST(HydrosphereGeneration, ContinentsRowEleven) {
    testing_support::TestHost host;
    WorldRecord world = sample_world(3);
    // D10, ocean note, flags, D6 2 (row 11), the four features, three volcano rolls
    run_hydrosphere_step(host, world, {5, 3, 3, 6, 6, 6, 6, 2, 1, 2, 3, 1, 6, 6, 6, 5, 1, 1});
    EXPECT_EQ(world.text(TextSlot::surface_layout), "Continents");
    EXPECT_EQ(water_features(world), (std::array<double, 4>{0, 2, 0, 1}));
    // The third roll, 2 - 7 = -5, is taken off the other two, so a single roll may be negative and
    // only the total is held at 0.
    EXPECT_EQ(world.number(NumberSlot::volcanoes), 4); // 5 + 4 - 5
    // asked() records the faces of each die rolled. Eight dice come before the features: the D10,
    // two for the ocean note, four for the flags and the layout D6. The next four are therefore
    // the feature dice, of 1, 2, 3 and 2 faces.
    const std::vector<int> feature_dice(host.dice.asked().begin() + 8,
                                        host.dice.asked().begin() + 12);
    EXPECT_EQ(feature_dice, (std::vector<int>{1, 2, 3, 2}));
}

TEST(HydrosphereGeneration, OceansRowSixteenRollsNoDieOfNoFaces) {
    testing_support::TestHost host;
    WorldRecord world = sample_world(5);
    // D10, ocean note, flags, D6 1 (row 16), a D6 of 2 volcano rolls
    run_hydrosphere_step(host, world, {5, 3, 3, 6, 6, 6, 6, 1, 2, 6, 6, 5, 6});
    EXPECT_EQ(world.text(TextSlot::surface_layout), "Oceans");
    EXPECT_EQ(water_features(world), (std::array<double, 4>{1, 1, 1, 1}));
    EXPECT_EQ(world.number(NumberSlot::volcanoes), 9);
    // Row 16 has fixed features of 1 each, so nothing is rolled for them; a request for a die of 0
    // faces would show up here as a 0.
    EXPECT_EQ(std::count(host.dice.asked().begin(), host.dice.asked().end(), 0), 0);
}

TEST(HydrosphereGeneration, FeatureRowsOfValuesBetweenRows) {
    struct Case {
        double hydrographics;
        const char* layout;
        std::array<double, 4> features;
    };
    // Both rows fit 3 x hydrographics + D6: 10.5 + 1 = 11.5 and 13.5 + 1 = 14.5. The second gives
    // the same features as row 16.
    const Case cases[] = {
        {3.5, "Continents", {0, 1, 0, 1}}, // D6 1: 11.5 reads row 11
        {4.5, "Oceans", {1, 1, 1, 1}},     // D6 1: 14.5 is below the first ocean row
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = sample_world(c.hydrographics);
        run_with_ones_after(host, world, {5, 3, 3, 6, 6, 6, 6});
        EXPECT_EQ(world.text(TextSlot::surface_layout), c.layout);
        EXPECT_EQ(water_features(world), c.features) << c.hydrographics;
    }
}

TEST(HydrosphereGeneration, VolcanoesAreNeverFewerThanNone) {
    testing_support::TestHost host;
    WorldRecord world = sample_world(0);
    // row 1: 1 + 1, 0, 0, 1: three rolls of 2D6 - 7, all below 0
    run_hydrosphere_step(host, world, {5, 6, 6, 6, 6, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3});
    // The rolls give -5, -3 and -1, a total of -9, which is stored as 0.
    EXPECT_EQ(world.number(NumberSlot::volcanoes), 0);
}

} // namespace
} // namespace geoscribe
