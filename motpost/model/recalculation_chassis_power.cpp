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

// Faces counted into the overall armour: the five of a hull, six with a turret.
inline constexpr int hull_faces = 5;
inline constexpr int turreted_faces = 6;
inline constexpr int front_face = 2;
inline constexpr float highest_armour = 100;

// Armour given per face: the overall value is the mean of faces 1 to n with the front (face 2)
// counted twice, cut to a whole number.
float armour_from_faces(const DesignRecord& design) {
    const bool has_turret = table_index(design[field::hull_form]) == hull_form_code::turreted;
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
    return position >= 1 && position <= configuration_code::last ? hull.real_at(position) : 0;
}

// The latest construction era whose minimum TL the design reaches; 0 (the blank entry) for none.
int construction_era(const Catalogue& catalogue, int tl) {
    int era = 0;
    for (int k = 1; k <= catalogue.construction_eras.size(); ++k) {
        if (catalogue.construction_eras.at(k)[era_entry::minimum_tl] <= static_cast<float>(tl)) {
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

    if (design[field::armour_by_face] == 1) {
        design[field::armour_value] = armour_from_faces(design);
    }
    if (design.craft_class() > craft::vehicle) {
        design[field::configuration] = configuration_code::airframe;
    }
    chassis.code = "0";
    const float hull_tons = design[field::hull_tons];
    design.available_volume = hull_tons * kl_per_displacement_ton;
    chassis.weight = hull_tons * chassis_weight_per_ton;
    chassis.cost = hull_tons * chassis_cost_per_ton;

    const int hull_type =
        table_index(static_cast<float>(standutl::numeric_value(configuration.code)));
    const SlotRecord& hull = pass.catalogue.hull_types.at(hull_type);
    const float armour_multiplier = armour_factor(pass.catalogue, design[field::armour_value]);
    float cost_factor =
        hull.cost * configuration_factor(hull, design[field::configuration]) * armour_multiplier;
    float weight_factor = hull.weight * armour_multiplier;

    const SlotRecord& era =
        pass.catalogue.construction_eras.at(construction_era(pass.catalogue, design.tl));
    cost_factor *= era.cost;
    weight_factor *= era.weight;
    armour.code = era.code;

    const int form = table_index(design[field::hull_form]);
    if (form == hull_form_code::open_topped) {
        const float share = design[field::hull_form_share] / 100;
        cost_factor -= share;
        weight_factor -= share;
    } else if (form == hull_form_code::turreted) {
        const float share = design[field::hull_form_share] / 100;
        cost_factor += share;
        weight_factor += share;
        hull_form.power = chassis.volume * share * 0.01f;
        design.available_volume += share * design.available_volume;
    }
    chassis.weight *= weight_factor;
    chassis.cost *= cost_factor;
    // Reflective coating costs as much again as the hull.
    armour.cost = design[field::reflective_coating] == 1 ? chassis.cost : 0;

    pass.heading("    Maneuver enhancement");
    if (design.craft_class() > craft::vehicle) {
        const float enhancement = design[field::manoeuvre_enhancement];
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

// Weight and cost of a kl of fuel by its kind; batteries hold no fuel.
struct FuelKind {
    int kind;
    float weight_per_kl;
    float cost_per_kl;
};
inline constexpr FuelKind fuel_kinds[] = {
    {fuel_code::hydrocarbons, 1, 250},
    {fuel_code::plutonium, 12.5f, 75000},
    {fuel_code::hydrogen, 0.07f, 35},
};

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
    DesignRecord& design = pass.design;
    const SlotRecord& endurance = pass.slot(slot::extended_endurance);
    if (design[field::extended_endurance] == 0) {
        design[field::extended_duration] = design[field::duration];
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
        design[field::extended_duration] = design[field::duration] * pass.previous.power / running;
    }
}

} // namespace

void calculate_power(Pass& pass) {
    pass.heading("    Power");
    DesignRecord& design = pass.design;
    SlotRecord& plant_slot = pass.slot(slot::power_plant);
    SlotRecord& fuel = pass.slot(slot::fuel);
    const int plant_type = table_index(design[field::plant_type]);
    const SlotRecord& plant = pass.catalogue.power_plant_types.at(plant_type);
    const float rating = design[field::plant_rating];
    const float duration = design[field::duration];

    plant_slot.volume = rating;
    plant_slot.weight = plant.weight * rating;
    plant_slot.cost = plant.cost * rating;
    design.available_power = rating * plant[plant_entry::mw_per_rating];
    design.available_power *= plant_size_factor(plant_type, rating);
    // An aircraft's or helicopter's plant is counted in its engines.
    if (design.craft_class() > craft::vehicle) {
        plant_slot.volume = plant_slot.weight = plant_slot.cost = 0;
    }

    // Fuel for the duration: the plant's, or the engines' own.
    const SlotRecord& drive = chosen_drive(pass);
    const bool engines_burn_fuel = has_own_engines(design.drive_type());
    fuel.volume = plant_slot.volume * plant[plant_entry::fuel_per_mw_hour] * duration;
    if (engines_burn_fuel) {
        const float reduction = tl_reduction(design, drive);
        const float burnt = drive[drive_entry::fuel_per_engine_hour];
        fuel.volume = design[field::engines] * (burnt - burnt * reduction) * duration;
    }
    const int kind = table_index(engines_burn_fuel ? drive[drive_entry::fuel_kind]
                                                   : plant[plant_entry::fuel_kind]);
    if (const FuelKind* fuel_kind = find_row(fuel_kinds, &FuelKind::kind, kind)) {
        fuel.weight = fuel.volume * fuel_kind->weight_per_kl;
        fuel.cost = fuel.volume * fuel_kind->cost_per_kl;
    }

    pass.heading("    Batteries");
    if (kind == fuel_code::batteries) {
        const float stored = rating * duration;
        fuel.volume = fuel.weight = fuel.cost = 0;
        plant_slot.volume = stored;
        plant_slot.weight = stored;
        plant_slot.cost = plant.cost * stored;
        design.available_power = rating * plant[plant_entry::mw_per_rating];
    }

    set_endurance(pass);
}

} // namespace motpost::recalc
