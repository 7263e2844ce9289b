// The hydrosphere step: the actual water percentage, the hydrosphere's composition, tectonic
// plates, the terraforming flags for hydrographics and terrain, the oceans or continents with
// their seas, islands, lakes or archipelagos, and the volcanoes.
#pragma once

#include "geoscribe/world_record.h"

namespace standutl {
struct RuleContext;
}

namespace geoscribe {

// Prints "HYDROSPHERE RELATED"; writes hydro_percent, hydrosphere_composition, tectonic_plates,
// the terraforming flags of text slots 54-55, surface_layout, the water features (number slots
// 57-60) and volcanoes. The resources follow it under the same heading.
void generate_hydrosphere_related(standutl::RuleContext& context, WorldRecord& world);

} // namespace geoscribe
