/*
 * Runs the atmosphere step of world generation with scripted dice and typed answers, then checks
 * the values it stores in the world record and the rows it prints. Each test starts from
 * sample_world, changes the few numbers it is about, and passes its dice through
 * run_atmosphere_step. That helper queues the dice in the order the step rolls them: composition,
 * axial tilt, native life, terraforming. It also requires every die and every typed line to be
 * used up, so a roll too many or too few fails a test even where the stored values happen to be
 * right.
 */
#include "dice_script.h"
#include "geoscribe/generation/atmosphere_generation.h"
#include "test_host.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace geoscribe {
namespace {

using Faces = std::vector<int>;

// Atmosphere 6 around an A5 V star (value 2) at 4 AU: an insolation of exactly 1.
WorldRecord sample_world() {
    // The test of day and night relies on this insolation of 1 for its rates, and its base
    // temperature of 15 is the 288 of the ceilings there, after adding 273.
    WorldRecord world;
    world.number(NumberSlot::size_value) = 8;
    world.number(NumberSlot::atmosphere_value) = 6;
    world.number(NumberSlot::hydrographics_value) = 7;
    world.number(NumberSlot::population_value) = 7;
    world.number(NumberSlot::tech_value) = 9;
    world.text(TextSlot::star_row) = "A5";
    world.text(TextSlot::star_size) = "V";
    world.number(NumberSlot::orbit_distance) = 4;
    world.number(NumberSlot::base_temperature) = 15;
    world.number(NumberSlot::day_length) = 24;
    return world;
}

// The dice of one run, group by group.
struct AtmosphereDice {
    // Empty by default, because the sample's atmosphere 6 does not roll for its composition.
    Faces composition;
    Faces tilt = {3, 4, 1, 1, 3, 3, 1}; // r1 = 7, r3 = 4: 24 degrees
    // A total of 2. The sample's modifiers add 4 to it, which stays below the 10 needed, so there
    // is no life unless a test scripts other dice.
    Faces life = {1, 1};
    Faces terraforming = {6, 6, 6, 6, 6, 6};
};

// This helper and the two after it replace one group of dice and keep the defaults of the others,
// so that a test spells out only the rolls it is about.
AtmosphereDice with_composition(Faces faces) {
    AtmosphereDice dice;
    dice.composition = std::move(faces);
    return dice;
}
AtmosphereDice with_tilt(Faces faces) {
    AtmosphereDice dice;
    dice.tilt = std::move(faces);
    return dice;
}
AtmosphereDice with_life(Faces faces) {
    AtmosphereDice dice;
    dice.life = std::move(faces);
    return dice;
}

// Runs the step once. The tilt answer is queued last, so a test whose run asks for an earlier line
// has to queue that line itself before calling; an empty answer keeps the rolled tilt.
void run_atmosphere_step(testing_support::TestHost& host, WorldRecord& world,
                         const AtmosphereDice& dice, const std::string& tilt_answer = "") {
    // The dice form a single queue, so this order has to follow the order of the rolls. A group
    // that is too short would make the step take the first faces of the next group.
    for (const Faces* group : {&dice.composition, &dice.tilt, &dice.life, &dice.terraforming}) {
        dice_script::script_faces(host.dice, *group);
    }
    host.console.line(tilt_answer);
    generate_atmosphere_related(host.context, world);
    // Faces or lines left over mean that the step rolled or asked less often than the test
    // expects.
    EXPECT_TRUE(host.dice.done()) << host.dice.left() << " dice left";
    EXPECT_TRUE(host.console.script_done());
}

TEST(AtmosphereGeneration, Composition) {
    struct Case {
        double atmosphere;
        Faces dice;
        const char* composition;
    };
    // The choice follows the total of two dice: for atmosphere 7, a total of 5 gives the pollutant
    // and 6 the sulphur compound. Cases with no dice must not roll at all. The value 1.5 is
    // treated like 0, and 15 like a standard atmosphere.
    const Case cases[] = {
        {7, {2, 3}, "Standard with pollutant taint"},
        {7, {3, 3}, "Standard with sulphur compound taint"},
        {2, {1, 1}, "Standard with disease taint"},
        {11, {2, 3}, "Corrosive very thin 50c to 100c"},
        {11, {6, 6}, "Corrosive over 100c"},
        {10, {1, 1}, "Exotic very thin irritant"},
        {10, {6, 5}, "Exotic very dense irritant"},
        {12, {6, 6}, "Insidious radiation"},
        {12, {2, 3}, "Insidious temperature"},
        {0, {}, "N/A"},
        {1.5, {}, "N/A"},
        {6, {}, "Standard"},
        {15, {}, "Standard"},
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = sample_world();
        world.number(NumberSlot::atmosphere_value) = c.atmosphere;
        run_atmosphere_step(host, world, with_composition(c.dice));
        EXPECT_EQ(world.text(TextSlot::atmosphere_composition), c.composition) << c.atmosphere;
        EXPECT_EQ(host.row(1), "ATMOSPHERE RELATED");
    }
}

TEST(AtmosphereGeneration, AnUnknownAtmosphereShowsTheNoteAndWaitsForALine) {
    // One value above the known range and one between two whole values: neither matches a
    // composition, so both end as OTHER.
    for (const double atmosphere : {16.0, 2.5}) {
        testing_support::TestHost host;
        WorldRecord world = sample_world();
        world.number(NumberSlot::atmosphere_value) = atmosphere;
        // Queued ahead of the tilt answer, because the note waits for its line before the tilt is
        // rolled. Whatever is typed is only echoed, and the note moves the tilt down to row 3.
        host.console.line("whatever, noted");
        run_atmosphere_step(host, world, {});
        EXPECT_EQ(world.text(TextSlot::atmosphere_composition), "OTHER");
        EXPECT_EQ(host.row(2), "NOTE: ATM COMP HAS FAILED - NOTE AND PRESS ENTER? whatever, noted");
        EXPECT_EQ(host.row(3), "Axial tilt =     24");
    }
}

TEST(AtmosphereGeneration, AxialTiltAndItsModifiers) {
    struct Case {
        Faces tilt_dice; // r1 (2D6), an unused 2D6, r3 + 2 (2D6), r4 (D6)
        const char* answer;
        double tilt;
        std::array<double, 4> modifiers;
    };
    // The total r1 picks what is added to r3: nothing at 2 and 3, 10 at 4, 20 at 7, 30 at 9 and 40
    // at 11. At 12 the single die r4 decides instead. For example 5, 6 gives r1 = 11, and 6, 6
    // gives r3 = 12 - 2 = 10, so the tilt is 50. All seven dice are rolled even where r4 is not
    // needed. Only an answer above 0 replaces the rolled tilt.
    const Case cases[] = {
        {{6, 6, 2, 2, 5, 5, 6}, "", 90, {0, 0, 0, 1}},  // r4 = 6: exactly 90
        {{3, 4, 1, 1, 3, 3, 1}, "", 24, {3, 4, 5, 6}},  // r1 = 7, r3 = 4
        {{3, 4, 1, 1, 3, 3, 1}, "0", 24, {3, 4, 5, 6}}, // 0 keeps the tilt
        {{3, 4, 1, 1, 3, 3, 1}, "-5", 24, {3, 4, 5, 6}},
        {{3, 4, 1, 1, 3, 3, 1}, "30", 30, {2, 3, 4, 5}},
        {{3, 4, 1, 1, 3, 3, 1}, "22.5", 22.5, {4, 5, 6, 7}},
        {{1, 1, 6, 6, 1, 1, 6}, "", 0, {11, 99, 99, 99}}, // r1 = 2, r3 = 0: row 0 only
        {{1, 2, 1, 1, 2, 1, 1}, "", 1, {10, 11, 99, 99}},
        {{2, 2, 1, 1, 6, 6, 1}, "", 20, {4, 5, 6, 7}}, // r1 = 4: r3 + 10
        {{5, 4, 1, 1, 1, 1, 1}, "", 30, {2, 3, 4, 5}},
        {{5, 6, 1, 1, 6, 6, 1}, "", 50, {0, 1, 2, 3}},
        {{6, 6, 1, 1, 1, 2, 2}, "", 51, {0, 1, 2, 3}}, // r4 = 2: r3 + 50
        {{6, 6, 1, 1, 1, 1, 3}, "", 60, {0, 0, 1, 2}},
        {{6, 6, 1, 1, 6, 6, 5}, "", 90, {0, 0, 0, 1}}, // r4 = 5: r3 + 80
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = sample_world();
        run_atmosphere_step(host, world, with_tilt(c.tilt_dice), c.answer);
        EXPECT_EQ(world.number(NumberSlot::axial_tilt), c.tilt) << c.answer;
        // The modifiers come from the tilt after the answer, not from the rolled one: an answer of
        // 30 gives 18 for summer and -30 for winter. The product with 0.6 is compared with a
        // tolerance for rounding.
        EXPECT_DOUBLE_EQ(world.number(NumberSlot::summer_temp_mod), c.tilt * 0.6);
        EXPECT_EQ(world.number(NumberSlot::winter_temp_mod), -c.tilt);
        // The four modifiers lie in consecutive slots that start at axial_mod_quarter, so each is
        // reached by its offset.
        for (int hex = 0; hex < 4; ++hex) {
            EXPECT_EQ(world.number(number_slot_after(NumberSlot::axial_mod_quarter, hex)),
                      c.modifiers[static_cast<std::size_t>(hex)])
                << c.tilt << " hex " << hex;
        }
    }
}

TEST(AtmosphereGeneration, TheTiltQuestionRefusesAnythingButANumber) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    // Read first and refused, after which the same question is asked again and takes the 12. No
    // new tilt is rolled in between, as the count of dice would show.
    host.console.line("steep");
    run_atmosphere_step(host, world, {}, "12");
    EXPECT_EQ(host.row(2), "Axial tilt =     24");
    EXPECT_EQ(host.row(3), "New value [OLD] ? steep");
    EXPECT_EQ(host.row(4), "?Redo from start");
    EXPECT_EQ(host.row(5), "New value [OLD] ? 12");
    EXPECT_EQ(world.number(NumberSlot::axial_tilt), 12);
}

