// The bytes that bring a terminal from the screen it shows to the console's grid. The painter
// keeps the cells it has sent and sends only those that differ: row by row in order, each run of
// changed cells after one cursor move, a colour only where it changes, and the blank end of a
// row cleared at once where the terminal can. A redrawn screen goes out as one write of a few
// hundred bytes. It knows the terminal only by the control strings it is given.
#pragma once

#include "standutl/screen/screen_grid.h"
#include "standutl/screen/screen_layer.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace standutl {

// How a cell's colours show: the terminal's colour numbers (-1 for its own colours) and the
// attributes that stand in for what the terminal lacks.
struct Rendition {
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool operator==(const Rendition&) const = default;
};

// The rendition of each pair of console colours (0-15 each), at foreground * 16 + background.
using Renditions = std::array<Rendition, 256>;

// The terminal's control strings, as its description gives them: an empty string is a control
// the terminal lacks.
struct TerminalCodes {
    // The cursor to a cell (rows and columns from 1).
    std::function<std::string(int row, int col)> move_to;
    // Every attribute off, and the terminal's own colours.
    std::string normal;
    std::array<std::string, 16> foreground;
    std::array<std::string, 8> background;
    std::string bold;
    std::string blink;
    std::string reverse;
    // Blanks the rest of the row: in the background colour in force where the terminal erases
    // in it, else in the terminal's own background (good only for blanks without a colour).
    std::string clear_to_row_end;
    bool clears_in_background_colour = false;
    // Writing the bottom-right cell scrolls the screen: the cell goes in by insertion instead.
    bool last_cell_scrolls = false;
    // One blank inserted at the cursor, or else insert mode on and off.
    std::string insert_character;
    std::string enter_insert;
    std::string exit_insert;
};

class TerminalPainter {
public:
    TerminalPainter(TerminalCodes codes, const Renditions& renditions);

    // The bytes for the rows that changed (every row while the screen is unknown), and the
    // cursor moved to the grid's.
    std::string paint(const ScreenGrid& grid,
                      const std::array<bool, ScreenGrid::rows>& changed_rows);
    // The screen was cleared or drawn by other means: the next paint sends every cell and sets
    // the colours and the cursor afresh.
    void forget_screen();
    // The bytes that leave the terminal as a newly cleared screen leaves it, attributes off and
    // the cursor at the top left, for whoever draws next; empty when nothing was painted since
    // the screen was forgotten.
    std::string hand_back();

private:
    struct Place {
        int row = 0; // 0: not known
        int col = 0;
        bool operator==(const Place&) const = default;
    };

    bool differs(const ScreenGrid& grid, int row, int col) const;
    void paint_row(const ScreenGrid& grid, int row);
    void paint_run(const ScreenGrid& grid, int row, int first, int last);
    // The first column of the blank end of the row that clearing it sends in place of the run
    // first..last, or cols + 1 for none.
    int clearable_from(const ScreenGrid& grid, int row, int first, int last) const;
    // The last two cells of the bottom row, the last one pushed into place by an insertion.
    void paint_bottom_right(const ScreenGrid& grid);
    void put_cell(const Cell& cell);
    void set_rendition(const Rendition& wanted);
    void move_cursor(int row, int col);
    const Rendition& rendition_of(const Cell& cell) const;

    TerminalCodes codes_;
    Renditions renditions_;
    std::array<std::string, 256> glyphs_;
    std::vector<std::string> moves_; // the cursor moves already asked for, by cell
    std::array<std::array<Cell, ScreenGrid::cols>, ScreenGrid::rows> shown_{};
    bool screen_known_ = false;
    Rendition rendition_;
    bool rendition_known_ = false;
    Place cursor_;
    bool painted_ = false;
    std::string out_;
};

} // namespace standutl
