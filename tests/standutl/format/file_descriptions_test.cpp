/*
 * Exercises the reading and writing of DESCRIPT.ION, a list kept in a directory with a file's name
 * and description on each line. Each test builds its own TestHost; most seed a list on its drive
 * A, make the calls and compare what is returned or left on disk, so order, padding and untouched
 * lines count. Failures surface in three ways: a lookup gives an empty text, set_file_description
 * shows a message on the screen, and DescriptionList and set_file_descriptions throw DiskError.
 */
#include "standutl/format/file_descriptions.h"
#include "standutl/host/disk_error.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace standutl {
namespace {

using testing_support::crlf_lines;
using testing_support::TestHost;

// Fills a description with blanks to 40 characters, the width the writer gives a text it was not
// asked to edit. The text must not be longer than 40, or the unsigned subtraction wraps round.
std::string padded(std::string_view text) {
    return std::string(text) + std::string(40 - text.size(), ' ');
}

TEST(FileDescription, ComesFromTheLineOfTheName) {
    TestHost host;
    host.drive_a.write("SUB/DESCRIPT.ION",
                       crlf_lines({"ALPHA.STM First system", "beta.stm  Second, two blanks",
                                   "GAMMA.STM", "noise without a name"}));
    EXPECT_EQ(file_description(host.context, "A:\\SUB\\", "ALPHA.STM"), "First system");
    // The directory may lack its closing backslash, and the name matches in either case.
    EXPECT_EQ(file_description(host.context, "A:\\SUB", "alpha.stm"), "First system");
    // Only the first blank separates name and description; a second one belongs to the
    // description.
    EXPECT_EQ(file_description(host.context, "A:\\SUB\\", "BETA.STM"), " Second, two blanks");
    // A name alone on its line and a name that is not listed give the same empty text.
    EXPECT_EQ(file_description(host.context, "A:\\SUB\\", "GAMMA.STM"), "");
    EXPECT_EQ(file_description(host.context, "A:\\SUB\\", "DELTA.STM"), "");
    // With an empty directory the name carries the whole path.
    EXPECT_EQ(file_description(host.context, "", "A:\\SUB\\ALPHA.STM"), "First system");
}

TEST(FileDescription, ANameInsideAnotherFilesLineIsNotThatFile) {
    TestHost host;
    host.drive_a.write("DESCRIPT.ION",
                       crlf_lines({"XSOL.STM Not ours", "NOTES SOL.STM is mentioned here",
                                   "SOL.STMX Nor this", "SOL.STM Ours"}));
    // A match has to start the line and end at a blank: XSOL.STM and NOTES SOL.STM fail the first
    // condition, SOL.STMX the second.
    EXPECT_EQ(file_description(host.context, "A:\\", "SOL.STM"), "Ours");
}

TEST(FileDescription, TheFirstOfTwoLinesCounts) {
    TestHost host;
    host.drive_a.write("DESCRIPT.ION", crlf_lines({"SOL.STM Older", "SOL.STM Newer"}));
    // Reading takes the first match, while writing replaces the last, as a later test shows.
    EXPECT_EQ(file_description(host.context, "A:\\", "SOL.STM"), "Older");
}

TEST(FileDescription, NoListOrAnUnreadableOneGivesNothing) {
    TestHost host;
    EXPECT_EQ(file_description(host.context, "A:\\", "SOL.STM"), "");
    EXPECT_EQ(file_description(host.context, "Q:\\", "SOL.STM"), "");
    // A directory under the list's name exists but cannot be read as a file, which differs from
    // the missing list above.
    std::filesystem::create_directory(host.drive_a.path() / "DESCRIPT.ION");
    EXPECT_EQ(file_description(host.context, "A:\\", "SOL.STM"), "");
}

TEST(SetFileDescription, TheFirstDescriptionCreatesTheList) {
    TestHost host;
    // With "N" the proposed text is stored without a question: 15 characters here, followed by 25
    // blanks.
    set_file_description(host.context, "A:\\", "SOL.STM", "The home system", "N");
    EXPECT_EQ(host.drive_a.read("DESCRIPT.ION"),
              crlf_lines({"SOL.STM " + padded("The home system")}));
}

TEST(SetFileDescription, ALongTextIsCutToForty) {
    TestHost host;
    set_file_description(host.context, "", "A:\\SOL.STM", std::string(50, 'x'), "N");
    EXPECT_EQ(host.drive_a.read("DESCRIPT.ION"), crlf_lines({"SOL.STM " + std::string(40, 'x')}));
}

TEST(SetFileDescription, ReplacesTheLaterOfTwoLinesAndKeepsTheRest) {
    TestHost host;
    host.drive_a.write("descript.ion",
                       crlf_lines({"SOL.STM Older", "a line of its own", "sol.stm Newer",
                                   "SOL.STMX Another file", "VEGA.STM Vega"}));
    // The last matching line is rewritten in place and takes the caller's spelling, so sol.stm
    // becomes SOL.STM. The older line and the one without a file name stay as they were.
    set_file_description(host.context, "A:\\", "SOL.STM", "Replaced", "N");
    EXPECT_EQ(host.drive_a.read("descript.ion"),
              crlf_lines({"SOL.STM Older", "a line of its own", "SOL.STM " + padded("Replaced"),
                          "SOL.STMX Another file", "VEGA.STM Vega"}));
}

TEST(SetFileDescription, AListOfMoreThan200LinesKeepsEveryLine) {
    TestHost host;
    std::vector<std::string> lines;
    for (int number = 1; number <= 250; ++number) {
        lines.push_back("F" + std::to_string(number) + ".MTD Design " + std::to_string(number));
    }
    host.drive_a.write("DESCRIPT.ION", crlf_lines(lines));
    set_file_description(host.context, "A:\\", "NEW.MTD", "Added", "N");
    // A name not yet listed goes to the end, so the list grows to 251 lines with the first 250
    // unchanged.
    lines.push_back("NEW.MTD " + padded("Added"));
    EXPECT_EQ(host.drive_a.read("DESCRIPT.ION"), crlf_lines(lines));
}

TEST(SetFileDescription, AskYLetsTheUserEditAtTheCursor) {
    TestHost host;
    host.console.locate(10, 5);
    // Ctrl+Y comes before the typing so that nothing of "Proposed" remains in the result. Text
    // accepted this way is stored without padding.
    host.console.key(keys::ctrl_y).keys("Mine").key(keys::enter);
    set_file_description(host.context, "A:\\", "SOL.STM", "Proposed", "Y");
    EXPECT_EQ(host.drive_a.read("DESCRIPT.ION"), crlf_lines({"SOL.STM Mine"}));
    // The field begins at column 5, hence the four blanks before the text.
    EXPECT_EQ(host.row(10), "    Mine");
    EXPECT_TRUE(host.console.script_done());
}

TEST(SetFileDescription, OnlyAnExactYAsks) {
    TestHost host;
    // No keys are queued, because a lower-case "y" stores the proposed text just as "N" does.
    set_file_description(host.context, "A:\\", "SOL.STM", "Proposed", "y");
    EXPECT_EQ(host.drive_a.read("DESCRIPT.ION"), crlf_lines({"SOL.STM " + padded("Proposed")}));
}

TEST(SetFileDescription, AFailedWriteSaysSoAndGoesOn) {
    TestHost host;
    // Drive B points at a directory that does not exist, so the write itself fails.
    host.drives.map('B', host.drive_a.path() / "not-there");
    // The key answers the message, which waits for one before the call returns.
    host.console.key("x");
    set_file_description(host.context, "B:\\", "SOL.STM", "Lost", "N");
    EXPECT_EQ(host.row(22), "Description not saved: cannot write B:\\DESCRIPT.ION (disk error 76)");
    EXPECT_EQ(host.console.screen().cell(22, 1).fg, colour::red);
    EXPECT_TRUE(host.console.script_done());
    // The failed write must not create the missing directory as a side effect.
    EXPECT_FALSE(std::filesystem::exists(host.drive_a.path() / "not-there"));
}

TEST(SetFileDescription, AListThatCannotBeReadIsNotReplaced) {
    TestHost host;
    std::filesystem::create_directory(host.drive_a.path() / "DESCRIPT.ION");
    host.console.key("x");
    set_file_description(host.context, "A:\\", "SOL.STM", "Lost", "N");
    // The message says "read", not "write": the old lines have to be loaded before the list is
    // rewritten, and a failure there stops the save before it can lose them.
    EXPECT_EQ(host.row(22), "Description not saved: cannot read A:\\DESCRIPT.ION (disk error 70)");
    EXPECT_TRUE(std::filesystem::is_directory(host.drive_a.path() / "DESCRIPT.ION"));
}

TEST(DescriptionList, PlacesDescriptionsAsTheWriterDoes) {
    TestHost host;
    host.drive_a.write("DESCRIPT.ION", crlf_lines({"TANK.MTD Old", "noise", "tank.mtd Later",
                                                   "MY TANK.MTD Blank in the name"}));
    DescriptionList list(host.drive_a.path() / "DESCRIPT.ION");
    // Replaces the later of the two TANK.MTD lines. The line for MY TANK.MTD is no match, although
    // it contains the name.
    list.set("TANK.MTD", "New");
    list.set("JEEP.MTD", "Jeep");
    // The second call finds the line the first one added, so JEEP.MTD appears once, at the end.
    list.set("JEEP.MTD", "Jeep again");
    list.set("MY TANK.MTD", "Mine");
    // The list holds the descriptions exactly as passed to it, without padding.
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"TANK.MTD Old", "noise", "TANK.MTD New",
                                                      "MY TANK.MTD Mine", "JEEP.MTD Jeep again"}));
}

