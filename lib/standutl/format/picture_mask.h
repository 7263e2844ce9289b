// Picture masks: numbers and texts formatted into fixed fields.
//
//   "#"        a digit place; one "." is the decimal point, the value is rounded to the places
//              after it (half away from zero). Leading zeros are blanks, but one "0" stays before
//              the point when a place is free.
//   ","        left of the point: commas between groups of three digits; counts as a place.
//   "+"        leading: one more place for the sign, written directly before the first digit
//              ("+" for zero and positive). Without it a negative value spends a place on "-".
//              A negative value keeps its "-" when it rounds to zero ("-0.00").
//   "%"        a value too wide for its field is written whole after a "%".
//   "\  \"     a text field as wide as the two backslashes and the blanks between them.
//   anything else is written as it stands; several values take the fields in turn, and at the
//   mask's end it starts again.
//
// A number is rounded from the digits that number text shows (7 significant digits), except a
// whole double, which keeps all its digits however large (a population of sixteen figures loses
// none). A float (the vehicle program's reals) is always rounded from its 7 digits.
#pragma once

#include "standutl/format/mask_value.h"

#include <span>
#include <string>
#include <string_view>

namespace standutl {

std::string format_using(std::string_view mask, std::span<const MaskValue> values);

inline std::string format_using(std::string_view mask, double value) {
    const MaskValue values[] = {value};
    return format_using(mask, values);
}

inline std::string format_using(std::string_view mask, float value) {
    const MaskValue values[] = {value};
    return format_using(mask, values);
}

// The magnitude (not negative) as the decimal text "digits[.digits]" that a mask's field rounds:
// all the digits of a whole double, otherwise the 7 significant digits of number text.
std::string mask_magnitude_text(double magnitude, bool whole_keeps_digits);

} // namespace standutl
