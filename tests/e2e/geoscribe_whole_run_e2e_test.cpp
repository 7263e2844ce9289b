// A whole run of geoscribe as a referee makes it: a sample file chosen, the parameters accepted,
// the tilt kept, the seven report pages paged through, the survey appended to the file, a
// restart and the end.
#include "tmux_session.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;

// Main menu "1", drive A, VELTRANE.STM (number 4), the parameters accepted and the tilt kept. The
// notes of the listing are checked before the override screen's prompt is answered.
void read_veltrane(TmuxSession& session, const std::string& note = "") {
    session.send_keys({"1"});
    ASSERT_TRUE(session.wait_for("Select disk drive")) << session.screen();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("VELTRANE.STM")) << session.screen();
    session.send_keys({"4", "Enter"});
    ASSERT_TRUE(session.wait_for("Enter number of parameter to override [ACCEPT] ?"))
        << session.screen();
    if (!note.empty()) {
        EXPECT_NE(session.screen().find(note), std::string::npos) << session.screen();
    }
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("New value [OLD] ?")) << session.screen();
    session.send_keys({"Enter"});
}

TEST(GeoscribeWholeRun, FromTheFileToTheFiledSurvey) {
    testing_support::TempDir drive_a;
    fs::copy(fs::path(SAMPLE_DATA_DIR) / "systems", drive_a.path(), fs::copy_options::recursive);
    const fs::path file = drive_a.path() / "VELTRANE.STM";
    const std::string layout = read_file(file);
    SessionOptions options;
    options.directory = drive_a.path();
    const fs::path errors = drive_a.path() / "errors.txt";
    TmuxSession session(program_path("geoscribe").string() + " --seed 2025 2>" + errors.string(),
                        options);
    ASSERT_TRUE(session.wait_for("Main Menu")) << session.screen();

    read_veltrane(session);

    const char* const page_titles[] = {"SIZE AND ATMOSPHERE RELATED",
                                       "HYDROSPHERE RELATED",
                                       "POPULATION RELATED",
                                       "MAXIMUM TEMPERATURE WORKSHEET",
                                       "MINIMUM TEMPERATURE WORKSHEET",
                                       "TEMPERATURE WORKSHEET SUMMARY",
                                       "CODE SUMMARY"};
    for (int page = 1; page <= 7; ++page) {
        if (page > 1) {
            session.send_keys({std::to_string(page), "Enter"});
        }
        ASSERT_TRUE(session.wait_for("PAGE " + std::to_string(page))) << session.screen();
        const auto rows = session.rows();
        EXPECT_EQ(rows.at(0).rfind("WORLD DETAIL SHEET      Veltrane/Tharsis  B-867A98-C  G2 V", 0),
                  0u);
        EXPECT_EQ(rows.at(2).rfind(page_titles[page - 1], 0), 0u) << session.screen();
        EXPECT_EQ(rows.at(22).rfind("P1 P2 P3 P4 P5 P6 P7 Restart Print Append to .STM", 0), 0u);
    }

    // "A" moves the highlight to "Append to .STM"; the same file takes the survey.
    session.send_keys({"A", "Enter"});
    ASSERT_TRUE(session.wait_for("Give name of file to add survey to (Veltrane/Tharsis)"))
        << session.screen();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("VELTRANE.STM")) << session.screen();
    session.send_keys({"4", "Enter"});
    // The survey is appended, and the question says so.
    ASSERT_TRUE(session.wait_for("Append to file A:\\VELTRANE.STM")) << session.screen();
    session.send_keys({"Right", "Enter"});
    ASSERT_TRUE(session.wait_for("PAGE 1")) << session.screen();
    const std::string filed = read_file(file);
    ASSERT_EQ(filed.substr(0, layout.size()), layout);
    EXPECT_EQ(filed.find("\r\nWORLD DETAIL SHEET      Veltrane/Tharsis", layout.size()),
              layout.size());
    EXPECT_NE(filed.find("Generation date: "), std::string::npos);

    // Restart: the main menu of a new run; reading the file again finds the survey. The letter
    // search does not wrap, so Home first.
    session.send_keys({"Home", "R", "Enter"});
    ASSERT_TRUE(session.wait_for("Main Menu")) << session.screen();
    read_veltrane(session, "** NOTE - WORLD DETAIL SHEET ALREADY FILED IN STM **");
    ASSERT_TRUE(session.wait_for("PAGE 1")) << session.screen();
    session.send_keys({"Q"});
    EXPECT_EQ(session.wait_for_exit(), 0) << session.screen();

    // At the end each world of the run is told with its seed: the command line's, then the
    // clock's of the restart.
    const std::string told = read_file(errors);
    EXPECT_EQ(told.rfind("Veltrane/Tharsis  seed: 2025\nVeltrane/Tharsis  seed: ", 0), 0u) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 2) << told;
}

} // namespace
} // namespace e2e
