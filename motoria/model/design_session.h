// The design being worked on in the design program, with what the program keeps beside it: the
// catalogue, the design as last loaded or saved (whether it is unsaved), and the undo history.
//
// Every change goes through `change`: the design as it stood is kept for undo, the edit is made,
// and the figures are worked out again until they settle, silently, exactly as a load of the
// design's file would work them out (the crew of a craft taken from its slot, no used totals to
// start from, then passes until nothing moves). A design saved and loaded again, or handed to the
// post-design program, therefore shows the same figures.
//
// The history starts anew whenever a design is started, loaded or handed back: undo goes back one
// change at a time to that design and no further. It keeps the last `undo_depth` changes.
#pragma once

#include "motpost/files/state_file.h"

#include <cstddef>
#include <deque>
#include <functional>

namespace motoria {

inline constexpr std::size_t undo_depth = 256;

class DesignSession {
public:
    // Works on the state's design, catalogue and snapshot in place, so that the state can be
    // handed over as it stands.
    explicit DesignSession(motpost::HandOverState& state) : state_(state) {}

    motpost::DesignRecord& design() { return state_.design; }
    const motpost::DesignRecord& design() const { return state_.design; }
    motpost::Catalogue& catalogue() { return state_.catalogue; }
    const motpost::Catalogue& catalogue() const { return state_.catalogue; }
    motpost::DesignSnapshot& saved_design() { return state_.saved_design; }

    // Keeps the design for undo, edits it and settles its figures.
    void change(const std::function<void(motpost::DesignRecord&)>& edit);
    // Back one change; false when there is none to undo.
    bool undo();
    std::size_t changes_to_undo() const { return history_.size(); }
    // The design as it stands becomes the start of the history (started, loaded, handed back).
    void start_history() { history_.clear(); }
    // Works on another design from now on (a new one, with no snapshot: unsaved), its figures
    // settled and its history started.
    void start_anew(motpost::DesignRecord design);

    bool unsaved() const;

private:
    motpost::HandOverState& state_;
    std::deque<motpost::DesignRecord> history_;
};

// Works the design's figures out until they settle, as a load does, on no screen.
void settle_figures(motpost::DesignRecord& design, motpost::Catalogue& catalogue);

} // namespace motoria
