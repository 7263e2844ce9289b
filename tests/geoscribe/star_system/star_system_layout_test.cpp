/*
 * Checks the two steps that turn a star system file into a world. extract_star_system_lines picks
 * out the title, the first line marked with ">", the satellites under it and the zone line;
 * parameters_from cuts these into 24 numbered texts. take_over_parameters then trims the texts,
 * turns them into numbers where needed and stores them in a WorldRecord. Limits are applied on the
 * way, so that a crowded file cannot overrun the tables for kept lines or satellites.
 */
#include "geoscribe/star_system/star_system_layout.h"
#include "standutl/host/text_file.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace geoscribe {
namespace {

// FIXTURE_DIR is a macro that has to be set by the build.
std::vector<std::string> fixture_lines(const std::string& name) {
    return standutl::read_text_lines(std::string(FIXTURE_DIR) + "/systems/" + name).lines;
}

StarSystemParameters fixture_parameters(const std::string& name) {
    return parameters_from(extract_star_system_lines(fixture_lines(name)));
}

// The world line, two satellite lines and a ring under it: the ring is not a satellite.
TEST(StarSystemLayout, TwoSatellitesAndARingGiveTwoSatellites) {
    const StarSystemExtract extract = extract_star_system_lines(fixture_lines("RINGED.STM"));
    const std::vector<std::string> lines = fixture_lines("RINGED.STM");
    // Kept are the title, the marked world, its two satellites and the zone line; the other worlds
    // and the ring are dropped.
    EXPECT_EQ(extract.kept_lines,
              (std::vector<std::string>{lines[0], lines[3], lines[4], lines[5], lines[9]}));
    EXPECT_EQ(extract.satellite_count, 2);
    EXPECT_FALSE(extract.detail_sheet_filed);
    EXPECT_FALSE(extract.further_marked_worlds);

    const StarSystemParameters p = parameters_from(extract);
    // Parameters count from 1, so the first text only fills place 0. Satellite orbits stand at 19
    // to 21 and diameters at 22 to 24: satellite 2 has orbit " 24" at 20 and diameter 2600 at 23.
    // Blanks are still part of the texts at this stage, as in "V ".
    const StarSystemParameters expected = {
        "",  "Thessaly", "C",  "7",  "8",  "8", "8",   "9",   "9", "C",    " 3",   "0", " 2",
        "H", "G2",       "V ", "18", "27", "4", " 11", " 24", "",  "1700", "2600", ""};
    for (int number = 1; number <= parameter_count; ++number) {
        EXPECT_EQ(p[number], expected[number]) << parameter_label(number);
    }
}

TEST(StarSystemLayout, AGiantStarAndAWorldWithoutSatellites) {
    const StarSystemParameters p = fixture_parameters("GIANT.STM");
    EXPECT_EQ(p[1], "Marrow Deep");
    EXPECT_EQ(p[14], "K5");
    EXPECT_EQ(p[15], "III");
    // A count of none is still written as a number, whereas the satellite fields below stay empty.
    EXPECT_EQ(p[12], " 0");
    EXPECT_EQ(p[13], "H"); // orbit 6 reads column 15
    EXPECT_EQ(p[18], "3");
    for (int number = 19; number <= 24; ++number) {
        EXPECT_EQ(p[number], "") << parameter_label(number);
    }
}

TEST(StarSystemLayout, ReadingStopsAtAWorldDetailSheet) {
    const StarSystemExtract extract = extract_star_system_lines(fixture_lines("FILED.STM"));
    EXPECT_TRUE(extract.detail_sheet_filed);
    EXPECT_EQ(extract.kept_lines.size(), 4U);
    EXPECT_EQ(extract.world_line.substr(0, 3), " 4>");
    // Reading ended at the sheet, so nothing after it can count as a second marked world.
    EXPECT_FALSE(extract.further_marked_worlds);
    // The multiplier comes from a line above the sheet and is still found.
    EXPECT_EQ(parameters_from(extract)[18], "5");
}

TEST(StarSystemLayout, OnlyTheFirstMarkedWorldIsKept) {
    const StarSystemExtract extract = extract_star_system_lines(fixture_lines("TWOMARKS.STM"));
    const std::vector<std::string> lines = fixture_lines("TWOMARKS.STM");
    EXPECT_TRUE(extract.further_marked_worlds);
    EXPECT_EQ(extract.kept_lines,
              (std::vector<std::string>{lines[0], lines[1], lines[2], lines[7]}));
    const StarSystemParameters p = parameters_from(extract);
    EXPECT_EQ(p[2], "B");
    EXPECT_EQ(p[12], " 1");
    // The orbit keeps its leading blanks, so a single digit is three characters long.
    EXPECT_EQ(p[19], "  9");
    EXPECT_EQ(p[20], "");
}

// Nine satellites and the zone line straight after them: the table of ten kept lines holds
// seven of them and the zone line, and the count still says nine.
TEST(StarSystemLayout, ManySatellitesNeverOverrunTheKeptLines) {
    const StarSystemExtract extract = extract_star_system_lines(fixture_lines("MANYSATS.STM"));
    const std::vector<std::string> lines = fixture_lines("MANYSATS.STM");
    ASSERT_EQ(extract.kept_lines.size(), static_cast<std::size_t>(kept_line_table_size));
    // The zone line gets the last place even though satellites were left out for it. Without it
    // the zone and the population multiplier below would be empty.
    EXPECT_EQ(extract.kept_lines.back(), lines.back());
    EXPECT_EQ(extract.satellite_lines.size(), static_cast<std::size_t>(most_kept_satellites));
    // The count covers the satellites that were left out, so it may be larger than the list of
    // satellite lines.
    EXPECT_EQ(extract.satellite_count, 9);
    EXPECT_TRUE(extract.satellites_left_out);
    const StarSystemParameters p = parameters_from(extract);
    EXPECT_EQ(p[12], " 9");
    EXPECT_EQ(p[13], "H");
    EXPECT_EQ(p[18], "1");
}

TEST(StarSystemLayout, TheSatelliteCountIsHeldWithinTheTables) {
    std::vector<std::string> lines = {"Crowded  G2V ", " 3>      A 777777 9"};
    // Fifteen satellites are more than the satellite tables hold, so parameter 12 stops at 12.
    for (int n = 1; n <= 15; ++n) {
        lines.push_back("   " + std::to_string(n) + "     Y 100000 0");
    }
    EXPECT_EQ(parameters_from(extract_star_system_lines(lines))[12], " 12");
}

TEST(StarSystemLayout, SatelliteLinesBelongOnlyToTheMarkedWorld) {
    // The ring does not end the satellites: the moon in orbit 10 under it still counts. The blank
    // line does, so the one in orbit 20 is left out.
    const std::vector<std::string> lines = {
        "Tally    M2V ",
        " 1       Y 200000 0",
        "    5    Y 100000 0", // a moon of an unmarked world
        " 2>      C 566555 8",
        "    4     -Rings -",
        "   10    Y 100000 0                   1000",
        "", // a line shorter than two characters ends the satellites
        "   20    Y 100000 0",
    };
    const StarSystemExtract extract = extract_star_system_lines(lines);
    EXPECT_EQ(extract.kept_lines, (std::vector<std::string>{lines[0], lines[3], lines[5]}));
    const StarSystemParameters p = parameters_from(extract);
    EXPECT_EQ(p[12], " 1");
    EXPECT_EQ(p[19], " 10");
    EXPECT_EQ(p[22], "1000");
    EXPECT_EQ(p[13], ""); // no zone line
    EXPECT_EQ(p[18], "");
}

TEST(StarSystemLayout, TheOrbitIsWhatStandsBeforeTheMarkWithinFiveColumns) {
    struct Case {
        const char* world_line;
        const char* orbit;
    };
    // In "  4> A" the mark is in column 4 and the three characters before it are taken. In the
    // last case the mark stands far to the right, so the text is cut after five columns, which
    // gives " 5   ".
    for (const Case& c : {Case{" 3>      A 777777 9", " 3"}, Case{"12>      A 777777 9", "12"},
                          Case{"  4> A", "  4"}, Case{" 5       A 777777 9 >", " 5   "}}) {
        const StarSystemExtract extract = extract_star_system_lines({"Title G2V  ", c.world_line});
        EXPECT_EQ(parameters_from(extract)[10], c.orbit) << c.world_line;
    }
}

TEST(StarSystemLayout, ATitleShorterThanTheStarFieldNamesNoStar) {
    const StarSystemParameters p = parameters_from(extract_star_system_lines({"Sol"}));
    EXPECT_EQ(p[1], "Sol");
    // The star fields stay empty rather than being cut out of the name.
    EXPECT_EQ(p[14], "");
    EXPECT_EQ(p[15], "");
}

TEST(StarSystemLayout, AnEmptyFileGivesEmptyParameters) {
    const StarSystemExtract extract = extract_star_system_lines({});
    // Even without input there is one kept line, an empty title, so the title can be read without
    // asking whether it exists.
    EXPECT_EQ(extract.kept_lines, std::vector<std::string>{""});
    const StarSystemParameters p = parameters_from(extract);
    EXPECT_EQ(p[2], "");
    EXPECT_EQ(p[10], "");
    EXPECT_EQ(p[12], " 0");
    EXPECT_EQ(p[13], "");
}

TEST(StarSystemLayout, TakeOverFillsTheWorldRecord) {
    WorldRecord world;
    take_over_parameters(fixture_parameters("RINGED.STM"), world);
    const char* codes[] = {"C", "7", "8", "8", "8", "9", "9", "C"};
    // The eight codes are parameters 2 to 9, here numbered 1 to 8 for their slots.
    for (int code = 1; code <= code_count; ++code) {
        EXPECT_EQ(world.text(code_text_slot(code)), codes[code - 1]) << code;
    }
    EXPECT_EQ(world.text(TextSlot::world_name), "Thessaly");
    EXPECT_EQ(world.number(NumberSlot::main_orbit), 3);
    EXPECT_EQ(world.number(NumberSlot::satellite_orbit), 0);
    EXPECT_EQ(world.number(NumberSlot::satellite_count), 2);
    EXPECT_EQ(world.satellite_orbits[1], 11);
    EXPECT_EQ(world.satellite_orbits[2], 24);
    // A satellite the file does not name has orbit 0.
    EXPECT_EQ(world.satellite_orbits[3], 0);
    EXPECT_EQ(world.satellite_diameters[1], 1700);
    EXPECT_EQ(world.satellite_diameters[2], 2600);
    EXPECT_EQ(world.text(TextSlot::orbit_zone), "H");
    EXPECT_EQ(world.text(TextSlot::star_type), "G2");
    EXPECT_EQ(world.text(TextSlot::star_size), "V"); // without the blank of "V "
    EXPECT_EQ(world.text(TextSlot::star_row), "G0");
    EXPECT_EQ(world.number(NumberSlot::base_temperature), 18);
    EXPECT_EQ(world.number(NumberSlot::day_length), 27);
    EXPECT_EQ(world.number(NumberSlot::population_multiplier), 4);
}

TEST(StarSystemLayout, TakeOverKeepsTheCaseAndHoldsTheSatelliteCount) {
    // The parameters not set here stay empty, and take_over_parameters has to accept that.
    StarSystemParameters p;
    p[12] = "40";
    p[13] = "h";
    p[14] = "k7";
    p[15] = " iii";
    WorldRecord world;
    take_over_parameters(p, world);
    EXPECT_EQ(world.number(NumberSlot::satellite_count), satellite_table_size);
    // The zone is not raised to a capital here, unlike a zone typed in by hand.
    EXPECT_EQ(world.text(TextSlot::orbit_zone), "h");
    EXPECT_EQ(world.text(TextSlot::star_type), "k7");
    EXPECT_EQ(world.text(TextSlot::star_size), "iii");
    // The stellar row reads the letter in upper case, or the star would match no row.
    EXPECT_EQ(world.text(TextSlot::star_row), "K5");
    // The same record is filled again: a negative count is held at 0 and replaces the 12 from
    // before.
    p[12] = "-2";
    take_over_parameters(p, world);
    EXPECT_EQ(world.number(NumberSlot::satellite_count), 0);
}

} // namespace
} // namespace geoscribe
