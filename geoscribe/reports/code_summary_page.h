// Report page 7: the legend of the religious, law and technology profiles, with the world's own
// profiles in its free cells; on paper it ends with the date of generation.
#pragma once

#include "geoscribe/reports/report_pages.h"
#include "geoscribe/reports/report_sink.h"

namespace geoscribe {

void write_code_summary_page(ReportPages& report, ReportSink& sink);

} // namespace geoscribe
