// The number text as the C library's printf and strtod give it, digit by digit: the reference
// that the library's own number text must match byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reference {

std::string number_text(double value);
std::string number_item_round_trip(float value);
double round7(double value);
double integer_part(double value);
std::string mask_magnitude_text(double magnitude, bool whole_keeps_digits);
// A number's text (blanks, a numeric prefix, anything after it) as strtof reads it, with the
// exponent letters D and d read as E; nothing when it is out of the floats' range.
std::optional<float> numeric_value_float(std::string_view text);

} // namespace reference
