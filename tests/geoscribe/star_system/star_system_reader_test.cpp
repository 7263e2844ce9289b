/*
 * Runs the whole path from a star system file to a filled WorldRecord: the file is read and cut
 * into parameters, a screen lists them, and a prompt lets the user override them by number. An
 * override asks for the new value, checks it and draws the screen again; 0 or an empty line
 * accepts and stores the values in the record. Scripted lines must follow that order of number,
 * value and acceptance. The row numbers checked depend on how many lines and notices stand above
 * the parameters, and the listing of kept lines appears on the first screen but not after an
 * override.
 */
#include "geoscribe/generation/stellar_tables.h"
#include "geoscribe/star_system/orbit_column_header.h"
#include "geoscribe/star_system/star_system_layout.h"
#include "geoscribe/star_system/star_system_reader.h"
#include "standutl/format/cp437.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <gtest/gtest.h>
#include <string>

namespace geoscribe {
namespace {

using standutl::ScriptExhausted;
namespace colour = standutl::colour;

// Gives each test its own host and an empty record, with drive A mapped to the folder of fixture
// files.
class StarSystemReader : public ::testing::Test {
protected:
    StarSystemReader() { host.drives.map('A', std::string(FIXTURE_DIR) + "/systems"); }

    // False means that the file could not be read; running out of scripted answers throws instead.
    bool read(const std::string& path) {
        return read_world_from_star_system_file(host.context, world, path);
    }

