// Report page 1: the world's physical data, size and atmosphere.
#pragma once

#include "geoscribe/reports/report_pages.h"
#include "geoscribe/reports/report_sink.h"

namespace geoscribe {

void write_size_atmosphere_page(ReportPages& report, ReportSink& sink);

} // namespace geoscribe
