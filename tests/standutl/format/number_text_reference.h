// The number text as the C library's printf and strtod give it, digit by digit: the reference
// that the library's own number text must match byte for byte.
#pragma once

#include <string>

namespace reference {

std::string number_text(double value);
std::string number_item_round_trip(float value);
double round7(double value);
double integer_part(double value);
std::string mask_magnitude_text(double magnitude, bool whole_keeps_digits);

} // namespace reference
