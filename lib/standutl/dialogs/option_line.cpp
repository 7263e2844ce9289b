#include "standutl/dialogs/option_line.h"

#include "standutl/dialogs/key_wait.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/format/cp437.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"

#include <algorithm>
#include <cmath>

namespace standutl {
namespace {

constexpr std::size_t most_line_options = 26;
constexpr std::size_t longest_option_string = 79;

// The caller's option string does not fit the row: show it and end, leaving the message on the
// screen until a key is pressed (ending the program restores the terminal and would wipe it).
[[noreturn]] void refuse_long_options(Context& context, std::string_view options) {
    Console& console = context.console;
    console.set_window();
    console.set_colour(colour::white, colour::black);
    console.clear_screen();
    console.print_text("Error: option string too long");
    console.print_text(options);
    console.print_text("");
    console.print_text("Press a key to end the program.");
    console.next_key();
    throw ProgramEnd{};
}

std::size_t longest_option(const std::vector<std::string>& options) {
    std::size_t longest = 0;
    for (const std::string& option : options) {
        longest = std::max(longest, option.size());
    }
    return longest;
}

void draw_line(Context& context, const std::vector<std::string>& options, int current, bool radio) {
    Console& console = context.console;
    console.locate(prompt_row, 1);
    console.print_text(std::string(ScreenGrid::cols, ' '), LineEnd::none);
    console.locate(prompt_row, 1);
    for (int number = 1; number <= static_cast<int>(options.size()); ++number) {
        const std::string& option = options[number - 1];
        const bool highlighted = number == current;
        if (radio) {
            const std::string mark =
                std::string(" (") + (highlighted ? cp437::black_square : ' ') + ") ";
            console.print_text(option + mark, LineEnd::none);
            continue;
        }
        if (highlighted) {
            console.set_colour(colour::black, colour::white);
        } else {
            console.set_colour(colour::white, colour::black);
        }
        console.print_text(option, LineEnd::none);
        console.set_colour(colour::white, colour::black);
        console.print_text(" ", LineEnd::none);
    }
    console.print_text("");
}

void choose(LibState& lib, const std::vector<std::string>& options, double choice, int current) {
    lib.menu_choice = choice;
    lib.menu_word = options[current - 1];
}

} // namespace

std::vector<std::string> split_options(std::string_view options, std::size_t most) {
    std::vector<std::string> split(1);
    for (const char c : options) {
        if (c != '/') {
            split.back() += c;
        } else if (split.size() < most) {
            split.emplace_back();
        } else {
            break;
        }
    }
    return split;
}

int first_highlight(double menu_choice, int count) {
    if (menu_choice > 0 && menu_choice <= count) {
        return std::max(1, static_cast<int>(menu_choice));
    }
    return 1;
}

std::string next_menu_key(Context& context) {
    const std::string key = upper_key(context.console.next_key());
    context.lib.menu_word = key;
    if (key == "Q") {
        end_program(context);
    }
    return key;
}

std::optional<double> page_key_choice(const std::string& key) {
    if (key == keys::page_up) {
        return page_up_choice;
    }
    if (key == keys::page_down) {
        return page_down_choice;
    }
    return std::nullopt;
}

int random_option(Dice& dice, int count) {
    return static_cast<int>(std::floor(dice.uniform() * count)) + 1;
}

int moved_highlight(const std::vector<std::string>& options, int current, const std::string& key,
                    const std::string& back, const std::string& forward) {
    const int count = static_cast<int>(options.size());
    if (key == back) {
        return current > 1 ? current - 1 : current;
    }
    if (key == forward) {
        return current < count ? current + 1 : current;
    }
    if (key == keys::home) {
        return 1;
    }
    if (key == keys::end) {
        return count;
    }
    if (key.size() != 1) {
        return current;
    }
    const char pressed = key[0];
    if (pressed >= '1' && pressed <= '9') {
        const int digit = pressed - '0';
        return digit <= count ? digit : current;
    }
    if (pressed >= 'A' && pressed <= 'Z') {
        for (int number = current + 1; number <= count; ++number) {
            if (!options[number - 1].empty() && options[number - 1][0] == pressed) {
                return number;
            }
        }
    }
    return current;
}

void option_line(Context& context, std::string_view options) {
    if (options.size() > longest_option_string) {
        refuse_long_options(context, options);
    }
    LibState& lib = context.lib;
    const std::vector<std::string> split = split_options(options, most_line_options);
    const int count = static_cast<int>(split.size());
    int current = first_highlight(lib.menu_choice, count);
    if (lib.menu_word == "RANDOM") {
        current = random_option(context.dice, count);
        choose(lib, split, current, current);
        return;
    }
    const bool radio = lib.menu_word == "RADIO" && longest_option(split) > 0;
    for (;;) {
        draw_line(context, split, current, radio);
        const std::string key = next_menu_key(context);
        if (key == "+") {
            boss_key(context);
        } else if (key == keys::enter) {
            choose(lib, split, current, current);
            return;
        } else if (const auto page_choice = page_key_choice(key)) {
            choose(lib, split, *page_choice, current);
            return;
        } else {
            current = moved_highlight(split, current, key, keys::left, keys::right);
        }
    }
}

} // namespace standutl
