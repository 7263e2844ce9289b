// Report page 2: hydrosphere, resources, government and law.
#pragma once

#include "report_pages.h"
#include "report_sink.h"

namespace geoscribe {

void write_hydrosphere_government_page(ReportPages& report, ReportSink& sink);

} // namespace geoscribe
