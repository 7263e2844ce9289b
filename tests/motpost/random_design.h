// A design with every field that the design file stores set, most of them to values drawn from a
// seeded generator: a helicopter (so that its craft slots are kept), with the craft crew as slot
// 33 holds it and texts that read back as they stand in any field.
#pragma once

#include "motpost/model/design_record.h"
#include "motpost/model/design_reset.h"

#include <cmath>
#include <random>
#include <string>

namespace motpost::testing_designs {

inline std::string text_of_width(std::mt19937& random, std::size_t width) {
    // Letters, digits and signs that read back as they are in any field: no comma, no quote,
    // and no blank at the start.
    static const std::string characters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+/().:;!?\x81\x9B\xE1";
    std::string text;
    for (std::size_t i = 0; i < width; ++i) {
        text += characters[random() % characters.size()];
    }
    return text;
}

// A real from across the range of magnitudes, signs included.
inline float random_real(std::mt19937& random) {
    std::uniform_real_distribution<float> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-12, 12);
    return std::ldexp(mantissa(random), exponent(random) * 3);
}

inline DesignRecord design_with_every_field_set(unsigned seed) {
    std::mt19937 random(seed);
    DesignRecord design;
    reset_design(design);
    design.name = text_of_width(random, design_name_width);
    design.tl = 12;
    design.available_volume = random_real(random);
    design.available_lift = 0.1f;
    design.available_power = random_real(random);
    for (int k = 1; k <= slot::last; ++k) {
        SlotRecord& s = design.slot(k);
        s.name = text_of_width(random, slot_name_width);
        s.code = text_of_width(random, 1);
        for (int position = 1; position <= 5; ++position) {
            s.real_at(position) = random_real(random);
        }
        s.volume = random_real(random);
        s.weight = random_real(random);
        s.cost = 1234567.0f + static_cast<float>(k);
        s.power = random_real(random);
    }
    design.slot(slot::craft_class).value1 = craft::helicopter;
    for (int role = 1; role <= 5; ++role) {
        design.craft_crew[static_cast<std::size_t>(role)][2] =
            design.slot(slot::craft_crew).real_at(role);
    }
    for (auto* list : {design.sensor_choices.data(), design.communicator_choices.data(),
                       design.environment_choices.data(), design.accessory_choices.data()}) {
        list[1] = 1;
        list[2] = random_real(random);
    }
    design.sensor_choices[77] = 3;
    design.communicator_choices[33] = 2;
    for (int w = 1; w <= table_size::weapons; ++w) {
        WeaponRecord& weapon = design.weapons[static_cast<std::size_t>(w)];
        weapon.count = static_cast<float>(w);
        weapon.name = text_of_width(random, weapon_name_width);
        weapon.volume = random_real(random);
        weapon.weight = random_real(random);
        weapon.cost = random_real(random);
        weapon.power = random_real(random);
        weapon.pen = random_real(random);
        weapon.att = random_real(random);
        weapon.damage = text_of_width(random, 5);
        weapon.max_range = text_of_width(random, 4);
        weapon.rof = text_of_width(random, 4);
        weapon.sig = text_of_width(random, 1);
        weapon.max_target = random_real(random);
        weapon.danger = random_real(random);
        weapon.spare = random_real(random);
        for (std::size_t position = 1; position <= 4; ++position) {
            weapon.extras[position] = static_cast<float>(position + 1);
        }
    }
    for (int role = 1; role <= 4; ++role) {
        design.vehicle_crew[static_cast<std::size_t>(role)][2] = static_cast<float>(role);
    }
    for (int f = 1; f <= table_size::custom_features; ++f) {
        SlotRecord& feature = design.custom_features[static_cast<std::size_t>(f)];
        feature.name = text_of_width(random, slot_name_width);
        feature.name[3] = ','; // a feature's name is read as a whole line
        feature.code = text_of_width(random, 1);
        for (int position = 1; position <= 5; ++position) {
            feature.real_at(position) = random_real(random);
        }
        feature.volume = feature.weight = feature.cost = feature.power = random_real(random);
    }
    for (int face = 1; face <= table_size::faces; ++face) {
        design.face_armour[static_cast<std::size_t>(face)] = static_cast<float>(10 * face);
    }
    return design;
}

} // namespace motpost::testing_designs
