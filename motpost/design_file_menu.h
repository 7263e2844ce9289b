// The menu's work on design files: saving ("1", and "R" to the design's own file without asking)
// and loading ("2") through the file selector, and re-saving every design of a directory ("5")
// or of a list of directories ("%"). A load or save that fails says so under the header and
// leaves the design in memory as it was.
#pragma once

#include "motpost/post_design_menu.h"
#include "standutl/context.h"

namespace motpost {

void save_design_from_menu(standutl::Context& context, PostDesignRun& run);
void load_design_from_menu(standutl::Context& context, PostDesignRun& run);
void auto_resave(standutl::Context& context, PostDesignRun& run);
void batch_from_menu(standutl::Context& context, PostDesignRun& run);
void block_batch_from_menu(standutl::Context& context, PostDesignRun& run);

} // namespace motpost