    testing_support::TestHost host;
    WorldRecord world;
};

// Orbit 3, starport C, the digits 7 8 8 8 9 9 of parameters 3 to 8 and technology C come from this
// line, as do the day length of 27 and the base temperature of 18.
const std::string ringed_world_line =
    " 3>      C 788899 C S     Std        8100   27   1.00            18";

TEST_F(StarSystemReader, ListsTheKeptLinesAndTheParameters) {
    host.console.line("0");
    EXPECT_TRUE(read("A:\\RINGED.STM"));
    EXPECT_EQ(host.row(1), "Thessaly  G2V");
    // row leaves out blanks at the end, so the one that closes the header is put back before
    // comparing.
    EXPECT_EQ(host.row(2) + " ", orbit_column_header());
    EXPECT_EQ(host.console.screen().cell(2, 2).fg, colour::green);
    EXPECT_EQ(host.row(3), ringed_world_line);
    EXPECT_EQ(host.console.screen().cell(3, 2).fg, colour::white);
    EXPECT_EQ(host.row(4), "   11    Y 200000 0                   1700                       -20");
    EXPECT_EQ(host.row(5), "   24    H 300110 8                   2600                       -35");
    // The letters belong to the orbits from 0 up, as the scale below shows: orbit 3 falls on the
    // fourth letter, H. The 4 after PAG: is the population multiplier.
    EXPECT_EQ(host.row(6), "        IIHHOOOOOOOOOOOO   PAG: 4 0 1");
    EXPECT_EQ(host.row(7), "        0123456789ABCDEFGH");
    // Parameters 1 to 12 stand in the left half and 13 to 24 in the right half of the same twelve
    // rows.
    EXPECT_EQ(host.row(8), "1  Name            Thessaly            13 Zone             H");
    EXPECT_EQ(host.row(9), "2  Starport        C                   14 Star type        G2");
    EXPECT_EQ(host.row(10), "3  Diameter        7                   15 Star size        V");
    EXPECT_EQ(host.row(11), "4  Atmosphere      8                   16 Base temp        18");
    EXPECT_EQ(host.row(17), "10 Primary orbit    3                  22 Sat 1 diameter   1700");
    EXPECT_EQ(host.row(18), "11 Orbit if sat    0                   23 Sat 2 diameter   2600");
    EXPECT_EQ(host.row(19), "12 Number of sats   2                  24 Sat 3 diameter");
    // Labels start in columns 1 and 40 in white, values in columns 20 and 60 in cyan.
    EXPECT_EQ(host.console.screen().cell(8, 1).fg, colour::white);
    EXPECT_EQ(host.console.screen().cell(8, 20).fg, colour::cyan);
    EXPECT_EQ(host.console.screen().cell(8, 40).fg, colour::white);
    EXPECT_EQ(host.console.screen().cell(8, 60).fg, colour::cyan);
    EXPECT_EQ(host.row(20), "");
    EXPECT_EQ(host.row(21), "Enter number of parameter to override [ACCEPT] ? 0");

    EXPECT_EQ(world.kept_line_count, 5);
    // Kept lines count from 1 in the record: the title is 1 and the marked world 2.
    EXPECT_EQ(world.kept_lines[2], ringed_world_line);
    EXPECT_EQ(world.text(TextSlot::starport_code), "C");
    EXPECT_EQ(world.text(TextSlot::orbit_zone), "H");
    EXPECT_EQ(world.number(NumberSlot::population_multiplier), 4);
}

TEST_F(StarSystemReader, ALowerCaseSpectralTypeFindsItsStellarRow) {
    // The ringed fixture with its title line ending in "g2v": the star's heat must reach the
    // later steps.
    testing_support::TempDir drive_b;
    std::string layout =
        testing_support::read_file(std::string(FIXTURE_DIR) + "/systems/RINGED.STM");
    // The replacement below works by position, so the title must have exactly this shape: eight
    // letters and two blanks put G2V at index 10. The carriage return shows that the line ends are
    // kept.
    ASSERT_EQ(layout.substr(0, 15), "Thessaly  G2V \r");
    layout.replace(10, 3, "g2v");
    drive_b.write("LOWCASE.STM", layout);
    // The changed copy goes to a drive of its own, which leaves the shared fixture as it is.
    host.drives.map('B', drive_b.path());
    host.console.line("");
    EXPECT_TRUE(read("B:\\LOWCASE.STM"));
    EXPECT_EQ(world.text(TextSlot::star_type), "g2");
    EXPECT_EQ(world.text(TextSlot::star_size), "v");
    EXPECT_EQ(world.text(TextSlot::star_row), "G0");
    EXPECT_EQ(lookup_star_value(world.text(TextSlot::star_row), world.text(TextSlot::star_size)),
              lookup_star_value("G0", "V"));
    // Two empty results would also be equal, so this makes sure that the row above really has a
    // value.
    EXPECT_TRUE(lookup_star_value("G0", "V").has_value());

    // Typed as parameter 14, too.
    WorldRecord typed;
    // 14 picks the star type, k7 is its new value and the empty line accepts.
    host.console.line("14").line("k7").line("");
    EXPECT_TRUE(read_world_from_star_system_file(host.context, typed, "A:\\RINGED.STM"));
    EXPECT_EQ(typed.text(TextSlot::star_row), "K5");
}

TEST_F(StarSystemReader, AnEmptyAnswerAcceptsAtOnce) {
    host.console.line("");
    // The file is called RINGED.STM; a name typed in small letters finds it too.
    EXPECT_TRUE(read("A:\\ringed.stm"));
    EXPECT_TRUE(host.console.script_done());
    EXPECT_EQ(world.text(TextSlot::world_name), "Thessaly");
}

TEST_F(StarSystemReader, OverridingAParameterShowsTheScreenAgain) {
    host.console.line("2").line("B");
    // The script ends at the second prompt, and the exception leaves the redrawn screen in place
    // to be checked. The parameters now start on row 1, as the kept lines are not listed again.
    EXPECT_THROW(read("A:\\RINGED.STM"), ScriptExhausted);
    EXPECT_EQ(host.row(1), "1  Name            Thessaly            13 Zone             H");
    EXPECT_EQ(host.row(2), "2  Starport        B                   14 Star type        G2");
    EXPECT_EQ(host.row(14), "Enter number of parameter to override [ACCEPT] ?");

    // The broken-off read never reached acceptance, so a second full read into a new record checks
    // what is stored.
    WorldRecord again;
    host.console.line("2").line("B").line("0");
    EXPECT_TRUE(read_world_from_star_system_file(host.context, again, "A:\\RINGED.STM"));
    EXPECT_EQ(again.text(TextSlot::starport_code), "B");
}

// A long value keeps to its row, cut to its column with the last cell marked; the world takes
// the whole value.
TEST_F(StarSystemReader, ALongValueStaysOnItsRow) {
    const std::string long_name(255, 'N');
    host.console.line("1").line(long_name).line("13").line(std::string(30, 'Z')).line("");
    EXPECT_TRUE(read("A:\\RINGED.STM"));
    // The mark takes the last cell of the column: 18 letters and the mark fill the 19 cells on the
    // left, 20 and the mark the 21 on the right.
    const std::string marked_end(1, standutl::cp437::right_guillemet);
    EXPECT_EQ(host.row(1), "1  Name            " + std::string(18, 'N') + marked_end + " " +
                               "13 Zone             " + std::string(20, 'Z') + marked_end);
    EXPECT_EQ(host.row(2), "2  Starport        C                   14 Star type        G2");
    // Had a long value run over, the twelfth row would have moved down from here.
    EXPECT_EQ(host.row(12), "12 Number of sats   2                  24 Sat 3 diameter");
    EXPECT_EQ(host.row(13), "");
    EXPECT_EQ(world.text(TextSlot::world_name), long_name);
}

TEST_F(StarSystemReader, TheOverridePromptShowsTheNumberAndTheValue) {
    host.console.line("16");
    EXPECT_THROW(read("A:\\RINGED.STM"), ScriptExhausted);
    EXPECT_EQ(host.row(22), "");
    // The number chosen is shown again with the present value, 18, and the new value is typed on
    // the row below.
    EXPECT_EQ(host.row(23), " 16           18");
    EXPECT_EQ(host.row(24), "?");

    WorldRecord again;
    // The blanks around -5 are dropped, and a temperature may be negative.
    host.console.line("16").line(" -5 ").line("0");
    EXPECT_TRUE(read_world_from_star_system_file(host.context, again, "A:\\RINGED.STM"));
    EXPECT_EQ(again.number(NumberSlot::base_temperature), -5);
}

TEST_F(StarSystemReader, NumbersThatNameNoParameterAreAskedAgain) {
    // 25 is past the last parameter and 2.5 is not whole, so both are refused. -3 accepts just as
    // 0 does: no answer follows it, and the read returns true.
    host.console.line("25").line("2.5").line("-3");
    EXPECT_TRUE(read("A:\\RINGED.STM"));
    // The last answer scrolled the screen by one row.
    EXPECT_EQ(host.row(20), "Enter number of parameter to override [ACCEPT] ? 25");
    EXPECT_EQ(host.row(21), "?Redo from start");
    EXPECT_EQ(host.row(22), "Enter number of parameter to override [ACCEPT] ? 2.5");
    EXPECT_EQ(host.row(23), "?Redo from start");
    EXPECT_EQ(host.row(24), "Enter number of parameter to override [ACCEPT] ? -3");
    EXPECT_EQ(world.text(TextSlot::starport_code), "C");
}

TEST_F(StarSystemReader, ASatelliteCountMustFitTheSatelliteTables) {
    // The first 12 picks the parameter. 13 and -1 are refused as values, the second 12 is taken
    // and the 0 accepts.
    host.console.line("12").line("13").line("-1").line("12").line("0");
    EXPECT_TRUE(read("A:\\RINGED.STM"));
    EXPECT_EQ(world.number(NumberSlot::satellite_count), 12);
    // A refusal asks for the value again, not for the parameter number; otherwise the script would
    // not have come out even.
    EXPECT_TRUE(host.console.script_done());
}

TEST_F(StarSystemReader, AnOverriddenPopulationMultiplierMustBeADigit) {
    // 18 picks the multiplier; 1000000 and x are refused before 7 is taken.
    host.console.line("18").line("1000000").line("x").line("7").line("0");
    EXPECT_TRUE(read("A:\\RINGED.STM"));
    EXPECT_EQ(world.number(NumberSlot::population_multiplier), 7);
    EXPECT_TRUE(host.console.script_done());
}

// A population code above the highest code letter made the total population infinite, and the
// city rolls never ended.
TEST_F(StarSystemReader, AnOverriddenPopulationCodeMustFitThePopulationRules) {
    // 6 picks the population code. 400, 1E3 and 21 are all above the limit and are refused, while
    // the letter L passes.
    host.console.line("6").line("400").line("1E3").line("21").line("L").line("0");
    EXPECT_TRUE(read("A:\\RINGED.STM"));
    EXPECT_EQ(world.text(TextSlot::population_code), "L");
    EXPECT_TRUE(host.console.script_done());
    WorldRecord again;
    // 20 is the highest number allowed, since 21 was refused above. It is stored as typed and not
    // changed into a letter.
    host.console.line("6").line("20").line("0");
    EXPECT_TRUE(read_world_from_star_system_file(host.context, again, "A:\\RINGED.STM"));
    EXPECT_EQ(again.text(TextSlot::population_code), "20");
}

TEST_F(StarSystemReader, AFiledSheetIsNotedUnderTheListing) {
    host.console.line("0");
    EXPECT_TRUE(read("A:\\FILED.STM"));
    // Four kept lines and the column header fill rows 1 to 5 and the scale row 6, so the note
    // comes on row 7 and the parameters start on row 8.
    EXPECT_EQ(host.row(6), "        0123456789ABCDEFGH");
    EXPECT_EQ(host.row(7), "** NOTE - WORLD DETAIL SHEET ALREADY FILED IN STM **");
    EXPECT_EQ(host.console.screen().cell(7, 1).fg, colour::red);
    EXPECT_EQ(host.row(8).substr(0, 7), "1  Name");
    EXPECT_EQ(world.text(TextSlot::starport_code), "D");
}

TEST_F(StarSystemReader, FurtherMarkedWorldsAreNoted) {
    host.console.line("0");
    EXPECT_TRUE(read("A:\\TWOMARKS.STM"));
    // The note takes the same place as the one for a filed sheet, below the scale.
    EXPECT_EQ(host.row(7), "** NOTE - FURTHER WORLDS MARKED WITH > IGNORED **");
    EXPECT_EQ(world.kept_line_count, 4);
    EXPECT_EQ(world.number(NumberSlot::satellite_count), 1);
}

TEST_F(StarSystemReader, AFileWithoutAMarkedWorldSaysSoBeforeAnythingElse) {
    // The world line has no ">", so none of its values are taken and the starport has to be typed
    // in.
    const std::vector<std::string> lines = {"Nowhere  G2V ", " 3       B 867A98 C",
                                            "        IIHHOOO   PAG: 4"};
    host.console.line("2").line("B").line("0");
    read_world_from_star_system_lines(host.context, world, lines);
    // After the override the screen is drawn again, the notice first as before.
    EXPECT_EQ(host.row(1), "This file has no marked world (no line holds \">\").");
    EXPECT_EQ(host.console.screen().cell(1, 1).fg, colour::red);
    EXPECT_EQ(host.row(2),
              "Type the parameters in below, or mark a world with \">\" in its orbit column.");
    EXPECT_EQ(host.console.screen().cell(2, 1).fg, colour::white);
    EXPECT_EQ(host.row(3).substr(0, 7), "1  Name");
    EXPECT_EQ(host.row(4).substr(0, 21), "2  Starport        B ");
    // Two rows of notice, twelve of parameters and a blank one put the prompt on row 16.
    EXPECT_EQ(host.row(16), "Enter number of parameter to override [ACCEPT] ? 0");
    EXPECT_EQ(world.text(TextSlot::starport_code), "B");

    // The first screen: the notice above the listing of the lines kept.
    testing_support::TestHost first;
    // A second host is needed because the override has already replaced the first screen of the
    // other one.
    WorldRecord unmarked;
    first.console.line("0");
    // A ">" in the title marks no world, and the notice says so in other words, since the user can
    // see a mark in the file.
    read_world_from_star_system_lines(first.context, unmarked, {"Sol > Vega  G2V "});
    EXPECT_EQ(first.row(1),
              "This file has no marked world: only its first line, the title, holds \">\".");
    EXPECT_EQ(first.row(3), "Sol > Vega  G2V");
    // No world line was kept, so the column header is left out and the scale follows the title
    // directly.
    EXPECT_EQ(first.row(4), "        0123456789ABCDEFGH");
    EXPECT_EQ(first.row(5).substr(0, 7), "1  Name");
}

TEST_F(StarSystemReader, AFileThatCannotBeReadLeadsBackAfterAKey) {
    // A name set beforehand shows that a failed read leaves the record as it was.
    world.text(TextSlot::world_name) = "V";
    host.console.key("x");
    EXPECT_FALSE(read("A:\\NOPE.STM"));
    EXPECT_EQ(host.row(22), "Cannot read A:\\NOPE.STM: Disk error (53). Press a key.");
    // The x was used up by the wait after the message, and no parameter question followed.
    EXPECT_TRUE(host.console.script_done());
    EXPECT_EQ(world.text(TextSlot::world_name), "V");
    EXPECT_EQ(world.kept_line_count, 0);
}

TEST_F(StarSystemReader, AnUnmappedDriveIsAFileThatCannotBeRead) {
    host.console.key(standutl::keys::enter);
    // A drive that is not mapped is reported in the same way, with its own error number, and does
    // not throw.
    EXPECT_FALSE(read("Q:\\SOL.STM"));
    EXPECT_EQ(host.row(22), "Cannot read Q:\\SOL.STM: Disk error (71). Press a key.");
}

} // namespace
} // namespace geoscribe
