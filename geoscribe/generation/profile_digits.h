// The digit code of the religious, law and technology profiles: 23 symbols, 0-9 then A-H and
// J-N (no "I"), so value v is the (v + 1)-th symbol. A value below 0 is written "0" and one above
// 22 is written "N", the last symbol; a value between two whole numbers is written by its whole
// part.
#pragma once

#include <string_view>

namespace geoscribe {

inline constexpr std::string_view profile_digit_symbols = "0123456789ABCDEFGHJKLMN";

char profile_digit(double value);

} // namespace geoscribe
