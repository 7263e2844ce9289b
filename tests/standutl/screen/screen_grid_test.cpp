/*
 * Pins down how a grid of 25 rows by 80 columns moves its cursor and scrolls. A write that ends in
 * column 80 leaves the wrap pending, and the next character or newline decides where the text goes
 * on. Scrolling and clearing act inside the text window, and rows that changed are collected until
 * they are taken.
 */
#include "standutl/screen/screen_grid.h"

#include <gtest/gtest.h>
#include <string>

namespace standutl {
namespace {

std::string trimmed(const ScreenGrid& grid, int row) {
    std::string text = grid.row_text(row);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(ScreenGrid, AnEightyCharacterLineAndANewlineTakeOneRow) {
    ScreenGrid grid;
    grid.write(std::string(80, '-'));
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.next_col(), 81);
    grid.newline();
    grid.write("next");
    EXPECT_EQ(trimmed(grid, 2), "next");
}

TEST(ScreenGrid, TheCharacterAfterTheEightiethGoesToTheNextRow) {
    ScreenGrid grid;
    grid.write(std::string(80, 'a') + "b");
    EXPECT_EQ(trimmed(grid, 2), "b");
    EXPECT_EQ(grid.col(), 2);
}

TEST(ScreenGrid, WritingTheBottomRightCellScrollsNothingUntilMoreComes) {
    ScreenGrid grid;
    grid.write("top");
    grid.locate(25, 80);
    grid.write("x");
    EXPECT_EQ(trimmed(grid, 1), "top");
    EXPECT_EQ(grid.cell(25, 80).ch, 'x');
    grid.write("y");
    // The pending wrap happens now: the screen moves up one row, carrying "x" to row 24, before
    // "y" is written.
    EXPECT_EQ(trimmed(grid, 24), std::string(79, ' ') + "x");
    EXPECT_EQ(trimmed(grid, 25), "y");
    EXPECT_EQ(grid.scroll_count(), 1);
}

TEST(ScreenGrid, ScrollingStaysInsideTheTextWindow) {
    ScreenGrid grid;
    grid.write("title");
    grid.set_window(3, 5);
    // The newlines after "three" and "four" each scroll rows 3 to 5 by one, so "one" and "two" are
    // gone and row 5 is blank.
    for (const char* line : {"one", "two", "three", "four"}) {
        grid.write(line);
        grid.newline();
    }
    EXPECT_EQ(trimmed(grid, 1), "title");
    EXPECT_EQ(trimmed(grid, 3), "three");
    EXPECT_EQ(trimmed(grid, 4), "four");
    EXPECT_EQ(trimmed(grid, 5), "");
    EXPECT_EQ(grid.row(), 5);
}

TEST(ScreenGrid, ClearingBlanksOnlyTheWindowInTheCurrentColours) {
    ScreenGrid grid;
    grid.write("keep");
    grid.set_window(2, 25);
    grid.set_colours(7, 1);
    grid.clear_window();
    EXPECT_EQ(trimmed(grid, 1), "keep");
    EXPECT_EQ(grid.cell(10, 10).bg, 1);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);
}

TEST(ScreenGrid, PrintZonesAreFourteenColumnsWide) {
    ScreenGrid grid;
    grid.next_zone();
    EXPECT_EQ(grid.col(), 15);
    grid.write("Press");
    grid.next_zone();
    EXPECT_EQ(grid.col(), 29);
    // The zones start at columns 1, 15, 29, 43, 57 and 71; from 75 there is none left on the row.
    grid.locate(3, 75);
    grid.next_zone();
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.col(), 1);
}

TEST(ScreenGrid, TabToAColumnAlreadyPassedStartsANewLine) {
    ScreenGrid grid;
    grid.write("Name that is long");
    grid.tab_to(10);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 10);
    grid.tab_to(10);
    EXPECT_EQ(grid.row(), 2);
    // 71 characters from column 10 end exactly in column 80.
    grid.write(std::string(71, 'x'));
    grid.tab_to(73); // past the end of the row: next row
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 73);
}

TEST(ScreenGrid, ChangedRowsAreReportedOnce) {
    ScreenGrid grid;
    // Discards what the new grid reports, so that only the write below counts. Index 6 is row 7.
    grid.take_changed_rows();
    grid.locate(7, 1);
    grid.write("x");
    const auto changed = grid.take_changed_rows();
    EXPECT_TRUE(changed[6]);
    EXPECT_FALSE(changed[5]);
    EXPECT_FALSE(grid.take_changed_rows()[6]);
}

} // namespace
} // namespace standutl
