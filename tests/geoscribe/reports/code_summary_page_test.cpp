/*
 * Renders page 7 of the report for a sample world, both printed and on screen, and compares it
 * with one shared expected body. The body is a legend of digit meanings in three columns, with the
 * world's own profiles set into the gaps below the shorter columns. The tests then cover what
 * differs around it: the date on paper, the menu and colours on screen, a very long world name,
 * and several nations' law profiles.
 */
#include "geoscribe/reports/code_summary_page.h"
#include "report_test_world.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace geoscribe {
namespace {

using report_testing::render_on_screen;
using report_testing::render_printed;
using report_testing::Row;
using report_testing::sample_world;
namespace colour = standutl::colour;

// Builds one legend row with its four texts at columns 1, 10, 35 and 60. An empty text leaves its
// column blank.
Row legend(std::string_view digit, std::string_view religious, std::string_view law,
           std::string_view technology) {
    return Row().at(1, digit).at(10, religious).at(35, law).at(60, technology);
}

// The page of a world with one nation.
std::vector<std::string> expected_body() {
    // Each profile stands where a column has room. The law meanings end at digit 7, so the law
    // profile is at 9; the religious ones end at 8, so that profile is at 10. The technology
    // meanings run to 18, which is why the technology profile sits in the law column, at 15.
    return {
        "CODE SUMMARY",
        legend("Digit", "Religious", "Law", "Technology"),
        legend("1", "God View", "Overall", "High Common"),
        legend("2", "Spiritual Aim", "-", "Low Common"),
        legend("3", "Devotion Required", "Weapons", "- "),
        legend("4", "Organisation", "Trade", "Energy"),
        legend("5", "Liturgical Formality", "Criminal Law", "Computer / robotic"),
        legend("6", "Missionary Fervour", "Civil Law", "Communications"),
        legend("7", "-", "Personal Freedom", "Medical"),
        legend("8", "Factor of Adherents", "", "Environment"),
        legend("9 ", "", "5244536", "-"),
        legend("10", "3A5722-4", "", "Land Transport"),
        legend("11", "", "", "Water Transport"),
        legend("12", "", "", "Air Transport"),
        legend("13", "", "", "Space Transport"),
        legend("14", "", "", "-"),
        legend("15", "", "CC-C9A9B-AAB9-AB-C", "Personal Military"),
        legend("16", "", "", "Heavy Military"),
        legend("17", "", "", "-"),
        legend("18", "", "", "Novelty"),
    };
}

TEST(CodeSummaryPage, PaperEndsWithTheGenerationDate) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    std::vector<std::string> expected = expected_body();
    // Paper puts a blank line above the body, so the row for digit n is at index n + 2 of the
    // printed lines.
    expected.insert(expected.begin(), "");
    expected.push_back("");
    expected.push_back("Generation date: 12-31-2026");
    EXPECT_EQ(render_printed(host, world, 7), expected);
}

TEST(CodeSummaryPage, ScreenHasNoDateAndTheMenuLineUnderTheLegend) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    render_on_screen(host, world, 7);
    EXPECT_EQ(host.row(1).substr(72), "PAGE 7");
    const std::vector<std::string> body = expected_body();
    // The 20 body lines fill rows 3 to 22, so the menu line at 23 follows with no row to spare.
    // Digit n stands in row n + 4, which gives the rows of the colour checks below.
    report_testing::expect_screen_rows(host, 3, body);
    EXPECT_EQ(host.row(23), "P1 P2 P3 P4 P5 P6 P7 Restart Print Append to .STM");
    EXPECT_EQ(host.screen().find("Generation date"), std::string::npos);
    const standutl::ScreenGrid& cells = host.console.screen();
    EXPECT_EQ(cells.cell(4, 10).fg, colour::white);
    EXPECT_EQ(cells.cell(13, 35).fg, colour::cyan); // the law profile of nation 1
    EXPECT_EQ(cells.cell(13, 60).fg, colour::white);
    EXPECT_EQ(cells.cell(14, 10).fg, colour::cyan); // the religious profile
    EXPECT_EQ(cells.cell(19, 35).fg, colour::cyan); // the technology profile
}

TEST(CodeSummaryPage, ALongNameLeavesTheLastLegendLineAboveTheMenuLine) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    // Sixty characters would crowd the page number out of the header or wrap it. One extra header
    // row would push digit 18 onto the menu line.
    world.text(TextSlot::world_name) = std::string(60, 'N');
    render_on_screen(host, world, 7);
    EXPECT_EQ(host.row(1).substr(72), "PAGE 7");
    report_testing::expect_screen_rows(host, 3, expected_body());
    EXPECT_EQ(host.row(23), "P1 P2 P3 P4 P5 P6 P7 Restart Print Append to .STM");
    // The printed header (page 1's) keeps the whole name.
    EXPECT_NE(render_printed(host, world, 1)[0].find(std::string(60, 'N')), std::string::npos);
}

TEST(CodeSummaryPage, FourNationsFillTheLawColumn) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    // Nation 0 keeps the sample's profile; nations 1 to 3 get seven 2s, 3s and 4s, so each row
    // shows which nation it came from.
    for (int nation = 1; nation < 4; ++nation) {
        world.text(text_slot_after(TextSlot::law_profile_first, nation)) =
            std::string(7, static_cast<char>('1' + nation));
    }
    const std::vector<std::string> printed = render_printed(host, world, 7);
    // Four nations take digits 9 to 12, and the second shares its row with the religious profile.
    // They end above the technology profile at 15.
    EXPECT_EQ(printed[11], legend("9 ", "", "5244536", "-").text());
    EXPECT_EQ(printed[12], legend("10", "3A5722-4", "2222222", "Land Transport").text());
    EXPECT_EQ(printed[13], legend("11", "", "3333333", "Water Transport").text());
    EXPECT_EQ(printed[14], legend("12", "", "4444444", "Air Transport").text());
}

} // namespace
} // namespace geoscribe
