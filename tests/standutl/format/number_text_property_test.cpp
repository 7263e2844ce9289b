// The number text against its reference, the C library's printf and strtod, over random values
// of every kind: random bits (every magnitude, subnormals included), short decimals as figures
// are typed, ties at the seventh digit, whole numbers, and the edges. NUMBER_TEXT_SAMPLES sets
// how many of each kind (a few million for a thorough run).
#include "number_text_reference.h"
#include "standutl/format/number_text.h"
#include "standutl/format/picture_mask.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace standutl {
namespace {

int samples() {
    const char* wanted = std::getenv("NUMBER_TEXT_SAMPLES");
    return wanted != nullptr ? std::atoi(wanted) : 20000;
}

std::vector<double> edge_values() {
    using limits = std::numeric_limits<double>;
    std::vector<double> values = {0.0,
                                  -0.0,
                                  limits::min(),
                                  limits::denorm_min(),
                                  limits::max(),
                                  limits::epsilon(),
                                  std::numeric_limits<float>::max(),
                                  std::numeric_limits<float>::min(),
                                  std::numeric_limits<float>::denorm_min(),
                                  0.5,
                                  9999999.5,
                                  9999999.4999999,
                                  999999.95,
                                  0.99999995,
                                  1e7,
                                  1e7 - 1,
                                  1e-7,
                                  0.3 * 10,
                                  1e15 + 0.5,
                                  9007199254740993.0,
                                  1.8446744073709552e19,
                                  1e19,
                                  1e-55,
                                  1e-300};
    for (int power = -320; power <= 308; ++power) {
        values.push_back(std::pow(10.0, power));
    }
    const std::size_t count = values.size();
    for (std::size_t k = 0; k < count; ++k) {
        values.push_back(-values[k]);
        values.push_back(std::nextafter(values[k], limits::infinity()));
        values.push_back(std::nextafter(values[k], -limits::infinity()));
    }
    return values;
}

// Values of one kind, `count` of them, from a fixed seed.
std::vector<double> random_values(int count) {
    std::mt19937_64 random(20250101);
    std::uniform_int_distribution<int> power(-12, 12);
    std::uniform_int_distribution<std::int64_t> digits(0, 99999999);
    std::uniform_int_distribution<std::int64_t> seven(1000000, 9999999);
    std::vector<double> values = edge_values();
    for (int k = 0; k < count; ++k) {
        double bits = std::bit_cast<double>(random());
        values.push_back(std::isfinite(bits) ? bits : 0.0);
        // A short decimal, as a figure is typed or worked out: 37.5, 0.0125, 120000.
        values.push_back(static_cast<double>(digits(random) % 100000) *
                         std::pow(10.0, power(random)));
        // A tie at the seventh digit, "dddddd5" shifted: the rounding of the halves.
        values.push_back((static_cast<double>(seven(random)) + 0.5) *
                         std::pow(10.0, power(random)));
        // A whole number, small or up to the doubles' exact integers and past them.
        values.push_back(static_cast<double>(random() >> (random() % 64)));
        // A float's value as the vehicle program holds it.
        const float real = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        values.push_back(std::isfinite(real) ? real : 0.0f);
        if (k % 2 == 1) {
            values.back() = -values.back();
        }
    }
    return values;
}

TEST(NumberTextProperty, SevenDigitTextMatchesThePrintfReference) {
    for (const double value : random_values(samples())) {
        ASSERT_EQ(number_text(value), reference::number_text(value)) << std::hexfloat << value;
        const double rounded = round7(value);
        const double expected = reference::round7(value);
        ASSERT_TRUE(std::bit_cast<std::uint64_t>(rounded) == std::bit_cast<std::uint64_t>(expected))
            << std::hexfloat << value;
        ASSERT_EQ(integer_part(value), reference::integer_part(value)) << std::hexfloat << value;
    }
}

TEST(NumberTextProperty, RoundTripItemMatchesThePrintfReference) {
    std::mt19937 random(7);
    std::vector<float> values;
    for (const double value : edge_values()) {
        values.push_back(static_cast<float>(value));
    }
    for (int k = 0; k < 4 * samples(); ++k) {
        const float real = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        values.push_back(std::isfinite(real) ? real : 0.0f);
    }
    for (const float value : values) {
        ASSERT_EQ(number_item_round_trip(value), reference::number_item_round_trip(value))
            << std::hexfloat << value;
    }
}

TEST(NumberTextProperty, MaskDigitsMatchThePrintfReference) {
    for (const double value : random_values(samples())) {
        const double magnitude = std::fabs(value);
        ASSERT_EQ(mask_magnitude_text(magnitude, true),
                  reference::mask_magnitude_text(magnitude, true))
            << std::hexfloat << value;
        const double real = static_cast<float>(magnitude);
        if (std::isfinite(real)) {
            ASSERT_EQ(mask_magnitude_text(real, false), reference::mask_magnitude_text(real, false))
                << std::hexfloat << real;
        }
    }
}

// Number texts as files hold them: the digits of random floats in every form and precision,
// long runs of digits, exponents at and past the floats' range (subnormals, overflow), either sign,
// every exponent letter, a leading or trailing point, and words after the number.
std::vector<std::string> number_texts(int count) {
    std::mt19937_64 random(1988);
    std::uniform_int_distribution<int> precision(0, 12);
    std::uniform_int_distribution<int> exponent(-60, 60);
    std::uniform_int_distribution<int> length(1, 90);
    constexpr const char* signs[] = {"", "", "-", "+"};
    constexpr const char* letters[] = {"E", "e", "D", "d"};
    constexpr const char* after[] = {"", "", " ", " kg", "E", "D+", "x", ".5"};
    std::vector<std::string> texts = {"0",        "-0",      "+0",           ".0",
                                      "-.0",      "0.",      "1E39",         "-1E39",
                                      "1D-46",    "1.4E-45", "3.4028235E38", "16777216",
                                      "16777217", "9999999", "-9999999",     "0000001"};
    char buffer[128];
    for (int k = 0; k < count; ++k) {
        const float real = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        const double value = std::isfinite(real) ? std::fabs(real) : 1.0;
        const int digits = precision(random);
        std::snprintf(buffer, sizeof buffer, "%.*e", digits, value);
        texts.emplace_back(buffer);
        std::snprintf(buffer, sizeof buffer, "%.*f", digits, std::fmod(value, 1e12));
        texts.emplace_back(buffer);
        std::string long_digits;
        for (int d = length(random); d > 0; --d) {
            long_digits += static_cast<char>('0' + random() % 10);
        }
        const std::size_t point = random() % (long_digits.size() + 1);
        long_digits.insert(point, random() % 2 == 0 ? "." : "");
        texts.push_back(long_digits + letters[random() % 4] + std::to_string(exponent(random)));
        texts.push_back(std::to_string(random() % 100000000));
    }
    for (std::string& text : texts) {
        std::string number = text;
        const std::size_t e = number.find('e');
        if (e != std::string::npos) {
            number.replace(e, 1, letters[random() % 4]);
        }
        text = std::string(random() % 3, ' ') + signs[random() % 4] + number + after[random() % 8];
    }
    return texts;
}

TEST(NumberTextProperty, FloatReadingMatchesStrtof) {
    for (const std::string& text : number_texts(samples())) {
        const std::optional<float> read = numeric_value_float(text);
        const std::optional<float> expected = reference::numeric_value_float(text);
        ASSERT_EQ(read.has_value(), expected.has_value()) << text;
        if (read) {
            ASSERT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(*expected))
                << text;
        }
    }
}

} // namespace
} // namespace standutl
