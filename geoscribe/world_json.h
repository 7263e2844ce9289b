// A generated world as JSON, for other programs: the seed, the input parameters as read, every
// named field of the world record under its field name, the slot ranges by the names the
// reports give them, the temperature worksheet and the terraforming list.
#pragma once

#include "geoscribe/star_system/star_system_layout.h"
#include "geoscribe/world_record.h"

#include <string>

namespace geoscribe {

// Numbers are written as the shortest decimal of the digits the program shows (7 significant
// digits); whole numbers, the population among them, keep all their digits however many, as the
// printed sheet shows them. The seed is written exactly, so that it makes the same world again.
std::string world_json(const WorldRecord& world, double seed,
                       const StarSystemParameters& parameters);

} // namespace geoscribe
