// Main menu entry "3" on a real terminal: the file selector over a directory of real files with
// their descriptions, paged, one file deleted after its question, another chosen by number and
// handed to the user's editor (a small script that records its arguments), then the menu again.
#include "temp_dir.h"
#include "tmux_session.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Sixteen star-system files, so that the list takes two pages; names on disk in mixed case.
const std::vector<std::string> star_system_files = {
    "alpha.stm", "BETA.STM",  "Gamma.stm",   "DELTA.STM", "EPSILON.STM", "ZETA.STM",
    "ETA.STM",   "THETA.STM", "IOTA.STM",    "KAPPA.STM", "LAMBDA.STM",  "MU.STM",
    "NU.STM",    "XI.STM",    "OMICRON.STM", "PI.STM"};

TEST(StarSystemFileEditing, SelectorPagesDeletesAndHandsTheChoiceToTheEditor) {
    testing_support::TempDir drive_a;
    for (const std::string& name : star_system_files) {
        drive_a.write(name, "Sample system\r\n");
    }
    drive_a.write("NOTES.TXT", "not a star system\r\n");
    drive_a.write("DESCRIPT.ION", testing_support::crlf_lines({"ALPHA.STM First surveyed",
                                                               "gamma.stm Gas giant system",
                                                               "zeta.stm Last of the list"}));
    const fs::path recorded = drive_a.path() / "editor-arguments.txt";
    const fs::path editor = drive_a.write("record-editor", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" +
                                                               recorded.string() + "'\n");
    fs::permissions(editor, fs::perms::owner_all);

    SessionOptions options;
    options.directory = drive_a.path();
    options.environment = {{"VISUAL", editor.string()}, {"EDITOR", editor.string()}};
    TmuxSession session(program_path("geoscribe").string(), options);
    ASSERT_TRUE(session.wait_for("Main Menu")) << session.screen();

    session.send_keys({"3"});
    ASSERT_TRUE(session.wait_for("Select disk drive")) << session.screen();
    EXPECT_NE(session.screen().find("Select STM file to edit"), std::string::npos);
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Total files: 16")) << session.screen();
    auto rows = session.rows();
    EXPECT_EQ(rows.at(2), "Num  File           Description (if any)");
    EXPECT_EQ(rows.at(3), "  1  ALPHA.STM      First surveyed");
    EXPECT_EQ(rows.at(4), "  2  BETA.STM");
    EXPECT_EQ(rows.at(8), "  6  GAMMA.STM      Gas giant system");
    EXPECT_EQ(rows.at(15), " 13  PI.STM");
    EXPECT_EQ(rows.at(16), " 14  THETA.STM");
    EXPECT_EQ(rows.at(17), "ENTER NEW FILENAME");
    EXPECT_EQ(rows.at(18), "OPTIONS");
    EXPECT_EQ(rows.at(19), "PAGE ON");
    EXPECT_EQ(rows.at(21), "Total files: 16" + std::string(44, ' ') + "A:\\");

    // PgDn shows the second page.
    session.send_keys({"NPage"});
    ASSERT_TRUE(session.wait_for(" 16  ZETA.STM")) << session.screen();
    rows = session.rows();
    EXPECT_EQ(rows.at(3), " 15  XI.STM");
    EXPECT_EQ(rows.at(4), " 16  ZETA.STM       Last of the list");
    EXPECT_EQ(rows.at(5), "ENTER NEW FILENAME");

    // OPTIONS, "Delete a file", number 15, and yes to the overwrite question.
    session.send_keys({"Up", "Enter"});
    ASSERT_TRUE(session.wait_for("Make disk spec CURDIR")) << session.screen();
    session.send_keys({"D", "Enter"});
    ASSERT_TRUE(session.wait_for("Give number or name of file to delete")) << session.screen();
    session.type("15");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Overwrite file A:\\XI.STM")) << session.screen();
    EXPECT_NE(session.screen().find("No! Don't! Yes, do it"), std::string::npos);
    session.send_keys({"Right", "Enter"});
    ASSERT_TRUE(session.wait_for("Total files: 15")) << session.screen();
    EXPECT_FALSE(fs::exists(drive_a.path() / "XI.STM"));
    EXPECT_NE(session.screen().find("  1  ALPHA.STM"), std::string::npos);

    // Number 6 is Gamma. Since the deletion the selector asks before every choice; after the
    // yes the editor gets the file's host path as one argument, then the menu is back.
    session.type("6");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Overwrite file A:\\GAMMA.STM")) << session.screen();
    session.send_keys({"Right", "Enter"});
    ASSERT_TRUE(session.wait_for("Main Menu")) << session.screen();
    EXPECT_EQ(testing_support::read_file(recorded),
              (fs::canonical(drive_a.path()) / "Gamma.stm").string() + "\n");

    session.send_keys({"q"});
    EXPECT_EQ(session.wait_for_exit(), 0) << session.screen();
}

} // namespace
} // namespace e2e
