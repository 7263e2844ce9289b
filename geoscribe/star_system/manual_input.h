// Typing a world in by hand: its eight codes, orbit, satellites, zone, star, base temperature,
// day length and population multiplier, each asked with "? " after the prompt.
#pragma once

#include "geoscribe/world_record.h"

namespace standutl {
struct Context;
}

namespace geoscribe {

// Asks every question in order and fills the world record, code values included. The world's
// name is already in it, from the main menu.
void enter_world_by_hand(standutl::Context& context, WorldRecord& world);

} // namespace geoscribe
