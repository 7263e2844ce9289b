#include "standutl/screen/console.h"

#include "standutl/format/picture_mask.h"
#include "standutl/screen/keys.h"

#include <algorithm>
#include <vector>

namespace standutl {
namespace {

constexpr std::size_t longest_typed_line = 255;

bool is_typed_character(const std::string& key) {
    return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && key[0] != 127;
}

// One typed line as a terminal user expects to edit it: a character goes in at the cursor;
// Left, Right, Home and End move the cursor; Backspace takes back the character before it and
// Delete the one under it; Escape empties the line; Enter, wherever the cursor stands, takes the
// whole line. The line starts where the prompt left the cursor and may run over several rows
// and scroll the window, so a character's cell is worked out from the line's start and from how
// often the window has scrolled since.
class LineEditor {
public:
    explicit LineEditor(ScreenGrid& grid)
        : grid_(grid), start_row_(grid.row()), start_col_(grid.next_col()),
          start_scrolls_(grid.scroll_count()) {}

    // Acts on one key; true when it ends the line (the cursor is then on the row below it).
    bool take(const std::string& key);
    const std::string& text() const { return text_; }

private:
    struct Place {
        int row;
        int col;
    };

    // Offsets count cells from the start of the prompt's row.
    long offset_of(std::size_t index) const { return start_col_ - 1 + static_cast<long>(index); }
    int row_at(long offset) const;
    Place place_of(std::size_t index) const;
    bool visible(const Place& place) const { return place.row >= grid_.window_top(); }
    void insert(char character);
    void erase(std::size_t index);
    // Writes the line again from `index` on and blanks the cells it no longer covers.
    void show_from(std::size_t index, std::size_t old_length);
    void move_cursor(std::size_t index);

    ScreenGrid& grid_;
    int start_row_;
    int start_col_; // 81 when the prompt filled its row: the line starts on the next row
    long start_scrolls_;
    std::string text_;
    std::size_t cursor_ = 0; // the index the next character goes to
};

bool LineEditor::take(const std::string& key) {
    if (key == keys::enter) {
        move_cursor(text_.size());
        grid_.newline();
        return true;
    }
    const std::size_t old_length = text_.size();
    if (key == keys::left) {
        move_cursor(cursor_ > 0 ? cursor_ - 1 : 0);
    } else if (key == keys::right) {
        move_cursor(std::min(cursor_ + 1, text_.size()));
    } else if (key == keys::home) {
        move_cursor(0);
    } else if (key == keys::end) {
        move_cursor(text_.size());
    } else if (key == keys::backspace) {
        if (cursor_ > 0) {
            erase(--cursor_);
            show_from(cursor_, old_length);
        }
    } else if (key == keys::del) {
        if (cursor_ < text_.size()) {
            erase(cursor_);
            show_from(cursor_, old_length);
        }
    } else if (key == keys::escape) {
        text_.clear();
        cursor_ = 0;
        show_from(0, old_length);
    } else if (is_typed_character(key) && text_.size() < longest_typed_line) {
        insert(key[0]);
    }
    return false;
}

int LineEditor::row_at(long offset) const {
    const long scrolled = grid_.scroll_count() - start_scrolls_;
    return static_cast<int>(start_row_ + offset / ScreenGrid::cols - scrolled);
}

LineEditor::Place LineEditor::place_of(std::size_t index) const {
    const long offset = offset_of(index);
    return {row_at(offset), static_cast<int>(offset % ScreenGrid::cols) + 1};
}

void LineEditor::insert(char character) {
    const std::size_t old_length = text_.size();
    text_.insert(cursor_, 1, character);
    ++cursor_;
    if (cursor_ == text_.size()) {
        // At the end the cursor already stands where the character goes (perhaps past the
        // window's last row, which the character scrolls into view).
        grid_.write(std::string(1, character));
        return;
    }
    show_from(cursor_ - 1, old_length);
}

void LineEditor::erase(std::size_t index) {
    text_.erase(index, 1);
}

void LineEditor::show_from(std::size_t index, std::size_t old_length) {
    while (index < text_.size() && !visible(place_of(index))) {
        ++index;
    }
    if (index < text_.size()) {
        const Place first = place_of(index);
        grid_.locate(first.row, first.col);
        grid_.write(std::string_view(text_).substr(index));
    }
    for (std::size_t gone = text_.size(); gone < old_length; ++gone) {
        if (const Place place = place_of(gone); visible(place)) {
            grid_.put(place.row, place.col, ' ', grid_.fg(), grid_.bg());
        }
    }
    move_cursor(cursor_);
}

void LineEditor::move_cursor(std::size_t index) {
    cursor_ = index;
    const long offset = offset_of(index);
    if (index == text_.size() && offset > 0 && offset % ScreenGrid::cols == 0) {
        // The end of a line that fills its last row: past that row's end, as typing left it.
        grid_.locate_past_row_end(std::max(row_at(offset - 1), grid_.window_top()));
        return;
    }
    const Place place = place_of(index);
    grid_.locate(std::max(place.row, grid_.window_top()), place.col);
}

} // namespace

void Console::clear_screen() {
    grid_.clear_window();
}

void Console::set_window(int top, int bottom) {
    grid_.set_window(top, bottom);
}

void Console::set_window() {
    grid_.reset_window();
}

void Console::locate(std::optional<int> row, std::optional<int> col) {
    grid_.locate(row.value_or(grid_.row()), col.value_or(grid_.col()));
}

void Console::set_colour(int fg) {
    grid_.set_colours(fg, grid_.bg());
}

void Console::set_colour(int fg, int bg) {
    grid_.set_colours(fg, bg);
}

void Console::print_text(std::string_view text, LineEnd end) {
    grid_.write(text);
    switch (end) {
    case LineEnd::newline:
        grid_.newline();
        break;
    case LineEnd::zone:
        grid_.next_zone();
        break;
    case LineEnd::none:
        break;
    }
}

void Console::print_using(std::string_view mask, std::span<const MaskValue> values, LineEnd end) {
    print_text(format_using(mask, values), end);
}

void Console::print_using(std::string_view mask, std::initializer_list<MaskValue> values,
                          LineEnd end) {
    const std::vector<MaskValue> held(values);
    print_using(mask, std::span<const MaskValue>(held), end);
}

void Console::print_using(std::string_view mask, double value, LineEnd end) {
    print_text(format_using(mask, value), end);
}

void Console::print_using(std::string_view mask, float value, LineEnd end) {
    print_text(format_using(mask, value), end);
}

void Console::tab_to(int col) {
    grid_.tab_to(col);
}

std::string Console::read_key() {
    present();
    return poll_key();
}

std::string Console::next_key() {
    for (;;) {
        std::string key = read_key();
        if (!key.empty()) {
            return key;
        }
        await_key(std::nullopt);
    }
}

char Console::wait_key() {
    return next_key()[0];
}

bool Console::key_within(std::chrono::milliseconds timeout) {
    present();
    return await_key(timeout);
}

std::string Console::input_line(std::string_view prompt) {
    grid_.write(prompt);
    return read_line();
}

void Console::restore_screen(const ScreenGrid& saved) {
    grid_ = saved;
    grid_.mark_all_changed();
}

int Console::screen_char(int row, int col) const {
    return grid_.cell(row, col).ch;
}

// The console's own line editing.
std::string Console::read_line() {
    LineEditor editor(grid_);
    while (!editor.take(next_key())) {
    }
    return editor.text();
}

} // namespace standutl
