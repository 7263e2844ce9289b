// Chassis (category 1) and power (category 2): the hull with its armour, era and form, the
// available volume; the power plant with its size factor, the fuel or batteries, the extended
// endurance.
#include "motpost/model/recalculation_steps.h"
#include "standutl/format/number_text.h"

#include <algorithm>
#include <limits>
#include <span>

namespace motpost::recalc {
namespace {

// Chassis per displacement ton of hull, before the hull type's factors.
inline constexpr float chassis_weight_per_ton = 0.3f;
inline constexpr float chassis_cost_per_ton = 1350;

// Hull forms (s[4].value1) and configurations (s[2].value1).
inline constexpr int open_topped = 2;
inline constexpr int turreted = 3;
inline constexpr int airframe = 3;
inline constexpr int last_configuration = 3;

// Faces counted into the overall armour: the five of a hull, six with a turret.
inline constexpr int hull_faces = 5;
inline constexpr int turreted_faces = 6;
inline constexpr int front_face = 2;
inline constexpr float highest_armour = 100;

// Armour given per face: the overall value is the mean of faces 1 to n with the front (face 2)
// counted twice, cut to a whole number.
float armour_from_faces(const DesignRecord& design) {
    const bool has_turret = table_index(design.slot(slot::hull_form).value1) == turreted;
    const int faces = has_turret ? turreted_faces : hull_faces;
    float sum = 0;
    for (int face = 1; face <= faces; ++face) {
        sum += design.face_armour[static_cast<std::size_t>(face)];
    }
    sum += design.face_armour[front_face];
    return std::clamp(fix(sum / static_cast<float>(faces + 1)), 0.0f, highest_armour);
}

// The multiplier of hull weight and cost for an armour value; 0 outside the table.
float armour_factor(const Catalogue& catalogue, float armour_value) {
    const int index = table_index(armour_value);
    if (index < 0 || index >= static_cast<int>(catalogue.armour_factors.size())) {
        return 0;
    }
    return catalogue.armour_factors[static_cast<std::size_t>(index)];
}

// The hull type's factor for configuration 1-3 (its real at that position); 0 for another.
float configuration_factor(const SlotRecord& hull, float configuration) {
    const int position = table_index(configuration);
    return position >= 1 && position <= last_configuration ? hull.real_at(position) : 0;
}

// The latest construction era whose minimum TL the design reaches; 0 (the blank entry) for none.
int construction_era(const Catalogue& catalogue, int tl) {
    int era = 0;
    for (int k = 1; k <= catalogue.construction_eras.size(); ++k) {
        if (catalogue.construction_eras.at(k).value1 <= static_cast<float>(tl)) {
            era = k;
        }
    }
    return era;
}

} // namespace

void calculate_chassis(Pass& pass) {
    pass.heading("    Chassis");
    DesignRecord& design = pass.design;
    SlotRecord& chassis = pass.slot(slot::chassis);
    SlotRecord& configuration = pass.slot(slot::configuration);
    SlotRecord& armour = pass.slot(slot::armour);
    SlotRecord& hull_form = pass.slot(slot::hull_form);

    if (armour.value3 == 1) {
        armour.value1 = armour_from_faces(design);
    }
    if (design.craft_class() > craft::vehicle) {
        configuration.value1 = airframe;
    }
    chassis.code = "0";
    design.available_volume = chassis.value1 * kl_per_displacement_ton;
    chassis.weight = chassis.value1 * chassis_weight_per_ton;
    chassis.cost = chassis.value1 * chassis_cost_per_ton;

    const int hull_type =
        table_index(static_cast<float>(standutl::numeric_value(configuration.code)));
    const SlotRecord& hull = pass.catalogue.hull_types.at(hull_type);
    const float armour_multiplier = armour_factor(pass.catalogue, armour.value1);
    float cost_factor =
        hull.cost * configuration_factor(hull, configuration.value1) * armour_multiplier;
    float weight_factor = hull.weight * armour_multiplier;

    const SlotRecord& era =
        pass.catalogue.construction_eras.at(construction_era(pass.catalogue, design.tl));
    cost_factor *= era.cost;
    weight_factor *= era.weight;
    armour.code = era.code;

    const int form = table_index(hull_form.value1);
    if (form == open_topped) {
        const float share = hull_form.value2 / 100;
        cost_factor -= share;
        weight_factor -= share;
    } else if (form == turreted) {
        const float share = hull_form.value2 / 100;
        cost_factor += share;
        weight_factor += share;
        hull_form.power = chassis.volume * share * 0.01f;
        design.available_volume += share * design.available_volume;
    }
    chassis.weight *= weight_factor;
    chassis.cost *= cost_factor;
    // Reflective coating costs as much again as the hull.
    armour.cost = armour.value2 == 1 ? chassis.cost : 0;

    pass.heading("    Maneuver enhancement");
    if (design.craft_class() > craft::vehicle) {
        const float enhancement = pass.slot(slot::manoeuvre).value1;
        chassis.volume = enhancement > 0 ? enhancement * design.available_volume / 100 : 0;
    }
}

namespace {

// A plant's size factor by its rating r: the first band that holds r gives the factor, and a
// rating in no band keeps 1.
struct SizeBand {
    float low;
    float high;
    float factor;
    bool above_low = false; // the band starts just above `low`
};

inline constexpr float unbounded = std::numeric_limits<float>::infinity();

// Plant types 1, 2, 4 and 5.
inline constexpr int small_plant_types[] = {1, 2, 4, 5};
inline constexpr SizeBand small_plant_bands[] = {
    {11, unbounded, 1.5f},
    {-unbounded, 0.1f, 0.33f},
};
// Plant type 3.
inline constexpr int large_plant_type = 3;
inline constexpr SizeBand large_plant_bands[] = {
    {50, unbounded, 2},
};
// Every other plant type.
// clang-format off
inline constexpr SizeBand other_plant_bands[] = {
    {0.00001f, 0.25f,     0.25f},
    {0.26f,    0.5f,      0.5f},
    {0.51f,    0.75f,     0.67f},
    {6,        9,         1.5f},
    {9,        13,        2,     true},
    {13,       unbounded, 3,     true},
};
// clang-format on

std::span<const SizeBand> size_bands_of(int plant_type) {
    if (std::ranges::find(small_plant_types, plant_type) != std::end(small_plant_types)) {
        return small_plant_bands;
    }
    if (plant_type == large_plant_type) {
        return large_plant_bands;
    }
    return other_plant_bands;
}

float plant_size_factor(int plant_type, float rating) {
    for (const SizeBand& band : size_bands_of(plant_type)) {
        const bool above_low = band.above_low ? rating > band.low : rating >= band.low;
        if (above_low && rating <= band.high) {
            return band.factor;
        }
    }
    return 1;
}

// Weight and cost of a kl of fuel by its kind; kind 4 is batteries, which hold no fuel.
struct FuelKind {
    int kind;
    float weight_per_kl;
    float cost_per_kl;
};
inline constexpr FuelKind fuel_kinds[] = {
    {1, 1, 250},       // hydrocarbons
    {2, 12.5f, 75000}, // plutonium
    {3, 0.07f, 35},    // hydrogen
};
inline constexpr int batteries = 4;

// The items that extended endurance can leave out of the power it runs on: the slot whose power
// is left out when the flag at s[36]'s position is 1.
struct EnduranceItem {
    int position;
    int slot;
};
inline constexpr EnduranceItem endurance_items[] = {
    {1, slot::sensors},
    {2, slot::em_mask},
    {3, slot::weapons},
    {4, slot::custom_features},
};

void set_endurance(Pass& pass) {
    SlotRecord& fuel = pass.slot(slot::fuel);
    const SlotRecord& endurance = pass.slot(slot::extended_endurance);
    if (endurance.value5 == 0) {
        fuel.value2 = fuel.value1;
        return;
    }
    float left_out = 0;
    for (const EnduranceItem& item : endurance_items) {
        if (endurance.real_at(item.position) == 1) {
            left_out += pass.slot(item.slot).power;
        }
    }
    const float running = pass.previous.power - left_out;
    if (running > 0) {
        fuel.value2 = fuel.value1 * pass.previous.power / running;
    }
}

} // namespace

void calculate_power(Pass& pass) {
    pass.heading("    Power");
    DesignRecord& design = pass.design;
    SlotRecord& plant_slot = pass.slot(slot::power_plant);
    SlotRecord& fuel = pass.slot(slot::fuel);
    const int plant_type = table_index(plant_slot.value1);
    const SlotRecord& plant = pass.catalogue.power_plant_types.at(plant_type);
    const float rating = plant_slot.value2;

    plant_slot.volume = rating;
    plant_slot.weight = plant.weight * rating;
    plant_slot.cost = plant.cost * rating;
    design.available_power = rating * plant.value1;
    design.available_power *= plant_size_factor(plant_type, rating);
    // An aircraft's or helicopter's plant is counted in its engines.
    if (design.craft_class() > craft::vehicle) {
        plant_slot.volume = plant_slot.weight = plant_slot.cost = 0;
    }

    // Fuel for the duration (s[6].value1, hours): the plant's, or the engines' own.
    const SlotRecord& drive = chosen_drive(pass);
    const bool engines_burn_fuel = has_own_engines(chosen_drive_type(design));
    fuel.volume = plant_slot.volume * plant.value2 * fuel.value1;
    if (engines_burn_fuel) {
        const float reduction = tl_reduction(design, drive);
        fuel.volume =
            pass.slot(slot::drive).value5 * (drive.value3 - drive.value3 * reduction) * fuel.value1;
    }
    const int kind = table_index(engines_burn_fuel ? drive.value4 : plant.value3);
    if (const FuelKind* fuel_kind = find_row(fuel_kinds, &FuelKind::kind, kind)) {
        fuel.weight = fuel.volume * fuel_kind->weight_per_kl;
        fuel.cost = fuel.volume * fuel_kind->cost_per_kl;
    }

    pass.heading("    Batteries");
    if (kind == batteries) {
        const float stored = rating * fuel.value1;
        fuel.volume = fuel.weight = fuel.cost = 0;
        plant_slot.volume = stored;
        plant_slot.weight = stored;
        plant_slot.cost = plant.cost * stored;
        design.available_power = rating * plant.value1;
    }

    set_endurance(pass);
}

} // namespace motpost::recalc
