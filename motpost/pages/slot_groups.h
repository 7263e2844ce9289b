// Where a design's volume, weight, power and cost go: its slots gathered into the groups a
// referee reads a design by (the chassis, the power plant and fuel, the drives, the electronics,
// the weapons, control and environment, crew and accommodation, the custom features). The slots
// no group names (the unused ones, the craft class, the extended endurance) make one more group,
// so that the groups add up to the design's used totals.
#pragma once

#include "motpost/model/design_record.h"

#include <span>
#include <string_view>
#include <vector>

namespace motpost {

struct SlotGroup {
    std::string_view name;
    std::span<const int> slots;
};

// The groups in the order the pages show them, every slot 1-37 in exactly one.
std::span<const SlotGroup> slot_groups();

struct GroupFigures {
    std::string_view name;
    double volume = 0; // kl
    double weight = 0; // tons
    double power = 0;  // MW
    double cost = 0;   // Cr
};

// The sums of each group's slots, in the order of slot_groups().
std::vector<GroupFigures> group_figures(const DesignRecord& design);

} // namespace motpost
