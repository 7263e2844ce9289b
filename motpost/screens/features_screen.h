// The features screen: every design slot with the volume, weight, power and cost that the
// recalculation booked to it, on two pages (slots 1-20, then 21-37), under the slot captions of
// the catalogue.
#pragma once

#include "motpost/model/design_record.h"
#include "standutl/screen/console.h"

namespace motpost {

// Shows both pages, each until a key is pressed.
void show_features(standutl::Console& console, const DesignRecord& design,
                   const Catalogue& catalogue);

} // namespace motpost
