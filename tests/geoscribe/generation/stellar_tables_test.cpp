/*
 * Checks two table lookups by running lists of cases: a star value by row and size class, and an
 * orbit distance by orbit number. A star entry that does not exist gives an empty optional, while
 * a stored 0 is a found value.
 */
#include "geoscribe/generation/stellar_tables.h"

#include <gtest/gtest.h>
#include <optional>

namespace geoscribe {
namespace {

TEST(StellarTables, StarValuesByRowAndClass) {
    struct Case {
        const char* row;
        const char* size;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"G0", "V", 1.05}, {"M9", "D", .07},  {"K5", "IV", 0}, // found, no star there
        {"O5", "V", {}},   {"G0", "v", 1.05}, {"B0", "IA", 27.36},
        {"F5", "VI", .99}, {"G0", "V ", {}},  {"g0", "V", {}}, // the row is matched exactly
        {"G0", "VII", {}}, {"", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lookup_star_value(c.row, c.size), c.value) << c.row << "/" << c.size;
    }
}

TEST(StellarTables, OrbitDistancesReadTheWholePartWithinTheTable) {
    struct Case {
        double orbit;
        double distance;
    };
    // 3.5 reads the entry of 3. Numbers below 0 are held at .2 and those past 19 at 39322, even
    // one as large as 1e12.
    const Case cases[] = {
        {0, .2},  {3, 1},     {3.5, 1},      {9, 38.8},   {19, 39322},
        {-1, .2}, {-0.5, .2}, {19.9, 39322}, {25, 39322}, {1e12, 39322},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orbit_distance_of(c.orbit), c.distance) << c.orbit;
    }
}

} // namespace
} // namespace geoscribe