TEST(AtmosphereGeneration, EccentricityAndLatitudeModifiers) {
    struct Case {
        double size;
        double first;
        double step;
    };
    // The first modifier is three times the step in each case. Sizes share a step in bands: 3.5
    // still belongs with 3 and gets 4, while 4 gets 5. Sizes past the ends, -1 and 15, take the
    // values of the lowest and the highest band.
    const Case cases[] = {
        {0, 9, 3},  {1, 9, 3},  {2, 12, 4},  {3, 12, 4},  {3.5, 12, 4}, {4, 15, 5},
        {7, 18, 6}, {9, 21, 7}, {10, 24, 8}, {15, 24, 8}, {-1, 9, 3},
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = sample_world();
        world.number(NumberSlot::size_value) = c.size;
        world.number(NumberSlot::eccentricity) = .1;
        run_atmosphere_step(host, world, {});
        EXPECT_EQ(world.number(NumberSlot::latitude_temp_first), c.first) << c.size;
        EXPECT_EQ(world.number(NumberSlot::latitude_temp_step), c.step) << c.size;
        // An eccentricity of .1 gives 3 degrees either way, whatever the size of the world.
        EXPECT_DOUBLE_EQ(world.number(NumberSlot::ecc_temp_plus), 3);
        EXPECT_DOUBLE_EQ(world.number(NumberSlot::ecc_temp_minus), -3);
    }
}

