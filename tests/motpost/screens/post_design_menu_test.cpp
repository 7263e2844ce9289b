/*
 * Drives the post-design menu with scripted keys and checks the screen, the files on a temporary
 * drive A, the programs it would start and the design left in memory. A test queues keys, runs the
 * menu until the script is used up at a key wait, and then inspects what that wait left on the
 * screen. The menu works on the fixture's design and compares it with a snapshot of what was last
 * saved or loaded, which decides whether quitting asks first. A second fixture adds a catalogue
 * and a calculated design for the tests that save, load and run batches.
 */
#include "catalogue_fixture.h"
#include "motpost/files/design_file.h"
#include "motpost/motpost_options.h"
#include "motpost/screens/notes_and_profile.h"
#include "motpost/screens/post_design_menu.h"
#include "restricted_files.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "temp_dir.h"
#include "test_host.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace motpost {
namespace {

namespace keys = standutl::keys;
namespace colour = standutl::colour;
using testing_support::crlf_lines;

// Common ground for the menu tests: a design with a name only, an empty catalogue and a default
// snapshot. No design file is set, so a test that needs one sets design.design_file before it runs
// the menu.
struct PostDesignMenu : ::testing::Test {
    PostDesignMenu() { design.name = padded_name("Scout car"); }

    // Fills a name up to the fixed width of the record with blanks: "Scout car" has 9 characters
    // and gets 21 more to make 30. The name must not be longer than design_name_width, since the
    // unsigned difference would wrap round to a huge count.
    static std::string padded_name(const std::string& name) {
        return name + std::string(design_name_width - name.size(), ' ');
    }

    // The rows below the header.
    std::vector<std::string> menu_rows() const {
        std::vector<std::string> rows;
        // Rows 5 to 22 are 18 rows, the length of the expected lists, so the entry at index 0 is
        // row 5 and the one at index 11 is row 16, Auto Resave.
        for (int row = 5; row <= 22; ++row) {
            rows.push_back(host.row(row));
        }
        return rows;
    }

    // Runs the menu until the script ends at a key wait.
    void run_until_script_ends() {
        // The exception abandons whatever was waiting. The next call enters the menu afresh, so a
        // test that wants to get further queues the whole way there again; only the run and the
        // records it works on carry over.
        EXPECT_THROW(run_post_design_menu(host.context, run), standutl::ScriptExhausted);
    }

    int fg_at(int row, int col) const { return host.console.screen().cell(row, col).fg; }

    // On the two-item choice: "Select new file", drive A, then file 1 of the selector's list.
    void choose_first_listed_file() {
        // The cursor starts on the design's own file, which is why other tests need only Enter to
        // take it. One step to the right is therefore needed here even when the own file is an
        // empty choice.
        host.console.key(keys::right).key(keys::enter).key(keys::enter);
        host.console.key("1").key(keys::enter);
    }

    // A key ends what the script led to, and the menu is there again.
    void expect_menu_after(const std::string& key) {
        host.console.key(key);
        run_until_script_ends();
        EXPECT_EQ(host.row(5), menu_title_row);
    }

    static constexpr const char* menu_title_row =
        "                        Vehicle Design Post-Design Menu";

