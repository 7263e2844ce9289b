/*
 * Checks page 2 of the world report, with its hydrosphere, resources and government sections, in
 * both the printed and the screen form. One list of expected body lines serves both. Printed, the
 * body follows a single empty line, so body line n has index n; on the screen it starts at row 3,
 * below the header, so the same line stands on row n + 2. The later tests each change a few values
 * of the sample world, render the page again and look at the lines that depend on them.
 */
#include "geoscribe/reports/hydrosphere_government_page.h"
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

// The lines belong to the unchanged sample world, so a test that alters a value on this page
// cannot compare with the whole list. Columns count from 1, and a value keeps the blanks of its
// field: " 45%" at column 30 has its first digit in column 31.
std::vector<std::string> expected_body() {
    return {
        "HYDROSPHERE RELATED",
        Row().at(1, "Actual hydrographic").at(28, ":").at(30, " 45%").at(40, "Composition: Water"),
        Row()
            .at(1, "Oceans")
            .at(12, "- Major:")
            .at(21, " 2 ")
            .at(27, "Minor:")
            .at(34, " 3 ")
            .at(37, "  Seas:  4   Islands:  5 "),
        "",
        "RESOURCES",
        Row()
            .at(1, "Agricultural")
            .at(15, "Y")
            .at(20, "Mined Ores")
            .at(35, "N")
            .at(40, "Radioactives")
            .at(55, "Y")
            .at(60, "Crystals")
            .at(75, "N"),
        Row()
            .at(1, "Compounds")
            .at(15, "N")
            .at(20, "Agroproducts")
            .at(35, "Y")
            .at(40, "Metals")
            .at(55, "Y")
            .at(60, "Non-metals")
            .at(75, "N"),
        Row()
            .at(1, "Parts")
            .at(15, "Y")
            .at(20, "Durables")
            .at(35, "N")
            .at(40, "Consumables")
            .at(55, "Y")
            .at(60, "Weapons")
            .at(75, "N"),
        Row()
            .at(1, "Recordings")
            .at(15, "N")
            .at(20, "Artforms")
            .at(35, "Y")
            .at(40, "Software")
            .at(55, "N")
            .at(60, "Documents")
            .at(75, "Y"),
        "",
        "GOVERNMENT AND LAW RELATED",
        Row().at(1, "Nation 1: Feudal technocracy").at(60, "5244536"),
        // A world of one nation: three lines of blanks up to the law column.
        std::string(59, ' '),
        std::string(59, ' '),
        std::string(59, ' '),
        Row()
            .at(1, "Religious profile:")
            .at(21, "3A5722-4")
            .at(41, "Tech profile:")
            .at(55, "CC-C9A9B-AAB9-AB-C"),
    };
}

// The two forms differ at the top: print has an empty line where the screen has its header, so one
// element is put in front of the shared body before comparing.
TEST(HydrosphereGovernmentPage, PrintedFormHasAnEmptyLineForTheHeaderThenTheBody) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    std::vector<std::string> expected = expected_body();
    expected.insert(expected.begin(), "");
    EXPECT_EQ(render_printed(host, world, 2), expected);
}

TEST(HydrosphereGovernmentPage, ScreenShowsTheHeaderTheBodyAndTheMenuLine) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    render_on_screen(host, world, 2);
    EXPECT_EQ(host.row(1).substr(0, 18), "WORLD DETAIL SHEET");
    // Columns count from 1 and string offsets from 0, so offset 72 is column 73. Without a length
    // the rest of the row is compared too, which shows that nothing follows the page number.
    EXPECT_EQ(host.row(1).substr(72), "PAGE 2");
    const std::vector<std::string> body = expected_body();
    report_testing::expect_screen_rows(host, 3, body);
    EXPECT_EQ(host.row(23), "P1 P2 P3 P4 P5 P6 P7 Restart Print Append to .STM");
    const standutl::ScreenGrid& cells = host.console.screen();
    // The cells are picked to hit a visible character inside a padded field. The percentage field
    // starts at column 30 with a blank, the major count at 21 and the "Seas:" label at 37 with two
    // blanks, hence columns 31, 22 and 39.
    EXPECT_EQ(cells.cell(4, 31).fg, colour::cyan);  // 45%
    EXPECT_EQ(cells.cell(5, 22).fg, colour::cyan);  // the major count
    EXPECT_EQ(cells.cell(5, 39).fg, colour::white); // "Seas:"
    EXPECT_EQ(cells.cell(8, 15).fg, colour::cyan);  // a rating
    EXPECT_EQ(cells.cell(14, 1).fg, colour::cyan);  // a nation's text
}

TEST(HydrosphereGovernmentPage, ContinentsHaveLakesAndArchipelagos) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    world.text(TextSlot::surface_layout) = "Continents";
    EXPECT_EQ(render_printed(host, world, 2)[3], Row()
                                                     .at(1, "Continents")
                                                     .at(12, "- Major:")
                                                     .at(21, " 2 ")
                                                     .at(27, "Minor:")
                                                     .at(34, " 3 ")
                                                     .at(37, "  Lakes:  4   Archip.:  5 ")
                                                     .text());
}

TEST(HydrosphereGovernmentPage, AFullHydrographicPercentageFillsAllThreePlaces) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    world.number(NumberSlot::hydro_percent) = 100;
    // Offset 26 is column 27, so the nine characters cover columns 27 to 35. With 100 the digit 1
    // takes column 30, which is blank for 45, and the percent sign stays in column 33.
    EXPECT_EQ(render_printed(host, world, 2)[2].substr(26, 9), " : 100%  ");
}

TEST(HydrosphereGovernmentPage, ALongNationTextPushesItsLawProfileToTheNextLine) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    // The law profile belongs at column 60, which leaves 59 places for the nation's text; 65
    // letters run past it. The profile then goes to column 60 of the next line, and the second
    // nation follows one line lower than it otherwise would.
    const std::string long_text(65, 'G');
    world.text(TextSlot::nation_government_text_first) = long_text;
    world.text(text_slot_after(TextSlot::nation_government_text_first, 1)) = "Nation 2";
    world.text(text_slot_after(TextSlot::law_profile_first, 1)) = "3333333";

    const std::vector<std::string> printed = render_printed(host, world, 2);
    EXPECT_EQ(printed[12], long_text);
    EXPECT_EQ(printed[13], Row().at(60, "5244536").text());
    EXPECT_EQ(printed[14], Row().at(1, "Nation 2").at(60, "3333333").text());

    // The same world is rendered again on the screen, where the three lines must land two rows
    // below their printed indexes: 12, 13 and 14 become rows 14, 15 and 16.
    render_on_screen(host, world, 2);
    EXPECT_EQ(host.row(14), long_text);
    EXPECT_EQ(host.row(15), Row().at(60, "5244536").text());
    EXPECT_EQ(host.row(16), Row().at(1, "Nation 2").at(60, "3333333").text());
}

} // namespace
} // namespace geoscribe
