// Report page 2: hydrosphere, resources, government and law.
#pragma once

#include "geoscribe/reports/report_pages.h"
#include "geoscribe/reports/report_sink.h"

namespace geoscribe {

void write_hydrosphere_government_page(ReportPages& report, ReportSink& sink);

} // namespace geoscribe
