/*
 * Checks the temperature worksheet, which is worked out from number slots of the world record
 * alone, and the terraforming list, which is put together from five flag slots. The tests fill the
 * slots, run the build and compare single rows with sums done by hand. Rows are addressed by hex
 * number, 1 to 11. The last test runs the whole step, which prints a heading and then fills both
 * results in the same record.
 */
#include "geoscribe/generation/temperature_worksheet.h"
#include "geoscribe/world_record.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace geoscribe {
namespace {

// Each threshold is the hex row from which its axial factor applies: 0.25, 0.5, 0.75 and 1 in this
// order. Rows before the first threshold reached keep factor 0.
void set_thresholds(WorldRecord& world, double quarter, double half, double three_quarters,
                    double full) {
    world.number(NumberSlot::axial_mod_quarter) = quarter;
    world.number(NumberSlot::axial_mod_half) = half;
    world.number(NumberSlot::axial_mod_three_quarters) = three_quarters;
    world.number(NumberSlot::axial_mod_full) = full;
}

TEST(TemperatureWorksheet, LatitudesAndAxialFactorsByHexRow) {
    WorldRecord world;
    world.number(NumberSlot::latitude_temp_first) = 20;
    world.number(NumberSlot::latitude_temp_step) = 5;
    // Rows 1 and 2 lie before the first threshold and stay at 0; 3 and 4 get 0.25, 5 and 6 get
    // 0.5, 7 and 8 get 0.75, and 9 to 11 get 1.
    set_thresholds(world, 3, 5, 7, 9);
    build_temperature_worksheet(world);
    // The first latitude less one step for each further row: hex 11 gives 20 - 10 * 5 = -30.
    const double latitudes[] = {20, 15, 10, 5, 0, -5, -10, -15, -20, -25, -30};
    const double factors[] = {0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
    for (int hex = 1; hex <= 11; ++hex) {
        const TemperatureRow& row = world.worksheet[static_cast<std::size_t>(hex)];
        EXPECT_EQ(row.latitude, latitudes[hex - 1]) << hex;
        EXPECT_EQ(row.axial_factor, factors[hex - 1]) << hex;
        EXPECT_EQ(row.winter_axial_factor, factors[hex - 1]) << hex;
    }
}

TEST(TemperatureWorksheet, TheLastThresholdReachedWins) {
    // Thresholds out of order: row 2 has passed the half (2) and the full (1) threshold.
    WorldRecord world;
    set_thresholds(world, 4, 2, 11, 1);
    build_temperature_worksheet(world);
    // Row 1 has reached only the full threshold, yet gets the whole factor.
    EXPECT_EQ(world.worksheet[1].axial_factor, 1);
    // Row 5 has passed 4, 2 and 1 but not 11. The full threshold is looked at last, so its factor
    // stands although its row number is the lowest.
    EXPECT_EQ(world.worksheet[5].axial_factor, 1);
}

TEST(TemperatureWorksheet, ExtremesAndSeasonFigures) {
    WorldRecord world;
    world.number(NumberSlot::base_temperature) = 10;
    world.number(NumberSlot::latitude_temp_first) = 4;
    world.number(NumberSlot::latitude_temp_step) = 2;
    world.number(NumberSlot::summer_temp_mod) = 6;
    world.number(NumberSlot::winter_temp_mod) = -5;
    world.number(NumberSlot::day_increase) = 12;
    world.number(NumberSlot::night_decrease) = -8;
    world.number(NumberSlot::ecc_temp_plus) = 3;
    world.number(NumberSlot::ecc_temp_minus) = -2;
    // With equal thresholds the later one wins: row 2 gets 0.5 rather than 0.25, and row 3 gets 1
    // rather than 0.75.
    set_thresholds(world, 2, 2, 3, 3);
    build_temperature_worksheet(world);

    const TemperatureRow& row = world.worksheet[3]; // latitude 0, axial factor 1
    EXPECT_EQ(row.base, 10);
    EXPECT_EQ(row.summer_plus, 6);
    EXPECT_EQ(row.daytime_plus, 12);
    EXPECT_EQ(row.orbital_plus, 3);
    // Base, latitude, summer modifier times axial factor, day increase and orbital gain, 31 in
    // all.
    EXPECT_EQ(row.maximum, 10 + 0 + 6 + 12 + 3);
    EXPECT_EQ(row.winter_minus, -5);
    EXPECT_EQ(row.nighttime_minus, -8);
    EXPECT_EQ(row.orbital_minus, -2);
    EXPECT_EQ(row.minimum, 10 + 0 - 5 - 8 - 2);
    // The summer day is the maximum itself; the summer night takes the night decrease from it,
    // which gives 23.
    EXPECT_EQ(row.summer_day, 31);
    EXPECT_EQ(row.summer_night, 31 - 8);
    // The minimum holds the night decrease already; the winter night takes it again.
    EXPECT_EQ(row.winter_day, -5);
    EXPECT_EQ(row.winter_night, -5 - 8);

    const TemperatureRow& first = world.worksheet[1]; // latitude 4, axial factor 0
    // With axial factor 0 the summer and winter modifiers drop out of both extremes.
    EXPECT_EQ(first.maximum, 10 + 4 + 12 + 3);
    EXPECT_EQ(first.minimum, 10 + 4 - 8 - 2);
    EXPECT_EQ(world.worksheet[2].axial_factor, 0.5);
    // Half of the summer modifier of 6 counts here, hence the 3 after the latitude of 2.
    EXPECT_EQ(world.worksheet[2].maximum, 10 + 2 + 3 + 12 + 3);
}

TEST(TemperatureWorksheet, NothingFallsBelowAbsoluteZero) {
    WorldRecord world;
    world.number(NumberSlot::base_temperature) = -200;
    world.number(NumberSlot::winter_temp_mod) = -50;
    world.number(NumberSlot::summer_temp_mod) = 30;
    world.number(NumberSlot::night_decrease) = -40;
    world.number(NumberSlot::day_increase) = 10;
    world.number(NumberSlot::ecc_temp_minus) = -20;
    world.number(NumberSlot::latitude_temp_first) = 0;
    world.number(NumberSlot::latitude_temp_step) = 40;
    // Every row has reached all thresholds, so the seasonal modifiers count in full from row 1 on.
    set_thresholds(world, 1, 1, 1, 1);
    build_temperature_worksheet(world);

    const TemperatureRow& row = world.worksheet[1];
    EXPECT_EQ(row.maximum, -160);
    EXPECT_EQ(row.summer_night, -200);
    // -200 + 0 - 50 - 40 - 20 = -310, held at -273.
    EXPECT_EQ(row.minimum, -273); // -310 unclipped
    EXPECT_EQ(row.winter_day, -273);
    EXPECT_EQ(row.winter_night, -273); // from -310 - 40
    EXPECT_EQ(row.base, -200);

    const TemperatureRow& pole = world.worksheet[11]; // latitude -400: everything clipped
    // The base and the modifiers are kept as they were given; only the latitude and the sums built
    // from it are held at -273. Here the maximum would be -200 - 400 + 30 + 10 = -560.
    EXPECT_EQ(pole.base, -200);
    EXPECT_EQ(pole.latitude, -273);
    EXPECT_EQ(pole.maximum, -273);
    EXPECT_EQ(pole.summer_day, -273);
    EXPECT_EQ(pole.winter_minus, -50);
}

TEST(TerraformingList, WordsOfTheFlagsThatAreSet) {
    struct Case {
        const char* flags; // atmosphere, greenhouse, albedo, hydrographic, terrain
        const char* list;
    };
    const Case cases[] = {
        {"YYYYY", "Atmo Grnh Albd Hydr Terr "},
        {"NNNNN", ""},
        {"NYNNY", "Grnh Terr "},
        {"YNNYN", "Atmo Hydr "},
        {"     ", ""},
    };
    const TextSlot slots[] = {TextSlot::terraform_atmosphere, TextSlot::terraform_greenhouse,
                              TextSlot::terraform_albedo, TextSlot::terraform_hydrographic,
                              TextSlot::terraform_terrain};
    for (const auto& c : cases) {
        WorldRecord world;
        // The build must replace what the list held before; appending would leave "stale" in front
        // of the words.
        world.terraforming_list = "stale";
        for (int i = 0; i < 5; ++i) {
            // Each letter of the case goes to the slot at the same place in the array. Only "Y"
            // sets a flag, so a blank counts as not set.
            world.text(slots[i]) = std::string(1, c.flags[i]);
        }
        // The list is both returned and stored in the record, and the two must agree.
        EXPECT_EQ(build_terraforming_list(world), c.list) << c.flags;
        EXPECT_EQ(world.terraforming_list, c.list) << c.flags;
    }
}

TEST(TemperatureWorksheet, TheStepPrintsItsHeadingAndBuildsBoth) {
    testing_support::TestHost host;
    WorldRecord world;
    world.number(NumberSlot::base_temperature) = 15;
    world.text(TextSlot::terraform_albedo) = "Y";
    host.console.print_text("LAW RELATED");
    generate_temperature_worksheet(host.context, world);
    EXPECT_EQ(host.row(2), "TEMPERATURE WORKSHEET");
    EXPECT_EQ(host.console.cursor_row(), 3);
    EXPECT_EQ(world.worksheet[11].base, 15);
    EXPECT_EQ(world.terraforming_list, "Albd ");
    // This step rolls nothing; a roll here would shift the dice of every later step in a seeded
    // run.
    EXPECT_TRUE(host.dice.asked().empty());
}

} // namespace
} // namespace geoscribe
