#include "standutl/format/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace standutl {
namespace {

constexpr int significant_digits = 7;

struct Decimal {
    std::string digits; // significant digits, no trailing zeros, at least one digit
    int exponent = 0;   // the power of ten of the first digit
};

// The magnitude as at most `digits` significant digits.
Decimal significant(double magnitude, int digits) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
    const std::string text = buffer; // d.dddddde+XX
    Decimal decimal;
    decimal.digits = text.substr(0, 1) + (digits > 1 ? text.substr(2, digits - 1) : "");
    decimal.exponent = std::atoi(text.c_str() + text.find('e') + 1);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    return decimal;
}

Decimal seven_digits(double magnitude) {
    return significant(magnitude, significant_digits);
}

std::string fixed_form(const Decimal& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        return "." + std::string(-d.exponent - 1, '0') + d.digits;
    }
    const int integer_digits = d.exponent + 1;
    if (count <= integer_digits) {
        return d.digits + std::string(integer_digits - count, '0');
    }
    return d.digits.substr(0, integer_digits) + "." + d.digits.substr(integer_digits);
}

std::string exponent_form(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += "." + d.digits.substr(1);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    return text + exponent;
}

int fixed_digit_places(const Decimal& d) {
    const int count = static_cast<int>(d.digits.size());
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

double parse_prefix(std::string_view number) {
    std::string text(number);
    for (char& c : text) {
        if (c == 'D' || c == 'd') {
            c = 'E';
        }
    }
    const double value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

// The bare text of a value from its decimal digits: the fixed form while it needs no more digit
// places than `digits`, the exponent form beyond.
std::string bare_text(double value, const Decimal& decimal, int digits) {
    std::string text =
        fixed_digit_places(decimal) <= digits ? fixed_form(decimal) : exponent_form(decimal);
    return value < 0 ? "-" + text : text;
}

std::string with_sign_place(std::string bare) {
    return bare.front() == '-' ? bare : " " + bare;
}

// The fewest significant digits, 7 to 9, whose decimal reads back to the same float.
int round_trip_digits(float value) {
    for (int digits = significant_digits; digits < 9; ++digits) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) {
            return digits;
        }
    }
    return 9; // nine digits always bring a float back
}

} // namespace

std::string number_bare(double value) {
    if (!std::isfinite(value) || value == 0.0) {
        return "0";
    }
    return bare_text(value, seven_digits(std::fabs(value)), significant_digits);
}

std::string number_text(double value) {
    return with_sign_place(number_bare(value));
}

std::string number_item(double value) {
    return number_text(value) + " ";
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
    const int digits = round_trip_digits(value);
    const double magnitude = std::fabs(static_cast<double>(value));
    return with_sign_place(bare_text(value, significant(magnitude, digits), digits)) + " ";
}

double round7(double value) {
    if (!std::isfinite(value) || value == 0.0) {
        return value;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant_digits - 1, value);
    return std::strtod(buffer, nullptr);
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
    const std::size_t length = numeric_prefix_length(rest);
    if (length == 0) {
        return 0.0f;
    }
    std::string number(rest.substr(0, length));
    for (char& c : number) {
        if (c == 'D' || c == 'd') {
            c = 'E';
        }
    }
    const float value = std::strtof(number.c_str(), nullptr);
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
    std::string text(trimmed);
    for (char& c : text) {
        if (c == 'D' || c == 'd') {
            c = 'E';
        }
    }
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(value)) {
        return std::nullopt; // too large to hold
    }
    return value;
}

} // namespace standutl
