/*
 * Checks page 3 of the world report, on population, customs and attitudes, in the printed and the
 * screen form. Both tests share one list of body lines and differ in the population figure, which
 * is passed in as finished text. The body follows one empty line in print and starts at row 3 on
 * the screen.
 */
#include "geoscribe/reports/population_page.h"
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

// The caller supplies the figure with its leading blanks. The field is 19 characters wide, columns
// 20 to 38: 345,678,912 has 11 characters and needs 8 blanks, 7,500,000,000 has 13 and needs 6.
std::vector<std::string> expected_body(std::string_view population) {
    return {
        "POPULATION RELATED",
        Row().at(1, "Total population").at(18, ":").at(20, population),
        "3 cities of over 10,000,000",
        "12 cities of over 1,000,000",
        "Rest in small towns",
        "Orbital population 12,000",
        "Custom: ritual duels",
        "Custom: no meat on holy days",
        "",
        "",
        "",
        "",
        Row()
            .at(1, "Prog/Att")
            .at(20, "Radical")
            .at(40, "Prog/Act")
            .at(58, ":")
            .at(60, "Enterprising"),
        Row()
            .at(1, "Aggr/Att")
            .at(20, "Neutral")
            .at(40, "Aggr/Act")
            .at(58, ":")
            .at(60, "Peaceable"),
        Row()
            .at(1, "Extn/Gbl")
            .at(20, "Friendly")
            .at(40, "Extn/Intrstlr")
            .at(58, ":")
            .at(60, "Xenophobic"),
    };
}

TEST(PopulationPage, TwoCustomsAreFollowedByFourEmptyLines) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    std::vector<std::string> expected = expected_body("        345,678,912");
    // Stands for the header, which the printed form of this page leaves out.
    expected.insert(expected.begin(), "");
    EXPECT_EQ(render_printed(host, world, 3), expected);
}

TEST(PopulationPage, SevenAndAHalfBillionIsGroupedAndRightAligned) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    // Larger than an unsigned 32-bit number can hold, so the figure comes out right only if the
    // value stays wide all the way to the formatting.
    world.number(NumberSlot::total_population) = 7'500'000'000;
    render_on_screen(host, world, 3);
    const std::vector<std::string> body = expected_body("      7,500,000,000");
    report_testing::expect_screen_rows(host, 3, body);
    EXPECT_EQ(host.row(4).substr(19), "      7,500,000,000");
    const standutl::ScreenGrid& cells = host.console.screen();
    // Column 38 is the last digit of the right-aligned figure.
    EXPECT_EQ(cells.cell(4, 38).fg, colour::cyan);
    EXPECT_EQ(cells.cell(5, 1).fg, colour::cyan);   // a city line
    // "Prog/Att" is the thirteenth body line, counting the two customs and the four empty lines,
    // and so falls on row 15.
    EXPECT_EQ(cells.cell(15, 1).fg, colour::white); // "Prog/Att"
    EXPECT_EQ(cells.cell(15, 20).fg, colour::cyan);
    EXPECT_EQ(host.row(23), "P1 P2 P3 P4 P5 P6 P7 Restart Print Append to .STM");
}

} // namespace
} // namespace geoscribe
