// The page loop that ends every run: the pages one at a time on the screen, printing, filing,
// and the way out.
#pragma once

#include "geoscribe/world_record.h"

namespace standutl {
struct Context;
}

namespace geoscribe {

// Shows page 1, then whatever page the menu line under each page asks for. Print and Append
// write the whole report and bring page 1 back. Leaves only by "Restart" (throws
// standutl::ProgramRestart) or by "Q" in the menu line (throws standutl::ProgramEnd). A hang-up or
// a request to stop before the world was printed or filed keeps its sheet (kept_world.h).
[[noreturn]] void run_report_pages(standutl::Context& context, WorldRecord& world);

} // namespace geoscribe
