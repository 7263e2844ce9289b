#include "standutl/screen/screen_grid.h"

#include <algorithm>

namespace standutl {

ScreenGrid::ScreenGrid() {
    mark_all_changed();
}

void ScreenGrid::blank_row(int row) {
    for (Cell& cell : cells_[row - 1]) {
        cell = Cell{' ', static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)};
    }
    changed_[row - 1] = true;
}

void ScreenGrid::clear_window() {
    for (int row = top_; row <= bottom_; ++row) {
        blank_row(row);
    }
    row_ = top_;
    col_ = 1;
    wrap_pending_ = false;
}

void ScreenGrid::set_window(int top, int bottom) {
    top_ = std::clamp(top, 1, rows);
    bottom_ = std::clamp(bottom, top_, rows);
    row_ = top_;
    col_ = 1;
    wrap_pending_ = false;
}

void ScreenGrid::reset_window() {
    set_window(1, rows);
}

void ScreenGrid::locate(int row, int col) {
    row_ = std::clamp(row, 1, rows);
    col_ = std::clamp(col, 1, cols);
    wrap_pending_ = false;
}

void ScreenGrid::locate_past_row_end(int row) {
    row_ = std::clamp(row, 1, rows);
    col_ = cols;
    wrap_pending_ = true;
}

void ScreenGrid::set_colours(int fg, int bg) {
    fg_ = fg & 15;
    bg_ = bg & 15;
}

void ScreenGrid::scroll_window() {
    for (int row = top_; row < bottom_; ++row) {
        cells_[row - 1] = cells_[row];
        changed_[row - 1] = true;
    }
    blank_row(bottom_);
    ++scrolls_;
}

void ScreenGrid::line_feed() {
    wrap_pending_ = false;
    col_ = 1;
    if (row_ == bottom_) {
        scroll_window();
    } else if (row_ < rows) {
        ++row_;
    }
}

void ScreenGrid::put_char(unsigned char ch) {
    if (wrap_pending_) {
        line_feed();
    }
    cells_[row_ - 1][col_ - 1] =
        Cell{ch, static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)};
    changed_[row_ - 1] = true;
    if (col_ == cols) {
        wrap_pending_ = true;
    } else {
        ++col_;
    }
}

void ScreenGrid::write(std::string_view text) {
    for (const char c : text) {
        put_char(static_cast<unsigned char>(c));
    }
}

void ScreenGrid::newline() {
    line_feed();
}

void ScreenGrid::next_zone() {
    const int column = next_col();
    const int zone_start = ((column - 1) / zone_width + 1) * zone_width + 1;
    if (zone_start > cols) {
        line_feed();
        return;
    }
    tab_to(zone_start);
}

void ScreenGrid::tab_to(int col) {
    col = std::clamp(col, 1, cols);
    if (next_col() > col) {
        line_feed();
    }
    while (col_ < col) {
        put_char(' ');
    }
}

void ScreenGrid::put(int row, int col, unsigned char ch, int fg, int bg) {
    cells_[row - 1][col - 1] =
        Cell{ch, static_cast<unsigned char>(fg & 15), static_cast<unsigned char>(bg & 15)};
    changed_[row - 1] = true;
}

std::string ScreenGrid::row_text(int row) const {
    std::string text;
    text.reserve(cols);
    for (const Cell& cell : cells_[row - 1]) {
        text += static_cast<char>(cell.ch);
    }
    return text;
}

std::array<bool, ScreenGrid::rows> ScreenGrid::take_changed_rows() {
    const auto changed = changed_;
    changed_.fill(false);
    return changed;
}

void ScreenGrid::mark_all_changed() {
    changed_.fill(true);
}

} // namespace standutl
