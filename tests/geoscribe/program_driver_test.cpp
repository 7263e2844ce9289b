/*
 * Drives the program from a scripted keyboard and checks the screen, the programs it started and
 * the worlds it made. The main loop does not return by itself: quitting throws ProgramEnd, and a
 * script that runs dry throws ScriptExhausted at the next prompt. A test therefore queues its keys
 * first, expects one of the two, and then reads what is left on the host. The fixtures share one
 * host among their helpers, so keys are used up in the order the helpers were called. The later
 * tests follow whole runs, from the menu through generation to the report pages and the list of
 * worlds with their seeds.
 */
#include "geoscribe/command_line_sheet.h"
#include "geoscribe/program_driver.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "standutl/testing/fixed_clock.h"
#include "test_host.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace geoscribe {
namespace {

using standutl::ProgramEnd;
using standutl::ScriptExhausted;

TEST(Seed, FromTheTimeOfDay) {
    // The expected seeds fit the first two characters of the written number times its last two: 45
    // * 45 = 2025 for 45123.45, 5 * .5 = 2.5 for 5.5, and 45 * .4 for 45123.4.
    EXPECT_EQ(seed_from_clock(45123.45), 2025);
    EXPECT_EQ(seed_from_clock(5.5), 2.5);
    EXPECT_EQ(seed_from_clock(45123.4), 45 * 0.4);
    EXPECT_EQ(seed_from_clock(0), 0);
}

void expect_main_menu(const testing_support::TestHost& host) {
    const std::string title = "Terragraph v 8.8 Main Menu";
    // The title is centred on 80 columns: its 26 characters leave 40 - 13 - 1 = 26 blanks before
    // it, so it starts in column 27 and the colour test at column 28 reads its second letter.
    EXPECT_EQ(host.row(1), std::string(40 - title.size() / 2 - 1, ' ') + title);
    EXPECT_EQ(host.console.screen().cell(1, 28).fg, standutl::colour::green);
    EXPECT_EQ(host.row(2), std::string(80, '-'));
    EXPECT_EQ(host.row(4), "              Press         Action");
    EXPECT_EQ(host.console.screen().cell(4, 15).fg, standutl::colour::cyan);
    EXPECT_EQ(host.row(5),
              "              1             View data from .STM file produced by ORRERY");
    EXPECT_EQ(host.row(6), "              2             Input data manually");
    EXPECT_EQ(host.row(7), "              3             Edit a .STM file");
    EXPECT_EQ(host.row(8), "");
    EXPECT_EQ(host.row(9), "              +             BossKey");
    EXPECT_EQ(host.row(10), "              Q             Quit");
    EXPECT_EQ(host.console.screen().cell(5, 15).fg, standutl::colour::white);
}

TEST(MainMenu, IsDrawnAsTheProgramShowsIt) {
    testing_support::TestHost host;
    WorldRecord world;
    // No key is queued, so the menu is drawn and the wait for a choice throws. The screen stays as
    // it was and can be checked afterwards.
    EXPECT_THROW(main_menu(host.context, world), ScriptExhausted);
    expect_main_menu(host);
}

TEST(MainMenu, OneChoosesTheFilePath) {
    testing_support::TestHost host;
    WorldRecord world;
    // The 4 is not on the menu; it is passed over and the next key is read.
    host.console.keys("41");
    EXPECT_EQ(main_menu(host.context, world), MainMenuChoice::star_system_file);
}

TEST(MainMenu, TwoAsksForAName) {
    testing_support::TestHost host;
    WorldRecord world;
    // An empty name leads back to the menu, so "2" has to be pressed again. A name with a comma is
    // answered with "?Redo from start" and asked for again on the spot. The third name is taken
    // without its outer blanks.
    host.console.key("2").line("").key("2").line("a, b").line("  Regina/Spinward Marches  ");
    EXPECT_EQ(main_menu(host.context, world), MainMenuChoice::manual_input);
    EXPECT_EQ(world.text(TextSlot::world_name), "Regina/Spinward Marches");
    EXPECT_EQ(host.row(11), "Give planet's name/Subsector/Sector/Co-ord ? a, b");
    EXPECT_EQ(host.row(12), "?Redo from start");
}

TEST(MainMenu, ANameTypedAsVOrELeadsElsewhereAndStaysInTheNameSlot) {
    struct Case {
        const char* typed;
        MainMenuChoice choice;
    };
    // Only a lone V or E, in either case, is a command. A longer name that starts with one of them
    // is an ordinary name.
    const Case cases[] = {
        {"V", MainMenuChoice::star_system_file},   {"v", MainMenuChoice::star_system_file},
        {"E", MainMenuChoice::older_editing_path}, {"e", MainMenuChoice::older_editing_path},
        {"Ve", MainMenuChoice::manual_input},      {"Eden", MainMenuChoice::manual_input},
    };
    for (const Case& typed : cases) {
        testing_support::TestHost host;
        WorldRecord world;
        host.console.key("2").line(typed.typed);
        EXPECT_EQ(main_menu(host.context, world), typed.choice) << typed.typed;
        EXPECT_EQ(world.text(TextSlot::world_name), typed.typed);
    }
}

TEST(MainMenu, TheBossKeyBlanksTheScreenUntilAKey) {
    testing_support::TestHost host;
    WorldRecord world;
    host.console.key("+");
    // The script ends while the boss screen waits for its key, so the blank screen is what remains
    // to be checked.
    EXPECT_THROW(main_menu(host.context, world), ScriptExhausted);
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(host.row(row), "");
    }
    host.console.key("x");
    EXPECT_THROW(main_menu(host.context, world), ScriptExhausted);
    expect_main_menu(host);
}

