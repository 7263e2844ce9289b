#include "motpost/files/unsaved_design.h"

#include "motpost/files/design_file.h"

namespace motpost {

DesignSnapshot design_snapshot(const DesignRecord& design) {
    return {design_file_lines(design)};
}

bool design_is_unsaved(const DesignRecord& design, const DesignSnapshot& last_loaded_or_saved) {
    // A design file never has no lines, so an empty snapshot matches no design.
    return design_file_lines(design) != last_loaded_or_saved.lines;
}

} // namespace motpost