TEST(AtmosphereGeneration, DayAndNight) {
    struct Case {
        double atmosphere;
        Faces composition;
        double day_hours;
        double day_rate;
        double day_increase;
        double night_rate;
        double night_decrease;
    };
    // Each change is the hourly rate times half the day length, cut downwards to one decimal. For
    // atmosphere 8 that is .4 x 12.35 = 4.94, stored as 4.9. The day's increase is also held to a
    // ceiling; where that ceiling is negative, its size without the sign is what gets stored, as
    // with 244.2 for atmosphere 0.
    const Case cases[] = {
        {6, {}, 24, .5, 6, -1, -12},        // ceiling 2.5 x 288 - 273 = 447
        {0, {}, 24, 1, 244.2, -20, -240},   // 12 is above the ceiling of -244.2
        {8, {}, 24.7, .4, 4.9, -0.5, -6.2}, // -6.175 cut downwards
        {14, {}, 10, .2, 1, -0.2, -1},
        {15, {}, 10, .8, 42.6, -8, -40}, // 4 is above the ceiling of -42.6
        {10, {3, 3}, 24, 0, 0, 0, 0},
        {11, {3, 3}, 24, 0, 0, 0, 0},
        {12, {3, 3}, 24, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = sample_world();
        world.number(NumberSlot::atmosphere_value) = c.atmosphere;
        world.number(NumberSlot::day_length) = c.day_hours;
        run_atmosphere_step(host, world, with_composition(c.composition));
        // Checked in every case, since the expected rates hold only for this insolation.
        EXPECT_EQ(world.number(NumberSlot::star_factor), 2);
        EXPECT_EQ(world.number(NumberSlot::insolation_factor), 1);
        EXPECT_DOUBLE_EQ(world.number(NumberSlot::day_rate), c.day_rate) << c.atmosphere;
        EXPECT_DOUBLE_EQ(world.number(NumberSlot::day_increase), c.day_increase) << c.atmosphere;
        EXPECT_DOUBLE_EQ(world.number(NumberSlot::night_rate), c.night_rate) << c.atmosphere;
        EXPECT_DOUBLE_EQ(world.number(NumberSlot::night_decrease), c.night_decrease)
            << c.atmosphere;
    }
}

TEST(AtmosphereGeneration, InsolationOfAStarNotInTheTable) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    // A star that is not in the table gives a factor of 0 and not an error, and the 0 carries
    // through the insolation to the day's rate and increase.
    world.text(TextSlot::star_row) = "O5";
    run_atmosphere_step(host, world, {});
    EXPECT_EQ(world.number(NumberSlot::star_factor), 0);
    EXPECT_EQ(world.number(NumberSlot::insolation_factor), 0);
    EXPECT_EQ(world.number(NumberSlot::day_rate), 0);
    EXPECT_EQ(world.number(NumberSlot::day_increase), 0);
}

