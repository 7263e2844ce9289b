// The generation steps of a world in their fixed order, from the size to the temperature
// worksheet. Each prints its heading and results as it goes.
#pragma once

#include "geoscribe/world_record.h"

namespace standutl {
struct RuleContext;
}

namespace geoscribe {

// Runs every step on a world whose input is in the record (codes resolved, code line built).
void generate_world(standutl::RuleContext& context, WorldRecord& world);

} // namespace geoscribe
