// The menu's work on design files: saving ("1", and "R" to the design's own file without asking)
// and loading ("2") through the file selector, and re-saving every design of a directory ("5")
// or of a list of directories ("%"). A load or save that fails says so under the header and
// leaves the design in memory as it was; one that succeeds takes the design's snapshot anew.
// A batch loads every design it re-saves into a record of its own, a copy of the user's design
// (which keeps the hand-over's version and template): however it ends ("Q" in its waits too),
// the user's design stays in memory as it was, saved or not, and the menu shows it again.
#pragma once

#include "motpost/post_design_run.h"
#include "standutl/context.h"

namespace motpost {

void save_design_from_menu(standutl::Context& context, PostDesignRun& run);
void load_design_from_menu(standutl::Context& context, PostDesignRun& run);
void auto_resave(standutl::Context& context, PostDesignRun& run);
void batch_from_menu(standutl::Context& context, PostDesignRun& run);
void block_batch_from_menu(standutl::Context& context, PostDesignRun& run);

} // namespace motpost