TEST(MainMenu, QEndsTheProgramAlsoOnTheBossScreen) {
    // After "+" the next key is read by the boss screen, which must end the program on a q as the
    // menu does. Either way the screen is left blank.
    for (const char* script : {"q", "+Q", "+q"}) {
        testing_support::TestHost host;
        WorldRecord world;
        host.console.keys(script);
        EXPECT_THROW(main_menu(host.context, world), ProgramEnd) << script;
        EXPECT_EQ(host.row(1), "");
    }
}

// Until the generation steps are built, a world taken in leads back to the main menu.
class RunProgram : public ::testing::Test {
protected:
    // Puts the fixture folder behind drive A. A test that does not call this sees the host's own
    // drive_a, which is empty until the test writes to it.
    void use_fixture_systems() { host.drives.map('A', std::string(FIXTURE_DIR) + "/systems"); }

    // Menu entry 1, drive A in the selector, then the file of that number on the page.
    void choose_file(const std::string& number) {
        host.console.key("1").key(standutl::keys::enter).key(number).key(standutl::keys::enter);
    }

    testing_support::TestHost host;
};

TEST_F(RunProgram, OneReadsTheChosenFile) {
    use_fixture_systems();
    // The page numbers the files by name: FILED, GIANT, MANYSATS, RINGED, TWOMARKS.
    choose_file("4"); // RINGED.STM
    EXPECT_THROW(run_program(host.context), ScriptExhausted);
    EXPECT_EQ(host.row(1), "Thessaly  G2V");
    EXPECT_EQ(host.row(8).substr(0, 7), "1  Name");
    EXPECT_EQ(host.row(21), "Enter number of parameter to override [ACCEPT] ?");
}

// A world taken in is generated and shown on the report pages, which end the run.
void expect_first_report_page(const testing_support::TestHost& host, const std::string& name) {
    EXPECT_EQ(host.row(1).substr(0, 18), "WORLD DETAIL SHEET");
    // The name starts in column 25. Only its own length is compared, so whatever follows it on the
    // line does not matter.
    EXPECT_EQ(host.row(1).substr(24, name.size()), name);
    EXPECT_EQ(host.row(3), "SIZE AND ATMOSPHERE RELATED");
    EXPECT_EQ(host.row(23).substr(0, 3), "P1 ");
}

