// How numbers become text and text becomes numbers, the same way everywhere: on the screen, in
// reports and in files.
//
// Number text shows at most 7 significant digits, a leading blank for a value that is not
// negative ("-" otherwise), no "0" before the decimal point, and the exponent form where the
// fixed form would need more than 7 digit places: " 5.5", " .5", "-.25", " 1E+07", " 1.5E-07".
// The item form (a number printed as a plain item) adds one trailing blank; the bare form has
// neither blank.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace standutl {

std::string number_text(double value);
std::string number_item(double value);
std::string number_bare(double value);

// The same forms for the vehicle program's 32-bit reals, from the float's own value.
std::string number_text(float value);
std::string number_item(float value);
std::string number_bare(float value);

// The item form of a float for files that must give every value back: the 7-digit form when it
// reads back to the same float (nearly always), otherwise the shortest of 8 or 9 digits that
// does, fixed while it needs no more digit places than it has digits (" 16777216 ").
std::string number_item_round_trip(float value);

// Whole numbers (counts, line numbers) are written as the doubles they are exactly.
template <std::integral Whole>
std::string number_text(Whole value) {
    return number_text(static_cast<double>(value));
}
template <std::integral Whole>
std::string number_item(Whole value) {
    return number_item(static_cast<double>(value));
}
template <std::integral Whole>
std::string number_bare(Whole value) {
    return number_bare(static_cast<double>(value));
}

// The value rounded to 7 significant digits, the digits that number text shows.
double round7(double value);

// The integer part (rounded down) of the value as its 7-digit decimal reads, so that decimal
// figures give decimal results: 0.3 * 10 stays 3, not 2.
double integer_part(double value);

// True for a whole number from low to high (a count, a digit, a choice of a list).
bool is_whole_number_within(double value, double low, double high);

// The numeric value of a text: leading blanks skipped, then the longest numeric prefix
// ("12abc" is 12, "abc" is 0).
double numeric_value(std::string_view text);

// The numeric value of a text as numeric_value reads it, but as a 32-bit real taken straight from
// its digits (through a double it could round twice and miss the float that a file wrote).
// Nothing when the number is too large for a 32-bit real ("1E+39").
std::optional<float> numeric_value_float(std::string_view text);

// A typed numeric answer: the whole answer, blanks around it aside, must be a number; an empty
// answer is 0. Anything else gives no value, and the question is asked again.
std::optional<double> parse_typed_number(std::string_view answer);

} // namespace standutl
