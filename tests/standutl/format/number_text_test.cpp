/*
 * Checks both directions between numbers and their text, with fixed cases for each form. The text
 * forms differ in their ends: number_text keeps a sign place in front, number_item adds a blank
 * behind, and number_bare drops the blank that stands for plus. On the reading side, numeric_value
 * takes a prefix and ignores the rest, while parse_typed_number refuses an answer with anything
 * left over. The round-trip test joins the two sides: what number_item_round_trip writes,
 * numeric_value must read back as the same float.
 */
#include "standutl/format/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

namespace standutl {
namespace {

struct NumberCase {
    double value;
    const char* text;
};

TEST(NumberText, WritesAtMostSevenDigitsWithASignPlace) {
    // The form is chosen after rounding: 9999999.6 has seven digits before the point but rounds to
    // 10000000, which needs eight, so it shows as 1E+07, while 1234567 stays plain.
    const NumberCase cases[] = {
        {5.5, " 5.5"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {1e7, " 1E+07"},
        {0.00001, " .00001"},
        {1.5e-7, " 1.5E-07"},
        {0, " 0"},
        {8.8, " 8.8"},
        {1234567, " 1234567"},
        {12345678, " 1.234568E+07"},
        {-3, "-3"},
        {100, " 100"},
        {2025, " 2025"},
        {0.64, " .64"},
        {45123.45, " 45123.45"},
        {9999999.6, " 1E+07"},
        {1.0 / 3, " .3333333"},
        {1e-20, " 1E-20"},
        {1.5e100, " 1.5E+100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(number_text(c.value), c.text) << c.value;
    }
}

TEST(NumberText, ItemAndBareForms) {
    EXPECT_EQ(number_item(5.5), " 5.5 ");
    EXPECT_EQ(number_item(-2), "-2 ");
    EXPECT_EQ(number_bare(5.5), "5.5");
    EXPECT_EQ(number_bare(-0.25), "-.25");
}

TEST(NumberText, FloatsShowTheirOwnSevenDigits) {
    EXPECT_EQ(number_item(0.1f), " .1 ");
    EXPECT_EQ(number_item(13.5f), " 13.5 ");
    EXPECT_EQ(number_text(-0.25f), "-.25");
    EXPECT_EQ(number_bare(1234.567f), "1234.567");
    EXPECT_EQ(number_text(16777216.0f), " 1.677722E+07");
    EXPECT_EQ(number_item(3), " 3 ");
}

TEST(NumberText, RoundTripFormOfFloats) {
    struct RoundTripCase {
        float value;
        const char* text;
    };
    // Seven digits are not enough for each float: 123.4568 would read back as a neighbour of
    // 123.456789f, so an eighth digit is shown. Where fewer digits do, as for 0.1f, fewer are
    // shown.
    const RoundTripCase cases[] = {
        {0.1f, " .1 "},
        {0.0f, " 0 "},
        {-2.5f, "-2.5 "},
        {1e7f, " 1E+07 "},
        {1.5e-7f, " 1.5E-07 "},
        {16777216.0f, " 16777216 "},
        {123.456789f, " 123.45679 "},
        {-16777215.0f, "-16777215 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(number_item_round_trip(c.value), c.text) << c.value;
    }
}

TEST(NumberText, RoundTripFormGivesEveryFloatBack) {
    // Values from across the range, spread by a fixed step so that the run is the same each time.
    std::uint32_t bits = 0x00800000u;
    // The bits start at the smallest normal float, and 200000 steps of 10639 bring them to about
    // 2136 million, within the highest finite exponent and below infinity at 0x7F800000. The sign
    // bit stays clear, so negative values are tested separately in the loop.
    for (int i = 0; i < 200000; ++i, bits += 10639u) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) {
            break;
        }
        const std::string text = number_item_round_trip(value);
        // ASSERT ends the test at the first mismatch instead of reporting thousands of them.
        ASSERT_EQ(static_cast<float>(numeric_value(text)), value) << text;
        ASSERT_EQ(static_cast<float>(numeric_value(number_item_round_trip(-value))), -value);
    }
}

TEST(NumberText, DoubleArithmeticNoiseDoesNotShow) {
    EXPECT_EQ(number_text(0.1 + 0.2), " .3");
    EXPECT_EQ(number_text(0.64 * 0.5 * 0.5 * 0.5 * 64 / 16), " .32");
}

TEST(NumericValue, ReadsTheLongestNumericPrefix) {
    EXPECT_EQ(numeric_value("12abc"), 12);
    EXPECT_EQ(numeric_value("abc"), 0);
    EXPECT_EQ(numeric_value("  45"), 45);
    EXPECT_EQ(numeric_value(" 5."), 5);
    EXPECT_EQ(numeric_value(".5"), 0.5);
    EXPECT_EQ(numeric_value("-3.25x"), -3.25);
    EXPECT_EQ(numeric_value("1E+07"), 1e7);
    // An exponent letter without digits after it is not part of the number, so the prefix ends at
    // 2.
    EXPECT_EQ(numeric_value("2e"), 2);
    EXPECT_EQ(numeric_value(""), 0);
    EXPECT_EQ(numeric_value("-"), 0);
    EXPECT_EQ(numeric_value("1D3"), 1000);
}

TEST(NumericValue, AsFloatReadsThePrefixAndRefusesWhatNoFloatHolds) {
    EXPECT_EQ(numeric_value_float(" .1 "), 0.1f);
    EXPECT_EQ(numeric_value_float("12abc"), 12.0f);
    EXPECT_EQ(numeric_value_float("abc"), 0.0f);
    EXPECT_EQ(numeric_value_float("-1.5D2"), -150.0f);
    EXPECT_EQ(numeric_value_float(" 3.402823E+38 "), 3.402823e38f);
    // Out of range is told apart from no number at all: "abc" gives 0, but 1E+39, above the
    // largest float of about 3.4E+38, gives nothing.
    EXPECT_EQ(numeric_value_float(" 1E+39 "), std::nullopt);
    EXPECT_EQ(numeric_value_float("-1E+400"), std::nullopt);
}

TEST(TypedNumber, TheWholeAnswerMustBeANumber) {
    // An empty or blank answer counts as zero, not as a refusal.
    EXPECT_EQ(parse_typed_number(""), 0.0);
    EXPECT_EQ(parse_typed_number("   "), 0.0);
    EXPECT_EQ(parse_typed_number(" 12 "), 12.0);
    EXPECT_EQ(parse_typed_number("-5"), -5.0);
    EXPECT_EQ(parse_typed_number("+.5"), 0.5);
    EXPECT_EQ(parse_typed_number("1e3"), 1000.0);
    EXPECT_EQ(parse_typed_number("12abc"), std::nullopt);
    EXPECT_EQ(parse_typed_number("abc"), std::nullopt);
    EXPECT_EQ(parse_typed_number("1,5"), std::nullopt);
    EXPECT_EQ(parse_typed_number("1 2"), std::nullopt);
    EXPECT_EQ(parse_typed_number("."), std::nullopt);
    EXPECT_EQ(parse_typed_number("1e999"), std::nullopt);
}

TEST(DecimalRules, IntegerPartFollowsTheDigitsShown) {
    EXPECT_EQ(integer_part(0.3 * 10), 3);
    EXPECT_EQ(integer_part(2.9999999999), 3);
    // The integer part goes down, not towards zero: -123.4 gives -124.
    EXPECT_EQ(integer_part(-12.34 * 10), -124);
    EXPECT_EQ(integer_part(7.5), 7);
    EXPECT_EQ(round7(0.1 + 0.2), 0.3);
}

} // namespace
} // namespace standutl