TEST(RunProgramToTheReports, TheAcceptedFileWorldIsGenerated) {
    testing_support::TestHost host(testing_support::TestDice::seeded);
    host.drives.map('A', std::string(FIXTURE_DIR) + "/systems");
    host.console.key("1").key(standutl::keys::enter).key("4").key(standutl::keys::enter);
    host.console.line("0").line(""); // accept the parameters, keep the tilt
    // Page 1 waits for a key that the script does not have, so the run stops with that page on the
    // screen.
    EXPECT_THROW(run_program(host.context), ScriptExhausted);
    expect_first_report_page(host, "Thessaly");
}

TEST_F(RunProgram, TheCodesReadFromTheFileAreResolved) {
    // The one file on the drive holds a star line and a single world whose starport code "X" has
    // no number value, which is what brings up the question.
    host.drive_a.write("OUTPOST.STM", testing_support::crlf_lines({
                                          "Outpost  M4V ",
                                          " 1>      X 300000 0",
                                      }));
    choose_file("1");
    // Accepts the parameters. The starport question comes only after that, one row below the
    // override prompt.
    host.console.line("");
    EXPECT_THROW(run_program(host.context), ScriptExhausted);
    EXPECT_EQ(host.row(18), "Enter number of parameter to override [ACCEPT] ?");
    EXPECT_EQ(host.row(19), "Give numeric value for Starport=X?");
}

TEST_F(RunProgram, AnAbandonedSelectorLeadsBackToTheMenu) {
    use_fixture_systems();
    // The page holds five files: option 7 is OPTIONS, whose first choice is Abandon.
    choose_file("7");
    host.console.key(standutl::keys::enter);
    EXPECT_THROW(run_program(host.context), ScriptExhausted);
    expect_main_menu(host);
}

TEST_F(RunProgram, ANameTypedAsVLeadsIntoTheFilePath) {
    host.console.key("2").line("v");
    EXPECT_THROW(run_program(host.context), ScriptExhausted);
    EXPECT_EQ(standutl::trim_blanks(host.row(3)), "Select star system layout file");
}

TEST_F(RunProgram, ATypedNameLeadsIntoManualInput) {
    // Hides the fixture's host: this run goes through generation and needs seeded dice.
    testing_support::TestHost host(testing_support::TestDice::seeded);
    host.console.key("2").line("Terra");
    // One answer for each question in the order asked, beginning with the starport. A question
    // added, dropped or moved would shift all the answers after it.
    for (const char* answer :
         {"A", "8", "6", "7", "9", "9", "9", "C", "3", "0", "1", "H", "G2", "V", "15", "24", "5"}) {
        host.console.line(answer);
    }
    host.console.line(""); // keep the tilt
    EXPECT_THROW(run_program(host.context), ScriptExhausted);
    expect_first_report_page(host, "Terra");

    // A second run whose script ends after the name, to look at the first question before
    // generation replaces the screen.
    testing_support::TestHost asked;
    asked.console.key("2").line("Terra");
    EXPECT_THROW(run_program(asked.context), ScriptExhausted);
    EXPECT_EQ(asked.row(11), "Give planet's name/Subsector/Sector/Co-ord ? Terra");
    EXPECT_EQ(asked.row(12), "Starport?");
}

class OlderEditingPath : public RunProgram {
protected:
    // Queues the way into the path: menu entry 2, the name "e", and ENTER at the prompt for the
    // disk. Each test adds its own keys after these, so the first one it queues answers the file
    // name prompt.
    OlderEditingPath() {
        use_fixture_systems();
        host.environment["VISUAL"] = "myedit -w";
        host.console.key("2").line("e").line("");
    }
};

