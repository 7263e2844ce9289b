// The reset of the design record before a load: every slot, choice, crew and face cleared, the
// defaults of a new design set. The catalogue is left alone.
#pragma once

#include "motpost/design_record.h"
#include "standutl/screen/console.h"

namespace motpost {

// Prints "  Resetting arrays" at the cursor, then resets the design.
void reset_design(standutl::Console& console, DesignRecord& design);

// The reset alone, without a screen.
void reset_design(DesignRecord& design);

} // namespace motpost
