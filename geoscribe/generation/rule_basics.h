// The small pieces the generation rules share: the whole number a table row is read by, a die
// whose size comes from a table, 2D6, and whether a value is one of a rule's list.
#pragma once

#include "standutl/format/number_text.h"
#include "standutl/host/dice.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace geoscribe {

// The whole number a table row or bracket is read by: the integer part of the value as its
// 7-digit decimal reads, so that a value between two rows (3.5) reads the row below it.
inline int whole_roll(double value) {
    constexpr double limit = 1e9; // far beyond every table, and inside int
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(standutl::integer_part(value), -limit, limit));
}

// A die whose size comes from a table or from the world (a feature row, the population
// multiplier). A size below 1 counts as a roll of 1 and draws nothing from the dice.
inline int roll_sized_die(standutl::Dice& dice, int faces) {
    return faces < 1 ? 1 : dice.roll(faces);
}

// Two six-sided dice, the roll of most rules.
inline int roll_2d6(standutl::Dice& dice) {
    return dice.sum(2, 6);
}

// "Atmosphere 2, 4, 7 or 9": the value is exactly one of those listed.
inline bool is_one_of(double value, std::initializer_list<double> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace geoscribe