TEST_F(OlderEditingPath, ListsTheFilesOfDriveA) {
    EXPECT_THROW(run_program(host.context), ScriptExhausted);
    EXPECT_EQ(host.row(1), "Place disk in A: and press ENTER ?");
    // Names are set in columns 14 characters wide, which leaves two blanks after a full name of
    // eight letters and extension.
    EXPECT_EQ(host.row(2), "FILED.STM     GIANT.STM     MANYSATS.STM  RINGED.STM    TWOMARKS.STM");
    EXPECT_EQ(host.row(3), "File name [ABORT] ?");
}

TEST_F(OlderEditingPath, StartsTheEditorOnTheNamedFile) {
    // The name is typed in small letters and without its extension, and is still found as
    // RINGED.STM. After the editor the program returns to the menu, where Q ends it.
    host.console.line("ringed").keys("Q");
    EXPECT_THROW(run_program(host.context), ProgramEnd);
    ASSERT_EQ(host.programs.started.size(), 1U);
    // The value of VISUAL is split at the blank into program and argument. The file comes last, as
    // a path of the host system, since the editor knows nothing of drive A.
    EXPECT_EQ(host.programs.started[0],
              (std::vector<std::string>{"myedit", "-w",
                                        host.drives.host_path("A:\\RINGED.STM").string()}));
    EXPECT_TRUE(host.console.script_done());
}

TEST_F(OlderEditingPath, AnEmptyNameStartsNothing) {
    // An empty name takes the default shown in the prompt, ABORT, and leads back to the menu.
    host.console.line("").keys("Q");
    EXPECT_THROW(run_program(host.context), ProgramEnd);
    EXPECT_TRUE(host.programs.started.empty());
}

TEST_F(OlderEditingPath, AMissingEditorIsShownUntilAKey) {
    // What the fake launcher reports for the next start, in place of running anything.
    host.programs.outcome = {standutl::ProgramOutcome::Status::missing, 127,
                             "program not found: myedit"};
    host.console.line("RINGED");
    EXPECT_THROW(run_program(host.context), ScriptExhausted);
    EXPECT_EQ(host.row(22), "The editor could not be started: program not found: myedit");
    host.console.key("x");
    EXPECT_THROW(run_program(host.context), ScriptExhausted);
}

TEST_F(OlderEditingPath, ANameThatLeavesTheDriveIsRefused) {
    host.console.line("..\\..\\secret");
    // The refusal is a message on the screen and not an exception of its own, so the run goes on
    // to its next wait for a key.
    EXPECT_THROW(run_program(host.context), ScriptExhausted);
    EXPECT_TRUE(host.programs.started.empty());
    // The 32 characters compared end with the colon; the reason that follows is left open.
    EXPECT_EQ(host.row(22).substr(0, 32), "Cannot edit A:\\..\\..\\secret.STM:");
}

TEST(RunProgramOnAnEmptyDrive, TheOlderEditingPathFindsNoFile) {
    testing_support::TestHost host;
    host.console.key("2").line("E").line("");
    // The drive is looked at only after ENTER at the disk prompt, so the message stands on row 2,
    // where the list of files would be.
    EXPECT_THROW(run_program(host.context), ScriptExhausted);
    EXPECT_EQ(host.row(2), "File not found");
}

// The interactive program over the fixture systems, each run with dice of its own seed.
class Interactive : public ::testing::Test {
protected:
    Interactive() { host.drives.map('A', std::string(FIXTURE_DIR) + "/systems"); }

    // Menu entry 1, drive A, the file of that number, the parameters accepted and the tilt kept.
    void generate_from_file(const std::string& number) {
        host.console.key("1").key(standutl::keys::enter).key(number).key(standutl::keys::enter);
        host.console.line("0").line("");
    }
    // Option 8 of the report page starts the program over, in the same call of run_interactive.
    void restart() { host.console.key("8").key(standutl::keys::enter); }

