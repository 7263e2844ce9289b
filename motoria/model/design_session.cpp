#include "motoria/model/design_session.h"

#include "motpost/files/design_loading.h"
#include "motpost/files/unsaved_design.h"
#include "motpost/model/calculation_progress.h"
#include "motpost/model/design_reset.h"

namespace motoria {

void settle_figures(motpost::DesignRecord& design, motpost::Catalogue& catalogue) {
    namespace slot = motpost::slot;
    // What a load does before its recalculation: the crew of a craft is read from its slot, a
    // vehicle keeps nothing in the slots of a craft, and the rules that read the previous totals
    // find none.
    if (design.craft_class() == motpost::craft::vehicle) {
        motpost::clear_craft_slots(design);
    }
    for (int role = 1; role <= motpost::table_size::craft_crew_roles; ++role) {
        design.craft_crew[static_cast<std::size_t>(role)][2] =
            design.slot(slot::craft_crew).real_at(role);
    }
    design.used_volume = design.used_weight = design.used_power = design.total_cost = 0;
    motpost::SilentCalculation no_screen;
    // Figures that still move at the bound keep their last pass, as a load keeps them.
    static_cast<void>(motpost::settle_loaded_figures(no_screen, design, catalogue));
}

void DesignSession::change(const std::function<void(motpost::DesignRecord&)>& edit) {
    history_.push_back(state_.design);
    if (history_.size() > undo_depth) {
        history_.pop_front();
    }
    edit(state_.design);
    settle_figures(state_.design, state_.catalogue);
}

bool DesignSession::undo() {
    if (history_.empty()) {
        return false;
    }
    // The file the design goes by is not a change of the design: a save stays where it is.
    const std::string design_file = state_.design.design_file;
    state_.design = history_.back();
    state_.design.design_file = design_file;
    history_.pop_back();
    return true;
}

void DesignSession::start_anew(motpost::DesignRecord design) {
    settle_figures(design, state_.catalogue);
    state_.design = std::move(design);
    state_.saved_design = {};
    start_history();
}

bool DesignSession::unsaved() const {
    return motpost::design_is_unsaved(state_.design, state_.saved_design);
}

} // namespace motoria
