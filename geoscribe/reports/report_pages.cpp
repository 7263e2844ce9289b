/*
 * Sends a page number to the routine that writes that page.
 */
#include "geoscribe/reports/report_pages.h"

#include "geoscribe/reports/code_summary_page.h"
#include "geoscribe/reports/hydrosphere_government_page.h"
#include "geoscribe/reports/population_page.h"
#include "geoscribe/reports/size_atmosphere_page.h"
#include "geoscribe/reports/temperature_pages.h"

#include <array>

namespace geoscribe {
namespace {

using PageWriter = void (*)(ReportPages&, ReportSink&);

// The order is the page order: entry 0 writes page 1. The array's size is fixed, so a missing
// entry would compile as a null pointer.
constexpr std::array<PageWriter, report_page_count> page_writers = {
    write_size_atmosphere_page,   write_hydrosphere_government_page, write_population_page,
    write_maximum_worksheet_page, write_minimum_worksheet_page,      write_worksheet_summary_page,
    write_code_summary_page};

} // namespace

void write_report_page(ReportPages& report, ReportSink& sink, int page) {
    // Page 0 or 8 makes at() throw std::out_of_range.
    page_writers.at(static_cast<std::size_t>(page - 1))(report, sink);
}

} // namespace geoscribe
