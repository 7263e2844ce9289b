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
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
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

} // namespace
} // namespace standutl
