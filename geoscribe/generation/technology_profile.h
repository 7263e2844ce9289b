// The technology profile: the world's one tech level spread into thirteen areas, each of which
// may lag behind or run ahead of it within limits set by the areas it depends on.
#pragma once

namespace standutl {
struct RuleContext;
}

#include "geoscribe/world_record.h"

namespace geoscribe {

// The thirteen areas in computing order, which is also their order in the slots and in the
// profile.
enum class TechArea : int {
    high_common,
    low_common,
    energy,
    computer,
    communications,
    medical,
    environment,
    land_transport,
    water_transport,
    air_transport,
    space_transport,
    personal_military,
    heavy_military,
};
inline constexpr int tech_area_count = 13;

constexpr NumberSlot tech_area_value_slot(TechArea area) {
    return number_slot_after(NumberSlot::tech_area_value_first, static_cast<int>(area));
}
constexpr TextSlot tech_area_digit_slot(TechArea area) {
    return text_slot_after(TextSlot::tech_area_digit_first, static_cast<int>(area));
}

// Writes the thirteen area values (number slots 106-118) and their digits (text slots
// 106-118), the novelty digit "?" (text 119) and the profile, such as CA-BAA9B-989B-A9-?
// (text 120). Reads the starport, the atmosphere, hydrographics, population and tech codes, the
// aggressiveness attitude and the global and interstellar extensiveness. Prints nothing.
void generate_technology_profile(standutl::RuleContext& context, WorldRecord& world);

} // namespace geoscribe
