/*
 * Checks the size step, which writes core type, density, mass, gravity, eccentricity, seismic
 * stress and the port row into the world record and lists satellites on the screen. Dice are used
 * in a fixed order: 2D6 for the core, 3D6 for density, 2D6 for eccentricity with a third die on
 * 12, a D3 for stress, then a D2 for a Heavy core or a D3 for a Molten one. The core comes first
 * because it picks the density table and the last die. Tests start from sample_world and change
 * what they probe.
 */
#include "dice_script.h"
#include "geoscribe/generation/size_generation.h"
#include "standutl/format/number_text.h"
#include "test_host.h"

#include <gtest/gtest.h>
#include <vector>

namespace geoscribe {
namespace {

using standutl::number_text;

// A G2 V star (row G0, value 1.05) at orbit 3 (1 AU), size 8, atmosphere 6, habitable zone.
WorldRecord sample_world() {
    WorldRecord world;
    world.text(TextSlot::starport_code) = "B";
    // Size 8 and atmosphere 6 each take 2 off the core roll and zone "H" adds nothing, so core
    // dice of 3 and 4 give 7 - 4 = 3, a Molten core.
    world.text(TextSlot::size_code) = "8";
    world.number(NumberSlot::size_value) = 8;
    world.number(NumberSlot::atmosphere_value) = 6;
    world.text(TextSlot::orbit_zone) = "H";
    world.text(TextSlot::star_row) = "G0";
    world.text(TextSlot::star_size) = "V";
    world.number(NumberSlot::main_orbit) = 3;
    return world;
}

void run_size_step(testing_support::TestHost& host, WorldRecord& world,
                   const std::vector<int>& faces) {
    // The faces must match the core they lead to: nine for Molten or Heavy, eight for Rocky or
    // Icy, and one more when eccentricity rolls 12.
    dice_script::script_faces(host.dice, faces);
    generate_size_related(host.context, world);
    EXPECT_TRUE(host.dice.done()) << host.dice.left() << " dice left";
}

TEST(SizeGeneration, CoreTypeFromTheModifiedRoll) {
    struct Case {
        double size;
        double atmosphere;
        const char* zone;
        std::vector<int> core_dice;
        const char* core;
        std::vector<int> core_stress_die; // Heavy rolls a D2, Molten a D3
    };
    const Case cases[] = {
        {8, 6, "H", {3, 4}, "Molten", {1}},     // 7 - 2 - 2 = 3
        {8, 6, "O", {3, 4}, "Molten", {1}},     // 9
        {3, 2, "O", {3, 3}, "Icy", {}},         // 6 + 1 + 1 + 6 = 14
        {8, 6, "H", {1, 1}, "Heavy", {1}},      // -2
        {3, 2, "H", {4, 5}, "Rocky", {}},       // 11
        {8, 6, "o", {6, 6}, "Molten", {1}},     // only "O" is the outer zone: 8
        {4.5, 3.5, "H", {4, 4}, "Molten", {1}}, // below 5 and below 4: 10
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = sample_world();
        world.number(NumberSlot::size_value) = c.size;
        world.number(NumberSlot::atmosphere_value) = c.atmosphere;
        world.text(TextSlot::orbit_zone) = c.zone;
        std::vector<int> faces = c.core_dice;
        faces.insert(faces.end(), {1, 1, 1, 1, 1, 1}); // density, eccentricity, stress D3
        faces.insert(faces.end(), c.core_stress_die.begin(), c.core_stress_die.end());
        run_size_step(host, world, faces);
        EXPECT_EQ(world.text(TextSlot::core_type), c.core) << c.size << " " << c.zone;
    }
}

TEST(SizeGeneration, DensityMassAndGravity) {
    struct Case {
        const char* size_code;
        double size;
        std::vector<int> core_dice; // zone "O": a Rocky core
        const char* mass;
        const char* gravity;
    };
    // The results fit a mass of density times (size / 8) cubed and a gravity of mass times 64 over
    // size squared. Size 4 gives .64 * .125 = .08, then .08 * 64 / 16 = .32; "S" works with .6 and
    // gives .00027 and .048.
    const Case cases[] = {
        {"8", 8, {4, 5}, " .64", " .64"},
        {"4", 4, {3, 3}, " .08", " .32"},
        {"S", 7, {4, 5}, " .00027", " .048"}, // "S" counts as size 0.6, whatever was typed
        {"0", 0, {3, 3}, " 0", " 0"},         // no mass, and no gravity to divide out
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = sample_world();
        world.text(TextSlot::size_code) = c.size_code;
        world.number(NumberSlot::size_value) = c.size;
        world.text(TextSlot::orbit_zone) = "O";
        // The outer zone adds 6: size 8 gives 9 - 2 - 2 + 6 = 11 and size 4 gives 6 + 1 - 2 + 6 =
        // 11, both Rocky. A Rocky core rolls no stress die of its own, so the faces end with the
        // D3.
        std::vector<int> faces = c.core_dice;
        faces.insert(faces.end(), {3, 3, 4, 1, 1, 1}); // 3D6 of 10, eccentricity, stress D3
        run_size_step(host, world, faces);
        EXPECT_EQ(world.text(TextSlot::core_type), "Rocky");
        EXPECT_EQ(world.number(NumberSlot::density), .64);
        EXPECT_EQ(number_text(world.number(NumberSlot::mass)), c.mass) << c.size_code;
        EXPECT_EQ(number_text(world.number(NumberSlot::gravity)), c.gravity) << c.size_code;
        EXPECT_EQ(world.text(TextSlot::gravity_text), std::string(c.gravity) + "g");
    }
}

TEST(SizeGeneration, DensityTablesByCoreAndRoll) {
    struct Case {
        std::vector<int> core_dice;
        std::vector<int> density_dice;
        double density;
    };
    // The sample world takes 4 off, so core dice 1 and 1 make -2, Heavy, and 6 and 6 make 8,
    // Molten. Density totals of 3 and 18 read both ends of each table.
    const Case cases[] = {
        {{1, 1}, {1, 1, 1}, 1.1},  {{1, 1}, {6, 6, 6}, 2.25}, {{6, 6}, {1, 1, 1}, .82},
        {{6, 6}, {6, 6, 6}, 1.12}, {{6, 6}, {4, 4, 4}, 1},
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = sample_world();
        std::vector<int> faces = c.core_dice;
        faces.insert(faces.end(), c.density_dice.begin(), c.density_dice.end());
        faces.insert(faces.end(), {1, 1, 1, 1}); // eccentricity, stress D3 and the core's die
        run_size_step(host, world, faces);
        EXPECT_EQ(world.number(NumberSlot::density), c.density);
    }
}

TEST(SizeGeneration, Eccentricity) {
    struct Case {
        std::vector<int> dice;
        double eccentricity;
    };
    // A total of 12 asks for a third die, which then decides: 1 gives .025, 3 gives .1 and 6 gives
    // 1. Lower totals are final, such as 8 for .005.
    const Case cases[] = {
        {{4, 5}, .01},  {{6, 6, 3}, .1}, {{2, 3}, 0},       {{3, 4}, 0},
        {{4, 4}, .005}, {{5, 6}, .02},   {{6, 6, 1}, .025}, {{6, 6, 6}, 1},
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = sample_world();
        std::vector<int> faces = {3, 4, 1, 1, 1}; // Molten
        faces.insert(faces.end(), c.dice.begin(), c.dice.end());
        faces.insert(faces.end(), {1, 1});
        run_size_step(host, world, faces);
        EXPECT_EQ(world.number(NumberSlot::eccentricity), c.eccentricity);
    }
}

TEST(SizeGeneration, SatellitesAreListedAndAddTheirTidalStress) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    world.number(NumberSlot::satellite_count) = 1;
    // Satellites and kept lines are both counted from 1.
    world.satellite_orbits[1] = 5;
    world.satellite_diameters[1] = 1000;
    world.kept_lines[1] = "Sol  G2V";
    world.kept_lines[2] = "  3>      B 867975 C";
    world.kept_lines[3] = "   5 satellite";
    world.kept_lines[4] = "        IIHHOOO PAG: 4";
    world.kept_line_count = 4;
    run_size_step(host, world, {3, 4, 1, 1, 1, 1, 1, 3, 3}); // Molten, stress 0 + 0
    EXPECT_EQ(host.row(1), "SIZE RELATED");
    EXPECT_EQ(host.row(2), " Orbit   S DAHPGL T Bases AtP Gr  Rg Diam  Day Yr(Ys) Trade Cds  T\xF8"
                           "C");
    EXPECT_EQ(host.console.screen().cell(2, 2).fg, standutl::colour::green);
    EXPECT_EQ(host.console.screen().cell(3, 4).fg, standutl::colour::white);
    EXPECT_EQ(host.row(3), "   5 satellite");
    EXPECT_EQ(host.row(4), "        IIHHOOO PAG: 4");
    EXPECT_EQ(host.row(5), "");
    EXPECT_EQ(host.row(6), "For satellite number  1");
    EXPECT_EQ(host.row(7), "Orbit of satellite  5");
    EXPECT_EQ(host.row(8), "Diameter of satellite in miles  1000");
    // Both stress dice show 3 and add 3 - 3 = 0, which leaves the satellite's 1920 and the star's
    // 1.05. EXPECT_DOUBLE_EQ allows for rounding in the sum.
    EXPECT_DOUBLE_EQ(world.number(NumberSlot::seismic_stress), 1920 + 1.05);
}

TEST(SizeGeneration, TwoSatellitesAddBothTerms) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    world.number(NumberSlot::satellite_count) = 2;
    world.satellite_orbits[1] = 5;
    world.satellite_diameters[1] = 1000;
    world.satellite_orbits[2] = 2;
    world.satellite_diameters[2] = 500;
    run_size_step(host, world, {3, 4, 1, 1, 1, 1, 1, 3, 3});
    EXPECT_DOUBLE_EQ(world.number(NumberSlot::seismic_stress), 1920 + 928 + 1.05);
    EXPECT_EQ(host.row(4), "For satellite number  1"); // no kept lines: header, empty line
    EXPECT_EQ(host.row(7), "For satellite number  2");
}

