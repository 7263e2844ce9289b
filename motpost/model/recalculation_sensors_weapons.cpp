// Sensors and communicators (category 4) with the sensor bands and the EM mask, and weapons
// (category 5) with their mounts, laser guides, stabilizers and accessories.
#include "motpost/model/recalculation_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace motpost::recalc {
namespace {

// The sensor bands: bands 1, 2, 3 and 5 take the best value of the fitted sensors, which the
// catalogue holds at position band + 1 (value2 .. value6); band 4 sums the sensors' value5.
inline constexpr int best_value_bands[] = {1, 2, 3, 5};
inline constexpr int summed_band = 4;

// The level that half the summed band 4 (cut to a whole number) reaches.
struct BandLevel {
    float from;
    float level;
};
inline constexpr BandLevel summed_band_levels[] = {
    {1, 2},
    {3, 3},
    {6, 4},
    {12, 5},
};

float summed_band_level(float sum) {
    const float half = fix(sum / 2);
    float level = 0;
    for (const BandLevel& row : summed_band_levels) {
        if (half >= row.from) {
            level = row.level;
        }
    }
    return level;
}

// Communicators below or above TL 5 are smaller, lighter and use less power: divided by 15 for
// each TL of difference.
inline constexpr int communicator_base_tl = 5;
inline constexpr float communicator_divisor_per_tl = 15;

float communicator_divisor(int tl) {
    const float divisor =
        static_cast<float>(std::abs(communicator_base_tl - tl)) * communicator_divisor_per_tl;
    return divisor == 0 ? 1 : divisor;
}

void fit_sensors(Pass& pass) {
    DesignRecord& design = pass.design;
    SlotRecord& sensors = pass.slot(slot::sensors);
    design.sensor_bands.fill(0);
    float summed = 0;
    for (int i = 1; i <= table_size::sensors; ++i) {
        const float fitted = design.sensor_choices[static_cast<std::size_t>(i)];
        if (fitted <= 0) {
            continue;
        }
        const SlotRecord& sensor = pass.catalogue.sensors.at(i);
        add_amounts(sensors, sensor, fitted);
        summed += sensor.real_at(summed_band + 1);
        for (const int band : best_value_bands) {
            float& best = design.sensor_bands[static_cast<std::size_t>(band)];
            best = std::max(best, sensor.real_at(band + 1));
        }
    }
    design.sensor_bands[summed_band] = summed_band_level(summed);
}

void fit_communicators(Pass& pass) {
    DesignRecord& design = pass.design;
    SlotRecord& sensors = pass.slot(slot::sensors);
    const float divisor = communicator_divisor(design.tl);
    for (int i = 1; i <= table_size::communicators; ++i) {
        const float fitted = design.communicator_choices[static_cast<std::size_t>(i)];
        if (fitted <= 0) {
            continue;
        }
        const SlotRecord& communicator = pass.catalogue.communicators.at(i);
        sensors.volume += communicator.volume * fitted / divisor;
        sensors.weight += communicator.weight * fitted / divisor;
        sensors.power += communicator.power * fitted / divisor;
        sensors.cost += communicator.cost * fitted;
    }
}

// The EM mask's volume, weight, power and cost per kl of available volume.
inline constexpr Totals em_mask_per_kl{0.002f, 0.01f, 0.001f, 5000};

} // namespace

void calculate_sensors(Pass& pass) {
    pass.heading("    Sensors");
    clear_slot(pass.design, slot::sensors);
    fit_sensors(pass);
    pass.heading("    Communicators");
    fit_communicators(pass);
    pass.heading("    EM Mask");
    SlotRecord& mask = pass.slot(slot::em_mask);
    const float covered = pass.design[field::em_mask] == 1 ? pass.design.available_volume : 0;
    mask.volume = covered * em_mask_per_kl.volume;
    mask.weight = covered * em_mask_per_kl.weight;
    mask.power = covered * em_mask_per_kl.power;
    mask.cost = covered * em_mask_per_kl.cost;
}

namespace {

// Row `level` of the laser guide or stabilizer table; a level outside the table reads zeros.
template <std::size_t Columns>
std::array<float, Columns>
guide_row(const std::array<std::array<float, Columns>, table_size::guide_levels>& table,
          float level) {
    const int index = table_index(level);
    if (index < 0 || index >= table_size::guide_levels) {
        return {};
    }
    return table[static_cast<std::size_t>(index)];
}

inline constexpr int guide_cost_column = 2;
inline constexpr int stabilizer_volume_column = 2;
inline constexpr int stabilizer_cost_column = 3;

void fit_weapon(Pass& pass, const WeaponRecord& weapon) {
    SlotRecord& weapons = pass.slot(slot::weapons);
    const Catalogue& catalogue = pass.catalogue;
    const float count = weapon.count;
    weapons.volume += weapon.volume * count;
    weapons.weight += weapon.weight * count;
    weapons.power += weapon.power * count;
    weapons.cost += weapon.cost * count;

    const float guide = weapon.extras[weapon_extra::laser_guide];
    if (guide > 0) {
        weapons.cost += guide_row(catalogue.laser_guides, guide)[guide_cost_column];
    }
    const float mount = weapon.extras[weapon_extra::mount];
    if (mount > 0) {
        add_amounts(weapons, catalogue.mount_types.at(table_index(mount)), 1);
    }
    const float stabilizer = weapon.extras[weapon_extra::stabilizer];
    if (stabilizer > 0) {
        const auto row = guide_row(catalogue.stabilizers, stabilizer);
        const float volume = row[stabilizer_volume_column] * weapon.volume;
        weapons.cost += row[stabilizer_cost_column] * volume;
        weapons.volume += volume;
    }
}

} // namespace

void calculate_weapons(Pass& pass) {
    pass.heading("    Weapons & ammunition");
    DesignRecord& design = pass.design;
    clear_slot(design, slot::weapons);
    for (int w = 1; w <= table_size::weapons; ++w) {
        const WeaponRecord& weapon = design.weapons[static_cast<std::size_t>(w)];
        if (weapon.count > 0) {
            fit_weapon(pass, weapon);
        }
    }
    for (int i = 1; i <= table_size::weapon_accessories; ++i) {
        const float fitted = design.accessory_choices[static_cast<std::size_t>(i)];
        if (fitted > 0) {
            add_amounts(pass.slot(slot::weapons), pass.catalogue.weapon_accessories.at(i), fitted);
        }
    }
}

} // namespace motpost::recalc
