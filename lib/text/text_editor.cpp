#include "text/text_editor.h"

#include "standutl/dialogs/dialog_choices.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/format/cp437.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"
#include "standutl/screen/keys.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace text {
namespace {

using standutl::Console;
using standutl::LineEnd;
namespace colour = standutl::colour;
namespace keys = standutl::keys;

constexpr std::string_view status_text = "F10=Done, ^Q=Abandon  v";
constexpr double editor_version = 2.4;
// The line and column stand in the last 13 columns of the status row.
constexpr int position_width = 13;
constexpr std::string_view last_line_question = "NOTE: Last line will be lost (Y/N)";
constexpr std::string_view error_choices = "Save text after error/Abandon after error";
constexpr int keep_choice = 1; // "Save text after error"
constexpr int join_tone_frequency = 5000;
constexpr int join_tone_duration = 2;

enum class Mode { insert, overtype };

bool is_blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Keys that write a character: printable ones. Extended keys, Escape and the other control
// keys type nothing.
bool types_a_character(const std::string& key) {
    if (key.size() != 1) {
        return false;
    }
    const auto code = static_cast<unsigned char>(key[0]);
    return code >= ' ' && code != 0x7F;
}

class Editor {
public:
    Editor(standutl::Context& context, TextTable& table, const TextWindow& window)
        : context_(context), console_(context.console), table_(table), window_(window) {
        if (table_.size() < static_cast<std::size_t>(window_.lines)) {
            table_.resize(static_cast<std::size_t>(window_.lines));
        }
        for (int number = 1; number <= window_.lines; ++number) {
            text(number) = standutl::fit_width(text(number), width());
        }
    }

    // Edits until F10 or Ctrl+Q; the result word.
    std::string run() {
        for (;;) {
            if (redraw_all_) {
                draw_all();
                redraw_all_ = false;
            }
            draw_cursor();
            const std::string key = console_.next_key();
            draw_plain_cell();
            try {
                if (const std::optional<std::string> result = act_on(key)) {
                    return *result;
                }
            } catch (const std::logic_error&) {
                return error_choice();
            }
        }
    }

private:
    int width() const { return window_.width; }
    int last_line() const { return window_.lines; }
    int row_of(int number) const { return window_.top_row + number - 1; }
    int status_row() const { return window_.top_row + window_.lines; }
    std::string& text(int number) { return table_[static_cast<std::size_t>(number - 1)]; }
    // The character at a column (1..width) of a line.
    char& at(int number, int col) { return text(number)[static_cast<std::size_t>(col - 1)]; }
    char& here() { return at(line_, col_); }

    // Drawing.

    void draw_line(int number) {
        console_.locate(row_of(number), window_.left_col);
        console_.set_colour(colour::black, colour::white);
        console_.print_text(text(number), LineEnd::none);
    }

    void draw_all() {
        const std::string blanks(static_cast<std::size_t>(width()), ' ');
        for (int number = 1; number <= last_line(); ++number) {
            console_.locate(row_of(number), window_.left_col);
            console_.set_colour(colour::black, colour::white);
            console_.print_text(blanks, LineEnd::none);
            text(number) = standutl::fit_width(text(number), width());
            draw_line(number);
        }
        console_.locate(status_row(), window_.left_col);
        console_.set_colour(colour::cyan, colour::black);
        console_.print_text(blanks, LineEnd::none);
        console_.locate(status_row(), window_.left_col);
        console_.print_text(std::string(status_text) + standutl::number_item(editor_version),
                            LineEnd::none);
    }

    void draw_cell(char shown, int fg, int bg) {
        console_.locate(row_of(line_), window_.left_col + col_ - 1);
        console_.set_colour(fg, bg);
        console_.print_text(std::string(1, shown), LineEnd::none);
    }

    // The cursor cell in the mode's colour (a blank under it as a block), then the position.
    void draw_cursor() {
        const int mode_colour = mode_ == Mode::insert ? colour::green : colour::red;
        if (here() == ' ') {
            draw_cell(standutl::cp437::full_block, mode_colour, colour::black);
        } else {
            draw_cell(here(), colour::black, mode_colour);
        }
        console_.locate(status_row(),
                        std::max(window_.left_col + width() - position_width, window_.left_col));
        console_.set_colour(colour::cyan, colour::black);
        // Blanks after the figures wipe out longer ones shown before.
        console_.print_text(
            standutl::fit_width("R:" + std::to_string(line_) + " C:" + std::to_string(col_),
                                position_width),
            LineEnd::none);
    }

    void draw_plain_cell() { draw_cell(here(), colour::black, colour::white); }

    // Lines.

    // A new line below `number`; the lines below move down and the last one is lost.
    void insert_line_below(int number, std::string_view content) {
        for (int moved = last_line(); moved > number + 1; --moved) {
            text(moved) = text(moved - 1);
        }
        text(number + 1) = standutl::fit_width(content, width());
    }

