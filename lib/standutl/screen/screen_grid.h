// The console's 25 x 80 cells as pure data: characters (code page 437), colours, the cursor and
// the scrolling text window. Rows and columns count from 1.
//
// Writing goes cell by cell. After the 80th column the cursor stands in a pending-wrap state:
// the next character goes to column 1 of the next row, and a newline in that state moves down
// one row only. Scrolling happens at the last row of the text window.
#pragma once

#include "standutl/screen/screen_layer.h"

#include <array>
#include <string>
#include <string_view>

namespace standutl {

struct Cell {
    unsigned char ch = ' ';
    unsigned char fg = 7;
    unsigned char bg = 0;
    bool operator==(const Cell&) const = default;
};

class ScreenGrid {
public:
    static constexpr int rows = 25;
    static constexpr int cols = 80;
    static constexpr int zone_width = 14;

    ScreenGrid();

    void clear_window();
    void set_window(int top, int bottom);
    void reset_window();
    void locate(int row, int col);
    // The cursor after the row's last cell, as writing that cell leaves it: the next character
    // goes to column 1 of the next row.
    void locate_past_row_end(int row);
    void set_colours(int fg, int bg);

    void write(std::string_view text);
    void newline();
    void next_zone();
    // Moves right to col, writing blanks; when the cursor is already past col, first a new line.
    void tab_to(int col);
    // Writes one cell without moving the cursor.
    void put(int row, int col, unsigned char ch, int fg, int bg);

    const Cell& cell(int row, int col) const { return cells_[row - 1][col - 1]; }
    int row() const { return row_; }
    int col() const { return col_; }
    // The column the next character goes to: 81 while a wrap is pending.
    int next_col() const { return wrap_pending_ ? cols + 1 : col_; }
    int fg() const { return fg_; }
    int bg() const { return bg_; }
    int window_top() const { return top_; }
    int window_bottom() const { return bottom_; }

    // The characters of one row as text (code page 437), trailing blanks kept.
    std::string row_text(int row) const;

    // Rows changed since the last call of take_changed_rows, for the terminal's redraw.
    std::array<bool, rows> take_changed_rows();
    void mark_all_changed();
    // How often the window has scrolled, so that a line editor can follow its own text.
    long scroll_count() const { return scrolls_; }

private:
    void put_char(unsigned char ch);
    void line_feed();
    void scroll_window();
    void blank_row(int row);

    std::array<std::array<Cell, cols>, rows> cells_{};
    std::array<bool, rows> changed_{};
    int row_ = 1;
    int col_ = 1;
    bool wrap_pending_ = false;
    int top_ = 1;
    int bottom_ = rows;
    int fg_ = 7;
    int bg_ = 0;
    long scrolls_ = 0;
};

} // namespace standutl
