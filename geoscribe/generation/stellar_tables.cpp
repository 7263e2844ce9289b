/*
 * Answers two independent table lookups from constant arrays, so no state is shared and no call
 * order is needed. A star's row label and class pick one cell of a grid, and a miss comes back as
 * an empty optional. An orbit number is turned into an index and held inside its table, so that
 * lookup always yields a distance.
 */
#include "geoscribe/generation/stellar_tables.h"

#include "geoscribe/generation/rule_basics.h"
#include "standutl/format/text_util.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace geoscribe {
namespace {

// The position of a class here is its column in every row of star_rows, so both must be reordered
// together.
constexpr std::array<std::string_view, 8> star_classes = {"Ia", "Ib", "II", "III",
                                                          "IV", "V",  "VI", "D"};

struct StarRow {
    std::string_view row;
    std::array<double, star_classes.size()> values;
};

// clang-format off
constexpr StarRow star_rows[] = {
    //         Ia     Ib     II     III    IV     V      VI    D
    {"B0", {27.36, 22.8,  20.31, 18.09, 16.87, 15.38, 0,    .46}},
    {"B5", {21.25, 14.7,  11.68, 9.05,  6.69,  6.12,  0,    .46}},
    {"A0", {18.09, 11.07, 6.85,  4.09,  3.53,  3.08,  0,    .27}},
    {"A5", {16.87, 10.4,  5.4,   3.08,  2.47,  2,     0,    .27}},
    {"F0", {15.72, 9.27,  4.95,  2.7,   2.09,  1.69,  0,    .13}},
    {"F5", {15.03, 8.45,  4.75,  2.56,  1.86,  1.37,  .99,  .13}},
    {"G0", {16.09, 8.84,  4.86,  2.66,  1.6,   1.05,  .75,  .09}},
    {"G5", {17.27, 9.49,  5.22,  2.94,  1.49,  .9,    .66,  .09}},
    {"K0", {17.65, 10.4,  5.46,  3.12,  1.47,  .81,   .58,  .08}},
    {"K5", {18.09, 11.95, 7.04,  4.23,  0,     .53,   .4,   .08}},
    {"M0", {18.49, 14.65, 8.24,  4.66,  0,     .45,   .32,  .07}},
    {"M5", {18.95, 17.27, 11.05, 6.91,  0,     .29,   .21,  .07}},
    {"M9", {19.38, 18.49, 11.28, 7.2,   0,     .18,   .09,  .07}},
};
// clang-format on

// Orbit numbers 0 to 19.
constexpr std::array<double, 20> orbit_distances = {
    .2,   .4,  .7,    1,     1.6,    2.8,  5.2,    10,     19.6,    38.8,
    77.2, 154, 307.6, 614.8, 1229.2, 2458, 4915.6, 9830.0, 19661.2, 39322,
};

} // namespace

// The row label must match letter for letter, while the class ignores case. K5 with IV returns a
// present 0, which callers must tell apart from the empty result.
std::optional<double> lookup_star_value(std::string_view star_row, std::string_view star_size) {
    for (const StarRow& row : star_rows) {
        if (row.row != star_row) {
            continue;
        }
        for (std::size_t column = 0; column < star_classes.size(); ++column) {
            if (standutl::equal_ignoring_case(star_classes[column], star_size)) {
                return row.values[column];
            }
        }
    }
    return std::nullopt;
}

double orbit_distance_of(double orbit) {
    const int last = static_cast<int>(orbit_distances.size()) - 1;
    // Clamping happens while the index is still signed; a negative one cast to size_t would become
    // huge. Orbit 25 reads entry 19, giving 39322.
    return orbit_distances[static_cast<std::size_t>(std::clamp(whole_roll(orbit), 0, last))];
}

} // namespace geoscribe
