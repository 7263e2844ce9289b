/*
 * Edits a fixed-width field in place on the screen, one key at a time. The loop in edit_field
 * clamps the cursor, draws the field, reads a key, and either ends on an exit key or passes the
 * key to act_on. The library state's menu_word says on entry whether the text is masked and on
 * return which key ended the edit. The buffer's length is the field's width, so each edit has to
 * leave that length unchanged.
 */
#include "standutl/dialogs/field_editor.h"

#include "standutl/format/text_util.h"
#include "standutl/screen/keys.h"

#include <algorithm>
#include <optional>

namespace standutl {
namespace {

struct ExitKey {
    const std::string& key;
    const char* word;
};

// Down and Up share the words of Tab and Shift-Tab, so the caller can't tell them apart. Enter's
// word is empty.
const ExitKey exit_keys[] = {
    {keys::enter, ""},       {keys::tab, "TAB"},
    {keys::down, "TAB"},     {keys::shift_tab, "BACKTAB"},
    {keys::up, "BACKTAB"},   {keys::f10, "F10"},
    {keys::ctrl_q, "CTRLQ"},
};

// An empty word is still a result, the one for Enter; only nullopt means that the key belongs to
// the editing.
std::optional<std::string> exit_word(const std::string& key) {
    for (const ExitKey& exit : exit_keys) {
        if (key == exit.key) {
            return exit.word;
        }
    }
    return std::nullopt;
}

enum class Mode { over, insert };

// The monochrome look shows the cursor cell in light blue on (blinking) light blue.
constexpr int mono_cursor_colour = 9;

// The buffer is the caller's own string, so edits show there at once. Cursor positions count from
// 1, which is why at() subtracts one.
struct Field {
    std::string& buffer;
    int row;
    int col;
    bool secret;
    int cursor = 1; // 1..width
    Mode mode = Mode::over;

    int width() const { return static_cast<int>(buffer.size()); }
    char& at(int position) { return buffer[position - 1]; }
};

std::string shown_text(const Field& field, std::string_view text) {
    std::string shown(text);
    if (field.secret) {
        std::replace_if(
            shown.begin(), shown.end(), [](char c) { return c != ' '; }, '*');
    }
    return shown;
}

void draw(Context& context, const Field& field) {
    Console& console = context.console;
    console.locate(field.row, field.col);
    console.set_colour(colour::black, colour::white);
    console.print_text(shown_text(field, field.buffer), LineEnd::none);
    // The cursor cell, counted along the field as the text ran, also past the row's end.
    const int offset = field.col - 1 + field.cursor - 1;
    // On a grid of 80 columns, a field at column 78 with the cursor on 5 has offset 81, which
    // gives the next row, column 2.
    console.locate(field.row + offset / ScreenGrid::cols, offset % ScreenGrid::cols + 1);
    if (context.lib.colour_scheme == "MONO") {
        console.set_colour(mono_cursor_colour, mono_cursor_colour);
    } else {
        console.set_colour(colour::black,
                           field.mode == Mode::over ? colour::light_green : colour::light_red);
    }
    console.print_text(shown_text(field, std::string(1, field.buffer[field.cursor - 1])),
                       LineEnd::none);
}

// From the cursor rightwards: the first non-blank character that follows a blank.
int next_word_start(Field& field) {
    for (int position = field.cursor + 1; position <= field.width(); ++position) {
        if (field.at(position) != ' ' && field.at(position - 1) == ' ') {
            return position;
        }
    }
    return field.cursor;
}

// From the cursor leftwards, its own place included: one right of the second blank met, or 1.
int previous_word_start(Field& field) {
    // In "AB CD EF" with the cursor on 8, the blanks at 6 and 3 are counted and the result is 4,
    // the C.
    int blanks = 0;
    for (int position = field.cursor; position >= 1; --position) {
        if (field.at(position) == ' ' && ++blanks == 2) {
            return position + 1;
        }
    }
    return 1;
}

// Takes out the character at a position; the rest moves left and the last place becomes blank.
void close_up(Field& field, int position) {
    field.buffer.erase(static_cast<std::size_t>(position - 1), 1);
    field.buffer.push_back(' ');
}

void type_character(Field& field, char typed) {
    // Inserting pushes the last character out to keep the width: X typed at 2 in "ABC" leaves
    // "AXB".
    if (field.mode == Mode::insert) {
        field.buffer.insert(static_cast<std::size_t>(field.cursor - 1), 1, typed);
        field.buffer.pop_back();
    } else {
        field.at(field.cursor) = typed;
    }
    ++field.cursor;
}

// The arrows and typing may move the cursor one place outside the field; the loop in edit_field
// clamps it before anything reads the buffer there.
void act_on(Field& field, const std::string& key) {
    if (key == keys::right) {
        ++field.cursor;
    } else if (key == keys::left) {
        --field.cursor;
    } else if (key == keys::insert) {
        field.mode = field.mode == Mode::over ? Mode::insert : Mode::over;
    } else if (key == keys::ctrl_right) {
        field.cursor = next_word_start(field);
    } else if (key == keys::ctrl_left) {
        field.cursor = previous_word_start(field);
    } else if (key == keys::backspace) {
        if (field.cursor > 1) {
            close_up(field, field.cursor - 1);
            --field.cursor;
        }
    } else if (key == keys::del) {
        close_up(field, field.cursor);
    } else if (key == keys::ctrl_y) {
        field.buffer.assign(field.buffer.size(), ' ');
    } else {
        // An extended key writes its code 0, as the keyboard delivers it.
        type_character(field, key[0]);
    }
}

} // namespace

std::string edit_field(Context& context, std::string& buffer, int& row, int& col) {
    Console& console = context.console;
    // An empty buffer gets one blank, since the clamp and the cursor cell need a width of at least
    // 1.
    if (buffer.empty()) {
        buffer = " ";
    }
    if (row == 0) {
        row = console.cursor_row();
    }
    if (col == 0) {
        col = console.cursor_col();
    }
    // The mode is read here, before the exit word overwrites it at the end.
    Field field{buffer, row, col, context.lib.menu_word == "SECRET"};
    std::optional<std::string> word;
    while (!word) {
        field.cursor = std::clamp(field.cursor, 1, field.width());
        draw(context, field);
        const std::string key = console.next_key();
        word = exit_word(key);
        if (!word) {
            act_on(field, key);
        }
    }
    console.set_colour(colour::white, colour::black);
    context.lib.menu_word = *word;
    // Only the returned copy is trimmed; the caller's buffer keeps its blanks and so its width.
    return trim_trailing_blanks(buffer);
}

} // namespace standutl