TEST(AtmosphereGeneration, NativeLife) {
    struct Case {
        double atmosphere;
        double hydrographics;
        double base_temperature;
        const char* star_row;
        int lowest_roll_for_life; // 2D6 + modifiers of 10 or more
    };
    // Each threshold is 10 less the modifiers: a G5 star with atmosphere 6 and hydrographics 7 has
    // +6, so a roll of 4 is enough. The temperature limit is inclusive, with 30 still free of the
    // penalty that 31 brings. Hydrographics of 1 and 9 both fall outside the range that adds 1.
    const Case cases[] = {
        {6, 7, 15, "G5", 4},                        // +4 +1 +1
        {6, 7, 15, "K0", 4},  {6, 7, 15, "F0", 6},  // +4 +1 -1
        {6, 7, 15, "M0", 5},                        // +4 +1
        {6, 7, 31, "M0", 6},                        // too hot: -1
        {6, 7, -21, "M0", 6},                       // too cold: -1
        {6, 7, 30, "M0", 5},  {6, 1, 15, "M0", 6},  // hydrographics 1: nothing
        {6, 9, 15, "M0", 6},  {3, 0, 15, "B0", 13}, // -2 -1: no roll is enough
        {0, 5, 15, "M5", 12},                       // -3 +1
        {8, 2, 15, "A0", 6},                        // +4 +1 -1
    };
    for (const auto& c : cases) {
        // Tries the roll just below the threshold and the threshold itself, so a modifier that is
        // off by one either way shows up.
        for (const int roll : {c.lowest_roll_for_life - 1, c.lowest_roll_for_life}) {
            // Two dice cannot give such a total. For the threshold of 13 this leaves only the roll
            // of 12, which must still mean no life.
            if (roll < 2 || roll > 12) {
                continue;
            }
            testing_support::TestHost host;
            WorldRecord world = sample_world();
            world.number(NumberSlot::atmosphere_value) = c.atmosphere;
            world.number(NumberSlot::hydrographics_value) = c.hydrographics;
            world.number(NumberSlot::base_temperature) = c.base_temperature;
            world.text(TextSlot::star_row) = c.star_row;
            run_atmosphere_step(host, world, with_life(dice_script::two_dice_of(roll)));
            const bool life = roll >= c.lowest_roll_for_life;
            EXPECT_EQ(world.text(TextSlot::life_present), life ? "Y" : "N")
                << c.star_row << " " << c.atmosphere << " roll " << roll;
        }
    }
}

