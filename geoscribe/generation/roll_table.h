// A modified roll read from a table of row ranges: each row covers the rolls low..high. A roll
// below the first row reads the first row and one above the last row reads the last, so a table
// reads like the rule book's and the code that reads it is one call.
#pragma once

#include <cstddef>
#include <iterator>

namespace geoscribe {

template <class Value>
struct RollRow {
    int low;
    int high;
    Value value;
};

// The value of the row that covers `roll`, or null when none does (a table with gaps).
template <class Table>
constexpr auto find_in_roll_table(const Table& rows, int roll)
    -> decltype(&std::begin(rows)->value) {
    for (const auto& row : rows) {
        if (roll >= row.low && roll <= row.high) {
            return &row.value;
        }
    }
    return nullptr;
}

template <class Table>
constexpr const auto& read_roll_table(const Table& rows, int roll) {
    if (roll < rows.front().low) {
        return rows.front().value;
    }
    if (const auto* value = find_in_roll_table(rows, roll)) {
        return *value;
    }
    return rows.back().value;
}

} // namespace geoscribe