TEST(SizeGeneration, SatellitesBeyondTheTableAreNotListed) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    world.number(NumberSlot::satellite_count) = 40; // typed in by hand
    world.satellite_orbits[12] = 1;
    run_size_step(host, world, {3, 4, 1, 1, 1, 1, 1, 3, 3});
    EXPECT_EQ(host.row(22), "For satellite number  12");
    EXPECT_EQ(host.row(23), "Orbit of satellite  1");
    EXPECT_EQ(host.row(25), "");
    EXPECT_DOUBLE_EQ(world.number(NumberSlot::seismic_stress), 64 + 1.05);
}

TEST(SizeGeneration, AStarAtOneAuAddsItsFactor) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    run_size_step(host, world, {3, 4, 1, 1, 1, 1, 1, 3, 3}); // stress 0 + 0 from the core
    // At orbit 3 the distance is 1, so the star's share of the stress equals its factor.
    EXPECT_EQ(world.number(NumberSlot::star_factor_stress), 1.05);
    EXPECT_EQ(world.number(NumberSlot::orbit_distance), 1);
    EXPECT_DOUBLE_EQ(world.number(NumberSlot::seismic_stress), 1.05);
    EXPECT_EQ(host.row(2), ""); // no satellites: no listing
}

TEST(SizeGeneration, StressNeverBelowZeroAndAMissingStarCountsAsALittle) {
    struct Case {
        const char* row;
        const char* size;
    };
    // Neither star has a factor of its own, so both fall back to 0.0001.
    for (const Case c : {Case{"O5", "V"}, Case{"K5", "IV"}}) {
        testing_support::TestHost host;
        WorldRecord world = sample_world();
        world.text(TextSlot::star_row) = c.row;
        world.text(TextSlot::star_size) = c.size;
        world.number(NumberSlot::main_orbit) = 0;
        // The dice give 1 - 3 + 1 - 2 = -3, which the tiny star share cannot lift above zero, so
        // the stress is held at 0.
        run_size_step(host, world, {1, 1, 1, 1, 1, 1, 1, 1, 1}); // Heavy: 1D3 - 3 + 1D2 - 2
        EXPECT_EQ(world.number(NumberSlot::star_factor_stress), 0.0001);
        EXPECT_EQ(world.number(NumberSlot::orbit_distance), .2);
        EXPECT_EQ(world.number(NumberSlot::seismic_stress), 0);
    }
}

TEST(SizeGeneration, SelectsThePortRow) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    run_size_step(host, world, {3, 4, 1, 1, 1, 1, 1, 3, 3});
    // Starport "B" selects these letters; the comparison starts at place 1 and leaves place 0
    // unchecked.
    EXPECT_EQ(std::string(world.port_row.begin() + 1, world.port_row.end()), "FDDCCBBB");
}

} // namespace
} // namespace geoscribe
