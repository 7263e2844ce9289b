/*
 * Converts between a level and its symbol by position in tl_digit_table.
 */
#include "standutl/format/tl_digits.h"

#include "standutl/format/text_util.h"

namespace standutl {

int digit_to_tl(char digit) {
    const char upper = to_upper(std::string(1, digit))[0];
    // find counts from 0 and levels from 1: 'a' becomes 'A', found at 9, giving 10.
    const std::size_t position = tl_digit_table.find(upper);
    return position == std::string_view::npos ? -99 : static_cast<int>(position) + 1;
}

std::string tl_to_digit(int level) {
    if (level == 0) {
        return "0";
    }
    if (level >= 1 && level <= static_cast<int>(tl_digit_table.size())) {
        return std::string(1, tl_digit_table[level - 1]);
    }
    return "-99";
}

} // namespace standutl
