#include "standutl/screen/console.h"

#include "standutl/screen/keys.h"

#include <vector>

namespace standutl {
namespace {

constexpr std::size_t longest_typed_line = 255;

bool is_typed_character(const std::string& key) {
    return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && key[0] != 127;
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

int Console::screen_char(int row, int col) const {
    return grid_.cell(row, col).ch;
}

void Console::erase_typed_char(int start_row, long start_scrolls, int start_col,
                               std::size_t index) {
    const long offset = start_col - 1 + static_cast<long>(index);
    const long row = start_row + offset / ScreenGrid::cols - (grid_.scroll_count() - start_scrolls);
    const int col = static_cast<int>(offset % ScreenGrid::cols) + 1;
    if (row < 1) {
        return;
    }
    grid_.put(static_cast<int>(row), col, ' ', grid_.fg(), grid_.bg());
    grid_.locate(static_cast<int>(row), col);
}

// The console's own line editing: typed characters are echoed, Backspace takes the last one
// back, Escape the whole line, Enter ends it.
std::string Console::read_line() {
    const int start_row = grid_.row();
    const int start_col = grid_.next_col();
    const long start_scrolls = grid_.scroll_count();
    std::string typed;
    for (;;) {
        const std::string key = next_key();
        if (key == keys::enter) {
            break;
        }
        if (key == keys::backspace && !typed.empty()) {
            typed.pop_back();
            erase_typed_char(start_row, start_scrolls, start_col, typed.size());
        } else if (key == keys::escape) {
            while (!typed.empty()) {
                typed.pop_back();
                erase_typed_char(start_row, start_scrolls, start_col, typed.size());
            }
        } else if (is_typed_character(key) && typed.size() < longest_typed_line) {
            typed += key;
            grid_.write(key);
        }
    }
    grid_.newline();
    return typed;
}

} // namespace standutl
