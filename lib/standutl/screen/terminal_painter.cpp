#include "standutl/screen/terminal_painter.h"

#include "standutl/format/cp437.h"

#include <algorithm>
#include <utility>

namespace standutl {
namespace {

constexpr int rows = ScreenGrid::rows;
constexpr int cols = ScreenGrid::cols;
// A cursor move costs about as many bytes as this many cells sent again: a shorter stretch of
// unchanged cells between two changed ones is sent with them.
constexpr int longest_stretch_sent_again = 6;
// A blank row end shorter than this is sent as blanks: clearing it may cost a colour switch.
constexpr int shortest_cleared_end = 8;

bool is_blank(const Cell& cell) {
    return cell.ch == ' ' || cell.ch == 0;
}

} // namespace

TerminalPainter::TerminalPainter(TerminalCodes codes, const Renditions& renditions)
    : codes_(std::move(codes)), renditions_(renditions), moves_(rows * cols) {
    for (int byte = 0; byte < 256; ++byte) {
        glyphs_[byte] = cp437::glyph_utf8(static_cast<unsigned char>(byte));
    }
}

void TerminalPainter::forget_screen() {
    screen_known_ = false;
    rendition_known_ = false;
    cursor_ = {};
    painted_ = false;
}

std::string TerminalPainter::hand_back() {
    if (!painted_) {
        return {};
    }
    std::string out = codes_.normal + codes_.move_to(1, 1);
    rendition_ = {};
    rendition_known_ = true;
    cursor_ = {1, 1};
    painted_ = false;
    return out;
}

std::string TerminalPainter::paint(const ScreenGrid& grid,
                                   const std::array<bool, rows>& changed_rows) {
    out_.clear();
    for (int row = 1; row <= rows; ++row) {
        if (!screen_known_ || changed_rows[row - 1]) {
            paint_row(grid, row);
        }
    }
    screen_known_ = true;
    move_cursor(grid.row(), grid.col());
    painted_ = painted_ || !out_.empty();
    return std::move(out_);
}

bool TerminalPainter::differs(const ScreenGrid& grid, int row, int col) const {
    return !screen_known_ || shown_[row - 1][col - 1] != grid.cell(row, col);
}

void TerminalPainter::paint_row(const ScreenGrid& grid, int row) {
    int col = 1;
    for (;;) {
        while (col <= cols && !differs(grid, row, col)) {
            ++col;
        }
        if (col > cols) {
            return;
        }
        const int first = col;
        int last = first;
        for (int next = first + 1; next <= cols && next - last <= longest_stretch_sent_again;
             ++next) {
            if (differs(grid, row, next)) {
                last = next;
            }
        }
        paint_run(grid, row, first, last);
        col = last + 1;
    }
}

void TerminalPainter::paint_run(const ScreenGrid& grid, int row, int first, int last) {
    const int cleared_from = clearable_from(grid, row, first, last);
    const bool clears = cleared_from <= cols;
    const bool bottom_right_inserted =
        codes_.last_cell_scrolls && row == rows && last == cols && !clears;
    const int sent_last = bottom_right_inserted ? cols - 2 : clears ? cleared_from - 1 : last;
    if (bottom_right_inserted && first > sent_last) {
        first = sent_last + 1;
    }
    move_cursor(row, first);
    for (int col = first; col <= sent_last; ++col) {
        const Cell& cell = grid.cell(row, col);
        put_cell(cell);
        shown_[row - 1][col - 1] = cell;
    }
    // After the last column the terminal holds the cursor there or wraps it: not known.
    cursor_ = sent_last < cols ? Place{row, sent_last + 1} : Place{};
    if (bottom_right_inserted) {
        paint_bottom_right(grid);
    } else if (clears) {
        set_rendition(rendition_of(grid.cell(row, cleared_from)));
        out_ += codes_.clear_to_row_end;
        for (int col = cleared_from; col <= cols; ++col) {
            shown_[row - 1][col - 1] = grid.cell(row, col);
        }
    }
}

int TerminalPainter::clearable_from(const ScreenGrid& grid, int row, int first, int last) const {
    if (codes_.clear_to_row_end.empty()) {
        return cols + 1;
    }
    const Cell& last_cell = grid.cell(row, cols);
    const Rendition& rendition = rendition_of(last_cell);
    const bool clears_in_its_colours =
        codes_.clears_in_background_colour || rendition.background < 0;
    if (!is_blank(last_cell) || rendition.reverse || rendition.blink || !clears_in_its_colours) {
        return cols + 1;
    }
    int col = cols;
    while (col > first && grid.cell(row, col - 1) == last_cell) {
        --col;
    }
    // Only blanks that the run would send are worth clearing: the rest of the row shows them.
    return last - col + 1 >= shortest_cleared_end ? col : cols + 1;
}

void TerminalPainter::paint_bottom_right(const ScreenGrid& grid) {
    const Cell& before_last = grid.cell(rows, cols - 1);
    const Cell& last = grid.cell(rows, cols);
    const bool can_insert = !codes_.insert_character.empty() || !codes_.enter_insert.empty();
    if (can_insert) {
        // The last cell's character goes in one column early, and the one before it is
        // inserted ahead of it, which pushes it into the corner without a scroll.
        put_cell(last);
        cursor_ = {rows, cols};
        move_cursor(rows, cols - 1);
        if (!codes_.insert_character.empty()) {
            out_ += codes_.insert_character;
            put_cell(before_last);
        } else {
            out_ += codes_.enter_insert;
            put_cell(before_last);
            out_ += codes_.exit_insert;
        }
    } else {
        // The corner cannot be written without scrolling the screen: it is left as it is.
        put_cell(before_last);
    }
    shown_[rows - 1][cols - 2] = before_last;
    shown_[rows - 1][cols - 1] = last;
    cursor_ = {};
}

void TerminalPainter::put_cell(const Cell& cell) {
    set_rendition(rendition_of(cell));
    out_ += glyphs_[cell.ch];
}

const Rendition& TerminalPainter::rendition_of(const Cell& cell) const {
    return renditions_[(cell.fg & 15) * 16 + (cell.bg & 15)];
}

// An attribute or a colour that goes off takes every attribute off; the rest goes on one by one.
void TerminalPainter::set_rendition(const Rendition& wanted) {
    if (rendition_known_ && rendition_ == wanted) {
        return;
    }
    const bool all_off = !rendition_known_ || (rendition_.bold && !wanted.bold) ||
                         (rendition_.blink && !wanted.blink) ||
                         (rendition_.reverse && !wanted.reverse) ||
                         (rendition_.foreground >= 0 && wanted.foreground < 0) ||
                         (rendition_.background >= 0 && wanted.background < 0);
    const Rendition now = all_off ? Rendition{} : rendition_;
    if (all_off) {
        out_ += codes_.normal;
    }
    if (wanted.bold && !now.bold) {
        out_ += codes_.bold;
    }
    if (wanted.blink && !now.blink) {
        out_ += codes_.blink;
    }
    if (wanted.reverse && !now.reverse) {
        out_ += codes_.reverse;
    }
    if (wanted.foreground >= 0 && wanted.foreground != now.foreground) {
        out_ += codes_.foreground[wanted.foreground & 15];
    }
    if (wanted.background >= 0 && wanted.background != now.background) {
        out_ += codes_.background[wanted.background & 7];
    }
    rendition_ = wanted;
    rendition_known_ = true;
}

void TerminalPainter::move_cursor(int row, int col) {
    if (cursor_ == Place{row, col}) {
        return;
    }
    std::string& move = moves_[(row - 1) * cols + (col - 1)];
    if (move.empty()) {
        move = codes_.move_to(row, col);
    }
    out_ += move;
    cursor_ = {row, col};
}

} // namespace standutl
