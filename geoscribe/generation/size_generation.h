// The size step, the first of the generation: core type and density, mass, surface gravity,
// orbital eccentricity, orbital distance and seismic stress, with the world's satellites listed
// as they add their tidal stress.
#pragma once

#include "geoscribe/world_record.h"

namespace standutl {
struct RuleContext;
}

namespace geoscribe {

// Prints "SIZE RELATED" and the satellite listing; selects the port row; writes core_type,
// density, mass, gravity, gravity_text, eccentricity, star_factor_stress, orbit_distance and
// seismic_stress.
void generate_size_related(standutl::RuleContext& context, WorldRecord& world);

} // namespace geoscribe
