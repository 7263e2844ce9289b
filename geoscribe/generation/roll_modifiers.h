// Modifiers of a roll, written as the rule book writes them: each row is a change and the test
// on the world that brings it in, and a roll is modified by the sum of the rows whose test holds.
//
//     {+1, above(NumberSlot::population_value, 6)},
//     {+3, is(TextSlot::progressiveness_attitude, "Conservative")},
//     {+1, none_of(NumberSlot::atmosphere_value, 5, 6, 8)},
//     {-3, begins_with(TextSlot::city_line_first, "A")},
//
// Numbers compare by their value, texts letter for letter.
#pragma once

#include "world_record.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace geoscribe {

inline constexpr std::size_t world_test_list_size = 3;

struct WorldTest {
    enum class Kind { above, below, one_of, none_of, word_one_of, begins_with };
    Kind kind;
    NumberSlot number = NumberSlot::starport_value;
    TextSlot text = TextSlot::starport_code;
    std::array<double, world_test_list_size> values{};          // above, below: values[0]
    std::array<std::string_view, world_test_list_size> words{}; // begins_with: words[0]
    std::size_t count = 1;                                      // of values or words
};

struct RollModifier {
    int change;
    WorldTest when;
};

// The tests as the rule book words them; a step's tables say `using namespace world_tests;`.
namespace world_tests {

constexpr WorldTest above(NumberSlot slot, double value) {
    return {WorldTest::Kind::above, slot, TextSlot::starport_code, {value}};
}
constexpr WorldTest below(NumberSlot slot, double value) {
    return {WorldTest::Kind::below, slot, TextSlot::starport_code, {value}};
}
template <class... Values>
constexpr WorldTest one_of(NumberSlot slot, Values... values) {
    static_assert(sizeof...(Values) >= 1 && sizeof...(Values) <= world_test_list_size);
    return {WorldTest::Kind::one_of,          slot, TextSlot::starport_code,
            {static_cast<double>(values)...}, {},   sizeof...(Values)};
}
template <class... Values>
constexpr WorldTest none_of(NumberSlot slot, Values... values) {
    static_assert(sizeof...(Values) >= 1 && sizeof...(Values) <= world_test_list_size);
    return {WorldTest::Kind::none_of,         slot, TextSlot::starport_code,
            {static_cast<double>(values)...}, {},   sizeof...(Values)};
}
// The text is one of the words.
template <class... Words>
constexpr WorldTest is(TextSlot slot, Words... words) {
    static_assert(sizeof...(Words) >= 1 && sizeof...(Words) <= world_test_list_size);
    return {WorldTest::Kind::word_one_of,
            NumberSlot::starport_value,
            slot,
            {},
            {std::string_view(words)...},
            sizeof...(Words)};
}
constexpr WorldTest begins_with(TextSlot slot, std::string_view prefix) {
    return {WorldTest::Kind::begins_with, NumberSlot::starport_value, slot, {}, {prefix}};
}

} // namespace world_tests

bool test_holds(const WorldTest& test, const WorldRecord& world);

// The sum of the changes whose test holds.
int modifier_sum(std::span<const RollModifier> modifiers, const WorldRecord& world);

} // namespace geoscribe
