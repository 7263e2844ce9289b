// The reset of the design record before a load: every slot, choice, crew and face cleared, the
// defaults of a new design set. The catalogue is left alone.
#pragma once

#include "motpost/model/design_record.h"

namespace motpost {

// Resets the design (a load tells "  Resetting arrays" as it does so).
void reset_design(DesignRecord& design);

// The slots only a craft uses (engine armour to the craft's crew) blank again, as a vehicle keeps
// them.
void clear_craft_slots(DesignRecord& design);

} // namespace motpost
