/*
 * Plays typed answers from a script into enter_world_by_hand, then checks the screen rows and the
 * WorldRecord it filled. Questions come in a fixed order, so the script must supply the eight
 * codes first and the orbit and star questions after them. A refused answer uses up two rows, its
 * own and the "?Redo from start" under it, which shifts later row numbers. Where a script stops
 * early, the next question throws ScriptExhausted, and the answers taken before it can still be
 * read from the record.
 */
#include "geoscribe/star_system/manual_input.h"
#include "standutl/format/cp437.h"
#include "test_host.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace geoscribe {
namespace {

using standutl::ScriptExhausted;

// Answers for the eight codes, then orbit, satellite orbit and the rest of the questions.
void answer_codes(testing_support::TestHost& host, const std::vector<std::string>& codes) {
    for (const std::string& code : codes) {
        host.console.line(code);
    }
}

TEST(ManualInput, AsksEveryQuestionInOrder) {
    testing_support::TestHost host;
    WorldRecord world;
    // In order: starport, diameter, atmosphere, hydrographics, population, government, law level
    // and technology level.
    answer_codes(host, {"a", "7", "8", "8", "8", "9", "9", "c"});
    host.console.line("3")
        .line("0")
        .line("2")
        .line("h")
        .line("m9")
        .line("v")
        .line("15")
        .line("24")
        .line("4");
    enter_world_by_hand(host.context, world);

    const std::string rows[] = {
        "Starport? a",
        "Diameter? 7",
        "Atmosphere? 8",
        "Hydrographics? 8",
        "Population? 8",
        "Government? 9",
        "Law Level? 9",
        "Technology Level? c",
        "Give main orbit ? 3",
        "Give orbit if satellite ? 0",
        "Give number of satellites ? 2",
        "Give zone (I,H,O) ? h",
        "Give star type ? m9",
        "Give star size ? v",
        std::string("Give base temperature in ") + standutl::cp437::degree + "c ? 15",
        "Give day length in hours ? 24",
        "Give population multiplier digit ? 4",
    };
    // Screen rows count from 1 and the array from 0, hence row - 1. The rows show answers as
    // typed, in small letters; the capitals appear in the record alone.
    for (int row = 1; row <= 17; ++row) {
        EXPECT_EQ(host.row(row), rows[row - 1]) << row;
    }

    EXPECT_EQ(world.text(TextSlot::starport_code), "A");
    // A code letter goes on from the digits: A is 10, and the C typed for technology is 12.
    EXPECT_EQ(world.number(NumberSlot::starport_value), 10);
    EXPECT_EQ(world.text(TextSlot::tech_code), "C");
    EXPECT_EQ(world.number(NumberSlot::tech_value), 12);
    EXPECT_EQ(world.number(NumberSlot::government_value), 9);
    EXPECT_EQ(world.number(NumberSlot::main_orbit), 3);
    EXPECT_EQ(world.number(NumberSlot::satellite_count), 2);
    EXPECT_EQ(world.text(TextSlot::orbit_zone), "H");
    EXPECT_EQ(world.text(TextSlot::star_type), "M9");
    EXPECT_EQ(world.text(TextSlot::star_size), "V");
    EXPECT_EQ(world.text(TextSlot::star_row), "M9");
    EXPECT_EQ(world.number(NumberSlot::base_temperature), 15);
    EXPECT_EQ(world.number(NumberSlot::day_length), 24);
    EXPECT_EQ(world.number(NumberSlot::population_multiplier), 4);
    // Two satellites were announced, but the questions ask for no orbit or diameter of theirs, so
    // both tables hold zeros. Their entries count from 1.
    for (int j = 1; j <= satellite_table_size; ++j) {
        EXPECT_EQ(world.satellite_orbits[j], 0);
        EXPECT_EQ(world.satellite_diameters[j], 0);
    }
}

TEST(ManualInput, ASatelliteIsNotAskedForSatellites) {
    testing_support::TestHost host;
    WorldRecord world;
    answer_codes(host, {"B", "4", "0", "0", "0", "0", "0", "8"});
    // The 12 is a satellite orbit. As it is not 0, the world is itself a satellite, and the
    // question for the number of satellites is left out: the O answers the zone question on row
    // 11.
    host.console.line("5").line("12").line("O");
    // No answer is left for the star type, so the script runs out there and its prompt stands
    // unanswered on row 12.
    EXPECT_THROW(enter_world_by_hand(host.context, world), ScriptExhausted);
    EXPECT_EQ(world.number(NumberSlot::satellite_orbit), 12);
    EXPECT_EQ(host.row(11), "Give zone (I,H,O) ? O");
    EXPECT_EQ(host.row(12), "Give star type ?");
}

TEST(ManualInput, ANumberOfSatellitesMustFitTheTables) {
    testing_support::TestHost host;
    WorldRecord world;
    answer_codes(host, {"B", "4", "0", "0", "0", "0", "0", "8"});
    // The 0 means the world is no satellite, so the count is asked. 13, -1 and 1.5 are refused in
    // turn and 12, the largest count allowed, is taken.
    host.console.line("5").line("0").line("13").line("-1").line("1.5").line("12");
    EXPECT_THROW(enter_world_by_hand(host.context, world), ScriptExhausted);
    // Refused answers stand on rows 11, 13 and 15, with a notice under each.
    EXPECT_EQ(host.row(11), "Give number of satellites ? 13");
    EXPECT_EQ(host.row(12), "?Redo from start");
    EXPECT_EQ(host.row(14), "?Redo from start");
    EXPECT_EQ(host.row(16), "?Redo from start");
    EXPECT_EQ(world.number(NumberSlot::satellite_count), 12);
}

TEST(ManualInput, ThePopulationMultiplierMustBeADigit) {
    // A larger multiplier would keep the city rolls of the population step going for ever.
    testing_support::TestHost host;
    WorldRecord world;
    answer_codes(host, {"B", "4", "0", "0", "0", "0", "0", "8"});
    host.console.line("5").line("0").line("0").line("H").line("G2").line("V").line("15").line("24");
    // 1e12 and 10 are too large and 4.5 is not whole, so 9 is the first answer taken. Sixteen
    // questions come before this one, which puts 1e12 on row 17 and the three notices on rows 18,
    // 20 and 22.
    host.console.line("1e12").line("10").line("4.5").line("9");
    enter_world_by_hand(host.context, world);
    EXPECT_EQ(host.row(17), "Give population multiplier digit ? 1e12");
    EXPECT_EQ(host.row(18), "?Redo from start");
    EXPECT_EQ(host.row(22), "?Redo from start");
    EXPECT_EQ(world.number(NumberSlot::population_multiplier), 9);
}

TEST(ManualInput, ThePopulationCodeMustFitThePopulationRules) {
    // "1E3" is a population of 10^1000 people: an infinite total, and city rolls without end.
    testing_support::TestHost host;
    WorldRecord world;
    // Population is the fifth code: 1E3 and 400 are refused on rows 5 and 7, and K is taken on row
    // 9. The three codes after it then go to government, law level and technology.
    answer_codes(host, {"B", "4", "0", "0", "1E3", "400", "K", "0", "0", "8"});
    host.console.line("5").line("0").line("0").line("H").line("G2").line("V").line("15").line("24");
    host.console.line("9");
    enter_world_by_hand(host.context, world);
    EXPECT_EQ(host.row(5), "Population? 1E3");
    EXPECT_EQ(host.row(6), "?Redo from start");
    EXPECT_EQ(host.row(8), "?Redo from start");
    EXPECT_EQ(world.text(TextSlot::population_code), "K");
    // K gives 19, not 20, although C gives 12: one letter between them is passed over.
    EXPECT_EQ(world.number(NumberSlot::population_value), 19);
}

TEST(ManualInput, ATypedZoneInSmallLettersBecomesItsCapital) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // "outer" shrinks to O, yet "Outer" and "zone" are stored as typed. A single small letter is
    // raised even when it names no zone, as with z, and an empty answer stays empty.
    for (const Case& c : {Case{"h", "H"}, Case{"outer", "O"}, Case{"Outer", "Outer"},
                          Case{"z", "Z"}, Case{"zone", "zone"}, Case{"I", "I"}, Case{"", ""}}) {
        testing_support::TestHost host;
        WorldRecord world;
        answer_codes(host, {"B", "4", "0", "0", "0", "0", "0", "8"});
        // The satellite orbit of 1 skips the question for satellites, so the typed zone is the
        // third line.
        host.console.line("5").line("1").line(c.typed);
        EXPECT_THROW(enter_world_by_hand(host.context, world), ScriptExhausted);
        EXPECT_EQ(world.text(TextSlot::orbit_zone), c.stored) << c.typed;
    }
}

