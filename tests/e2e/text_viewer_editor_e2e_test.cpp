// The text viewer and the notes editor on a real terminal, as the vehicle program uses them: a
// profile of three pages viewed, paged, searched and printed to a printer file, then a notes file
// typed into with a word wrapped at the line's end and saved with F10.
#include "temp_dir.h"
#include "tmux_session.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using testing_support::crlf_lines;
using testing_support::read_file;

// Sixty lines; line 40 names the turret, line 20 starts a new page with a form feed.
std::vector<std::string> profile_lines() {
    std::vector<std::string> lines;
    for (int number = 1; number <= 60; ++number) {
        lines.push_back("Profile line " + std::to_string(number));
    }
    lines[19] = "\fPage two";
    lines[39] = "Turret: light laser, 360 degrees";
    return lines;
}

bool file_holds(const fs::path& path, const std::string& expected) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (fs::exists(path) && read_file(path) == expected) {
            return true;
        }
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

std::string padded(const std::string& text) {
    return text + std::string(80 - text.size(), ' ');
}

TEST(TextViewerAndEditor, ViewPageSearchPrintThenEditWrapAndSave) {
    testing_support::TempDir drive_a;
    drive_a.write("PROFILE.MTP", crlf_lines(profile_lines()));
    drive_a.write("notes.mtn", crlf_lines({"Crew of four"}));
    const fs::path printed = drive_a.path() / "printed.txt";
    SessionOptions options;
    options.directory = drive_a.path();
    options.environment = {{"PRINTER_FILE", printed.string()}};
    TmuxSession session(program_path("text_tryout").string() + " 'A:\\PROFILE.MTP' 'A:\\NOTES.MTN'",
                        options);

    ASSERT_TRUE(session.wait_for("1-21 of 60")) << session.screen();
    auto rows = session.rows();
    EXPECT_EQ(rows.at(0).rfind("Profile line 1", 0), 0u);
    EXPECT_EQ(rows.at(19).rfind("\u00ABPage two", 0), 0u) << session.screen();
    EXPECT_EQ(rows.at(22).rfind("PgUp PgDn Home End Esc  P=Print F=Find", 0), 0u);

    session.send_keys({"NPage"});
    ASSERT_TRUE(session.wait_for("22-42 of 60")) << session.screen();
    EXPECT_EQ(session.rows().at(0).rfind("Profile line 22", 0), 0u);

    session.send_keys({"f"});
    ASSERT_TRUE(session.wait_for("Search string [ABORT SEARCH]")) << session.screen();
    session.type("Turret");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("30-50 of 60")) << session.screen();
    rows = session.rows();
    EXPECT_EQ(rows.at(10).rfind("Turret: light laser", 0), 0u) << session.screen();
    EXPECT_NE(rows.at(22).find("(Turret) F3=Next"), std::string::npos);

    session.send_keys({"NPage"});
    ASSERT_TRUE(session.wait_for("[End of file]")) << session.screen();
    EXPECT_NE(session.screen().find("51-60 of 60"), std::string::npos);

    session.send_keys({"p"});
    std::vector<std::string> paper = profile_lines();
    paper[19] = "\u00ABPage two";
    EXPECT_TRUE(file_holds(printed, crlf_lines(paper))) << read_file(printed);

    session.send_keys({"Escape"});
    ASSERT_TRUE(session.wait_for("F10=Done, ^Q=Abandon  v 2.4")) << session.screen();
    rows = session.rows();
    EXPECT_EQ(rows.at(4).rfind("Crew of four", 0), 0u) << session.screen();
    EXPECT_NE(rows.at(19).find("R:1 C:1"), std::string::npos);

    // Line 2: the 80th character comes at the last column inside "laser", which moves down.
    session.send_keys({"Down"});
    session.type("The hull is armoured against small arms fire and the turret mounts a light "
                 "laser cannon");
    ASSERT_TRUE(session.wait_for("R:3 C:13")) << session.screen();
    rows = session.rows();
    EXPECT_EQ(rows.at(6).rfind("laser cannon", 0), 0u) << session.screen();

    session.send_keys({"F10"});
    EXPECT_EQ(session.wait_for_exit(), 0);
    std::vector<std::string> notes(15, std::string(80, ' '));
    notes[0] = padded("Crew of four");
    notes[1] = padded("The hull is armoured against small arms fire and the turret mounts a light");
    notes[2] = padded("laser cannon");
    EXPECT_EQ(read_file(drive_a.path() / "notes.mtn"), crlf_lines(notes));
}

} // namespace
} // namespace e2e
