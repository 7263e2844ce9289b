/*
 * Brings a design back to its starting state in two stages: slots, choices and crew are cleared
 * first, then defaults are written over them, so the defaults must come last. Slot 0 is the source
 * of each blank slot and is not itself reset, so it must still be blank when either function runs.
 */
#include "motpost/model/design_reset.h"

#include "motpost/model/slot_fields.h"

namespace motpost {

void reset_design(DesignRecord& design) {
    for (int k = 1; k <= slot::last; ++k) {
        design.slot(k) = design.slot(slot::template_slot);
    }
    for (auto& weapon : design.weapons) {
        // A count of 0 alone marks the entry empty; its name and other figures stay as they were.
        weapon.count = 0;
    }
    design.accessory_choices.fill(0);
    design.communicator_choices.fill(0);
    design.sensor_choices.fill(0);
    for (auto& feature : design.custom_features) {
        feature[number_fitted] = 0;
    }
    for (auto& row : design.vehicle_crew) {
        row[1] = row[2] = 0;
    }
    for (auto& row : design.craft_crew) {
        row[1] = row[2] = 0;
    }
    design.face_armour.fill(0);
    design.design_file.clear();
    design.valid = 1;
    design.tl = 15;
    design.recalc_all = 1;
    design.changed = 0;
    design.name = std::string(design_name_width, ' ');
    // The totals of the design that was in memory before would otherwise reach the rules that
    // read the previous totals, and one file would load with different figures.
    design.used_volume = design.used_weight = design.used_power = design.total_cost = 0;

    design[field::hull_form] = hull_form_code::closed;
    design[field::plant_type] = 12;
    design[field::plant_rating] = 1;
    design[field::duration] = 24;
    design[field::computers] = 1;
    design[field::panel_type] = 1;
    design.vehicle_crew[1][1] = 1;
    design.craft_crew[1][1] = 1;
    design[field::craft_class] = craft::vehicle;
    design[field::rotor_arrangement] = 1;
}

void clear_craft_slots(DesignRecord& design) {
    // Slots 23 to 33 also take in accommodation types 1-7 (slots 24-30) and the rotor arrangement
    // (slot 32).
    for (int k = slot::engine_armour; k <= slot::craft_crew; ++k) {
        design.slot(k) = design.slot(slot::template_slot);
    }
}

} // namespace motpost
