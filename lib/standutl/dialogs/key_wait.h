// Waiting for one of a set of keys, and the boss key.
#pragma once

#include "standutl/context.h"

#include <string>
#include <string_view>

namespace standutl {

// The key wait of every main menu: waits until a key of `allowed` comes (compared in upper case;
// "+" is the boss key, "Q" ends the program) and returns it: one upper-case character, two for
// an extended key, or the empty string after the boss key.
std::string wait_choice_key(Context& context, std::string_view allowed);

// Blanks the screen until a key comes; "Q" then ends the program. Any other key gives the screen
// back whole, as it stood (cursor, colours and text window too); the caller redraws after it.
void boss_key(Context& context);

// The key in upper case (an ordinary letter key; other keys as they are).
std::string upper_key(const std::string& key);

// Clears the screen and ends the program: "Q" in a menu.
[[noreturn]] void end_program(Context& context);

} // namespace standutl
