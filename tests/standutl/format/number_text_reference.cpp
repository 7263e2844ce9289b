/*
 * Works out the expected number texts from the C library's own rounding. For number_text and
 * number_item_round_trip, significant cuts printf's output into a Decimal, bare_text lays it out
 * in fixed or exponent form, and with_sign_place puts a blank where a minus would stand. The two
 * differ in how many digits they ask for. round7 goes through printf and strtod instead, and
 * serves integer_part and mask_magnitude_text.
 */
#include "number_text_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace reference {
namespace {

// 37.5 is held as digits "375" with exponent 1.
struct Decimal {
    std::string digits; // significant digits, no trailing zeros, at least one digit
    int exponent = 0;   // the power of ten of the first digit
};

// The magnitude must be finite and not negative, since the digits are taken from fixed positions
// in the text.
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

// No zero stands before the point: digits "125" with exponent -2 give ".0125".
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

// Zeros after the point count as places. With a limit of 7, 1e-7 needs 7 and stays ".0000001",
// while 1e-8 needs 8 and becomes "1E-08".
int fixed_digit_places(const Decimal& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        return -d.exponent - 1 + count;
    }
    return std::max(d.exponent + 1, count);
}

std::string bare_text(double value, const Decimal& decimal, int digits) {
    std::string text =
        fixed_digit_places(decimal) <= digits ? fixed_form(decimal) : exponent_form(decimal);
    return value < 0 ? "-" + text : text;
}

std::string with_sign_place(std::string bare) {
    return bare.front() == '-' ? bare : " " + bare;
}

// Finds the fewest digits, from 7 up, that read back as the same float; 9 are enough for any
// float. 16777216 needs 8, as 7 digits give 16777220.
int round_trip_digits(float value) {
    for (int digits = 7; digits < 9; ++digits) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) {
            return digits;
        }
    }
    return 9;
}

} // namespace

std::string number_text(double value) {
    if (!std::isfinite(value) || value == 0.0) {
        return " 0";
    }
    return with_sign_place(bare_text(value, significant(std::fabs(value), 7), 7));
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
    std::snprintf(buffer, sizeof buffer, "%.*e", 6, value);
    return std::strtod(buffer, nullptr);
}

double integer_part(double value) {
    // Rounding comes first, so 0.99999999 gives 1 and not 0; floor takes -2.5 to -3.
    return std::floor(round7(value));
}

std::string mask_magnitude_text(double magnitude, bool whole_keeps_digits) {
    if (whole_keeps_digits && magnitude == std::floor(magnitude)) {
        char whole[320];
        std::snprintf(whole, sizeof whole, "%.0f", magnitude);
        return whole;
    }
    char buffer[64];
    const double rounded = round7(magnitude);
    const int exponent = rounded == 0 ? 0 : static_cast<int>(std::floor(std::log10(rounded)));
    // Keeps seven significant digits: 37.5 has exponent 1, hence 5 places and "37.50000".
    const int places = std::max(0, 6 - exponent);
    std::snprintf(buffer, sizeof buffer, "%.*f", places, rounded);
    return buffer;
}

std::optional<float> numeric_value_float(std::string_view text) {
    std::string spelt(text);
    // strtof does not know D as an exponent letter, so "1D3" is read as "1E3".
    std::replace_if(
        spelt.begin(), spelt.end(), [](char c) { return c == 'D' || c == 'd'; }, 'E');
    const float value = std::strtof(spelt.c_str(), nullptr);
    // An overflow such as "1E39" gives no value, whereas text without a number reads as 0.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace reference
