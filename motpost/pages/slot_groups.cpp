/*
 * Adds up a design's volume, weight, power and cost by group of slots. A fixed table pairs each
 * group's name with a list of slot numbers; slot_groups hands out that table and group_figures
 * walks it in the same order, so the two results match index by index.
 */
#include "motpost/pages/slot_groups.h"

#include <array>

namespace motpost {
namespace {

constexpr std::array chassis_slots = {1, 2, 3, 4};
constexpr std::array power_slots = {5, 6};
constexpr std::array drive_slots = {7, 23, 32, 34, 35};
constexpr std::array electronics_slots = {8, 20};
constexpr std::array weapon_slots = {9};
constexpr std::array control_slots = {10, 11, 12, 13, 14, 15};
constexpr std::array crew_slots = {17, 18, 19, 24, 25, 26, 27, 28, 29, 30, 31, 33};
constexpr std::array custom_slots = {21};
constexpr std::array other_slots = {16, 22, 36, 37};

// The spans point into the arrays above, which last as long as the program. A new group must raise
// the 9, and a slot listed twice would be counted twice.
constexpr std::array<SlotGroup, 9> groups = {{
    {"Chassis", chassis_slots},
    {"Power and fuel", power_slots},
    {"Drives", drive_slots},
    {"Electronics", electronics_slots},
    {"Weapons", weapon_slots},
    {"Control and environment", control_slots},
    {"Crew and accommodation", crew_slots},
    {"Custom features", custom_slots},
    {"Other", other_slots},
}};

} // namespace

std::span<const SlotGroup> slot_groups() {
    return groups;
}

std::vector<GroupFigures> group_figures(const DesignRecord& design) {
    std::vector<GroupFigures> figures;
    for (const SlotGroup& group : groups) {
        GroupFigures sums{group.name};
        for (const int k : group.slots) {
            const SlotRecord& slot = design.slot(k);
            sums.volume += slot.volume;
            sums.weight += slot.weight;
            sums.power += slot.power;
            sums.cost += slot.cost;
        }
        figures.push_back(sums);
    }
    return figures;
}

} // namespace motpost
