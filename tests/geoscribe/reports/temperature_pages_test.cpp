/*
 * Checks the maximum and minimum temperature worksheets (pages 4 and 5) and their summary (page
 * 6), on paper and on the screen. The worksheet tests compare chosen printed lines with a table,
 * then use the printed page itself as the expected screen. The summary tests replace the season
 * figures of three hexes to sit around the survival range, and follow the result through row
 * colours, through the "L" mark that replaces them, and through survivable itself.
 */
#include "geoscribe/reports/temperature_pages.h"
#include "report_test_world.h"
#include "standutl/format/text_util.h"
#include "test_host.h"

#include <gtest/gtest.h>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace geoscribe {
namespace {

using report_testing::degrees;
using report_testing::render_on_screen;
using report_testing::render_printed;
using report_testing::Row;
using report_testing::sample_world;
namespace colour = standutl::colour;

// Changes just the four figures the summary shows for a hex, counted from 1; the rest of the row
// keeps the sample world's values.
void set_season_figures(WorldRecord& world, int hex, double summer_day, double summer_night,
                        double winter_day, double winter_night) {
    TemperatureRow& row = world.worksheet[static_cast<std::size_t>(hex)];
    row.summer_day = summer_day;
    row.summer_night = summer_night;
    row.winter_day = winter_day;
    row.winter_night = winter_night;
}

// Row 1 has one figure below the range, row 2 stands on both bounds, row 3 just inside them.
WorldRecord survival_world() {
    // Hexes from 4 on keep the sample figures, such as 64, 40, 10 and -30 for hex 4. Those break
    // both bounds, so hexes 2 and 3 are the only ones in range.
    WorldRecord world = sample_world();
    set_season_figures(world, 1, 18, 12, -19.5, -21);
    set_season_figures(world, 2, -20, 50, -20, 50);
    set_season_figures(world, 3, 50, -20, 49.99, -19.99);
    return world;
}

// A line of a printed page: its index and its text.
struct PrintedLine {
    // Counted from 0 in the printed page; the same line stands on screen row index + 2.
    std::size_t index;
    std::string text;
};

// The line count covers the whole printed page, while expected names only the lines to compare:
// the headings and two of the hex rows.
struct WorksheetCase {
    const char* what;
    int page;
    std::size_t lines;
    std::vector<PrintedLine> expected;
};

// Page 4 has five lines before its 11 hex rows, which makes 16; page 5 has six, which makes 17.
// Index 15 is therefore hex 11 on page 4 but hex 10 on page 5. The figures follow from
// sample_world: the maximum for hex 11 is 50.5 - 55 = -4.5, the minimum for hex 10 is -1.5 - 50 =
// -51.5.
const WorksheetCase worksheet_cases[] = {
    {"maximum",
     4,
     16,
     {{0, ""},
      {1, "MAXIMUM TEMPERATURE WORKSHEET"},
      {2, ""},
      {3, "                      LATT  SUMMER   AXIAL DAYTIME   OE    MAXIMUM"},
      {4, "       HEX    BASE     MOD    PLUS  FACTOR    PLUS  PLUS   TEMPERATURE"},
      {5, Row()
              .at(8, " 1 ")
              .at(14, "  15.00")
              .at(22, "  20.00")
              .at(30, "  12.50")
              .at(38, "   0.00")
              .at(45, "  10.00")
              .at(54, "   1.50")
              .at(63, degrees("  +45.50°"))},
      {15, Row()
               .at(8, " 11 ")
               .at(14, "  15.00")
               .at(22, " -30.00")
               .at(30, "  12.50")
               .at(38, "   0.25")
               .at(45, "  10.00")
               .at(54, "   1.50")
               .at(63, degrees("   -4.50°"))}}},
    {"minimum",
     5,
     17,
     {{1, "MINIMUM TEMPERATURE WORKSHEET"},
      {2, ""},
      {3, " "},
      {4, "HEX    WINTER   AXIAL NIGHTIME  OE    MINIMUM"},
      {5, "       MINUS  FACTOR   MINUS   MINUS TEMPERATURE"},
      {6, Row()
              .at(1, " 1 ")
              .at(8, "  -8.25")
              .at(16, "   0.00")
              .at(24, " -15.00")
              .at(32, "  -1.50")
              .at(43, degrees("   -6.50°"))},
      {15, Row()
               .at(1, " 10 ")
               .at(8, "  -8.25")
               .at(16, "   0.25")
               .at(24, " -15.00")
               .at(32, "  -1.50")
               .at(43, degrees("  -51.50°"))}}},
};

TEST(WorksheetPages, RowsStandInTheirColumnsOnPaperAndOnScreen) {
    for (const WorksheetCase& test : worksheet_cases) {
        SCOPED_TRACE(test.what);
        testing_support::TestHost host;
        WorldRecord world = sample_world();
        const std::vector<std::string> printed = render_printed(host, world, test.page);
        // Guards the indexing below. A wrong count leaves the whole test, so a later case would
        // not run.
        ASSERT_EQ(printed.size(), test.lines);
        for (const PrintedLine& line : test.expected) {
            EXPECT_EQ(printed[line.index], line.text) << "line " << line.index;
        }
        render_on_screen(host, world, test.page);
        // The first printed line is skipped, and the second has to match screen row 3, below the
        // page's title row. A printed line holding one blank matches an empty row, because the
        // expected text is trimmed.
        report_testing::expect_screen_rows(host, 3, std::span(printed).subspan(1));
    }
}

TEST(MaximumWorksheetPage, OnScreenTheFiguresStandInWhiteAndTheHexesInCyan) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    render_on_screen(host, world, 4);
    EXPECT_EQ(host.row(1).substr(72), "PAGE 4");
    // Row 5 is the first heading line, where LATT starts in column 23. Row 7 is hex 1, whose digit
    // stands in column 9.
    EXPECT_EQ(host.console.screen().cell(5, 23).fg, colour::white);
    EXPECT_EQ(host.console.screen().cell(7, 9).fg, colour::cyan);
    EXPECT_EQ(host.row(23), "P1 P2 P3 P4 P5 P6 P7 Restart Print Append to .STM");
}

