/*
 * Supplies the arithmetic that the calculation steps share. Steps clear a slot, build its amounts
 * up from catalogue entries scaled by a factor, and the totals functions then sum the slots. Apart
 * from the progress message, results go only into the design's slots or back to the caller.
 */
#include "motpost/model/recalculation_steps.h"

#include <cmath>

namespace motpost::recalc {

void Totals::add(const SlotRecord& slot) {
    volume += slot.volume;
    weight += slot.weight;
    power += slot.power;
    cost += slot.cost;
}

void Pass::heading(std::string_view text) {
    progress.tell(text);
}

Totals totals_without_panels_and_capabilities(const DesignRecord& design) {
    Totals totals;
    // Starts at 1 because slot 0 is the blank template, not a fitted item.
    for (int k = 1; k <= slot::last; ++k) {
        if (k != slot::panels && k != slot::special_capabilities) {
            totals.add(design.slot(k));
        }
    }
    return totals;
}

Totals totals_before_capabilities(const DesignRecord& design) {
    Totals totals = totals_without_panels_and_capabilities(design);
    totals.add(design.slot(slot::panels));
    return totals;
}

const PoweredDriveGroup* powered_drive_group(int type) {
    for (const PoweredDriveGroup& group : powered_drive_groups) {
        if (type >= group.first_type && type <= group.last_type) {
            return &group;
        }
    }
    // Null sends drive_speed on to its engine and rotor rules.
    return nullptr;
}

const SlotRecord& chosen_drive(const Pass& pass) {
    return pass.catalogue.drive_types.at(pass.design.drive_type());
}

float tl_reduction(const DesignRecord& design, const SlotRecord& drive) {
    const int drive_tl = code_tl(drive.code);
    if (drive_tl < 1) {
        return 0;
    }
    // Goes negative when the design's TL is below the drive's: TL 8 against 10 gives -0.04.
    const float levels_above = static_cast<float>(design.tl - drive_tl);
    return levels_above * 2 / 100;
}

float fix(float value) {
    return std::trunc(value);
}

float quotient_or(float numerator, float denominator, float fallback) {
    if (denominator == 0) {
        return fallback;
    }
    const float quotient = numerator / denominator;
    // Catches overflow and NaN operands, which the zero test lets through.
    return std::isfinite(quotient) ? quotient : fallback;
}

float support_share(float cost, int tl) {
    return cost * static_cast<float>(tl) * 10 / 1000000;
}

void add_amounts(SlotRecord& to, const SlotRecord& from, float factor) {
    to.volume += from.volume * factor;
    to.weight += from.weight * factor;
    to.power += from.power * factor;
    to.cost += from.cost * factor;
}

// Leaves the slot's other fields alone, so fit_panels keeps the panel type and number stored
// there.
void set_amounts(SlotRecord& to, const SlotRecord& from, float factor) {
    to.volume = from.volume * factor;
    to.weight = from.weight * factor;
    to.power = from.power * factor;
    to.cost = from.cost * factor;
}

void clear_slot(DesignRecord& design, int k) {
    // Without this reset, add_amounts would pile onto the previous calculation's amounts.
    design.slot(k) = design.slot(slot::template_slot);
}

} // namespace motpost::recalc
