// The atmosphere step: the atmosphere's composition, the temperature modifiers that the
// temperature worksheet combines (eccentricity, latitude, axial tilt and seasons, day and night),
// native life, and the terraforming flags for atmosphere, greenhouse and albedo. The user is
// asked once, whether to keep the rolled axial tilt.
#pragma once

#include "geoscribe/world_record.h"

namespace standutl {
struct RuleContext;
}

namespace geoscribe {

// Prints "ATMOSPHERE RELATED" and the axial tilt with its question; writes the atmosphere
// composition, the eccentricity, latitude, seasonal and axial modifiers (number slots 28-38),
// star_factor, insolation_factor, the day and night rates and changes (41, 43, 44, 46),
// life_present and the terraforming flags of text slots 48-50.
void generate_atmosphere_related(standutl::RuleContext& context, WorldRecord& world);

} // namespace geoscribe
