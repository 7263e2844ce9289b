// The top and the bottom of every report page: the header line with the world and the page
// number, and on the screen the menu line under the page.
#pragma once

#include "geoscribe/reports/report_pages.h"
#include "geoscribe/reports/report_sink.h"

namespace geoscribe {

// "WORLD DETAIL SHEET", at column 25 the name, code line and star, at column 73 "PAGE" and the
// page number; then one empty line. On the screen the page is cleared first.
void write_page_header(ReportPages& report, ReportSink& sink);

// Sets the page number and writes the header: always on page 1, on the other pages only on the
// screen; in the printed form they get one empty line in its place.
void begin_page(ReportPages& report, ReportSink& sink, int page);

// Back to colour 7; on the screen the menu line, which sets the next choice.
void end_page(ReportPages& report, ReportSink& sink);

} // namespace geoscribe
