/*
 * Evaluates modifier rows against a world: modifier_sum adds the change of each row whose test
 * holds, and test_holds picks the comparison by the test's kind.
 */
#include "roll_modifiers.h"

#include <algorithm>

namespace geoscribe {

namespace {

template <class Item>
bool listed(const std::array<Item, world_test_list_size>& items, std::size_t count, Item item) {
    // Only the first count entries are searched; the unused numbers are zero and would otherwise
    // match a world value of 0.
    const auto end = items.begin() + static_cast<std::ptrdiff_t>(count);
    return std::find(items.begin(), end, item) != end;
}

} // namespace

bool test_holds(const WorldTest& test, const WorldRecord& world) {
    const double value = world.number(test.number);
    const std::string& text = world.text(test.text);
    switch (test.kind) {
    case WorldTest::Kind::above:
        return value > test.values[0];
    case WorldTest::Kind::below:
        return value < test.values[0];
    case WorldTest::Kind::one_of:
        return listed(test.values, test.count, value);
    case WorldTest::Kind::none_of:
        return !listed(test.values, test.count, value);
    case WorldTest::Kind::word_one_of:
        return listed(test.words, test.count, std::string_view(text));
    case WorldTest::Kind::begins_with:
        return text.starts_with(test.words[0]);
    }
    // Reached for a kind outside the enumerators, which then adds nothing to a sum.
    return false;
}

int modifier_sum(std::span<const RollModifier> modifiers, const WorldRecord& world) {
    int sum = 0;
    for (const auto& modifier : modifiers) {
        if (test_holds(modifier.when, world)) {
            sum += modifier.change;
        }
    }
    return sum;
}

} // namespace geoscribe
