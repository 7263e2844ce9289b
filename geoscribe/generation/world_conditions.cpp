/*
 * Evaluates rule-table conditions against the world and sums the modifiers of the rows that hold.
 * The raw test is done first and negation is applied in one place afterwards, so each kind of test
 * is written only in its positive form.
 */
#include "geoscribe/generation/world_conditions.h"

#include "geoscribe/generation/rule_basics.h"

#include <algorithm>

namespace geoscribe {

namespace {

template <class Item>
bool listed(const std::array<Item, condition_list_size>& items, std::size_t count, Item item) {
    // Only the first count entries are real. Without this limit, one_of(hydrographics, 10) would
    // also match 0, the value filling its unused places.
    const auto end = items.begin() + static_cast<std::ptrdiff_t>(count);
    return std::find(items.begin(), end, item) != end;
}

// Whether the test itself holds, before a negation turns it round.
bool test_holds(const Condition& condition, const WorldRecord& world) {
    const double value = world.number(condition.number);
    const std::string& text = world.text(condition.text);
    switch (condition.kind) {
    case Condition::Kind::whole_within: {
        const int whole = whole_roll(value);
        return whole >= condition.values[0] && whole <= condition.values[1];
    }
    case Condition::Kind::above:
        // Compares the unrounded number: 6.5 is above 6 here, though the bracket above(6) starts
        // at 7 and would reject it.
        return value > condition.values[0];
    case Condition::Kind::below:
        return value < condition.values[0];
    case Condition::Kind::one_of:
        return listed(condition.values, condition.count, value);
    case Condition::Kind::word_one_of:
        return listed(condition.words, condition.count, std::string_view(text));
    case Condition::Kind::begins_with:
        return text.starts_with(condition.words[0]);
    }
    return false;
}

} // namespace

bool condition_holds(const Condition& condition, const WorldRecord& world) {
    return test_holds(condition, world) != condition.negated;
}

// Every matching row counts, so changes of -1 and -2 that both hold give -3; with no match the sum
// is 0.
int modifier_sum(std::span<const RollModifier> modifiers, const WorldRecord& world) {
    return sum_where_holds(modifiers, world,
                           [](const RollModifier& modifier) { return modifier.change; });
}

std::string roll_against_target(standutl::Dice& dice, int target) {
    return roll_2d6(dice) <= target ? "Y" : "N";
}

} // namespace geoscribe
