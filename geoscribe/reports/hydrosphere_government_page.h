// Report page 2: hydrosphere, resources, government and law.
#pragma once

#include "geoscribe/reports/report_pages.h"
#include "geoscribe/reports/report_sink.h"

#include <array>
#include <string_view>

namespace geoscribe {

void write_hydrosphere_government_page(ReportPages& report, ReportSink& sink);

// The names of the four water features (number slots 57-60), which follow the surface layout:
// major, minor, then seas and islands on a world of oceans, lakes and archipelagos on one of
// continents.
using WaterFeatureNames = std::array<std::string_view, 4>;
const WaterFeatureNames& water_feature_names(const WorldRecord& world);

} // namespace geoscribe