// Hex n stands on row n + 5. Hex 1 has one figure out of range, -21, and that is enough to keep
// its row cyan; hexes 2 and 3 touch the bounds and are green.
TEST(WorksheetSummaryPage, OnlyRowsWhollyInsideTheRangeAreGreen) {
    testing_support::TestHost host;
    WorldRecord world = survival_world();
    render_on_screen(host, world, 6);
    EXPECT_EQ(host.row(3), "TEMPERATURE WORKSHEET SUMMARY");
    EXPECT_EQ(host.row(5), "HEX            SMR DAY  SMR NGT  WTR DAY  WTR NGT");
    EXPECT_EQ(host.row(6),
              Row().at(1, " 1 ").at(15, degrees("  18.00°   12.00°  -19.50°  -21.00°")).text());
    EXPECT_EQ(host.row(7),
              Row().at(1, " 2 ").at(15, degrees(" -20.00°   50.00°  -20.00°   50.00°")).text());
    const standutl::ScreenGrid& cells = host.console.screen();
    EXPECT_EQ(cells.cell(6, 2).fg, colour::cyan);
    EXPECT_EQ(cells.cell(6, 20).fg, colour::cyan);
    // Column 2 is the hex number and column 47 lies in the last figure, so the green is checked at
    // both ends of the row.
    for (const int row : {7, 8}) {
        EXPECT_EQ(cells.cell(row, 2).fg, colour::green) << "row " << row;
        EXPECT_EQ(cells.cell(row, 47).fg, colour::green) << "row " << row;
    }
    // Hex 4 with 64 and -30 shows that the colour goes back after the green rows.
    EXPECT_EQ(cells.cell(9, 2).fg, colour::cyan);
    EXPECT_EQ(host.row(16),
              Row().at(1, " 11 ").at(15, degrees("  71.00°   40.00°   10.00°  -30.00°")).text());
    EXPECT_EQ(host.row(17), "");
    EXPECT_EQ(host.row(18), "Hex bands in green are in human survival range (between 50 and -20 )");
    EXPECT_EQ(cells.cell(18, 1).fg, colour::white);
    EXPECT_EQ(host.row(23), "P1 P2 P3 P4 P5 P6 P7 Restart Print Append to .STM");
}

// Where the colours do not show (paper, the monochrome look), an "L" marks the rows in range.
struct MarkedLook {
    const char* what;
    bool on_paper;
    std::size_t first_row; // of the worksheet's rows, counted from 0
    std::size_t legend;
};

