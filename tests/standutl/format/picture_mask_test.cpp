#include "standutl/format/cp437.h"
#include "standutl/format/picture_mask.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace standutl {
namespace {

const std::string degree(1, cp437::degree);

struct MaskCase {
    std::string mask;
    double value;
    std::string shown;
};

TEST(PictureMask, NumberFields) {
    const std::vector<MaskCase> cases = {
        {"+##" + degree, 5, " +5" + degree},
        {"##.##", 123.4, "%123.40"},
        {"###.##", 0.5, "  0.50"},
        {"###.##", 5.5, "  5.50"},
        {"###.##", 0.005, "  0.01"},
        {"###.##", -0.005, " -0.01"},
        {"###.##" + degree, 123.456, "123.46" + degree},
        {"###%", 100, "100%"},
        {"###%", 45, " 45%"},
        {"###,###,###,###,###", 7500000000, "      7,500,000,000"},
        {"###,###,###,###,###", 345678912, "        345,678,912"},
        {"+###.##" + degree, -3.5, "  -3.50" + degree},
        {"+###.##" + degree, 0, "  +0.00" + degree},
        {"+###.##" + degree + "/hr", 0.5, "  +0.50" + degree + "/hr"},
        {"Cr#,###.#", 1234.56, "Cr1,234.6"},
        {"Cr#,###.#", 12.25, "Cr   12.3"},
        {"#,###,###.## ", 12345.678, "   12,345.68 "},
        // Rounded from the seven digits that number text shows.
        {"#,###,###.## ", 1234567.891, "1,234,568.00 "},
        {"####.##", -273, "-273.00"},
        {"####.##", -2730, "%-2730.00"},
        {"+####.##" + degree, -19.5, "  -19.50" + degree},
        {"####.##" + degree + " ", 50, "  50.00" + degree + " "},
        {"###  ", 3, "  3  "},
        {"#.##", -0.5, "-.50"},
        {".##", 0.5, ".50"},
        {"##", 0.4, " 0"},
        // A negative value that rounds to zero keeps its sign, in the place the sign takes.
        {"##", -0.4, "-0"},
        {"#", -0.4, "%-0"},
        {"##.##g", -0.004, "-0.00g"},
        {"#.##", -0.004, "-.00"},
        {"###.##", -0.004, " -0.00"},
        {"+##.##", -0.004, " -0.00"},
        {"##", -0.0, " 0"},
        {"##", 99.5, "%100"},
        {"#,###.# Kph/", 1500, "1,500.0 Kph/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_using(c.mask, c.value), c.shown) << c.mask << " with " << c.value;
    }
}

TEST(PictureMask, TextFieldsAreCutOrPadded) {
    const std::vector<MaskValue> name = {std::string("SOL.STM")};
    EXPECT_EQ(format_using("\\             \\", name), "SOL.STM        ");
    const std::vector<MaskValue> long_name = {std::string("ABCDEFGHIJKLMNOPQ")};
    EXPECT_EQ(format_using("\\             \\", long_name), "ABCDEFGHIJKLMNO");
    const std::vector<MaskValue> tiny = {std::string("XYZ")};
    EXPECT_EQ(format_using("\\\\", tiny), "XY");
}

TEST(PictureMask, ValuesTakeTheFieldsInTurnAndTheMaskStartsAgain) {
    const std::vector<MaskValue> values = {1.0, 2.0, 3.0};
    EXPECT_EQ(format_using("<##>", values), "< 1>< 2>< 3>");
    const std::vector<MaskValue> pair = {1.5, 2.25, 3.0};
    EXPECT_EQ(format_using("a#.# b##.##;", pair), "a1.5 b 2.25;a3.0 b");
}

TEST(PictureMask, NumbersKeepAllTheirDigitsWhenWhole) {
    // A population of ten figures is not cut to seven.
    EXPECT_EQ(format_using("###,###,###,###,###", 3456789121.0), "      3,456,789,121");
    // Nor one of sixteen, or more: the exact integer value of the double, too wide for the field.
    EXPECT_EQ(format_using("###,###,###,###,###", 9000046373481350.0), "%9,000,046,373,481,350");
    EXPECT_EQ(format_using("#####################", 123456789012345678.0), "   123456789012345680");
    EXPECT_EQ(format_using("###,###,###,###,###", 9e20), "%900,000,000,000,000,000,000");
    EXPECT_EQ(format_using("+##", -1e22), "%-10000000000000000000000");
    EXPECT_EQ(format_using("#", 1e308).size(), 310u); // "%" and all 309 digits
}

TEST(PictureMask, FloatsRoundFromTheirSevenDigits) {
    EXPECT_EQ(format_using("#,###.#", 13.5f), "   13.5");
    EXPECT_EQ(format_using("##.##", 0.1f), " 0.10");
    // A whole float is rounded to 7 digits like any other figure; a whole double keeps them all.
    EXPECT_EQ(format_using("##########", 123456789.0f), " 123456800");
    EXPECT_EQ(format_using("##########", 123456789.0), " 123456789");
}

TEST(PictureMask, MixedValuesAndLiteralsOnly) {
    const std::vector<MaskValue> values = {std::string("AB"), 7.0};
    EXPECT_EQ(format_using("\\  \\=##", values), "AB  = 7");
    EXPECT_EQ(format_using("no fields", 5.0), "no fields");
}

// A mask is formatted the same the first time and every time after, also once far more masks
// than any program's own have been used meanwhile (masks made at run time).
TEST(PictureMask, TheSameMaskGivesTheSameTextWhateverCameBefore) {
    EXPECT_EQ(format_using("#,###.##", 1234.567), "1,234.57");
    for (int width = 1; width <= 2000; ++width) {
        const std::string mask = std::string(static_cast<std::size_t>(width % 40 + 1), '#') + "." +
                                 std::string(static_cast<std::size_t>(width / 40 % 5), '#') +
                                 std::to_string(width);
        ASSERT_EQ(format_using(mask, 1.5), format_using(std::string(mask), 1.5)) << mask;
    }
    EXPECT_EQ(format_using("#,###.##", 1234.567), "1,234.57");
}

} // namespace
} // namespace standutl
