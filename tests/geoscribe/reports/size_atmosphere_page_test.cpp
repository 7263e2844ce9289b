/*
 * Compares page 1 of the report, printed and on the screen, with one table of expected rows.
 * expected_page lays out the sample world's values column by column, with left_and_right covering
 * the common two-column rows; render_printed and render_on_screen produce the real page. Further
 * tests look at single cells for colour and at the terraforming row with and without a list.
 */
#include "geoscribe/reports/size_atmosphere_page.h"
#include "report_test_world.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace geoscribe {
namespace {

using report_testing::degrees;
using report_testing::render_on_screen;
using report_testing::render_printed;
using report_testing::Row;
using report_testing::sample_world;
namespace colour = standutl::colour;

// Labels stand in columns 1 and 40, colons in 18 and 58, values in 20 and 60. With an empty right
// label the row ends after the left value, so the caller can go on placing text: the atmosphere
// value fills columns 20 to 44, and "Life:" is then added at 70.
Row left_and_right(std::string_view left_label, std::string_view left_value,
                   std::string_view right_label, std::string_view right_value) {
    Row row;
    row.at(1, left_label).at(18, ":").at(20, left_value);
    if (!right_label.empty()) {
        row.at(40, right_label).at(58, ":").at(60, right_value);
    }
    return row;
}

// The element at index n is screen row n + 1. Blanks at the end of a row, as in "PAGE 1 " or " 9
// ", count in the printed comparison, while expect_screen_rows trims them. Only the terraforming
// text varies between callers.
std::vector<std::string> expected_page(std::string_view terraforming) {
    return {
        Row().at(1, "WORLD DETAIL SHEET").at(25, "Regina  A-788899-C  F7 V").at(73, "PAGE 1 "),
        "",
        "SIZE AND ATMOSPHERE RELATED",
        left_and_right("World Profile", "A-788899-C", "Core type", "Molten"),
        left_and_right("Density", "  5.50", "Mass in Earths", "  0.99"),
        left_and_right("Gravity", " 1.02g", "Axial tilt", degrees("123.46°")),
        left_and_right("Orbital Eccen.", "  0.02", "Seismic stress", "  4.50"),
        left_and_right("Atmospheric comp.", "Standard, oxygen/nitrogen", "", "")
            .at(70, "Life:")
            .at(77, "Y"),
        Row()
            .at(1, "OrbEcc temp mods")
            .at(18, ":")
            .at(20, degrees("  +1.50°"))
            .at(28, degrees("  -1.50°"))
            .at(40, "Lattitude tmp hx 1")
            .at(58, ":")
            .at(60, degrees("+20°"))
            .at(66, "Each hex:")
            .at(76, degrees(" +5°")),
        Row()
            .at(1, "Axial mods")
            .at(18, ": .25 hx")
            .at(27, " 3 ")
            .at(31, ".5 hx")
            .at(37, " 5 ")
            .at(41, ".75 hx")
            .at(48, " 7 ")
            .at(52, "1 hx")
            .at(57, " 9 "),
        left_and_right("Summer temp mod", degrees(" +12.50°"), "Winter temp mod",
                       degrees("  -8.25°")),
        left_and_right("Daytime temp mod", degrees("  +2.50°/hr"), "Nighttime temp mod",
                       degrees("  -3.75°/hr")),
        left_and_right("Day max increase", degrees(" +10.00°"), "Night max decrease",
                       degrees(" -15.00°")),
        left_and_right("Terraforming", terraforming, "", ""),
        left_and_right("Tectonic plates", " 7 ", "Volcanoes", " 12 "),
        left_and_right("Weather control", "N", "", ""),
    };
}

TEST(SizeAtmospherePage, PrintedFormHasEveryRowInItsColumns) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    EXPECT_EQ(render_printed(host, world, 1), expected_page(""));
}

TEST(SizeAtmospherePage, ScreenShowsTheSameRowsAndTheMenuLine) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    render_on_screen(host, world, 1);
    const std::vector<std::string> expected = expected_page("");
    report_testing::expect_screen_rows(host, 1, expected);
    // The page's 16 rows end just above this one; the menu line stands apart on row 23.
    EXPECT_EQ(host.row(17), "");
    EXPECT_EQ(host.row(23), "P1 P2 P3 P4 P5 P6 P7 Restart Print Append to .STM");
}

TEST(SizeAtmospherePage, LabelsInWhiteValuesInCyan) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    render_on_screen(host, world, 1);
    // Values are padded on the left, so the cells checked are those of visible digits: "  5.50"
    // starts in column 20 and its 5 stands in 22, and " 5 " starts in 37 with its digit in 38.
    const standutl::ScreenGrid& cells = host.console.screen();
    EXPECT_EQ(cells.cell(3, 1).fg, colour::green);
    EXPECT_EQ(cells.cell(5, 1).fg, colour::white);  // "Density"
    EXPECT_EQ(cells.cell(5, 18).fg, colour::white); // its colon
    EXPECT_EQ(cells.cell(5, 22).fg, colour::cyan);  // 5.50
    EXPECT_EQ(cells.cell(8, 70).fg, colour::white); // "Life:"
    EXPECT_EQ(cells.cell(8, 77).fg, colour::cyan);
    EXPECT_EQ(cells.cell(10, 31).fg, colour::white); // ".5 hx"
    EXPECT_EQ(cells.cell(10, 38).fg, colour::cyan);  // its threshold
}

TEST(SizeAtmospherePage, TheTerraformingListStandsAfterItsColon) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    world.terraforming_list = "Atmo Hydr ";
    // Index 13 is the fourteenth row. The blank that ends the list is kept in the printed form.
    EXPECT_EQ(render_printed(host, world, 1)[13], "Terraforming     : Atmo Hydr ");

    world.terraforming_list.clear();
    render_on_screen(host, world, 1);
    // With an empty list the row ends at its colon in column 18, as host.row gives no trailing
    // blanks.
    EXPECT_EQ(host.row(14), "Terraforming     :");
}

} // namespace
} // namespace geoscribe
