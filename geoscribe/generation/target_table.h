// Targets summed from rule-book rows: each row names a condition on the world and one entry per
// column; a column's target is the sum of its entries in the rows whose condition holds, and a
// flag is "Y" when 2D6 is not above the target. The terraforming flags and the resources are
// such tables, written as the rule book writes them:
//
//     {size(below(3)), {2, 2, 2}},
//     {atmosphere(other_than(4, 9)), {-3, 1, 1}},
//     {core("Molten"), {4, 7, 5}},
//     {life_present, {-4, -2, -2}},
//
// Brackets are whole numbers and compare the whole part of a value, so a value between two
// brackets (3.5) falls into the bracket below it.
#pragma once

#include "dice.h"
#include "world_record.h"

#include <array>
#include <climits>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace geoscribe {

// Whole numbers low..high; `inside` false turns it into every number outside them.
struct Bracket {
    int low;
    int high;
    bool inside = true;
};

struct Condition {
    enum class Kind { code_value, core, life, no_life };
    Kind kind;
    NumberSlot slot = NumberSlot::size_value; // code_value: the number slot it reads
    Bracket bracket{0, 0};                    // code_value
    std::string_view core_type{};             // core
};

template <std::size_t Columns>
struct TargetRow {
    Condition when;
    std::array<int, Columns> entries;
};

// The conditions as the rule book words them.
namespace conditions {

constexpr Bracket below(int value) {
    return {INT_MIN, value - 1};
}
constexpr Bracket above(int value) {
    return {value + 1, INT_MAX};
}
constexpr Bracket at_least(int value) {
    return {value, INT_MAX};
} // "5 or more"
constexpr Bracket between(int low, int high) {
    return {low, high};
}
constexpr Bracket other_than(int low, int high) {
    return {low, high, false};
}

constexpr Condition code_value(NumberSlot slot, Bracket bracket) {
    return {Condition::Kind::code_value, slot, bracket};
}
constexpr Condition size(Bracket b) {
    return code_value(NumberSlot::size_value, b);
}
constexpr Condition size(int value) {
    return size(between(value, value));
}
constexpr Condition atmosphere(Bracket b) {
    return code_value(NumberSlot::atmosphere_value, b);
}
constexpr Condition atmosphere(int value) {
    return atmosphere(between(value, value));
}
constexpr Condition hydrographics(Bracket b) {
    return code_value(NumberSlot::hydrographics_value, b);
}
constexpr Condition hydrographics(int value) {
    return hydrographics(between(value, value));
}
constexpr Condition population(Bracket b) {
    return code_value(NumberSlot::population_value, b);
}
constexpr Condition population(int value) {
    return population(between(value, value));
}
constexpr Condition government(Bracket b) {
    return code_value(NumberSlot::government_value, b);
}
constexpr Condition government(int value) {
    return government(between(value, value));
}
constexpr Condition law(Bracket b) {
    return code_value(NumberSlot::law_value, b);
}
constexpr Condition law(int value) {
    return law(between(value, value));
}
constexpr Condition tech(Bracket b) {
    return code_value(NumberSlot::tech_value, b);
}
constexpr Condition tech(int value) {
    return tech(between(value, value));
}

constexpr Condition core(std::string_view type) {
    return {Condition::Kind::core, NumberSlot::size_value, {0, 0}, type};
}
inline constexpr Condition life_present{Condition::Kind::life};
inline constexpr Condition no_life{Condition::Kind::no_life};

} // namespace conditions

bool condition_holds(const Condition& condition, const WorldRecord& world);

template <std::size_t Columns>
int target_of(std::span<const TargetRow<Columns>> rows, std::size_t column,
              const WorldRecord& world) {
    int target = 0;
    for (const auto& row : rows) {
        if (condition_holds(row.when, world)) {
            target += row.entries[column];
        }
    }
    return target;
}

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
