#include "geoscribe/generation/roll_table.h"

#include <array>
#include <gtest/gtest.h>

namespace geoscribe {
namespace {

// Rolls 2-3, 4-7 and 10-12: 8 and 9 fall in a gap.
constexpr std::array<RollRow<char>, 3> rows = {{{2, 3, 'a'}, {4, 7, 'b'}, {10, 12, 'c'}}};

TEST(RollTable, ARollReadsTheRowThatCoversIt) {
    struct Case {
        int roll;
        char value;
    };
    // 1, -5 and 13 lie beyond the table: they read the first or the last row.
    const Case cases[] = {{2, 'a'},  {3, 'a'}, {4, 'b'},  {7, 'b'}, {10, 'c'},
                          {12, 'c'}, {1, 'a'}, {-5, 'a'}, {13, 'c'}};
    for (const auto& c : cases) {
        EXPECT_EQ(read_roll_table(rows, c.roll), c.value) << c.roll;
    }
}

TEST(RollTable, FindingTellsARollNoRowCovers) {
    ASSERT_NE(find_in_roll_table(rows, 5), nullptr);
    EXPECT_EQ(*find_in_roll_table(rows, 5), 'b');
    EXPECT_EQ(find_in_roll_table(rows, 8), nullptr);
    EXPECT_EQ(find_in_roll_table(rows, 1), nullptr);
    EXPECT_EQ(find_in_roll_table(rows, 13), nullptr);
}

} // namespace
} // namespace geoscribe
