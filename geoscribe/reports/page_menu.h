// The menu line under a report page.
#pragma once

#include "geoscribe/reports/report_pages.h"

namespace geoscribe {

inline constexpr const char* page_menu_options =
    "P1/P2/P3/P4/P5/P6/P7/Restart/Print/Append to .STM";

// Shows the menu line, the option chosen last highlighted, and sets the report's choice: "1" to
// "7" for the pages, "Q" for Restart, "P" for Print and "A" for Append. PgUp and PgDn leave the
// choice as it was, so the same page comes again. "Q" typed in the line ends the program. The
// report's notice stands on row 25 while the line waits, and is gone after it.
void page_menu(ReportPages& report);

} // namespace geoscribe
