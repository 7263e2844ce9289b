// One run of the post-design program: the design and the catalogue it works on, and what lasts
// for the run. The menu and the screens under it, and the recovery files, work on it.
#pragma once

#include "motpost/files/unsaved_design.h"
#include "motpost/model/design_record.h"

#include <string>
#include <vector>

namespace motpost {

// One run of the post-design program: the design and the catalogue it works on, and what lasts
// for the run (a Main Menu round trip starts a new run).
struct PostDesignRun {
    DesignRecord& design;
    Catalogue& catalogue;
    // The design as last loaded or saved (none for a new design): taken anew by every load and
    // save from the menu, and handed over with the design.
    DesignSnapshot& saved_design;
    std::string working_directory{}; // the standard working directory, "" until set
    std::string help_root{};         // the root of the batch's help-source files
    bool recoveries_offered = false; // the first menu offers the recovery files there are
    // Told under the header before the menu is first drawn, then dropped: what the main design
    // program found wrong in the catalogue (its unknown keys).
    std::vector<std::string> warnings{};
};

} // namespace motpost