    // The line goes; the lines below move up and the last one becomes blank.
    void remove_line(int number) {
        for (int moved = number; moved < last_line(); ++moved) {
            text(moved) = text(moved + 1);
        }
        text(last_line()) = std::string(static_cast<std::size_t>(width()), ' ');
    }

    // Inserts a character at a column: the characters from there to width - 2 move one right,
    // the one at width - 1 is lost and the last column keeps its character.
    void insert_character(int number, int col, char typed) {
        for (int moved = width() - 1; moved > col; --moved) {
            at(number, moved) = at(number, moved - 1);
        }
        at(number, col) = typed;
    }

    // Keys.

    std::optional<std::string> act_on(const std::string& key) {
        if (key == keys::f10) {
            return finish("");
        }
        if (key == keys::ctrl_q) {
            return finish(std::string(abandoned_word));
        }
        if (key == keys::enter) {
            press_enter();
        } else if (key == keys::backspace) {
            press_backspace();
        } else if (key == keys::del) {
            press_delete();
        } else if (key == keys::ctrl_y) {
            text(line_) = std::string(static_cast<std::size_t>(width()), ' ');
            col_ = 1;
            redraw_all_ = true;
        } else if (key == keys::insert) {
            mode_ = mode_ == Mode::insert ? Mode::overtype : Mode::insert;
        } else if (!move_cursor(key) && types_a_character(key)) {
            type(key[0]);
        }
        return std::nullopt;
    }

    // The movement keys; false for any other key.
    bool move_cursor(const std::string& key) {
        if (key == keys::down) {
            line_ = std::min(line_ + 1, last_line());
        } else if (key == keys::up) {
            line_ = std::max(line_ - 1, 1);
        } else if (key == keys::right) {
            move_right();
        } else if (key == keys::left) {
            move_left();
        } else if (key == keys::ctrl_right) {
            next_word();
        } else if (key == keys::ctrl_left) {
            previous_word();
        } else if (key == keys::home) {
            col_ = 1;
        } else if (key == keys::end) {
            col_ = width();
        } else if (key == keys::ctrl_home) {
            line_ = 1;
            col_ = 1;
        } else if (key == keys::ctrl_end) {
            line_ = last_line();
            col_ = width();
        } else {
            return false;
        }
        return true;
    }

    // Reaching the last column of a line that is not the last goes on to the next line.
    void move_right() {
        if (col_ < width()) {
            ++col_;
        }
        if (col_ == width() && line_ < last_line()) {
            ++line_;
            col_ = 1;
        }
    }

    // Reaching the first column of a line that is not the first goes back to the line above.
    void move_left() {
        if (col_ > 1) {
            --col_;
        }
        if (col_ == 1 && line_ > 1) {
            --line_;
            col_ = width();
        }
    }

    // The next word start (a non-blank after a blank) on the line, else the next line.
    void next_word() {
        for (int col = col_ + 1; col <= width(); ++col) {
            if (at(line_, col) != ' ' && at(line_, col - 1) == ' ') {
                col_ = col;
                return;
            }
        }
        if (line_ < last_line()) {
            ++line_;
            col_ = 1;
        }
    }

    // The start of the word that ends before the cursor, else the end of the line above.
    void previous_word() {
        for (int col = col_ - 1; col >= 1; --col) {
            if (at(line_, col) != ' ' && at(line_, col + 1) == ' ') {
                while (col > 1 && at(line_, col - 1) != ' ') {
                    --col;
                }
                col_ = col;
                return;
            }
        }
        if (line_ > 1) {
            --line_;
            col_ = width();
        }
    }

    std::string finish(const std::string& word) {
        console_.set_colour(colour::white, colour::black);
        context_.lib.menu_word = word;
        return word;
    }

    // Overtype goes to the next line; insert splits the line there, the last line making room.
    void press_enter() {
        if (line_ == last_line()) {
            return;
        }
        if (mode_ == Mode::overtype) {
            ++line_;
            col_ = 1;
            return;
        }
        if (!is_blank(text(last_line()))) {
            console_.locate(status_row(), window_.left_col);
            console_.set_colour(colour::red, colour::black);
            console_.print_text(last_line_question, LineEnd::none);
            const std::string answer = console_.next_key();
            // The question may reach past a narrow window, where the redraw would not blank it.
            console_.locate(status_row(), window_.left_col);
            console_.print_text(std::string(last_line_question.size(), ' '), LineEnd::none);
            redraw_all_ = true;
            if (answer != "Y" && answer != "y") {
                return;
            }
        }
        // The characters from the cursor to width - 2 make the new line.
        const int moved = std::max(width() - col_ - 1, 0);
        const std::string tail =
            text(line_).substr(static_cast<std::size_t>(col_ - 1), static_cast<std::size_t>(moved));
        text(line_) =
            standutl::fit_width(text(line_).substr(0, static_cast<std::size_t>(col_ - 1)), width());
        insert_line_below(line_, tail);
        ++line_;
        col_ = 1;
        redraw_all_ = true;
    }

