// The design record as JSON, for `motpost --json`: the name, the TL and its digit, the available
// and used figures, the total and support cost, the fit, the agility and defence DM, the sensor
// bands, every slot by number with its role and fields, and the fitted weapons, the custom
// features and the crews as arrays. Numbers are the shortest decimals of the 32-bit values;
// texts are UTF-8 without their trailing blanks.
#pragma once

#include "motpost/model/design_record.h"

#include <string>
#include <string_view>

namespace motpost {

// The role of a design slot in every design ("chassis", "drive", "accommodation_3"), "unused"
// for slots 16 and 37.
std::string_view slot_role(int slot_number);

std::string design_json(const DesignRecord& design, const Catalogue& catalogue);

} // namespace motpost
