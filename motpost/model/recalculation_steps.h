// The steps of a recalculation and what they share: the working state of one calculation (the
// design, the catalogue, the totals found at its start) and the small rules several steps read.
// Only the recalculation's own files include this header.
//
// Notation of the rules: s[k] is design slot k; AV, AL and AP the available volume, lift and
// power; FIX truncation toward zero. "Previous" totals are the used totals and total cost as the
// calculation found them.
#pragma once

#include "motpost/model/calculation_progress.h"
#include "motpost/model/design_record.h"
#include "motpost/model/drive_types.h"
#include "motpost/model/slot_fields.h"

#include <cstddef>
#include <string_view>

namespace motpost::recalc {

// Volume, weight, power and cost summed over slots.
struct Totals {
    float volume = 0;
    float weight = 0;
    float power = 0;
    float cost = 0;

    void add(const SlotRecord& slot);
};

// One recalculation under way.
struct Pass {
    Pass(CalculationProgress& told, DesignRecord& record, const Catalogue& tables)
        : progress(told), design(record), catalogue(tables) {}

    CalculationProgress& progress;
    DesignRecord& design;
    const Catalogue& catalogue;
    // The used totals and total cost as they stood when the calculation began.
    Totals previous;
    // The same less what the special capabilities (slot 34) put into them, which their own
    // surcharges are fractions of; nothing after the reset of a load.
    Totals before_capabilities;
    // The last value given to a speed rule in the road-speed step (0 when none), which the
    // agility of an aircraft or helicopter reads.
    float last_speed_argument = 0;

    SlotRecord& slot(int k) { return design.slot(k); }
    // Tells the heading line of a step as it starts.
    void heading(std::string_view text);
};

// The category steps, in the order they run, and the steps that always follow them.
void calculate_chassis(Pass& pass);
void calculate_power(Pass& pass);
void calculate_drives(Pass& pass);
void calculate_sensors(Pass& pass);
void calculate_weapons(Pass& pass);
void calculate_crew_and_accommodation(Pass& pass);
void calculate_environment_and_control(Pass& pass);
void calculate_grand_totals(Pass& pass);
void calculate_road_speed(Pass& pass);
void calculate_defence_and_agility(Pass& pass);

// The sums over slots 1-37 but the panels (12) and the special capabilities (34).
Totals totals_without_panels_and_capabilities(const DesignRecord& design);
// Those sums with the panels added: the grand totals before they add slot 34, summed in the same
// order, so that the start of the next calculation finds exactly the totals less slot 34's share.
Totals totals_before_capabilities(const DesignRecord& design);

// The drive types 5-16 in their groups of three: what the drive itself takes per kl of available
// volume, and the ground speed rule's factor and bonus.
struct PoweredDriveGroup {
    int first_type;
    int last_type;
    float power_per_kl;
    float weight_per_kl;
    float cost_per_kl;
    bool sized; // the drive's size factor (field::drive_capacity) multiplies everything
    float speed_factor;
    float speed_bonus;
};

// clang-format off
inline constexpr PoweredDriveGroup powered_drive_groups[] = {
    // types   power   weight   cost  sized  speed x  + km/h
    { 5,  7,   0.03f,  0.15f,   500,  false, 150,     15},
    { 8, 10,   0.02f,  0.05f,   250,  false, 200,     25},
    {11, 13,   0.04f,  1,       1500, true,  100,     15},
    {14, 16,   0.035f, 0.125f,  500,  false, 100,     15},
};
// clang-format on
// The sized group is the one the drive types call sized.
static_assert(powered_drive_groups[2].sized &&
              powered_drive_groups[2].first_type == drive_type::sized_first &&
              powered_drive_groups[2].last_type == drive_type::sized_last);

// The row of a rule table whose key field holds the value, or null when none does.
template <class Row, std::size_t Rows, class Key>
const Row* find_row(const Row (&rows)[Rows], Key Row::*key, Key value) {
    for (const Row& row : rows) {
        if (row.*key == value) {
            return &row;
        }
    }
    return nullptr;
}

// The group of a drive type 5-16, or null for another type.
const PoweredDriveGroup* powered_drive_group(int type);

// The catalogue entry of the drive type chosen in slot 7 (blank outside the table).
const SlotRecord& chosen_drive(const Pass& pass);

// The TL reduction L of an engine or rotor: 2 % for each TL the design stands above the drive's
// own (its code digit); none for a code that is not a TL digit.
float tl_reduction(const DesignRecord& design, const SlotRecord& drive);

// FIX: truncation toward zero.
float fix(float value);

// numerator / denominator, or the fallback when the denominator is 0 or the quotient is not a
// finite number.
float quotient_or(float numerator, float denominator, float fallback);

// The yearly support share of a cost at the design's TL: cost x TL x 10 / 1,000,000.
float support_share(float cost, int tl);

// Volume, weight, power and cost of `from` times `factor`, added to or put in place of `to`'s.
void add_amounts(SlotRecord& to, const SlotRecord& from, float factor);
void set_amounts(SlotRecord& to, const SlotRecord& from, float factor);

// Slot k cleared to the blank template (slot 0).
void clear_slot(DesignRecord& design, int k);

} // namespace motpost::recalc
