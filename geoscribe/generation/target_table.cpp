/*
 * Tests one table row's condition against the world and turns a summed target into a "Y" or "N"
 * flag.
 */
#include "target_table.h"

#include "rule_basics.h"

namespace geoscribe {

bool condition_holds(const Condition& condition, const WorldRecord& world) {
    switch (condition.kind) {
    case Condition::Kind::code_value: {
        const int value = whole_roll(world.number(condition.slot));
        const bool within = value >= condition.bracket.low && value <= condition.bracket.high;
        // Comparing the two flags covers both bracket kinds: for other_than(4, 9), a value of 3 is
        // not within and inside is false, so the condition holds.
        return within == condition.bracket.inside;
    }
    case Condition::Kind::core:
        return world.text(TextSlot::core_type) == condition.core_type;
    case Condition::Kind::life:
        return world.text(TextSlot::life_present) == "Y";
    case Condition::Kind::no_life:
        return world.text(TextSlot::life_present) != "Y";
    }
    return false;
}

std::string roll_against_target(standutl::Dice& dice, int target) {
    // A target below 2 always gives "N", and one of 12 or more always "Y".
    return roll_2d6(dice) <= target ? "Y" : "N";
}

} // namespace geoscribe
