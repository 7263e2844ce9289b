// Drives (category 3): the drive itself by its type, the available lift and power of engines and
// rotors, the engine armour, and the special capabilities (auxiliary water propulsion, STOL, VTOL,
// seaplane).
#include "motpost/model/recalculation_steps.h"

#include <string_view>

namespace motpost::recalc {
namespace {

// Engine armour per engine and point of armour.
inline constexpr float engine_armour_weight = 0.125f;
inline constexpr float engine_armour_cost = 1250;

// An engine's power output per ton of thrust.
inline constexpr float power_per_thrust = 0.04f;

// Rotor arrangements: the name the slot takes, the arrangement's share of the
// rotors' weight before the TL reduction, and the lift per rotor thrust.
struct RotorArrangement {
    int arrangement;
    std::string_view name;
    float weight_share;
    float lift_factor;
};
inline constexpr RotorArrangement rotor_arrangements[] = {
    {1, "Main & Tail Rotor", 0.5f, 8},
    {2, "Tandem Main Rotors", 0.75f, 4.8f},
    {3, "Coaxial Main Rotors", 0.5f, 8},
};
inline constexpr float rotor_lift_factor = 8;

std::string padded_slot_name(std::string_view name) {
    std::string text(name.substr(0, slot_name_width));
    text.resize(slot_name_width, ' ');
    return text;
}

// A drive of types 5-16: a share of the available volume, and the catalogue's figures per MW of
// available power (times the size factor for types 11-13).
void fit_powered_drive(Pass& pass, const PoweredDriveGroup& group, const SlotRecord& drive) {
    SlotRecord& fitted = pass.slot(slot::drive);
    const float volume = pass.design.available_volume;
    const float size = group.sized ? pass.design[field::drive_capacity] : 1;
    fitted.power = size * volume * group.power_per_kl;
    fitted.weight = size * volume * group.weight_per_kl;
    fitted.cost = size * volume * group.cost_per_kl;
    const float per_power = size * pass.design.available_power;
    fitted.volume += drive.volume * per_power;
    fitted.weight += drive.weight * per_power;
    fitted.cost += drive.cost * per_power;
}

void fit_engine_armour(Pass& pass, float engines) {
    SlotRecord& armour = pass.slot(slot::engine_armour);
    const float value = pass.design[field::engine_armour];
    if (value > 0) {
        armour.weight = value * engines * engine_armour_weight;
        armour.cost = value * engines * engine_armour_cost;
    }
}

void fit_engines(Pass& pass, const SlotRecord& drive) {
    DesignRecord& design = pass.design;
    SlotRecord& fitted = pass.slot(slot::drive);
    const float reduction = tl_reduction(design, drive);
    const float engines = design[field::engines];
    fitted.volume = drive.volume * engines;
    fitted.weight = drive.weight * engines - (drive.weight * engines * reduction);
    fitted.cost = drive.cost * engines * (reduction + 1);
    design.available_lift = (reduction + 1) * drive[drive_entry::thrust] * engines;
    design.available_power = design.available_lift * power_per_thrust;
    fit_engine_armour(pass, engines);
}

void fit_rotors(Pass& pass, const SlotRecord& drive) {
    DesignRecord& design = pass.design;
    SlotRecord& fitted = pass.slot(slot::drive);
    SlotRecord& arrangement_slot = pass.slot(slot::rotor_arrangement);
    const float reduction = tl_reduction(design, drive);
    const float rotors = design[field::engines];
    fitted.volume = drive.volume * rotors;
    fitted.cost = drive.cost * rotors * (reduction + 1);
    // The rotors' weight before the TL reduction, which the arrangement's share is taken from.
    fitted.weight = drive.weight * rotors;
    float lift_factor = rotor_lift_factor;
    if (const RotorArrangement* arrangement =
            find_row(rotor_arrangements, &RotorArrangement::arrangement,
                     table_index(design[field::rotor_arrangement]))) {
        arrangement_slot.name = padded_slot_name(arrangement->name);
        arrangement_slot.weight = fitted.weight * arrangement->weight_share;
        lift_factor = arrangement->lift_factor;
    }
    design.available_lift = drive[drive_entry::thrust] * rotors * (reduction + 1) * lift_factor;
    design.available_power = drive[drive_entry::thrust];
    fitted.weight = fitted.weight - fitted.weight * reduction;
    fit_engine_armour(pass, rotors);
}

// The surcharges of STOL, VTOL and seaplane: fractions of the weight and cost of the rest of the
// design, chosen by a code in the special capabilities slot.
struct Capability {
    std::string_view heading;
    DesignField field;
    int chosen;
    float weight_share;
    float cost_share;
};
// clang-format off
inline constexpr Capability surcharged_capabilities[] = {
    {"    STOL",     field::take_off, take_off_code::stol, 0.05f, 0.3f},
    {"    VTOL",     field::take_off, take_off_code::vtol, 0.1f,  0.5f},
    {"    Seaplane", field::seaplane, 1,                   0.05f, 0.25f},
};
// clang-format on

// Auxiliary water propulsion, for a craft that floats: a share of the plant's volume, weighing a
// ton per kl.
inline constexpr float water_propulsion_share = 0.05f;
inline constexpr float water_propulsion_cost_per_kl = 1000;

void fit_special_capabilities(Pass& pass) {
    DesignRecord& design = pass.design;
    SlotRecord& capabilities = pass.slot(slot::special_capabilities);
    const Totals& rest = pass.before_capabilities;
    const bool floats =
        rest.weight <= design.available_volume && design.drive_type() <= drive_type::capacity_last;
    float volume = 0;
    float weight = 0;
    float cost = 0;

    pass.heading("    Aux water propulsion");
    if (design[field::water_propulsion] == 1 && floats) {
        volume = pass.slot(slot::power_plant).volume * water_propulsion_share;
        weight = volume;
        cost = volume * water_propulsion_cost_per_kl;
    }
    for (const Capability& capability : surcharged_capabilities) {
        pass.heading(capability.heading);
        if (design[capability.field] == static_cast<float>(capability.chosen)) {
            weight += rest.weight * capability.weight_share;
            cost += rest.cost * capability.cost_share;
        }
    }
    capabilities.volume = volume;
    capabilities.weight = weight;
    capabilities.cost = cost;
}

} // namespace

void calculate_drives(Pass& pass) {
    pass.heading("    Drives");
    const int type = pass.design.drive_type();
    const SlotRecord& drive = chosen_drive(pass);
    SlotRecord& fitted = pass.slot(slot::drive);
    pass.design[field::top_speed] = 0;
    // Types 1-4 keep the figures they have; every other drive is worked out afresh.
    if (type > drive_type::capacity_last) {
        fitted.volume = fitted.weight = fitted.cost = fitted.power = 0;
    }
    SlotRecord& engine_armour = pass.slot(slot::engine_armour);
    engine_armour.weight = engine_armour.cost = 0;

    if (const PoweredDriveGroup* group = powered_drive_group(type)) {
        fit_powered_drive(pass, *group, drive);
    } else if (is_engine(type)) {
        fit_engines(pass, drive);
    } else if (is_rotor(type)) {
        fit_rotors(pass, drive);
    }
    fit_special_capabilities(pass);
}

} // namespace motpost::recalc
