// The resources: sixteen yes/no flags (eight natural resources, four manufactured goods, four
// information goods) and weather control, rolled under the hydrosphere heading right after the
// hydrosphere step.
#pragma once

#include "geoscribe/world_record.h"

namespace standutl {
struct Context;
}

namespace geoscribe {

// The resource names of text slots 62-77, in slot order.
inline constexpr std::string_view resource_names[] = {
    "Agricultural", "Mined Ores", "Radioactives", "Crystals", "Compounds",   "Agroproducts",
    "Metals",       "Non-metals", "Parts",        "Durables", "Consumables", "Weapons",
    "Recordings",   "Artforms",   "Software",     "Documents"};

// Writes the resource flags (text slots 62-77) and weather_control; prints nothing.
void generate_resources(standutl::Context& context, WorldRecord& world);

} // namespace geoscribe
