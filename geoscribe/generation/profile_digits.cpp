/*
 * Maps a number to its profile symbol, clamping at both ends before it indexes the string.
 */
#include "geoscribe/generation/profile_digits.h"

#include "standutl/format/number_text.h"

#include <cmath>

namespace geoscribe {

char profile_digit(double value) {
    const double last = static_cast<double>(profile_digit_symbols.size() - 1);
    // NaN fails every ordered comparison, so it needs its own test here.
    if (std::isnan(value) || value < 0) {
        return profile_digit_symbols.front();
    }
    if (value > last) {
        return profile_digit_symbols.back();
    }
    const auto position = static_cast<std::size_t>(standutl::integer_part(value));
    return profile_digit_symbols[position];
}

} // namespace geoscribe