    testing_support::TestHost host{program_options};
    DesignRecord design;
    Catalogue catalogue;
    DesignSnapshot saved_design;
    // The run works on the members above and not on copies: tests change design or saved_design
    // later and the menu sees it, and what the menu loads or recalculates is read back from
    // design.
    PostDesignRun run{design, catalogue, saved_design};
};

TEST_F(PostDesignMenu, WithoutADesignFileTheRowsCarryNoNames) {
    draw_post_design_menu(host.context, run);
    const std::vector<std::string> expected = {
        menu_title_row,
        "",
        "Name: Scout car                     (Not changed)",
        "",
        "              Press         Action",
        "              1             Save design & profile",
        "              2             Load design",
        "              3             VIEW profile",
        "              4             Edit notes (S-4=SEDT)",
        "              5             Load-Calc-Save all in directory (%=block",
        "",
        "              R             Auto Resave",
        "              S             Standard spec",
        "              F             SEE FEATURES",
        "              SPACE         Recalculate",
        "",
        "              RETURN        Main Menu",
        "              Q             Quit",
    };
    EXPECT_EQ(menu_rows(), expected);
    EXPECT_EQ(host.row(2).substr(0, 5), "AVAIL"); // the status header above
    EXPECT_EQ(fg_at(5, 25), colour::green);
    EXPECT_EQ(fg_at(7, 1), colour::white);
    EXPECT_EQ(fg_at(7, 7), colour::cyan);
    // "Name: " takes columns 1 to 6 and the 30-character name columns 7 to 36, so the mark starts
    // at column 37. A name without its padding would pull the mark to the left.
    EXPECT_EQ(fg_at(7, 37), colour::green);
    EXPECT_EQ(fg_at(9, 15), colour::cyan);
    EXPECT_EQ(fg_at(10, 29), colour::white);
    // Nothing to re-save: the row's action stands in grey.
    EXPECT_EQ(fg_at(16, 15), colour::white);
    // The action begins at column 29 and "Auto Resave" has 11 letters, so columns 29 and 39 are
    // its first and last; the key letter at column 15 stays white.
    EXPECT_EQ(fg_at(16, 29), colour::grey);
    EXPECT_EQ(fg_at(16, 39), colour::grey);
}

// What the main design program found wrong in the catalogue comes first, under the header, and
// only once.
TEST_F(PostDesignMenu, TheRunsWarningsComeFirstUnderTheHeaderAndOnce) {
    run.warnings = {"catalogue.toml line 12: unknown key \"wieght\" in table sensors, entry 3, "
                    "left out"};
    run_until_script_ends();
    EXPECT_EQ(host.row(6),
              "catalogue.toml line 12: unknown key \"wieght\" in table sensors, entry 3, left out");
    EXPECT_EQ(fg_at(6, 1), colour::red);
    EXPECT_EQ(host.row(8), "Press a key to return to the menu");
    // The script ended at the warning's own wait, so the list must already be cleared by then.
    // That is what keeps a second run of the menu from showing the same warnings again.
    EXPECT_TRUE(run.warnings.empty());
    host.console.key(" ").key(keys::enter);
    run_post_design_menu(host.context, run);
    EXPECT_EQ(host.row(5), menu_title_row);
}

// The design file gives three rows their names: the profile and the notes with their own
// extensions, and Auto Resave with the name as it is. The "S" row shows the working directory
// instead.
TEST_F(PostDesignMenu, WithADesignFileTheRowsNameItsFiles) {
    design.design_file = "A:\\TANKS\\SCOUT.MTD";
    design.changed = 1;
    run.working_directory = "A:\\TANKS\\";
    draw_post_design_menu(host.context, run);
    const std::vector<std::string> expected = {
        menu_title_row,
        "",
        "Name: Scout car                     (Changed)",
        "",
        "              Press         Action",
        "              1             Save design & profile",
        "              2             Load design",
        "              3             VIEW profile (A:\\TANKS\\SCOUT.MTP)",
        "              4             Edit notes (S-4=SEDT) (A:\\TANKS\\SCOUT.MTN)",
        "              5             Load-Calc-Save all in directory (%=block",
        "",
        "              R             Auto Resave (A:\\TANKS\\SCOUT.MTD)",
        "              S             Standard spec (A:\\TANKS\\)",
        "              F             SEE FEATURES",
        "              SPACE         Recalculate",
        "",
        "              RETURN        Main Menu",
        "              Q             Quit",
    };
    EXPECT_EQ(menu_rows(), expected);
    EXPECT_EQ(fg_at(7, 37), colour::red);
    // "VIEW profile" fills columns 29 to 40, then come a blank and the bracket at 42. The name has
    // 18 characters, columns 43 to 60, which puts the closing bracket at 61.
    EXPECT_EQ(fg_at(12, 42), colour::white); // "("
    EXPECT_EQ(fg_at(12, 43), colour::cyan);  // the profile's name
    EXPECT_EQ(fg_at(12, 61), colour::white); // ")"
    EXPECT_EQ(fg_at(16, 29), colour::white);
    EXPECT_EQ(fg_at(16, 42), colour::cyan);
    EXPECT_EQ(fg_at(17, 44), colour::cyan);
}

TEST_F(PostDesignMenu, TheFilesOfADesignFollowItsName) {
    design.design_file = "A:\\SCOUT.MTD";
    EXPECT_EQ(notes_file_name(design), "A:\\SCOUT.MTN");
    EXPECT_EQ(profile_file_name(design), "A:\\SCOUT.MTP");
    // A design without a file has no notes or profile name either. The result is empty and not a
    // bare extension, and the menu relies on this to leave out the brackets.
    design.design_file.clear();
    EXPECT_EQ(notes_file_name(design), "");
    EXPECT_EQ(profile_file_name(design), "");
}

TEST_F(PostDesignMenu, MainMenuLeavesTheLoopAndQuitEndsTheProgram) {
    // "x" is no command of the menu and is passed over; Enter then leaves it with a normal return,
    // where quitting throws ProgramEnd.
    host.console.key("x").key(keys::enter);
    run_post_design_menu(host.context, run);
    EXPECT_TRUE(host.console.script_done());

    // The snapshot makes the design count as saved. Without it "q" would stop at the question and
    // the script would run out there.
    saved_design = design_snapshot(design);
    host.console.key("q");
    EXPECT_THROW(run_post_design_menu(host.context, run), standutl::ProgramEnd);
}

// "Q" wherever it ends the program (the menu, the choice of the profile to view, the wait after
// a batch's "No files...") comes back to the menu, which asks before it gives up unsaved work.
TEST_F(PostDesignMenu, QuitAsksFirstWhenTheDesignIsNotSaved) {
    saved_design = design_snapshot(design);
    // One changed field after the snapshot is enough to make the design unsaved. The changed flag
    // is left alone, so it cannot be what brings up the question.
    design.tl = 9; // what the file holds is no more what a save would write
    const DesignRecord before = design;
    const std::vector<std::vector<std::string>> ways_to_q = {
        {"q"}, {"3", "q"}, {"5", keys::enter, "q"}};
    for (const auto& keys_before : ways_to_q) {
        // The first pass stops at the question to look at it. The second plays the same keys from
        // the menu again and answers.
        for (const bool answer : {false, true}) {
            for (const std::string& key : keys_before) {
                host.console.key(key);
            }
            if (!answer) {
                run_until_script_ends();
                EXPECT_EQ(host.row(6), "The design is not saved. Quit anyway?") << keys_before[0];
                EXPECT_EQ(fg_at(6, 1), colour::red);
                EXPECT_EQ(host.row(23), "No Yes");
                EXPECT_EQ(host.console.screen().cell(23, 1).bg, colour::white); // "No" chosen
                EXPECT_EQ(host.row(2).substr(0, 5), "AVAIL");
                continue;
            }
            // Enter: "No", and the menu again with the design as it was.
            expect_menu_after(keys::enter);
            EXPECT_EQ(design, before);
        }
    }
    // "No" is preselected, so one step to the right is needed before Enter gives up the unsaved
    // design.
    host.console.key("q").key(keys::right).key(keys::enter);
    EXPECT_THROW(run_post_design_menu(host.context, run), standutl::ProgramEnd);
    EXPECT_TRUE(host.console.script_done());
}

TEST_F(PostDesignMenu, QuitInTheQuestionQuitsToo) {
    // The snapshot is still the default one, so the first "q" brings up the question and the
    // second answers it. If the first had quit at once, a key would be left over and script_done
    // would be false.
    host.console.key("q").key("q");
    EXPECT_THROW(run_post_design_menu(host.context, run), standutl::ProgramEnd);
    EXPECT_TRUE(host.console.script_done());
}

// The changed flag says "recalculated": SPACE sets it, but a design that a save would write as
// it was loaded is quit without a question.
TEST_F(PostDesignMenu, ARecalculatedButSavedDesignQuitsAtOnce) {
    host.console.key(" ");
    run_until_script_ends();
    // The snapshot is taken after a first recalculation, when the calculated figures are already
    // in the design. The second SPACE arrives at the same figures, so nothing a save would write
    // differs, although the changed flag is 1.
    saved_design = design_snapshot(design);
    host.console.key(" ").key("q");
    EXPECT_THROW(run_post_design_menu(host.context, run), standutl::ProgramEnd);
    EXPECT_EQ(design.changed, 1);
    EXPECT_TRUE(host.console.script_done());
}

TEST_F(PostDesignMenu, TheBossKeyBlanksTheScreenAndTheMenuComesBack) {
    host.console.key("+");
    run_until_script_ends();
    // A blank screen reads back as 25 empty rows, each ended by a line break.
    EXPECT_EQ(host.screen(), std::string(25, '\n'));
    // This run starts at the menu again, so "+" has to blank the screen once more before "x" can
    // bring the menu back.
    host.console.key("+");
    expect_menu_after("x");
}

TEST_F(PostDesignMenu, SpaceRecalculatesAndTheDesignShowsAsChanged) {
    host.console.key(" ");
    run_until_script_ends();
    EXPECT_EQ(design.changed, 1);
    EXPECT_EQ(host.row(7), "Name: Scout car                     (Changed)");
}

TEST_F(PostDesignMenu, AutoResaveWithoutADesignFileDoesNothing) {
    host.console.key("R");
    run_until_script_ends();
    EXPECT_EQ(host.row(16), "              R             Auto Resave");
    // Nothing is asked and no file with an empty or made-up name is written: the drive stays
    // empty.
    EXPECT_TRUE(std::filesystem::is_empty(host.drive_a.path()));
}

TEST_F(PostDesignMenu, FeaturesShowBothPagesAndTheMenuAgain) {
    catalogue.slot_captions[1] = "Chassis";
    host.console.key("f");
    run_until_script_ends();
    EXPECT_EQ(host.row(2), " 1         0.00         0.00         0.00         0.00  Chassis");
    host.console.key(" ");
    expect_menu_after(" ");
}

TEST_F(PostDesignMenu, StandardSpecIsShownOnTheMenuOnceSet) {
    // The directory is typed without its closing backslash, which the menu adds. It does not exist
    // on the temporary drive, and the spec is accepted all the same.
    host.console.key("S").keys("A:\\TANKS").key(keys::enter);
    run_until_script_ends();
    EXPECT_EQ(run.working_directory, "A:\\TANKS\\");
    EXPECT_EQ(host.row(17), "              S             Standard spec (A:\\TANKS\\)");
}

// "3" and "4" without a design file: the design's own file is an empty choice.
TEST_F(PostDesignMenu, ViewAndNotesOfferOnlySelectNewFileWithoutADesignFile) {
    for (const char* key : {"3", "4", "$"}) {
        host.console.key(key);
        run_until_script_ends();
        // The empty own file still takes its place in the option line, so the row begins with the
        // blank that separates the two choices.
        EXPECT_EQ(host.row(23), " Select new file") << key;
        // A black background at column 2 shows that "Select new file" is not the chosen item: the
        // cursor stands on the empty choice before it.
        EXPECT_EQ(host.console.screen().cell(23, 2).bg, colour::black) << key;
    }
}

TEST_F(PostDesignMenu, ViewOffersTheProfileOfTheDesignFile) {
    design.design_file = "A:\\SCOUT.MTD";
    host.console.key("3");
    run_until_script_ends();
    EXPECT_EQ(host.row(23), "A:\\SCOUT.MTP Select new file");
}

TEST_F(PostDesignMenu, AProfileNotYetWrittenIsSaidToBeMissing) {
    design.design_file = "A:\\SCOUT.MTD";
    // The own file is offered whether or not it exists. It is looked for only once chosen, and its
    // absence is reported on row 22 instead of opening an empty viewer.
    host.console.key("3").key(keys::enter);
    run_until_script_ends();
    EXPECT_EQ(host.row(22), "There is no profile A:\\SCOUT.MTP yet");
    expect_menu_after(" ");
}

TEST_F(PostDesignMenu, TheEmptyOwnFileChoiceSaysThereIsNone) {
    host.console.key("3").key(keys::enter);
    run_until_script_ends();
    EXPECT_EQ(host.row(22), "There is no profile: the design has no file yet");
}

TEST_F(PostDesignMenu, TheProfileIsShownInTheViewer) {
    host.drive_a.write("SCOUT.MTP", crlf_lines({"SCOUT CAR   TL F (V)", "HULL: 4 tons"}));
    design.design_file = "A:\\SCOUT.MTD";
    host.console.key("3").key(keys::enter);
    run_until_script_ends();
    EXPECT_EQ(host.row(1), "SCOUT CAR   TL F (V)");
    EXPECT_EQ(host.row(2), "HULL: 4 tons");
    expect_menu_after(keys::escape);
}

TEST_F(PostDesignMenu, ASelectedProfileIsShownToo) {
    // The only profile on the drive, so it is number 1 in the selector's list. The design itself
    // has no file and does not need one for this.
    host.drive_a.write("OTHER.MTP", crlf_lines({"OTHER CRAFT"}));
    host.console.key("3");
    choose_first_listed_file();
    run_until_script_ends();
    EXPECT_EQ(host.row(1), "OTHER CRAFT");
}

TEST_F(PostDesignMenu, ANameTooLongForTheOptionRowIsShownByItsEnd) {
    // The directory has 65 characters and the profile's name 9, together 74. " Select new file"
    // takes 16 of the 79, which leaves 63: two dots and the last 61 characters. That drops "A:\"
    // and the first ten D's.
    const std::string deep = "A:\\" + std::string(30, 'D') + "\\" + std::string(30, 'E') + "\\";
    host.drive_a.write(std::string(30, 'D') + "/" + std::string(30, 'E') + "/SCOUT.MTP",
                       crlf_lines({"DEEP PROFILE"}));
    design.design_file = deep + "SCOUT.MTD";
    host.console.key("3");
    run_until_script_ends();
    // The longest option string the option line takes: 79 characters.
    EXPECT_EQ(host.row(23), ".." + std::string(20, 'D') + "\\" + std::string(30, 'E') +
                                "\\SCOUT.MTP Select new file");
    // The shortening is for the display only. Enter opens the file by its whole name, which the
    // two dots could not do.
    host.console.key("3").key(keys::enter);
    run_until_script_ends();
    EXPECT_EQ(host.row(1), "DEEP PROFILE");
}

TEST_F(PostDesignMenu, NotesAreEditedInTheWindowBelowTheHeaderAndSaved) {
    design.design_file = "A:\\SCOUT.MTD";
    host.console.key("4").key(keys::enter);
    run_until_script_ends();
    // The header takes four rows and the notes the next notes_lines rows, so the line with the
    // keys comes right after them.
    EXPECT_EQ(host.row(4 + notes_lines + 1).substr(0, 22), "F10=Done, ^Q=Abandon  ");

    host.console.key("4").key(keys::enter).keys("Fast").key(keys::f10);
    run_until_script_ends();
    const std::string notes = host.drive_a.read("SCOUT.MTN");
    // A line of notes is written at the full width of 80: "Fast" and 76 blanks, then the line end,
    // which makes 82 characters.
    EXPECT_EQ(notes.substr(0, 82), "Fast" + std::string(76, ' ') + "\r\n");
    // Saving notes marks the design as changed, although no field of the design itself was edited.
    EXPECT_EQ(design.changed, 1);
    EXPECT_EQ(host.row(7), "Name: Scout car                     (Changed)");
}

TEST_F(PostDesignMenu, AbandonedNotesAreNotWrittenAndChangeNothing) {
    design.design_file = "A:\\SCOUT.MTD";
    host.console.key("4").key(keys::enter).keys("Fast").key(keys::ctrl_q);
    run_until_script_ends();
    // The file must not exist at all. An empty notes file would mean that abandoning still writes.
    EXPECT_FALSE(std::filesystem::exists(host.drive_a.path() / "SCOUT.MTN"));
    EXPECT_EQ(design.changed, 0);
}

TEST_F(PostDesignMenu, TheUsersEditorTakesTheNotesAndTheProfile) {
    design.design_file = "A:\\SCOUT.MTD";
    // The setting may carry options: it is split at the blank, so "-w" reaches the editor as an
    // argument of its own. The files follow by their host paths, the notes before the profile, and
    // neither has to exist yet.
    host.environment["VISUAL"] = "my-editor -w";
    host.console.key("$").key(keys::enter);
    run_until_script_ends();
    // ASSERT and not EXPECT, because the next check indexes the first entry, which would not be
    // there if nothing had been started.
    ASSERT_EQ(host.programs.started.size(), 1u);
    EXPECT_EQ(
        host.programs.started[0],
        (std::vector<std::string>{"my-editor", "-w", (host.drive_a.path() / "SCOUT.MTN").string(),
                                  (host.drive_a.path() / "SCOUT.MTP").string()}));
}

TEST_F(PostDesignMenu, NotesTooLongForTheWindowGoToTheUsersEditor) {
    design.design_file = "A:\\SCOUT.MTD";
    // One line more than the window holds is enough to send "4" to an editor program. With VISUAL
    // not set that is "vi", followed by two more arguments, as many as the notes and the profile
    // make.
    host.drive_a.write("SCOUT.MTN", crlf_lines(std::vector<std::string>(notes_lines + 1, "x")));
    host.console.key("4").key(keys::enter);
    run_until_script_ends();
    ASSERT_EQ(host.programs.started.size(), 1u);
    EXPECT_EQ(host.programs.started[0].size(), 3u);
    EXPECT_EQ(host.programs.started[0][0], "vi");
}

TEST_F(PostDesignMenu, AMissingEditorIsSaidAndTheMenuComesBack) {
    design.design_file = "A:\\SCOUT.MTD";
    host.programs.outcome = {standutl::ProgramOutcome::Status::missing, 0, "program not found: vi"};
    host.console.key("$").key(keys::enter);
    run_until_script_ends();
    EXPECT_EQ(host.row(22), "The editor could not be started: program not found: vi");
    expect_menu_after(" ");
}

TEST_F(PostDesignMenu, WithoutADesignFileTheUsersEditorTakesTheChosenNotesAlone) {
    host.drive_a.write("OTHER.MTN", crlf_lines({"notes"}));
    host.console.key("$");
    choose_first_listed_file();
    run_until_script_ends();
    ASSERT_EQ(host.programs.started.size(), 1u);
    // A profile is named after the design file. There is none here, so the command holds only the
    // notes that were picked.
    EXPECT_EQ(host.programs.started[0],
              (std::vector<std::string>{"vi", (host.drive_a.path() / "OTHER.MTN").string()}));
}

TEST_F(PostDesignMenu, WithoutAnyFileTheUsersEditorIsNotStarted) {
    // Enter takes the empty own-file choice. With neither a notes nor a profile name there is
    // nothing to hand over, and the editor must not open on nothing.
    host.console.key("$").key(keys::enter);
    run_until_script_ends();
    EXPECT_TRUE(host.programs.started.empty());
    EXPECT_EQ(host.row(22), "There is no notes file and no profile to edit");
}

// Saving and loading from the menu, on the catalogue fixture.
struct MenuDesignFiles : PostDesignMenu {
    MenuDesignFiles() {
        catalogue = fixture::catalogue_fixture();
        design = fixture::new_design(4);
        design.name = padded_name("Scout car");
        fixture::calculate(design, catalogue);
    }
};

TEST_F(MenuDesignFiles, ASaveAsksForTheFileWritesItAndLeavesTheDesignNotChanged) {
    // The calculation in the fixture has set the flag. The check at the end would prove nothing if
    // it were 0 from the start.
    ASSERT_EQ(design.changed, 1);
    // A new name: drive A, "ENTER NEW FILENAME" (first in an empty directory), the name, and
    // "Yes, do it" for the new file.
    host.console.key("1");
    run_until_script_ends();
    // The title holds the whole 30-character name.
    EXPECT_EQ(host.row(3), "              Select save file for Scout car");
    // The first "1" only led to the title, so this run starts the save again. The first Enter
    // takes the drive, the second the entry for a new name, and the third ends the typed name.
    host.console.key("1").key(keys::enter).key(keys::enter).keys("scout").key(keys::enter);
    host.console.key(keys::enter);
    run_until_script_ends();
    EXPECT_EQ(design.design_file, "A:\\scout.mtd");
    EXPECT_TRUE(std::filesystem::exists(host.drive_a.path() / "scout.mtd"));
    // The profile follows the letter case of the design's extension: ".mtd" gives ".mtp". The
    // check after it needs a file system that tells the two cases apart.
    EXPECT_TRUE(std::filesystem::exists(host.drive_a.path() / "scout.mtp"));
    EXPECT_FALSE(std::filesystem::exists(host.drive_a.path() / "scout.MTP"));
    EXPECT_EQ(design.changed, 0);
    EXPECT_EQ(host.row(7), "Name: Scout car                     (Not changed)");
    EXPECT_EQ(host.row(16), "              R             Auto Resave (A:\\scout.mtd)");
}

TEST_F(MenuDesignFiles, AutoResaveWritesTheDesignFileWithoutAsking) {
    design.design_file = "A:\\SCOUT.MTD";
    host.console.key("R");
    run_until_script_ends();
    EXPECT_TRUE(std::filesystem::exists(host.drive_a.path() / "SCOUT.MTD"));
    EXPECT_EQ(design.changed, 0);
    EXPECT_EQ(host.row(7), "Name: Scout car                     (Not changed)");
}

TEST_F(MenuDesignFiles, AFailedSaveSaysSoUnderTheHeaderAndKeepsTheDesign) {
    // The directory is not on the drive, so the write fails. The comparison with the copy covers
    // the changed flag too, which must stay at 1.
    design.design_file = "A:\\NOWHERE\\SCOUT.MTD";
    const DesignRecord before = design;
    host.console.key("R");
    run_until_script_ends();
    // A file that was not there is not said to be as it was.
    EXPECT_EQ(host.row(6).substr(0, 31), "Design not saved: cannot write ");
    EXPECT_EQ(host.console.screen().cell(6, 1).fg, colour::red);
    EXPECT_EQ(host.row(2).substr(0, 5), "AVAIL");
    EXPECT_EQ(design, before);
    expect_menu_after(" ");
    EXPECT_EQ(host.row(7), "Name: Scout car                     (Changed)");
}

// A write-protected disk or a directory of another user's: the design stays in memory as it
// was, still marked as changed, and its old file stands.
TEST_F(MenuDesignFiles, ASaveIntoAReadOnlyDirectoryKeepsTheDesignAndItsChangedMark) {
    host.drive_a.write("TANKS/SCOUT.MTD", "old design\r\n");
    design.design_file = "A:\\TANKS\\SCOUT.MTD";
    const DesignRecord before = design;
    // The old file has to be written before this guard exists, because afterwards nothing can be
    // added to the directory.
    const testing_support::ReadOnlyDirectory read_only(host.drive_a.path() / "TANKS");
    // Where the directory cannot be made read-only, the save might succeed and the test would say
    // nothing, so it is skipped with the reason.
    if (read_only.failure()) {
        GTEST_SKIP() << *read_only.failure();
    }
    host.console.key("R");
    run_until_script_ends();
    EXPECT_EQ(host.row(6).substr(0, 50), "Design not saved, A:\\TANKS\\SCOUT.MTD is as it was:");
    EXPECT_EQ(design, before);
    expect_menu_after(keys::escape);
    EXPECT_EQ(host.row(7), "Name: Scout car                     (Changed)");
    EXPECT_EQ(host.drive_a.read("TANKS/SCOUT.MTD"), "old design\r\n");
    // A save that fails on the design must not leave a new profile beside the old design, as the
    // two would no longer match.
    EXPECT_FALSE(std::filesystem::exists(host.drive_a.path() / "TANKS" / "SCOUT.MTP"));
}

// The file layer names the host's path in the host's letters (UTF-8); on the screen they are the
// program's, as every name of a listing is: "déjà", not "d├⌐j├á".
TEST_F(MenuDesignFiles, AHostPathInAMessageIsShownInItsOwnLetters) {
    const std::string host_directory = "d\xC3\xA9j\xC3\xA0";
    // The same name in code page 437, where \x82 is é and \x85 is à. The host spells each of them
    // with two UTF-8 bytes.
    const std::string shown_directory = "d\x82j\x85";
    // A name longer than a directory takes: the file cannot be made.
    const std::string name = std::string(252, 'S') + ".MTD";
    std::filesystem::create_directory(host.drive_a.path() / host_directory);
    // 252 letters and ".MTD" make 256 bytes, one more than the 255 that the usual Linux file
    // systems take for a name. The directory itself exists, so the message has to name it.
    design.design_file = "A:\\" + shown_directory + "\\" + name;
    host.console.key("R");
    run_until_script_ends();
    const std::string screen = host.screen();
    EXPECT_NE(screen.find("cannot write "), std::string::npos) << screen;
    // The slashes show that this is the host's path, now in the program's letters. The whole
    // screen is searched because so long a message does not fit on one row.
    EXPECT_NE(screen.find("/" + shown_directory + "/SSS"), std::string::npos) << screen;
    EXPECT_EQ(screen.find(host_directory), std::string::npos) << screen;
}

TEST_F(MenuDesignFiles, ALoadTakesTheChosenFileAndLeavesTheDesignNotChanged) {
    DesignRecord other = fixture::new_design(9);
    other.name = padded_name("Hauler");
    // A computer model inside its table keeps the load from stopping at a warning. The next test
    // leaves 0 there on purpose.
    other.slot(slot::computer).value1 = fixture::model_1;
    motpost::write_design_file(host.drive_a.path() / "HAULER.MTD", other);
    host.console.key("2");
    run_until_script_ends();
    EXPECT_EQ(host.row(3), "                               Select load file");
    host.console.key("2").key(keys::enter).key("1").key(keys::enter);
    run_until_script_ends();
    EXPECT_EQ(design.design_file, "A:\\HAULER.MTD");
    // The volume belongs to the loaded design: 9 * 13.5 = 121.5.
    EXPECT_EQ(design.available_volume, 9 * 13.5f);
    EXPECT_EQ(design.changed, 0);
    EXPECT_EQ(host.row(7), "Name: Hauler                        (Not changed)");
}

TEST_F(MenuDesignFiles, ALoadedDesignsChoicesOutsideTheirTablesAreNamedUnderTheHeader) {
    DesignRecord other = fixture::new_design(9);
    other.slot(slot::computer).value1 = 0;
    motpost::write_design_file(host.drive_a.path() / "HAULER.MTD", other);
    host.console.key("2").key(keys::enter).key("1").key(keys::enter);
    run_until_script_ends();
    EXPECT_EQ(host.row(6),
              "computer model 0 is outside its table (1-25) and counts as the blank entry");
    EXPECT_EQ(host.row(8), "Press a key to return to the menu");
    expect_menu_after(" ");
    // The value outside its table is reported, not refused: the load went through and the design
    // has its new file name.
    EXPECT_EQ(design.design_file, "A:\\HAULER.MTD");
}

TEST_F(MenuDesignFiles, AFailedLoadSaysSoUnderTheHeaderAndKeepsTheDesign) {
    host.drive_a.write("SHORT.MTD", "Short\r\n 15 \r\n");
    const DesignRecord before = design;
    host.console.key("2").key(keys::enter).key("1").key(keys::enter);
    run_until_script_ends();
    EXPECT_EQ(host.row(6).substr(0, 23), "A:\\SHORT.MTD line 3: th");
    EXPECT_EQ(design, before);
    expect_menu_after(" ");
}

// The batch loads each design of the directory in a record of its own: the user's design, with
// its changes not saved, is the one in memory afterwards, however the batch ended.
TEST_F(MenuDesignFiles, FiveResavesTheDirectoryGivenAndKeepsTheUsersDesign) {
    DesignRecord other = fixture::new_design(9);
    other.name = padded_name("Hauler");
    other.slot(slot::computer).value1 = fixture::model_1;
    std::filesystem::create_directory(host.drive_a.path() / "FLEET");
    motpost::write_design_file(host.drive_a.path() / "FLEET" / "HAULER.MTD", other);
    run.working_directory = "A:\\FLEET\\";
    design.design_file = "A:\\SCOUT.MTD";
    const DesignRecord before = design;
    draw_post_design_menu(host.context, run);
    // The batch writes over the screen. These four rows are kept so that the header afterwards can
    // be compared with the one before.
    const std::vector<std::string> header = {host.row(1), host.row(2), host.row(3), host.row(4)};
    host.console.key("5");
    run_until_script_ends();
    EXPECT_EQ(host.row(23), "Give directory spec A:\\FLEET\\");

    // The offered directory, then "Do not create" (preselected) for the help-source files; the
    // batch ends when its waits pass, or with "Q" in one of them (and "No" to the question).
    for (const bool quit_in_a_wait : {false, true}) {
        // Both rounds start from the menu, and the question after "q" appears because the user's
        // design has never been saved. Its "No" leads back to the menu just as the two waits do.
        host.console.key("5").key(keys::enter).key(keys::enter);
        if (quit_in_a_wait) {
            host.console.key("q").key(keys::enter);
        } else {
            host.console.pause().pause();
        }
        run_until_script_ends();
        EXPECT_TRUE(std::filesystem::exists(host.drive_a.path() / "FLEET" / "HAULER.MTP"));
        EXPECT_EQ(design, before);
        EXPECT_EQ(host.row(5), menu_title_row);
        EXPECT_EQ(host.row(7), "Name: Scout car                     (Changed)");
        EXPECT_EQ(host.row(16), "              R             Auto Resave (A:\\SCOUT.MTD)");
        EXPECT_EQ((std::vector<std::string>{host.row(1), host.row(2), host.row(3), host.row(4)}),
                  header);
        // Without this the second round would find the profile of the first and pass even if the
        // batch had written nothing.
        std::filesystem::remove(host.drive_a.path() / "FLEET" / "HAULER.MTP");
    }
}

TEST_F(MenuDesignFiles, PercentRunsTheBlockBatchFromTheDriveQuestion) {
    host.console.key("%");
    run_until_script_ends();
    EXPECT_EQ(host.row(20), "Select disk drive");
}

TEST_F(MenuDesignFiles, TheBlockBatchKeepsTheUsersDesignToo) {
    DesignRecord other = fixture::new_design(9);
    other.name = padded_name("Hauler");
    std::filesystem::create_directory(host.drive_a.path() / "FLEET");
    motpost::write_design_file(host.drive_a.path() / "FLEET" / "HAULER.MTD", other);
    // The list names one directory, relative to the drive. F10 accepts it unedited, and the new
    // profile in FLEET shows that the batch went there.
    host.drive_a.write("DIRS.MOT", "FLEET\r\n");
    const DesignRecord before = design;
    // Drive A, the list as it stands, "Do not create", and the waits.
    host.console.key("%").key(keys::enter).key(keys::f10).key(keys::enter).pause().pause();
    run_until_script_ends();
    EXPECT_TRUE(std::filesystem::exists(host.drive_a.path() / "FLEET" / "HAULER.MTP"));
    EXPECT_EQ(design, before);
    EXPECT_EQ(host.row(7), "Name: Scout car                     (Changed)");
}

TEST_F(MenuDesignFiles, ALoadOrASaveTakesTheSnapshotAndAFailedOneDoesNot) {
    DesignRecord other = fixture::new_design(9);
    other.slot(slot::computer).value1 = fixture::model_1;
    motpost::write_design_file(host.drive_a.path() / "HAULER.MTD", other);
    host.drive_a.write("SHORT.MTD", "Short\r\n 15 \r\n");
    ASSERT_TRUE(design_is_unsaved(design, saved_design));
    // A load that fails: the design is as unsaved as before.
    host.console.key("2").key(keys::enter).key("2").key(keys::enter).key(" ");
    run_until_script_ends();
    EXPECT_TRUE(design_is_unsaved(design, saved_design));

    host.console.key("2").key(keys::enter).key("1").key(keys::enter);
    run_until_script_ends();
    EXPECT_EQ(design.design_file, "A:\\HAULER.MTD");
    EXPECT_FALSE(design_is_unsaved(design, saved_design));

    // The load has just made the design count as saved, so it must be changed before "R" can show
    // that a save takes a new snapshot. The save goes to HAULER.MTD, the file just loaded.
    design.tl = 9;
    host.console.key("R");
    run_until_script_ends();
    EXPECT_FALSE(design_is_unsaved(design, saved_design));
}

} // namespace
} // namespace motpost
