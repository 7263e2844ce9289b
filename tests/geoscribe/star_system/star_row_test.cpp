/*
 * Checks that star_row_of raises the letter and lowers the digit to a table row: K7 becomes K5 and
 * A4 becomes A0, M9 keeps its own row, a bare G becomes G0 and empty stays empty.
 */
#include "geoscribe/star_system/star_row.h"

#include <gtest/gtest.h>

namespace geoscribe {
namespace {

TEST(StarRow, ReducesTheSubtypeToARowOfTheStellarTable) {
    struct Case {
        const char* type;
        const char* row;
    };
    for (const Case& c :
         {Case{"G2", "G0"}, Case{"K7", "K5"}, Case{"M9", "M9"}, Case{"F9", "F5"}, Case{"K5", "K5"},
          Case{"A4", "A0"}, Case{"B0", "B0"}, Case{"M5", "M5"}, Case{"K9", "K5"}, Case{"G", "G0"},
          Case{"", ""}, Case{"g2", "G0"}, Case{"m9", "M9"}, Case{"k7", "K5"}}) {
        EXPECT_EQ(star_row_of(c.type), c.row) << c.type;
    }
}

} // namespace
} // namespace geoscribe
