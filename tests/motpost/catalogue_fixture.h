// A small catalogue built in code for the tests of the design model: every table at its size,
// with round figures that make the worked rules easy to follow. Only the entries the tests name
// below are filled; the others stay blank. The figures are those of a referee's rough notes, not
// of the shipped catalogue, so that a change to data/catalogue.toml never moves a unit test.
#pragma once

#include "motpost/model/design_record.h"
#include "motpost/model/design_reset.h"
#include "motpost/model/recalculation.h"
#include "motpost/screens/calculation_screen.h"
#include "standutl/testing/memory_console.h"

#include <string>
#include <string_view>

namespace motpost::fixture {

// The entries the catalogue fixture fills, by table.
namespace hull {
inline constexpr int standard = 1; // configuration factors 1, 1.2, 1.5; weight and cost 1
inline constexpr int heavy = 2;    // configuration factors 1.5, 2, 2.5; weight 2, cost 3
} // namespace hull

namespace plant {
inline constexpr int piston = 1;   // 0.5 MW per rating, 0.1 kl per MW-hour, hydrocarbons
inline constexpr int turbine = 3;  // 2 MW per rating, hydrocarbons
inline constexpr int fission = 10; // 1 MW per rating, plutonium
inline constexpr int fusion = 12;  // 1 MW per rating, hydrogen (the reset's default type)
inline constexpr int battery = 20; // 0.1 MW per rating, batteries
} // namespace plant

namespace drive {
inline constexpr int wheels = 1;      // capacity drive, TL 5
inline constexpr int tracks = 2;      // capacity drive, TL 6
inline constexpr int air_cushion = 5; // plant-driven, TL 8
inline constexpr int grav = 8;        // plant-driven, TL 9
inline constexpr int sized_grav = 11; // plant-driven with a size factor, TL 10
inline constexpr int thruster = 14;   // plant-driven, TL 12
inline constexpr int jet = 17;        // engine of TL 9: thrust 10 t, 0.5 kl an hour
inline constexpr int fusion_jet = 30; // engine of TL F (15): thrust 20 t
inline constexpr int rotor = 34;      // rotor of TL 9: thrust 4 t, 0.2 kl an hour
} // namespace drive

namespace sensor {
inline constexpr int radar = 1;   // bands 1-5: 3, 0, 1, (4 summed), 0
inline constexpr int ladar = 2;   // bands 1-5: 1, 4, 0, (3 summed), 2
inline constexpr int passive = 3; // bands 1-5: 0, 0, 5, (0 summed), 1
} // namespace sensor

inline constexpr int radio = 1;              // communicator
inline constexpr int life_support = 1;       // environment option, flat
inline constexpr int air_conditioning = 2;   // environment option, scales with the crewed volume
inline constexpr int no_computer = 1;        // "No computer"
inline constexpr int model_1 = 2;            // "Model 1", capacity 2
inline constexpr int model_4 = 5;            // "Model 4", capacity 8
inline constexpr int model_10 = 11;          // "Model 10", capacity 40
inline constexpr int model_12 = 13;          // "Model 12", capacity 60
inline constexpr int simple_panels = 1;      // capacity 10 per panel
inline constexpr int no_capacity_panels = 2; // capacity 0, corrected to 1 by the grand totals
inline constexpr int holographic_panels = 4; // capacity 50 per panel
inline constexpr int ammunition_rack = 1;    // weapon accessory
inline constexpr int pintle_mount = 1;       // mount type
inline constexpr int crew_seat = 1;          // accommodation type
inline constexpr int bunk = 2;               // accommodation type

inline SlotRecord entry(std::string_view name, std::string_view code = " ") {
    SlotRecord record;
    record.name = std::string(name.substr(0, slot_name_width));
    record.name.resize(slot_name_width, ' ');
    record.code = std::string(code);
    return record;
}

inline SlotRecord with_amounts(SlotRecord record, float volume, float weight, float cost,
                               float power) {
    record.volume = volume;
    record.weight = weight;
    record.cost = cost;
    record.power = power;
    return record;
}

inline void fill_hulls(Catalogue& catalogue) {
    SlotRecord standard = entry("Standard hull");
    standard.value1 = 1;
    standard.value2 = 1.2f;
    standard.value3 = 1.5f;
    standard.weight = 1;
    standard.cost = 1;
    *catalogue.hull_types.entry(hull::standard) = standard;
    SlotRecord heavy = entry("Heavy hull");
    heavy.value1 = 1.5f;
    heavy.value2 = 2;
    heavy.value3 = 2.5f;
    heavy.weight = 2;
    heavy.cost = 3;
    *catalogue.hull_types.entry(hull::heavy) = heavy;
}

// Eras from TL 1 (A) to TL 15 (H), each two TLs on; the latest weighs and costs 1, the earlier
// ones are heavier and cheaper.
inline void fill_eras(Catalogue& catalogue) {
    for (int era = 1; era <= table_size::construction_eras; ++era) {
        SlotRecord record = entry("Era", std::string(1, static_cast<char>('A' + era - 1)));
        record.value1 = static_cast<float>(2 * era - 1);
        record.weight = 1 + 0.1f * static_cast<float>(table_size::construction_eras - era);
        record.cost = 1 - 0.05f * static_cast<float>(table_size::construction_eras - era);
        *catalogue.construction_eras.entry(era) = record;
    }
}

inline SlotRecord plant_entry(std::string_view name, float mw_per_rating, float fuel_per_mwh,
                              float fuel_kind, float weight, float cost) {
    SlotRecord record = entry(name);
    record.value1 = mw_per_rating;
    record.value2 = fuel_per_mwh;
    record.value3 = fuel_kind;
    record.weight = weight;
    record.cost = cost;
    return record;
}

inline void fill_plants(Catalogue& catalogue) {
    auto& plants = catalogue.power_plant_types;
    *plants.entry(plant::piston) = plant_entry("Piston engine", 0.5f, 0.1f, 1, 2, 1000);
    *plants.entry(plant::turbine) = plant_entry("Gas turbine", 2, 0.2f, 1, 1, 3000);
    *plants.entry(plant::fission) = plant_entry("Fission plant", 1, 0.0001f, 2, 4, 20000);
    *plants.entry(plant::fusion) = plant_entry("Fusion plant", 1, 0.001f, 3, 1.5f, 50000);
    *plants.entry(plant::battery) = plant_entry("Batteries", 0.1f, 0, 4, 1, 200);
}

inline SlotRecord drive_entry(std::string_view name, std::string_view tl_digit, float thrust,
                              float fuel_per_hour, float fuel_kind, float volume, float weight,
                              float cost) {
    SlotRecord record = with_amounts(entry(name, tl_digit), volume, weight, cost, 0);
    record.value2 = thrust;
    record.value3 = fuel_per_hour;
    record.value4 = fuel_kind;
    return record;
}

inline void fill_drives(Catalogue& catalogue) {
    auto& drives = catalogue.drive_types;
    *drives.entry(drive::wheels) = drive_entry("Wheels", "5", 0, 0, 0, 0, 0, 0);
    *drives.entry(drive::tracks) = drive_entry("Tracks", "6", 0, 0, 0, 0, 0, 0);
    *drives.entry(drive::air_cushion) = drive_entry("Air cushion", "8", 0, 0, 0, 0.1f, 0.2f, 100);
    *drives.entry(drive::grav) = drive_entry("Grav", "9", 0, 0, 0, 0.05f, 0.1f, 2000);
    *drives.entry(drive::sized_grav) = drive_entry("Grav lifter", "A", 0, 0, 0, 0.02f, 0.05f, 500);
    *drives.entry(drive::thruster) = drive_entry("Thruster", "C", 0, 0, 0, 0.1f, 0.1f, 1000);
    *drives.entry(drive::jet) = drive_entry("Jet engine", "9", 10, 0.5f, 1, 1, 0.5f, 10000);
    *drives.entry(drive::fusion_jet) = drive_entry("Fusion jet", "F", 20, 0.01f, 3, 2, 1, 100000);
    *drives.entry(drive::rotor) = drive_entry("Rotor", "9", 4, 0.2f, 1, 2, 1, 20000);
}

// Band values at positions 2-6 (value2 .. value6), band 4's to be summed.
inline SlotRecord sensor_entry(std::string_view name, float band1, float band2, float band3,
                               float band4, float band5) {
    SlotRecord record = with_amounts(entry(name), 0.5f, 0.1f, 5000, 0.01f);
    record.value2 = band1;
    record.value3 = band2;
    record.value4 = band3;
    record.value5 = band4;
    record.value6 = band5;
    return record;
}

inline void fill_electronics(Catalogue& catalogue) {
    *catalogue.sensors.entry(sensor::radar) = sensor_entry("Radar", 3, 0, 1, 4, 0);
    *catalogue.sensors.entry(sensor::ladar) = sensor_entry("Ladar", 1, 4, 0, 3, 2);
    *catalogue.sensors.entry(sensor::passive) = sensor_entry("Passive EMS", 0, 0, 5, 0, 1);
    *catalogue.communicators.entry(radio) = with_amounts(entry("Radio"), 1.5f, 0.3f, 1000, 0.15f);

    const char* computer_names[] = {"No computer", "Model 1",  "Model 2", "Model 3", "Model 4",
                                    "Model 5",     "Model 6",  "Model 7", "Model 8", "Model 9",
                                    "Model 10",    "Model 11", "Model 12"};
    const float capacities[] = {0, 2, 3, 5, 8, 12, 16, 20, 25, 30, 40, 50, 60};
    for (int k = 0; k < 13; ++k) {
        SlotRecord model = with_amounts(entry(computer_names[k]), 0.1f * static_cast<float>(k),
                                        0.05f * static_cast<float>(k), 1000 * static_cast<float>(k),
                                        0.001f * static_cast<float>(k));
        model.value1 = capacities[k];
        *catalogue.computer_models.entry(k + 1) = model;
    }

    SlotRecord simple = with_amounts(entry("Simple panel"), 0.2f, 0.1f, 100, 0.001f);
    simple.value3 = 10;
    *catalogue.panel_types.entry(simple_panels) = simple;
    *catalogue.panel_types.entry(no_capacity_panels) =
        with_amounts(entry("Bare panel"), 0.1f, 0.1f, 50, 0);
    SlotRecord holographic = with_amounts(entry("Holographic panel"), 0.1f, 0.05f, 2000, 0.002f);
    holographic.value3 = 50;
    *catalogue.panel_types.entry(holographic_panels) = holographic;
}

inline void fill_fittings(Catalogue& catalogue) {
    *catalogue.environment_options.entry(life_support) =
        with_amounts(entry("Life support"), 1, 0.5f, 1000, 0.1f);
    SlotRecord cooling = with_amounts(entry("Air conditioning"), 0.01f, 0.01f, 10, 0.001f);
    cooling.value2 = 1;
    *catalogue.environment_options.entry(air_conditioning) = cooling;
    *catalogue.weapon_accessories.entry(ammunition_rack) =
        with_amounts(entry("Ammunition rack"), 0.5f, 0.25f, 200, 0);
    *catalogue.mount_types.entry(pintle_mount) =
        with_amounts(entry("Pintle mount"), 0.2f, 0.1f, 500, 0.01f);
    *catalogue.accommodation_types.entry(crew_seat) =
        with_amounts(entry("Crew seat"), 1.5f, 0.1f, 500, 0);
    *catalogue.accommodation_types.entry(bunk) = with_amounts(entry("Bunk"), 4, 0.5f, 1000, 0);
}

inline void fill_tables(Catalogue& catalogue) {
    // Armour factor 1 + 1 % per point of armour.
    for (std::size_t a = 0; a < catalogue.armour_factors.size(); ++a) {
        catalogue.armour_factors[a] = 1 + 0.01f * static_cast<float>(a);
    }
    // Laser guides by level, columns 1-2: TL shown, cost.
    for (std::size_t level = 1; level < catalogue.laser_guides.size(); ++level) {
        const float l = static_cast<float>(level);
        catalogue.laser_guides[level] = {0, 7 + l, 1000 * l};
    }
    // Stabilizers by level, columns 1-4: TL shown, volume factor, cost per kl, speed shown.
    for (std::size_t level = 1; level < catalogue.stabilizers.size(); ++level) {
        const float l = static_cast<float>(level);
        catalogue.stabilizers[level] = {0, 6 + l, 0.1f * l, 2000, 10 * l};
    }
    catalogue.class_names = {"", "Vehicle", "Aircraft", "Helicopter"};
    catalogue.face_names = {"", "Top", "Front", "Left", "Right", "Rear", "Turret"};
}

inline Catalogue catalogue_fixture() {
    Catalogue catalogue;
    fill_hulls(catalogue);
    fill_eras(catalogue);
    fill_plants(catalogue);
    fill_drives(catalogue);
    fill_electronics(catalogue);
    fill_fittings(catalogue);
    fill_tables(catalogue);
    return catalogue;
}

// A design as the reset leaves it (TL 15, a vehicle, the default plant and fuel), with its hull
// type and size set: a starting point for a test to add its choices to.
inline DesignRecord new_design(float hull_tons = 0, int hull_type = hull::standard) {
    DesignRecord design;
    reset_design(design);
    design.slot(slot::chassis).value1 = hull_tons;
    design.slot(slot::configuration).code = std::to_string(hull_type);
    design.slot(slot::configuration).value1 = 1;
    return design;
}

// An aircraft of that many displacement tons on jet engines (TL 9, thrust 10 t each).
inline DesignRecord jet_aircraft(float hull_tons, float engines = 2) {
    DesignRecord design = new_design(hull_tons);
    design.slot(slot::craft_class).value1 = craft::aircraft;
    design.slot(slot::drive).value1 = drive::jet;
    design.slot(slot::drive).value5 = engines;
    return design;
}

// Recalculates the design on a console of its own, `passes` times.
inline void calculate(DesignRecord& design, Catalogue& catalogue,
                      int category = recalc_category::all, int passes = 1) {
    standutl::MemoryConsole console;
    for (int pass = 0; pass < passes; ++pass) {
        recalculate(console, design, catalogue, category);
    }
}

// The full passes that a load makes until the figures settle, from the totals the reset leaves
// (none); false when they had not settled at the bound.
inline bool calculate_as_loaded(DesignRecord& design, Catalogue& catalogue) {
    design.used_volume = design.used_weight = design.used_power = design.total_cost = 0;
    standutl::MemoryConsole console;
    return recalculate_until_settled(console, design, catalogue);
}

} // namespace motpost::fixture