TEST(ManualInput, RefusedAnswersAreAskedAgain) {
    testing_support::TestHost host;
    WorldRecord world;
    // An answer with a comma is refused whole. The blanks around b are dropped before it is raised
    // to B.
    host.console.line("A, B").line(" b ");
    answer_codes(host, {"4", "0", "0", "0", "0", "0", "8"});
    // "three" is refused. The first empty line then answers the main orbit as 0 and the second one
    // the satellite orbit, before the script runs out.
    host.console.line("three").line("").line("");
    EXPECT_THROW(enter_world_by_hand(host.context, world), ScriptExhausted);
    EXPECT_EQ(host.row(1), "Starport? A, B");
    EXPECT_EQ(host.row(2), "?Redo from start");
    EXPECT_EQ(world.text(TextSlot::starport_code), "B");
    EXPECT_EQ(host.row(11), "Give main orbit ? three");
    EXPECT_EQ(host.row(12), "?Redo from start");
    EXPECT_EQ(world.number(NumberSlot::main_orbit), 0);
}

TEST(ManualInput, ACodeOutsideTheTableAsksForItsValue) {
    testing_support::TestHost host;
    WorldRecord world;
    // X has no value of its own, so a second question asks for one and stores the 11. The 4 after
    // it answers the diameter, which shows that the order of the questions goes on unchanged.
    host.console.line("x").line("11");
    answer_codes(host, {"4"});
    EXPECT_THROW(enter_world_by_hand(host.context, world), ScriptExhausted);
    EXPECT_EQ(host.row(1), "Starport? x");
    EXPECT_EQ(host.row(2), "Give numeric value for Starport=X? 11");
    EXPECT_EQ(world.number(NumberSlot::starport_value), 11);
    EXPECT_EQ(world.number(NumberSlot::size_value), 4);
}

} // namespace
} // namespace geoscribe
