// The one-row menu on row 23: options side by side, one highlighted, chosen with Enter. The
// result comes back in the library state: menu_choice (the number, or 98 for PgUp and 99 for
// PgDn) and menu_word (the option's text). The helpers below are shared with the option list.
#pragma once

#include "standutl/context.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standutl {

inline constexpr double page_up_choice = 98;
inline constexpr double page_down_choice = 99;

// Shows the options of a "/"-separated string on row 23 and lets the user choose one. The
// mode word in menu_word: "RANDOM" chooses at random without showing anything, "RADIO" gives
// radio marks. "Q" ends the program, "+" is the boss key. A string of 80 characters or more is a
// fault of the caller: the program shows it and ends.
void option_line(Context& context, std::string_view options);

// The options of an option string: every character but "/" belongs to the current option and
// every "/" starts the next, so "a//b" holds an empty option and "a/" ends with one. Options
// beyond `most` are dropped.
std::vector<std::string> split_options(std::string_view options, std::size_t most);

// The option highlighted first: menu_choice when it names one of the count options, else 1.
int first_highlight(double menu_choice, int count);

// Waits for a menu key and returns it in upper case, kept in menu_word meanwhile; "Q" ends the
// program.
std::string next_menu_key(Context& context);

// The choice that PgUp (98) or PgDn (99) stand for; nothing for any other key.
std::optional<double> page_key_choice(const std::string& key);

// One option chosen at random, 1..count.
int random_option(Dice& dice, int count);

// Where a key moves the highlight: `back` and `forward` step by one, Home and End go to the
// ends, a digit 1-9 goes to that option when there is one, and a letter to the first later option
// that begins with it (no wrap). Any other key leaves it where it is.
int moved_highlight(const std::vector<std::string>& options, int current, const std::string& key,
                    const std::string& back, const std::string& forward);

} // namespace standutl
