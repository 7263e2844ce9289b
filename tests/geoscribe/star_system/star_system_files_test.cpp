/*
 * Drives the file choice, the editor start and the main menu entry with scripted keys on a
 * temporary drive A. The chosen file's path goes to host.programs, which records the command and
 * gives back a prepared outcome, so no real editor runs. A failed outcome is shown on row 22 and
 * waits for a key before control returns to the caller. Where script_done is checked, it proves
 * that the code asked for neither more nor fewer keys than were scripted.
 */
#include "geoscribe/program_driver.h"
#include "geoscribe/star_system/star_system_files.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace geoscribe {
namespace {

using standutl::ProgramOutcome;
using testing_support::TestHost;

const std::string enter = standutl::keys::enter;

TEST(ChooseStarSystemFile, PicksAnStmFileOnDriveA) {
    TestHost host;
    host.drive_a.write("SOL.STM", "");
    host.drive_a.write("VEGA.MTD", "");
    host.console.key(enter).keys("1").key(enter);
    // The result is a path on the lettered drive, not one of the host's own folders.
    EXPECT_EQ(choose_star_system_file(host.context), "A:\\SOL.STM");
    EXPECT_EQ(host.row(1), std::string(24, ' ') + "Select star system layout file");
    // VEGA.MTD is not counted, as its extension is not STM.
    EXPECT_EQ(host.row(22).substr(0, 14), "Total files: 1");
    EXPECT_EQ(host.row(21), ""); // no question before the choice
}

TEST(EditStarSystemFile, RunsTheEditorOnTheChosenFile) {
    TestHost host;
    // The setting is split at the blank, so --wait becomes an argument of its own in front of the
    // file.
    host.environment["EDITOR"] = "myedit --wait";
    host.drive_a.write("sol.stm", "");
    host.console.key(enter).keys("1").key(enter);
    edit_star_system_file(host.context);
    EXPECT_EQ(host.row(1), std::string(28, ' ') + "Select STM file to edit");
    ASSERT_EQ(host.programs.started.size(), 1u);
    // The editor is a program of the host, so it gets the real path and not one that starts with
    // A:.
    EXPECT_EQ(
        host.programs.started[0],
        (std::vector<std::string>{"myedit", "--wait", (host.drive_a.path() / "sol.stm").string()}));
}

TEST(EditStarSystemFile, ANewNameIsHandedToTheEditorToCreate) {
    TestHost host;
    // The second Enter picks no file, so a name is asked for. "Tau" is put in small letters and
    // given the extension, which makes tau.stm. No EDITOR is set here, and vi is started.
    host.console.key(enter).key(enter).keys("Tau").key(enter);
    edit_star_system_file(host.context);
    ASSERT_EQ(host.programs.started.size(), 1u);
    EXPECT_EQ(host.programs.started[0],
              (std::vector<std::string>{"vi", (host.drive_a.path() / "tau.stm").string()}));
}

TEST(EditStarSystemFile, NothingChosenRunsNothing) {
    TestHost host;
    host.console.key(enter).key(standutl::keys::down).key(enter).key(enter);
    edit_star_system_file(host.context);
    EXPECT_TRUE(host.programs.started.empty());
    // No key is left over and none was missing: leaving without a choice does not wait for a
    // further key.
    EXPECT_TRUE(host.console.script_done());
}

TEST(EditStarSystemFile, AnEditorThatCannotRunIsReported) {
    const ProgramOutcome outcomes[] = {
        {ProgramOutcome::Status::missing, 127, "program not found: myedit"},
        {ProgramOutcome::Status::finished, 2, "myedit ended with status 2"},
    };
    const std::string shown[] = {
        "The editor could not be started: program not found: myedit",
        "The editor failed: myedit ended with status 2",
    };
    // A program that is missing and one that ran but ended with status 2 are reported in different
    // words. A new host for each outcome keeps the screen and the list of started programs apart.
    for (int index = 0; index < 2; ++index) {
        TestHost host;
        host.drive_a.write("SOL.STM", "");
        host.programs.outcome = outcomes[index];
        // The x answers the wait after the message.
        host.console.key(enter).keys("1").key(enter).key("x");
        edit_star_system_file(host.context);
        EXPECT_EQ(host.row(22), shown[index]);
        EXPECT_TRUE(host.console.script_done());
    }
}

TEST(MainMenuEntry3, EditsAFileThenShowsTheMenuAgain) {
    TestHost host;
    host.drive_a.write("SOL.STM", "");
    host.programs.outcome = {ProgramOutcome::Status::missing, 127, "program not found: vi"};
    // The 3 opens the file choice, the x leaves the error message and the last 1 is read by the
    // menu shown again. That 1 makes main_menu return; editing a file does not.
    host.console.keys("3").key(enter).keys("1").key(enter).key("x").keys("1");
    WorldRecord world;
    EXPECT_EQ(main_menu(host.context, world), MainMenuChoice::star_system_file);
    EXPECT_EQ(host.programs.started.size(), 1u);
    EXPECT_EQ(host.row(7), "              3             Edit a .STM file");
}

} // namespace
} // namespace geoscribe