// The legend comes 12 lines after the first hex row in both looks: 11 rows and one blank line lie
// before it. Screen index 5 is row 6 and index 17 is row 18.
const MarkedLook marked_looks[] = {
    {"paper", true, 4, 16},
    {"monochrome screen", false, 5, 17},
};

// Green on black shows as plain text without colours, so the "L" and its legend stand in.
std::vector<std::string> summary_lines(const MarkedLook& look) {
    testing_support::TestHost host;
    WorldRecord world = survival_world();
    if (look.on_paper) {
        return render_printed(host, world, 6);
    }
    // Has to be set before the page is drawn, as the page picks colours or marks while it is
    // written.
    host.environment["NO_COLOR"] = "1";
    render_on_screen(host, world, 6);
    std::vector<std::string> rows;
    // Screen rows count from 1 and the vector from 0, so row 6 lands at index 5, as marked_looks
    // expects.
    for (int row = 1; row <= standutl::ScreenGrid::rows; ++row) {
        rows.push_back(host.row(row));
    }
    EXPECT_EQ(host.row(23), "P1 P2 P3 P4 P5 P6 P7 Restart Print Append to .STM");
    return rows;
}

TEST(WorksheetSummaryPage, WithoutColoursTheLMarkStandsForTheGreen) {
    // The mark stands in column 55, after the last figure's degree sign in column 49. Hex 1 has
    // none because of its -21.
    const std::string marked[] = {
        Row().at(1, " 1 ").at(15, degrees("  18.00°   12.00°  -19.50°  -21.00°")),
        Row().at(1, " 2 ").at(15, degrees(" -20.00°   50.00°  -20.00°   50.00°     L")),
        Row().at(1, " 3 ").at(15, degrees("  50.00°  -20.00°   49.99°  -19.99°     L")),
    };
    for (const MarkedLook& look : marked_looks) {
        SCOPED_TRACE(look.what);
        const std::vector<std::string> lines = summary_lines(look);
        for (std::size_t k = 0; k < std::size(marked); ++k) {
            // The page writes a blank where the mark would stand; the screen does not keep it.
            EXPECT_EQ(standutl::trim_trailing_blanks(lines[look.first_row + k]), marked[k]);
        }
        // Hex 4, the row after the three compared, is out of range and has to stay unmarked.
        EXPECT_EQ(lines[look.first_row + 3].find('L'), std::string::npos);
        EXPECT_EQ(lines[look.legend],
                  "Hex bands marked L are in human survival range (between 50 and -20 )");
    }
}

TEST(WorksheetSummaryPage, OnPaperTheLinesAroundTheRowsStand) {
    testing_support::TestHost host;
    WorldRecord world = survival_world();
    const std::vector<std::string> printed = render_printed(host, world, 6);
    ASSERT_EQ(printed.size(), 17u);
    EXPECT_EQ(printed[0], "");
    // Unlike the screen, the printed line keeps the single blank written in place of the mark, so
    // the expected text ends with one.
    EXPECT_EQ(printed[4],
              Row().at(1, " 1 ").at(15, degrees("  18.00°   12.00°  -19.50°  -21.00° ")).text());
    EXPECT_EQ(printed[15], " ");
}

TEST(WorksheetSummaryPage, SurvivalCountsBothBoundsInside) {
    struct Case {
        double summer_day, summer_night, winter_day, winter_night;
        bool survivable;
    };
    // Each failing case has exactly one figure outside, so a single one has to be enough to fail
    // the row. 50.01 and -20.01 lie just past the bounds, while -20 and 50 themselves count as
    // inside.
    const Case cases[] = {
        {18, 12, -19.5, -21, false},
        {-20, 50, -20, 50, true},
        {50.01, 20, 20, 20, false},
        {20, 20, 20, -20.01, false},
        {0.1 + 0.2, 49.9999999, -19.9999999, 25, true},
    };
    for (const Case& c : cases) {
        TemperatureRow row;
        row.summer_day = c.summer_day;
        row.summer_night = c.summer_night;
        row.winter_day = c.winter_day;
        row.winter_night = c.winter_night;
        EXPECT_EQ(survivable(row), c.survivable) << c.summer_day << " " << c.summer_night << " "
                                                 << c.winter_day << " " << c.winter_night;
    }
}

} // namespace
} // namespace geoscribe