    // The exception that is expected to end the run; it has to be named at the call, as in
    // run<ProgramEnd>(7).
    template <typename Ending>
    void run(std::optional<double> first_seed) {
        // The program is given a function that makes a context for the dice of each run, because
        // every run gets new dice. The worlds go into a vector owned by the fixture, so they are
        // still there after the exception has left the call.
        EXPECT_THROW(
            run_interactive([this](standutl::Dice& dice) { return host.context_with(dice); },
                            host.clock, first_seed, worlds),
            Ending);
    }

    std::string told() const {
        std::ostringstream errors;
        write_seeded_worlds(worlds, errors);
        return errors.str();
    }

    testing_support::TestHost host;
    std::vector<SeededWorld> worlds;
};

TEST_F(Interactive, EveryWorldOfTheRunIsToldWithItsSeed) {
    generate_from_file("4"); // RINGED.STM, from the seed of the command line
    restart();
    generate_from_file("2"); // GIANT.STM, from the clock's seed at 45123.45 s
    restart();
    host.console.keys("q"); // the third run ends at the menu, without a world
    // Seed 7 serves the first run only; the second is seeded from the host's clock, where 45123.45
    // gives 2025. The third makes no world and so adds no line.
    run<ProgramEnd>(7);
    EXPECT_EQ(told(), "Thessaly  seed: 7\nMarrow Deep  seed: 2025\n");
    EXPECT_TRUE(host.console.script_done());
}

TEST_F(Interactive, AWorldIsToldAsSoonAsItIsMadeAndNamedInUnicode) {
    // The script is empty, so the program stops at the menu before any world is made.
    run<ScriptExhausted>(std::nullopt);
    EXPECT_EQ(told(), ""); // nothing made yet
    generate_from_file("4");
    // The run ends by exception on the report page, so the world has to be in the list before that
    // page waits.
    run<ScriptExhausted>(1234567.89); // the program stops on page 1
    EXPECT_EQ(told(), "Thessaly  seed: 1234567.89\n");
    // Sets the list by hand to test the writing alone, including the change of the name from code
    // page 437 to UTF-8.
    worlds = {{"Kor\x82", 2.5}}; // code page 437 for "é"
    EXPECT_EQ(told(), "Koré  seed: 2.5\n");
}

TEST_F(Interactive, TheToldSeedMakesTheSameWorldOnTheCommandLine) {
    generate_from_file("4");
    run<ScriptExhausted>(7);
    // Stops here if no world was recorded, as the seed is read from the first entry below.
    ASSERT_EQ(worlds.size(), 1u);
    // Time 0 would give seed 0, so an equal sheet shows that the seed handed over was used and not
    // the clock.
    standutl::FixedClock clock{0, "12-31-2026"};
    std::ostringstream sheet;
    std::ostringstream errors;
    ASSERT_EQ(run_command_line_sheet({std::filesystem::path(FIXTURE_DIR) / "systems" / "RINGED.STM",
                                      worlds[0].seed, SheetOutput::sheet, false},
                                     clock, sheet, errors),
              0);
    // Page 1 on the screen is page 1 of the sheet, line by line below the header.
    EXPECT_EQ(host.row(4).substr(0, 13), "World Profile");
    std::istringstream lines(sheet.str());
    std::string line;
    for (int row = 1; row <= 16 && std::getline(lines, line); ++row) {
        // Rows 1 and 2 are still read from the sheet, to keep both sides in step, but are not
        // compared.
        if (row > 2) {
            // The sheet is UTF-8 with a carriage return before each line feed, while the screen
            // holds code page 437 without trailing blanks, so the line is brought to the form of
            // the screen first.
            const std::string printed = standutl::cp437::from_utf8(line.substr(0, line.find('\r')));
            EXPECT_EQ(host.row(row), standutl::trim_trailing_blanks(printed)) << "row " << row;
        }
    }
}

} // namespace
} // namespace geoscribe
