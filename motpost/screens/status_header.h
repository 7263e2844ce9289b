// The status header at the top of every screen of the post-design program, rows 1-4: the craft
// class and the column heads; the available volume, lift and power and the TL; the used volume,
// weight and power (red when over the available figure) and the total cost; a rule with the
// speed, excess thrust, stall warning, agility, program version and the fit mark.
#pragma once

#include "motpost/model/design_record.h"
#include "standutl/screen/console.h"

namespace motpost {

// Draws rows 1-4 from the design as it stands; the caller has cleared the screen.
void draw_status_header(standutl::Console& console, const DesignRecord& design,
                        const Catalogue& catalogue);

// The speed in km/h below which an aircraft stalls: by its size in displacement tons, halved
// with STOL, 1 with VTOL.
float stall_speed(const DesignRecord& design);

// True for an aircraft (not a helicopter) going slower than its stall speed; a VTOL craft never
// stalls.
bool stalls(const DesignRecord& design);

} // namespace motpost
