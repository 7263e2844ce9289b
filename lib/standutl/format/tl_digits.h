// The library's 32-symbol digit code "123456789ABCDEFGHJKLMNPQRSTVWXYZ": position 1 is "1",
// position 10 is "A", position 32 is "Z" (no I, O or U). Tech levels and world codes use it.
#pragma once

#include <string>
#include <string_view>

namespace standutl {

inline constexpr std::string_view tl_digit_table = "123456789ABCDEFGHJKLMNPQRSTVWXYZ";

// The position (1..32) of the character, compared in upper case; -99 for any other, "0" too.
int digit_to_tl(char digit);

// 0 gives "0", 1..32 the symbol at that position, anything else "-99".
std::string tl_to_digit(int level);

} // namespace standutl
