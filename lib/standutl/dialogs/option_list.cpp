/*
 * Runs a vertical menu by drawing, waiting for a key and acting on it until a key leaves the list.
 * A List holds the split options, their place on the screen and the highlighted number, which
 * starts from menu_choice and changes as keys move it. With radio marks the texts are painted once
 * and the marks on each pass; without them each pass repaints the entries themselves. The result
 * goes back through the library state, where menu_word, menu_choice and the list colours serve as
 * input first and are overwritten on the way out.
 */
#include "standutl/dialogs/option_list.h"

#include "standutl/dialogs/key_wait.h"
#include "standutl/dialogs/option_line.h"
#include "standutl/format/cp437.h"
#include "standutl/screen/keys.h"

#include <algorithm>
#include <optional>

namespace standutl {
namespace {

constexpr std::size_t most_list_options = 42;

struct List {
    std::vector<std::string> options;
    int row;
    int col;
    bool radio;
    std::size_t radio_width = 0; // the longest option, where the marks line up
    int current = 1;

    int count() const { return static_cast<int>(options.size()); }
    // Options are numbered from 1, so option 1 stands on row itself: with row 5, option 3 is on
    // row 7.
    int row_of(int number) const { return row + number - 1; }
};

// With radio marks the options are drawn once and only the marks change.
void draw_all(Context& context, const List& list) {
    if (!list.radio) {
        return;
    }
    Console& console = context.console;
    console.set_colour(context.lib.list_fg, context.lib.list_bg);
    for (int number = 1; number <= list.count(); ++number) {
        console.locate(list.row_of(number), list.col);
        console.print_text(list.options[number - 1], LineEnd::none);
    }
}

void draw_marks(Context& context, const List& list) {
    Console& console = context.console;
    const int fg = context.lib.list_fg;
    const int bg = context.lib.list_bg;
    for (int number = 1; number <= list.count(); ++number) {
        const bool highlighted = number == list.current;
        if (list.radio) {
            // Two blank columns part the longest option from the marks: with col 10 and a longest
            // option of 6, texts fill columns 10-15 and the marks begin at 18.
            console.locate(list.row_of(number), list.col + static_cast<int>(list.radio_width) + 2);
            console.print_text(std::string("(") + (highlighted ? cp437::black_square : ' ') + ")",
                               LineEnd::none);
        } else {
            console.locate(list.row_of(number), list.col);
            console.set_colour(highlighted ? bg : fg, highlighted ? fg : bg);
            const std::string& option = list.options[number - 1];
            const bool cut = context.options.list_entries_cut_to_screen;
            // The max keeps a column beyond the screen from turning into a huge unsigned count;
            // the room is then 0 and the entry is cut to nothing.
            const auto room = static_cast<std::size_t>(std::max(0, ScreenGrid::cols - list.col));
            console.print_text(cut ? option.substr(0, room) : option, LineEnd::none);
        }
        // The radio branch sets no colour of its own and relies on the plain list colours being
        // active.
        console.set_colour(fg, bg);
    }
}

struct Way {
    const std::string& key;
    const char* key_word;
};

// Enter is not in this table because its key_word depends on the program's options.
const Way ways_out[] = {
    {keys::escape, "ESC"},
    {keys::tab, "TAB"},
    {keys::shift_tab, "BACKTAB"},
    {keys::f10, "F10"},
};

// The key_word of a key that leaves the list, if it is one.
std::optional<std::string> way_out(const Context& context, const std::string& key) {
    if (key == keys::enter) {
        // An empty word is still a value, so Enter leaves the list. Without the option the present
        // key_word is handed back, and storing it again changes nothing.
        return context.options.escape_leaves_lists ? std::optional<std::string>("")
                                                   : context.lib.key_word;
    }
    if (key == keys::escape && !context.options.escape_leaves_lists) {
        return std::nullopt;
    }
    for (const Way& way : ways_out) {
        if (key == way.key) {
            return way.key_word;
        }
    }
    return std::nullopt;
}

// For PgUp and PgDn only the number differs: menu_word still receives the highlighted option. The
// zeroed list_fg makes the next call fall back to white unless its caller sets a colour.
void leave(Context& context, const List& list, double choice) {
    LibState& lib = context.lib;
    lib.menu_choice = choice;
    lib.menu_word = list.options[list.current - 1];
    lib.list_fg = 0;
    lib.list_bg = 0;
}

} // namespace

void option_list(Context& context, std::string_view options, int row, int col, int radio) {
    LibState& lib = context.lib;
    if (lib.list_fg == 0) {
        lib.list_fg = colour::white;
    }
    List list{split_options(options, most_list_options), row, col, radio != 0};
    list.current = first_highlight(lib.menu_choice, list.count());
    if (list.radio) {
        for (const std::string& option : list.options) {
            list.radio_width = std::max(list.radio_width, option.size());
        }
    }
    // This has to be read before the first key wait, which puts the key into menu_word.
    if (lib.menu_word == "RANDOM") {
        list.current = random_option(context.dice, list.count());
        leave(context, list, list.current);
        return;
    }
    draw_all(context, list);
    for (;;) {
        draw_marks(context, list);
        const std::string key = next_menu_key(context);
        if (key == "+") {
            boss_key(context);
            // draw_marks does not repaint the texts of a radio list, so they are drawn again here.
            draw_all(context, list);
        } else if (const auto page_choice = page_key_choice(key)) {
            leave(context, list, *page_choice);
            return;
        } else if (const auto key_word = way_out(context, key)) {
            lib.key_word = *key_word;
            leave(context, list, list.current);
            return;
        } else {
            list.current = moved_highlight(list.options, list.current, key, keys::up, keys::down);
        }
    }
}

} // namespace standutl