    // Takes out the character before the cursor (the last two columns keep theirs), or a blank
    // line at column 1.
    void press_backspace() {
        if (col_ > 1) {
            for (int col = col_; col <= width() - 2; ++col) {
                at(line_, col - 1) = at(line_, col);
            }
            if (width() > 2) {
                at(line_, width() - 2) = ' ';
            }
            --col_;
            redraw_all_ = true;
        } else if (is_blank(text(line_))) {
            remove_line(line_);
            redraw_all_ = true;
        }
    }

    void press_delete() {
        if (mode_ == Mode::overtype) {
            here() = ' ';
            draw_line(line_);
            col_ = std::min(col_ + 1, width());
            return;
        }
        const bool rest_is_blank =
            col_ >= width() - 1 ||
            is_blank(std::string_view(text(line_))
                         .substr(static_cast<std::size_t>(col_),
                                 static_cast<std::size_t>(width() - 1 - col_)));
        if (!rest_is_blank) {
            // Columns col + 1 .. width - 1 move left over the cursor; the last column stays.
            for (int col = col_; col < width() - 1; ++col) {
                at(line_, col) = at(line_, col + 1);
            }
            at(line_, width() - 1) = ' ';
            draw_line(line_);
            return;
        }
        console_.tone(join_tone_frequency, join_tone_duration);
        join_next_line();
    }

    // The line without its trailing blanks, one blank and as much of the next line as fits
    // before column width - 1. Where nothing fits (the cursor at width - 1 or width, a character
    // in the last column, or no next line) nothing is joined.
    void join_next_line() {
        if (line_ == last_line()) {
            return;
        }
        const std::string kept = standutl::trim_trailing_blanks(text(line_));
        const int room = std::min(width() - col_ - 1, width() - static_cast<int>(kept.size()) - 1);
        if (room <= 0) {
            return;
        }
        const std::string next = text(line_ + 1);
        const auto taken = static_cast<std::size_t>(room);
        text(line_) = standutl::fit_width(kept + " " + next.substr(0, taken), width());
        text(line_ + 1) = standutl::fit_width(next.substr(std::min(taken, next.size())), width());
        redraw_all_ = true;
    }

    void type(char typed) {
        if (mode_ == Mode::overtype) {
            here() = typed;
            draw_line(line_);
            col_ = std::min(col_ + 1, width());
        } else if (col_ < width()) {
            insert_character(line_, col_, typed);
            draw_line(line_);
            ++col_;
        } else if (line_ == last_line()) {
            here() = typed;
            draw_line(line_);
        } else {
            wrap(typed);
        }
    }

    // Typing at the last column of a line that is not the last. After a blank, or for a blank,
    // the character is typed at column 1 of the next line; otherwise the word before the cursor
    // moves with it to a new line below (a line with no blank gives the character a new line
    // of its own).
    void wrap(char typed) {
        const bool after_blank = width() < 2 || at(line_, width() - 1) == ' ';
        if (after_blank || typed == ' ') {
            ++line_;
            insert_character(line_, 1, typed);
            col_ = std::min(2, width());
            redraw_all_ = true;
            return;
        }
        int word_start = width() - 1;
        while (word_start > 1 && at(line_, word_start - 1) != ' ') {
            --word_start;
        }
        std::string word;
        if (word_start > 1) {
            word = text(line_).substr(static_cast<std::size_t>(word_start - 1),
                                      static_cast<std::size_t>(width() - word_start));
            std::fill_n(text(line_).begin() + (word_start - 1), word.size(), ' ');
        }
        insert_line_below(line_, word + typed);
        ++line_;
        col_ = static_cast<int>(word.size()) + 2;
        redraw_all_ = true;
    }

    // A fault inside the editing: the user keeps or abandons the text.
    std::string error_choice() {
        console_.set_colour(colour::white, colour::black);
        standutl::clear_prompt_line(context_);
        const bool keep = standutl::choose_option(context_, error_choices).is(keep_choice);
        return finish(keep ? "" : std::string(abandoned_word));
    }

    standutl::Context& context_;
    Console& console_;
    TextTable& table_;
    TextWindow window_;
    int line_ = 1;
    int col_ = 1;
    Mode mode_ = Mode::insert;
    bool redraw_all_ = true;
};

} // namespace

TextEditEnd edit_text(standutl::Context& context, TextTable& table, const TextWindow& window) {
    const std::string word = Editor(context, table, window).run();
    return word == abandoned_word ? TextEditEnd::abandoned : TextEditEnd::kept;
}

} // namespace text
