// The report of one world: seven pages shown one at a time on the screen, or all of them in
// their printed form for the printer or a star-system file. This is what every page routine
// reads and what the menu line under a page sets.
#pragma once

#include "geoscribe/reports/report_sink.h"
#include "geoscribe/world_record.h"

#include <string>

namespace standutl {
struct Context;
}

namespace geoscribe {

inline constexpr int report_page_count = 7;

struct ReportPages {
    standutl::Context& context;
    WorldRecord& world;
    // What the page loop does next: "1" to "7" show that page, "Q" restarts the program, "P"
    // prints the report and "A" files it into a star-system file.
    std::string choice = "1";
    // The page being written, set by each page before its header.
    int page = 1;
    // The option of the menu line chosen last, highlighted the next time the line is shown.
    int menu_option = 1;
    // Where the report last went ("Printed to PRN.TXT"): shown under the menu line until the
    // line gives its next choice.
    std::string notice = {};
};

// Writes one page (1 to 7) to the sink.
void write_report_page(ReportPages& report, ReportSink& sink, int page);

} // namespace geoscribe
