#include "standutl/format/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

namespace standutl {
namespace {

constexpr int significant_digits = 7;
constexpr int most_digits = 9; // nine digits bring any float back

struct Decimal {
    char digits[most_digits]; // significant digits, no trailing zeros, at least one digit
    int count = 0;
    int exponent = 0; // the power of ten of the first digit
};

// The digits of a whole magnitude below ten million: all of them, exactly.
Decimal small_whole(double magnitude) {
    char buffer[8];
    char* end =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint32_t>(magnitude)).ptr;
    Decimal decimal;
    decimal.exponent = static_cast<int>(end - buffer) - 1;
    while (end - buffer > 1 && end[-1] == '0') {
        --end;
    }
    decimal.count = static_cast<int>(end - buffer);
    std::copy(buffer, end, decimal.digits);
    return decimal;
}

// The digits of to_chars' scientific form ("d.ddde+XX"), without its trailing zeros.
Decimal decimal_of_scientific(const char* place, const char* end) {
    Decimal decimal;
    decimal.digits[decimal.count++] = *place++;
    if (*place == '.') {
        for (++place; *place != 'e'; ++place) {
            decimal.digits[decimal.count++] = *place;
        }
    }
    const bool negative_exponent = place[1] == '-';
    for (place += 2; place < end; ++place) {
        decimal.exponent = decimal.exponent * 10 + (*place - '0');
    }
    if (negative_exponent) {
        decimal.exponent = -decimal.exponent;
    }
    while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0') {
        --decimal.count;
    }
    return decimal;
}

// The scientific form of the magnitude rounded to `digits` significant digits, as the C
// library's "%.*e" rounds it: from the double's exact binary value, ties to even.
struct Scientific {
    char text[40]; // d.dddddddde+XXX
    const char* end;

    Scientific(double magnitude, int digits)
        : end(std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                            digits - 1)
                  .ptr) {}
    Decimal decimal() const { return decimal_of_scientific(text, end); }
};

bool is_small_whole(double magnitude) {
    return magnitude < 1e7 && magnitude == std::floor(magnitude);
}

// The magnitude (finite, above zero) rounded to `digits` significant digits.
Decimal significant(double magnitude, int digits) {
    if (digits >= significant_digits && is_small_whole(magnitude)) {
        return small_whole(magnitude);
    }
    return Scientific(magnitude, digits).decimal();
}

Decimal seven_digits(double magnitude) {
    return significant(magnitude, significant_digits);
}

void append_fixed_form(std::string& text, const Decimal& d) {
    if (d.exponent < 0) {
        text += '.';
        text.append(-d.exponent - 1, '0');
        text.append(d.digits, d.count);
        return;
    }
    const int integer_digits = d.exponent + 1;
    if (d.count <= integer_digits) {
        text.append(d.digits, d.count);
        text.append(integer_digits - d.count, '0');
        return;
    }
    text.append(d.digits, integer_digits);
    text += '.';
    text.append(d.digits + integer_digits, d.count - integer_digits);
}

// "d.dddE+XX": the exponent's sign always, and at least two of its digits.
void append_exponent_form(std::string& text, const Decimal& d) {
    text += d.digits[0];
    if (d.count > 1) {
        text += '.';
        text.append(d.digits + 1, d.count - 1);
    }
    text += 'E';
    text += d.exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(d.exponent);
    if (magnitude < 10) {
        text += '0';
    }
    char exponent[8];
    text.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, magnitude).ptr);
}

