// Whether the user's design holds work that no file keeps: the one rule behind the question
// before quitting, the recovery file written on a hang-up or a stop, and the questions of the
// family's design program.
//
// Unsaved is not the changed flag. The changed flag says that the design was recalculated (SPACE,
// notes kept with F10); it is shown on the menu and keeps that meaning. Unsaved says that what a
// save would write now (the design file's text) differs from what was last loaded or saved. A
// recalculation that moves no figure leaves a design saved, and so does an edit undone.
//
// The contract:
// - take a snapshot (`design_snapshot`) whenever the design has been loaded from a file or saved
//   to one, and keep it beside the design for as long as the design lives: it goes with the
//   design through the hand-over between the programs;
// - ask `design_is_unsaved` at any later moment. A design never loaded or saved (a new one) has
//   no snapshot (an empty one) and is unsaved: no file holds it.
// Both only compute: no file, screen or clock is touched.
#pragma once

#include "motpost/model/design_record.h"

#include <string>
#include <vector>

namespace motpost {

// The design file's text as a save writes it, taken at a load or a save.
struct DesignSnapshot {
    std::vector<std::string> lines; // empty: no snapshot taken
    bool operator==(const DesignSnapshot&) const = default;
};

DesignSnapshot design_snapshot(const DesignRecord& design);

// True when a save would write something else than the snapshot holds, or there is none.
bool design_is_unsaved(const DesignRecord& design, const DesignSnapshot& last_loaded_or_saved);

} // namespace motpost