TEST(DescriptionList, AMissingListStartsEmptyAndAnUnreadableOneIsAnError) {
    TestHost host;
    DescriptionList list(host.drive_a.path() / "DESCRIPT.ION");
    // A missing file counts as an empty list; only one that exists and cannot be read makes the
    // constructor throw.
    EXPECT_TRUE(list.lines().empty());
    std::filesystem::create_directory(host.drive_a.path() / "SUB");
    std::filesystem::create_directory(host.drive_a.path() / "SUB" / "DESCRIPT.ION");
    EXPECT_THROW(DescriptionList(host.drive_a.path() / "SUB" / "DESCRIPT.ION"), DiskError);
}

// A save describes two files at once: each directory's list is rewritten once, with both.
TEST(FileDescriptions, SetTogetherEachListRewrittenOnce) {
    TestHost host;
    host.drive_a.write("A/DESCRIPT.ION", crlf_lines({"ONE.MTD old", "KEEP.TXT kept"}));
    // Only the directory is made here; its list has to come from the call.
    std::filesystem::create_directories(host.drive_a.path() / "B");
    // The two entries for directory A are separated by one for B, so they must be gathered by
    // directory and not merely by neighbours.
    set_file_descriptions(host.context, {{"A:\\A\\ONE.MTD", "One design"},
                                         {"A:\\B\\TWO.MTD", "Two, a longer one", 50},
                                         {"A:\\A\\ONE.MTP", "One profile"}});
    EXPECT_EQ(host.drive_a.read("A/DESCRIPT.ION"),
              crlf_lines({"ONE.MTD " + padded("One design"), "KEEP.TXT kept",
                          "ONE.MTP " + padded("One profile")}));
    // The 50 given with this entry takes the place of the usual width of 40: 17 characters and 33
    // blanks.
    EXPECT_EQ(host.drive_a.read("B/DESCRIPT.ION"),
              crlf_lines({"TWO.MTD Two, a longer one" + std::string(33, ' ')}));
}

// Unlike set_file_description, which tells the user, the failure goes to the caller.
TEST(FileDescriptions, AListThatCannotBeReadIsLeftAndTheFailureThrown) {
    TestHost host;
    std::filesystem::create_directories(host.drive_a.path() / "A" / "DESCRIPT.ION");
    EXPECT_THROW(set_file_descriptions(host.context, {{"A:\\A\\ONE.MTD", "One"}}), DiskError);
    EXPECT_TRUE(std::filesystem::is_directory(host.drive_a.path() / "A" / "DESCRIPT.ION"));
}

} // namespace
} // namespace standutl
