// Conditions on the world, as the rule book words them, and the sums read through them. A rule
// table is a list of rows, each a condition and what the row brings in when it holds; the rule
// takes the sum over the rows whose condition holds. Two shapes of table use it:
//
// - target rows, one entry per column; a column's target is the sum of its entries, and a flag
//   is "Y" when 2D6 is not above the target (the terraforming flags, the resources):
//
//     {size(below(3)), {2, 2, 2}},
//     {atmosphere(other_than(4, 9)), {-3, 1, 1}},
//     {core("Molten"), {4, 7, 5}},
//     {life_present, {-4, -2, -2}},
//
// - roll modifiers, one change each, added to a roll (the attitudes, the technology areas):
//
//     {+1, above(NumberSlot::population_value, 6)},
//     {+3, is(TextSlot::progressiveness_attitude, "Conservative")},
//     {+1, none_of(NumberSlot::atmosphere_value, 5, 6, 8)},
//     {-3, begins_with(TextSlot::city_line_first, "A")},
//
// A condition reads a number or a text of the world in one of two ways. Brackets (`size(...)`,
// `population(between(5, 7))`) are whole numbers and compare the whole part of the value, so a
// value between two brackets (3.5) falls into the bracket below it. Value tests (`above(slot,
// v)`, `one_of`, `none_of`) compare the value itself, and word tests (`is`, `begins_with`) the
// text letter for letter.
#pragma once

#include "geoscribe/world_record.h"
#include "standutl/host/dice.h"

#include <array>
#include <climits>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace geoscribe {

inline constexpr std::size_t condition_list_size = 3;

struct Condition {
    enum class Kind {
        whole_within, // the whole part of the number is within values[0]..values[1]
        above,        // the number is above values[0]
        below,        // the number is below values[0]
        one_of,       // the number is one of the values
        word_one_of,  // the text is one of the words
        begins_with,  // the text begins with words[0]
    };
    Kind kind;
    bool negated = false; // holds when the test does not: "other than", "none of", no life
    NumberSlot number = NumberSlot::starport_value;
    TextSlot text = TextSlot::starport_code;
    std::array<double, condition_list_size> values{};
    std::array<std::string_view, condition_list_size> words{};
    std::size_t count = 1; // of values or words in a list
};

bool condition_holds(const Condition& condition, const WorldRecord& world);

// A row of a target table: a condition and one entry per column.
template <std::size_t Columns>
struct TargetRow {
    Condition when;
    std::array<int, Columns> entries;
};

// A row of a roll's modifiers: the change and the condition that brings it in.
struct RollModifier {
    int change;
    Condition when;
};

// The conditions as the rule book words them; a step's tables say `using namespace conditions;`.
namespace conditions {

// Whole numbers low..high; `inside` false turns it into every number outside them.
struct Bracket {
    int low;
    int high;
    bool inside = true;
};

constexpr Bracket below(int value) {
    return {INT_MIN, value - 1};
}
constexpr Bracket above(int value) {
    return {value + 1, INT_MAX};
}
// "5 or more"
constexpr Bracket at_least(int value) {
    return {value, INT_MAX};
}
constexpr Bracket between(int low, int high) {
    return {low, high};
}
constexpr Bracket other_than(int low, int high) {
    return {low, high, false};
}

// A code value of the world read by brackets: `size(below(3))`, or `atmosphere(12)` for one value.
struct CodeValue {
    NumberSlot slot;

    constexpr Condition operator()(Bracket bracket) const {
        return {.kind = Condition::Kind::whole_within,
                .negated = !bracket.inside,
                .number = slot,
                .values = {static_cast<double>(bracket.low), static_cast<double>(bracket.high)}};
    }
    constexpr Condition operator()(int value) const { return (*this)(between(value, value)); }
};

inline constexpr CodeValue size{NumberSlot::size_value};
inline constexpr CodeValue atmosphere{NumberSlot::atmosphere_value};
inline constexpr CodeValue hydrographics{NumberSlot::hydrographics_value};
inline constexpr CodeValue population{NumberSlot::population_value};
inline constexpr CodeValue government{NumberSlot::government_value};
inline constexpr CodeValue law{NumberSlot::law_value};
inline constexpr CodeValue tech{NumberSlot::tech_value};

// Value tests: the number itself, not its whole part.
constexpr Condition above(NumberSlot slot, double value) {
    return {.kind = Condition::Kind::above, .number = slot, .values = {value}};
}
constexpr Condition below(NumberSlot slot, double value) {
    return {.kind = Condition::Kind::below, .number = slot, .values = {value}};
}
template <class... Values>
constexpr Condition one_of(NumberSlot slot, Values... values) {
    static_assert(sizeof...(Values) >= 1 && sizeof...(Values) <= condition_list_size);
    return {.kind = Condition::Kind::one_of,
            .number = slot,
            .values = {static_cast<double>(values)...},
            .count = sizeof...(Values)};
}
template <class... Values>
constexpr Condition none_of(NumberSlot slot, Values... values) {
    Condition condition = one_of(slot, values...);
    condition.negated = true;
    return condition;
}

// Word tests: the text is one of the words, or begins with a prefix.
template <class... Words>
constexpr Condition is(TextSlot slot, Words... words) {
    static_assert(sizeof...(Words) >= 1 && sizeof...(Words) <= condition_list_size);
    return {.kind = Condition::Kind::word_one_of,
            .text = slot,
            .words = {std::string_view(words)...},
            .count = sizeof...(Words)};
}
constexpr Condition begins_with(TextSlot slot, std::string_view prefix) {
    return {.kind = Condition::Kind::begins_with, .text = slot, .words = {prefix}};
}

constexpr Condition core(std::string_view type) {
    return is(TextSlot::core_type, type);
}
inline constexpr Condition life_present = is(TextSlot::life_present, "Y");
// Anything but "Y", an empty flag included.
inline constexpr Condition no_life = [] {
    Condition condition = life_present;
    condition.negated = true;
    return condition;
}();

} // namespace conditions

// The sum, over the rows whose condition holds, of what `entry_of` reads from each row.
template <class Row, class EntryOf>
int sum_where_holds(std::span<const Row> rows, const WorldRecord& world, EntryOf entry_of) {
    int sum = 0;
    for (const Row& row : rows) {
        if (condition_holds(row.when, world)) {
            sum += entry_of(row);
        }
    }
    return sum;
}

template <std::size_t Columns>
int target_of(std::span<const TargetRow<Columns>> rows, std::size_t column,
              const WorldRecord& world) {
    return sum_where_holds(rows, world,
                           [column](const TargetRow<Columns>& row) { return row.entries[column]; });
}

// The sum of the changes whose condition holds.
int modifier_sum(std::span<const RollModifier> modifiers, const WorldRecord& world);

// "Y" when 2D6 is not above the target, else "N".
std::string roll_against_target(standutl::Dice& dice, int target);

// Each column in order: its target, a 2D6, and the flag into the text slots from `first_slot` on.
template <std::size_t Columns>
void roll_target_flags(standutl::Dice& dice, WorldRecord& world,
                       std::span<const TargetRow<Columns>> rows, TextSlot first_slot) {
    for (std::size_t column = 0; column < Columns; ++column) {
        const int target = target_of(rows, column, world);
        world.text(text_slot_after(first_slot, static_cast<int>(column))) =
            roll_against_target(dice, target);
    }
}

} // namespace geoscribe
