/*
 * Puts the question for the standard working directory to a scripted user and checks the path left
 * in the run. A test sets the current value, queues the keys and then calls ask(); the keys must
 * be queued first, because a key wait with an empty script throws ScriptExhausted. Two tests use
 * that throw to stop while the list of subdirectories is open and read its rows.
 */
#include "motpost/motpost_options.h"
#include "motpost/screens/working_directory.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace motpost {
namespace {

namespace keys = standutl::keys;

struct WorkingDirectory : ::testing::Test {
    void ask() { ask_working_directory(host.context, run); }

    testing_support::TestHost host{program_options};
    DesignRecord design;
    Catalogue catalogue;
    DesignSnapshot saved_design;
    // Members are initialised in the order they are declared, so the run must follow the three
    // objects it is built from and come before the reference into it.
    PostDesignRun run{design, catalogue, saved_design};
    std::string& working_directory = run.working_directory;
};

TEST_F(WorkingDirectory, AnAnswerGetsAFinalBackslash) {
    struct Case {
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {"A:\\DESIGNS", "A:\\DESIGNS\\"},
        {"A:\\DESIGNS\\", "A:\\DESIGNS\\"},
        {"B:\\", "B:\\"},
    };
    for (const Case& c : cases) {
        // The current value is the starting text of the field, so the last case's answer has to
        // go. Other tests blank the field with Ctrl-Y.
        working_directory.clear();
        host.console.keys(c.typed).key(keys::enter);
        ask();
        EXPECT_EQ(working_directory, c.result) << c.typed;
    }
}

TEST_F(WorkingDirectory, AsksOnTheStatusAndPromptRows) {
    working_directory = "A:\\OLD\\";
    host.console.key(keys::ctrl_y).keys("C:\\NEW").key(keys::enter);
    ask();
    EXPECT_EQ(host.row(22), "Enter ? to list directories below current");
    EXPECT_EQ(host.row(23), "Standard working directory: C:\\NEW");
    EXPECT_EQ(working_directory, "C:\\NEW\\");
}

TEST_F(WorkingDirectory, TheCurrentValueCanBeKeptAsItIs) {
    working_directory = "A:\\OLD\\";
    host.console.key(keys::enter);
    ask();
    EXPECT_EQ(working_directory, "A:\\OLD\\");
}

TEST_F(WorkingDirectory, QuestionMarkListsTheSubdirectoriesWithKeepCurrentChosenFirst) {
    std::filesystem::create_directories(host.drive_a.path() / "designs" / "tanks");
    // A plain file beside the subdirectory, to show that files are left out of the list.
    host.drive_a.write("designs/TANK.MTD", "not a directory");
    working_directory = "A:\\DESIGNS";
    host.console.key(keys::ctrl_y).keys("?").key(keys::enter);
    // The list is shown; the script ends at its key wait.
    EXPECT_THROW(ask(), standutl::ScriptExhausted);
    EXPECT_EQ(host.row(6), "                   Select subdirectory");
    EXPECT_EQ(host.row(8), "                   TANKS");
    EXPECT_EQ(host.row(9), "                   Keep current");
    EXPECT_EQ(host.row(10), "");
    // Column 20 is the first letter after 19 blanks; the white background marks "Keep current" as
    // highlighted.
    EXPECT_EQ(host.console.screen().cell(9, 20).bg, standutl::colour::white);
}

TEST_F(WorkingDirectory, ASubdirectoryChosenFromTheListIsAddedToTheCurrentOne) {
    std::filesystem::create_directories(host.drive_a.path() / "designs" / "tanks");
    working_directory = "A:\\DESIGNS";
    host.console.key(keys::ctrl_y).keys("?").key(keys::enter);
    // "Keep current" comes last and is highlighted at first, so one Up reaches TANKS.
    host.console.key(keys::up).key(keys::enter);
    ask();
    EXPECT_EQ(working_directory, "A:\\DESIGNS\\TANKS\\");
}

TEST_F(WorkingDirectory, KeepCurrentKeepsTheCurrentDirectoryWithItsBackslash) {
    working_directory = "A:\\DESIGNS";
    host.console.key(keys::ctrl_y).keys("?").key(keys::enter).key(keys::enter);
    ask();
    EXPECT_EQ(working_directory, "A:\\DESIGNS\\");
}

TEST_F(WorkingDirectory, AnUnreadableDirectoryListsNothingButKeepCurrent) {
    // The failed listing raises no error here: the list opens as it does for a directory without
    // subdirectories.
    working_directory = "Q:\\NOWHERE\\";
    host.console.key(keys::ctrl_y).keys("?").key(keys::enter);
    EXPECT_THROW(ask(), standutl::ScriptExhausted);
    EXPECT_EQ(host.row(8), "                   Keep current");
    EXPECT_EQ(host.row(9), "");
}

} // namespace
} // namespace motpost