TEST(AtmosphereGeneration, TerraformingTargets) {
    struct Case {
        double size, atmosphere, hydrographics, population, tech;
        Faces life;
        std::array<int, 3> targets; // atmosphere, greenhouse, albedo
    };
    // Whether there is life counts towards the targets, so the life dice are set to their lowest
    // or highest total to settle it. The targets can be zero or negative, down to -17.
    const Case cases[] = {
        // size 2, atmosphere 12, hydrographics 10, population 9, tech 12, no life
        {2, 12, 10, 9, 12, {1, 1}, {3, 5, 10}},
        // size 4, atmosphere 0, hydrographics 0, population 5, tech 5, no life
        {4, 0, 0, 5, 5, {1, 1}, {-4, 0, 1}},
        // size 8, atmosphere 6, hydrographics 7, population 8, tech 10, life
        {8, 6, 7, 8, 10, {6, 6}, {-3, 2, 1}},
        // size 6, atmosphere 7, hydrographics 3, population 2, tech 4, life
        {6, 7, 3, 2, 4, {6, 6}, {-17, -14, -14}},
        // size 9: nothing; atmosphere 5, hydrographics 10, population 6, tech 8, no life
        {9, 5, 10, 6, 8, {1, 1}, {2, 5, 4}},
    };
    for (const auto& c : cases) {
        // Each case runs twice, with dice made for its targets and with dice made for one above
        // them, to test both sides of each limit.
        for (const int above : {0, 1}) {
            testing_support::TestHost host;
            WorldRecord world = sample_world();
            world.number(NumberSlot::size_value) = c.size;
            world.number(NumberSlot::atmosphere_value) = c.atmosphere;
            world.number(NumberSlot::hydrographics_value) = c.hydrographics;
            world.number(NumberSlot::population_value) = c.population;
            world.number(NumberSlot::tech_value) = c.tech;
            const auto probes = dice_script::probe_targets(c.targets, above);
            AtmosphereDice dice = with_life(c.life);
            // Of the atmospheres in this table only these two roll for their composition. Without
            // the two extra faces the step would use up the first tilt dice for it, and all later
            // rolls would shift.
            if (c.atmosphere == 7 || c.atmosphere == 12) {
                dice.composition = {1, 1};
            }
            dice.terraforming = probes.faces;
            run_atmosphere_step(host, world, dice);
            // The three flags lie in consecutive text slots from terraform_atmosphere on, in the
            // same order as the targets: atmosphere, greenhouse, albedo.
            for (std::size_t flag = 0; flag < 3; ++flag) {
                const TextSlot slot =
                    text_slot_after(TextSlot::terraform_atmosphere, static_cast<int>(flag));
                EXPECT_EQ(world.text(slot), probes.flags[flag])
                    << "size " << c.size << " flag " << flag << " roll above by " << above;
            }
        }
    }
}

} // namespace
} // namespace geoscribe