int fixed_digit_places(const Decimal& d) {
    const int count = d.count;
    if (d.exponent < 0) {
        return -d.exponent - 1 + count;
    }
    return std::max(d.exponent + 1, count);
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the numeric prefix of text: [+-] digits [. digits] [E|D [+-] digits].
std::size_t numeric_prefix_length(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    std::size_t mantissa_digits = 0;
    while (pos < text.size() && is_digit(text[pos])) {
        ++pos, ++mantissa_digits;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && is_digit(text[pos])) {
            ++pos, ++mantissa_digits;
        }
    }
    if (mantissa_digits == 0) {
        return 0;
    }
    if (pos < text.size() &&
        (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
        std::size_t exponent_end = pos + 1;
        if (exponent_end < text.size() &&
            (text[exponent_end] == '+' || text[exponent_end] == '-')) {
            ++exponent_end;
        }
        const std::size_t first_digit = exponent_end;
        while (exponent_end < text.size() && is_digit(text[exponent_end])) {
            ++exponent_end;
        }
        if (exponent_end > first_digit) {
            pos = exponent_end;
        }
    }
    return pos;
}

bool continues_a_number(char c) {
    return is_digit(c) || c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// A text that begins with a whole number of a sign and at most seven digits, and nothing after
// them that could go on with the number (nearly every figure of a design file): the number, which
// a float holds exactly, put in `value`. "-0" is the float's negative zero, as strtof reads it.
// False for any other text. (Values go out by reference, not as optionals: an optional handed on
// through memory stalls the reading of every figure.)
bool read_small_whole(std::string_view text, float& value) {
    std::size_t place = 0;
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        ++place;
    }
    const std::size_t first_digit = place;
    std::int32_t whole = 0;
    while (place < text.size() && is_digit(text[place]) &&
           place - first_digit < significant_digits) {
        whole = whole * 10 + (text[place++] - '0');
    }
    if (place == first_digit || (place < text.size() && continues_a_number(text[place]))) {
        return false;
    }
    const auto magnitude = static_cast<float>(whole);
    value = negative ? -magnitude : magnitude;
    return true;
}

// Besides E, the letter that may mark a number's exponent ("1.5D3"); the C library reads only E.
bool is_d_exponent(char c) {
    return c == 'D' || c == 'd';
}

// A numeric prefix of ordinary length read as the nearest float, as strtof reads it, put in
// `value`; false when it is long, or out of the floats' range either way (too large, or below
// the normal floats), where the C library's reading decides.
bool read_in_range(std::string_view number, float& value) {
    char spelt[64];
    if (number.size() > sizeof spelt) {
        return false;
    }
    std::size_t length = 0;
    for (const char c : number) {
        spelt[length++] = is_d_exponent(c) ? 'E' : c;
    }
    const char* first = spelt[0] == '+' ? spelt + 1 : spelt; // from_chars takes no plus sign
    float read = 0.0f;
    const std::from_chars_result result = std::from_chars(first, spelt + length, read);
    if (result.ec != std::errc{} || result.ptr != spelt + length ||
        (read != 0.0f && std::fabs(read) < std::numeric_limits<float>::min())) {
        return false;
    }
    value = read;
    return true;
}

// The number with a D (or d) of its exponent spelt E, for the C library.
std::string with_e_exponent(std::string_view number) {
    std::string text(number);
    std::replace_if(text.begin(), text.end(), is_d_exponent, 'E');
    return text;
}

double parse_prefix(std::string_view number) {
    const double value = std::strtod(with_e_exponent(number).c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

// The text of a value from its decimal digits: the fixed form while it needs no more digit
// places than `digits`, the exponent form beyond; "-" first for a negative value, and a blank
// in its place for another when the sign place is asked for.
enum class SignPlace { none, blank };

std::string signed_text(double value, const Decimal& decimal, int digits, SignPlace sign_place,
                        std::string_view after = {}) {
    std::string text; // nearly every number fits the string's own room, with nothing allocated
    if (value < 0) {
        text += '-';
    } else if (sign_place == SignPlace::blank) {
        text += ' ';
    }
    if (fixed_digit_places(decimal) <= digits) {
        append_fixed_form(text, decimal);
    } else {
        append_exponent_form(text, decimal);
    }
    text += after;
    return text;
}

std::string seven_digit_text(double value, SignPlace sign_place, std::string_view after = {}) {
    if (!std::isfinite(value) || value == 0.0) {
        std::string zero(sign_place == SignPlace::blank ? " 0" : "0");
        return zero += after;
    }
    return signed_text(value, seven_digits(std::fabs(value)), significant_digits, sign_place,
                       after);
}

// True when the decimal reads back to the float's magnitude.
bool reads_back(float magnitude, const Scientific& decimal) {
    float read = 0.0f;
    const std::from_chars_result result = std::from_chars(decimal.text, decimal.end, read);
    return result.ec == std::errc{} && read == magnitude;
}

// The digits of the shortest decimal that reads back to the float.
int shortest_digits(float value) {
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                              std::chars_format::scientific)
                    .ptr;
    const char* mark = std::find(buffer, end, 'e');
    return static_cast<int>(mark - buffer) - (mark - buffer > 1 ? 1 : 0);
}

// The decimal of the fewest significant digits, 7 to 9, whose rounding reads back to the same
// float, and their number. No decimal of fewer digits than the shortest one reads back, so the
// search starts there; nine digits bring any float back.
std::pair<Decimal, int> round_trip_decimal(float value) {
    const double magnitude = std::fabs(static_cast<double>(value));
    for (int digits = std::max(significant_digits, shortest_digits(value)); digits < most_digits;
         ++digits) {
        const Scientific decimal(magnitude, digits);
        if (reads_back(std::fabs(value), decimal)) {
            return {decimal.decimal(), digits};
        }
    }
    return {significant(magnitude, most_digits), most_digits};
}

} // namespace

std::string number_bare(double value) {
    return seven_digit_text(value, SignPlace::none);
}

std::string number_text(double value) {
    return seven_digit_text(value, SignPlace::blank);
}

std::string number_item(double value) {
    return seven_digit_text(value, SignPlace::blank, " ");
}

// A float is exactly representable as a double, so its 7 digits are those of the float's own value.
std::string number_bare(float value) {
    return number_bare(static_cast<double>(value));
}

std::string number_text(float value) {
    return number_text(static_cast<double>(value));
}

std::string number_item(float value) {
    return number_item(static_cast<double>(value));
}

std::string number_item_round_trip(float value) {
    if (!std::isfinite(value) || value == 0.0f) {
        return " 0 ";
    }
    const double magnitude = std::fabs(static_cast<double>(value));
    if (is_small_whole(magnitude)) {
        // At most seven digits, every one exact: the 7-digit form reads back.
        return signed_text(value, small_whole(magnitude), significant_digits, SignPlace::blank,
                           " ");
    }
    const auto [decimal, digits] = round_trip_decimal(value);
    return signed_text(value, decimal, digits, SignPlace::blank, " ");
}

double round7(double value) {
    if (!std::isfinite(value) || value == 0.0) {
        return value;
    }
    if (is_small_whole(std::fabs(value))) {
        return value; // a whole number of at most seven digits is its own 7-digit form
    }
    char buffer[32];
    char* const end = std::to_chars(buffer, buffer + sizeof buffer - 1, value,
                                    std::chars_format::scientific, significant_digits - 1)
                          .ptr;
    double rounded = 0.0;
    if (std::from_chars(buffer, end, rounded).ec != std::errc{}) {
        // Below the smallest normal double: the C library's reading keeps what it can of it.
        *end = '\0';
        return std::strtod(buffer, nullptr);
    }
    return rounded;
}

double integer_part(double value) {
    return std::floor(round7(value));
}

bool is_whole_number_within(double value, double low, double high) {
    return value == std::floor(value) && value >= low && value <= high;
}

double numeric_value(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && is_blank(text[start])) {
        ++start;
    }
    const std::string_view rest = text.substr(start);
    const std::size_t length = numeric_prefix_length(rest);
    return length == 0 ? 0.0 : parse_prefix(rest.substr(0, length));
}

std::optional<float> numeric_value_float(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && is_blank(text[start])) {
        ++start;
    }
    const std::string_view rest = text.substr(start);
    float value = 0.0f;
    if (read_small_whole(rest, value)) {
        return value;
    }
    const std::size_t length = numeric_prefix_length(rest);
    if (length == 0) {
        return 0.0f;
    }
    const std::string_view number = rest.substr(0, length);
    if (read_in_range(number, value)) {
        return value;
    }
    value = std::strtof(with_e_exponent(number).c_str(), nullptr);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parse_typed_number(std::string_view answer) {
    std::size_t start = 0;
    std::size_t end = answer.size();
    while (start < end && is_blank(answer[start])) {
        ++start;
    }
    while (end > start && is_blank(answer[end - 1])) {
        --end;
    }
    const std::string_view trimmed = answer.substr(start, end - start);
    if (trimmed.empty()) {
        return 0.0;
    }
    if (numeric_prefix_length(trimmed) != trimmed.size()) {
        return std::nullopt;
    }
    const double value = std::strtod(with_e_exponent(trimmed).c_str(), nullptr);
    if (!std::isfinite(value)) {
        return std::nullopt; // too large to hold
    }
    return value;
}

} // namespace standutl
