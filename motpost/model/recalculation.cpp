#include "motpost/model/recalculation.h"

#include "motpost/model/fit_check.h"
#include "motpost/model/recalculation_steps.h"

#include <cmath>
#include <limits>

namespace motpost {
namespace {

using recalc::Pass;

struct CategoryStep {
    int category;
    void (*run)(Pass&);
};

// The order matters: later steps read what earlier ones wrote (the environment reads the crewed
// volume that the accommodation has just set).
constexpr CategoryStep category_steps[] = {
    {recalc_category::chassis, recalc::calculate_chassis},
    {recalc_category::power, recalc::calculate_power},
    {recalc_category::drives, recalc::calculate_drives},
    {recalc_category::sensors, recalc::calculate_sensors},
    {recalc_category::weapons, recalc::calculate_weapons},
    {recalc_category::crew_and_accommodation, recalc::calculate_crew_and_accommodation},
    {recalc_category::environment_and_control, recalc::calculate_environment_and_control},
};

constexpr void (*closing_steps[])(Pass&) = {
    recalc::calculate_grand_totals,
    recalc::calculate_road_speed,
    recalc::calculate_defence_and_agility,
};

// Keeps the totals found at the start for the rules that read them, and clears the totals.
void start_pass(Pass& pass) {
    DesignRecord& design = pass.design;
    design.changed = 1;
    pass.previous = {design.used_volume, design.used_weight, design.used_power, design.total_cost};
    // After a reset there are no totals yet, and so no share of slot 34 in them.
    const bool has_totals = design.used_volume != 0 || design.used_weight != 0 ||
                            design.used_power != 0 || design.total_cost != 0;
    if (has_totals) {
        pass.before_capabilities = recalc::totals_before_capabilities(design);
    }
    design.used_volume = design.used_weight = design.used_power = design.total_cost = 0;
    design.support_cost = 0;
    design.valid = 1;
}

// A figure that left the 32-bit range on the way (a design of absurd sizes) is held at the
// largest real of its sign, and one that is no number at all at 0, so that no file, screen or
// later rule ever meets an infinity or a NaN.
void hold_finite(float& value) {
    constexpr float largest = std::numeric_limits<float>::max();
    if (std::isnan(value)) {
        value = 0;
    } else if (std::isinf(value)) {
        value = value > 0 ? largest : -largest;
    }
}

void hold_figures_finite(DesignRecord& design) {
    for (float* figure : {&design.available_volume, &design.available_lift, &design.available_power,
                          &design.used_volume, &design.used_weight, &design.used_power,
                          &design.total_cost, &design.support_cost}) {
        hold_finite(*figure);
    }
    for (SlotRecord& record : design.slots) {
        for (int position = 0; position < SlotRecord::real_positions; ++position) {
            hold_finite(record.real_at(position));
        }
        for (float* amount : {&record.volume, &record.weight, &record.cost, &record.power}) {
            hold_finite(*amount);
        }
    }
    for (auto& row : design.vehicle_crew) {
        for (float& value : row) {
            hold_finite(value);
        }
    }
    for (auto& row : design.craft_crew) {
        for (float& value : row) {
            hold_finite(value);
        }
    }
    for (float& band : design.sensor_bands) {
        hold_finite(band);
    }
}

} // namespace

bool recalculates(const DesignRecord& design, int category) {
    return category == recalc_category::all || design.recalc_all != 0;
}

void correct_panel_capacity(Catalogue& catalogue, const DesignRecord& design) {
    SlotRecord* entry = catalogue.panel_types.entry(table_index(design[field::panel_type]));
    if (entry && (*entry)[panel_entry::capacity] == 0) {
        (*entry)[panel_entry::capacity] = 1;
    }
}

void recalculate(CalculationProgress& progress, DesignRecord& design, const Catalogue& catalogue,
                 int category) {
    if (!recalculates(design, category)) {
        return;
    }
    progress.calculation_started(design, catalogue);
    Pass pass(progress, design, catalogue);
    start_pass(pass);
    for (const CategoryStep& step : category_steps) {
        if (category == recalc_category::all || category == step.category) {
            step.run(pass);
        }
    }
    for (const auto step : closing_steps) {
        step(pass);
    }
    hold_figures_finite(design);
    apply_fit_check(design);
    progress.calculation_ended();
}

bool recalculate_until_settled(CalculationProgress& progress, DesignRecord& design,
                               const Catalogue& catalogue) {
    DesignRecord before; // copied into each pass, reusing the room of its texts
    for (int pass = 1; pass <= most_settling_passes; ++pass) {
        before = design;
        recalculate(progress, design, catalogue);
        // The changed flag is set by every pass: only the figures tell.
        if (pass >= least_settling_passes && design == before) {
            return true;
        }
    }
    return false;
}

} // namespace motpost
