// The temperature worksheet: for each of the eleven latitude hex rows, equator to pole, the
// temperature modifiers worked out by the earlier steps combined into the row's extremes and
// its summer and winter, day and night figures. Beside it, the list of what was terraformed.
#pragma once

#include <string>

namespace standutl {
struct RuleContext;
}

namespace geoscribe {

class WorldRecord;

// Prints "TEMPERATURE WORKSHEET", then builds the worksheet and the terraforming list.
void generate_temperature_worksheet(standutl::RuleContext& context, WorldRecord& world);

// Fills world.worksheet rows 1-11 from the base temperature, the eccentricity, latitude,
// seasonal and axial modifiers and the day increase and night decrease (number slots 26, 28-33,
// 35-38, 43, 46).
void build_temperature_worksheet(WorldRecord& world);

// "Atmo ", "Grnh ", "Albd ", "Hydr ", "Terr " for each terraforming flag (text slots 48, 49,
// 50, 54, 55) that is "Y", in that order; stored in world.terraforming_list and returned.
const std::string& build_terraforming_list(WorldRecord& world);

} // namespace geoscribe
