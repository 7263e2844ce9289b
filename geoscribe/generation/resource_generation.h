// The resources: sixteen yes/no flags (eight natural resources, four manufactured goods, four
// information goods) and weather control, rolled under the hydrosphere heading right after the
// hydrosphere step.
#pragma once

#include "geoscribe/world_record.h"

#include <array>
#include <iterator>
#include <string_view>

namespace standutl {
struct RuleContext;
}

namespace geoscribe {

// The resource names of text slots 62-77, in slot order.
inline constexpr std::string_view resource_names[] = {
    "Agricultural", "Mined Ores", "Radioactives", "Crystals", "Compounds",   "Agroproducts",
    "Metals",       "Non-metals", "Parts",        "Durables", "Consumables", "Weapons",
    "Recordings",   "Artforms",   "Software",     "Documents"};
inline constexpr std::size_t resource_count = std::size(resource_names);

// The world's target for each resource, in slot order: the resource is there when 2D6 is not
// above it. The targets follow from the core, the codes and native life alone.
std::array<int, resource_count> resource_targets(const WorldRecord& world);

// Writes the resource flags (text slots 62-77) and weather_control; prints nothing.
void generate_resources(standutl::RuleContext& context, WorldRecord& world);

} // namespace geoscribe
