// Report pages 4 to 6: the temperature worksheet row by row for the eleven latitude hex rows.
// Page 4 the maximum temperatures with their parts, page 5 the minimum temperatures with theirs,
// page 6 the four season and time-of-day figures with the rows a human can survive in marked.
#pragma once

#include "geoscribe/reports/report_pages.h"
#include "geoscribe/reports/report_sink.h"

namespace geoscribe {

void write_maximum_worksheet_page(ReportPages& report, ReportSink& sink);
void write_minimum_worksheet_page(ReportPages& report, ReportSink& sink);
void write_worksheet_summary_page(ReportPages& report, ReportSink& sink);

// True when all four season figures of the row lie within the human survival range, both
// bounds included.
bool survivable(const TemperatureRow& row);

} // namespace geoscribe
