// Report page 3: population, its distribution, customs and cultural attitudes.
#pragma once

#include "geoscribe/reports/report_pages.h"
#include "geoscribe/reports/report_sink.h"

namespace geoscribe {

void write_population_page(ReportPages& report, ReportSink& sink);

} // namespace geoscribe
