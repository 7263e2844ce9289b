/*
 * Turns a design record, with the name lists of a catalogue, into one JSON text. design_json
 * builds a TOML table as the root, fills it with plain values and with the tables and arrays that
 * the helpers return, and hands it to the TOML library's JSON formatter at the end. The helpers
 * share no state and leave the design as it is. Used volume, weight and power, the costs and the
 * speed are copied from the record as they stand, so they must be up to date before the call; the
 * fit alone is asked for here, through check_fit and excesses.
 */
#include "motpost/files/design_json.h"

#include "motpost/files/record_toml.h"
#include "motpost/model/fit_check.h"
#include "motpost/model/slot_fields.h"
#include "standutl/format/text_util.h"
#include "standutl/format/tl_digits.h"

#include <array>
#include <sstream>

namespace motpost {
namespace {

using record_toml::insert_real;
using record_toml::Texts;

// clang-format off
constexpr std::array<std::string_view, slot::last + 1> slot_roles = {
    "template",
    "chassis", "configuration", "armour", "hull_form", "power_plant", "fuel", "drive",
    "sensors", "weapons", "environment", "computer", "control_panels", "heads_up_display",
    "large_holodisplay", "heads_up_holodisplay", "unused", "cramped_seats", "adequate_seats",
    "roomy_seats", "em_mask", "custom_features", "craft_class", "engine_armour",
    "accommodation_1", "accommodation_2", "accommodation_3", "accommodation_4",
    "accommodation_5", "accommodation_6", "accommodation_7", "cockpit_armour",
    "rotor_arrangement", "craft_crew", "special_capabilities", "manoeuvre_enhancement",
    "extended_endurance", "unused",
};
// clang-format on

std::string json_text(std::string_view text) {
    // Texts in the record are padded with blanks to a fixed width, so the padding is cut before
    // the conversion; leading blanks stay.
    return record_toml::utf8_text(standutl::trim_trailing_blanks(text));
}

// Serves both the available and the used figures: only the middle key differs, "lift" for what the
// craft can carry and "weight" for what the design uses.
toml::table figures(float volume, float weight_or_lift, std::string_view weight_key, float power) {
    toml::table table;
    insert_real(table, "volume", volume);
    insert_real(table, weight_key, weight_or_lift);
    insert_real(table, "power", power);
    return table;
}

toml::table fit_table(const DesignRecord& design) {
    const FitCheck fit = check_fit(design);
    toml::table table;
    table.insert("fits", fit.fits());
    table.insert("volume_over", fit.volume_over);
    table.insert("weight_over", fit.weight_over);
    table.insert("power_over", fit.power_over);
    toml::array exceeded;
    // One entry per limit that is exceeded; the array is written even when it is empty, so a
    // reader finds the key in either case.
    for (const Excess& excess : excesses(design)) {
        toml::table entry;
        entry.insert("limit", excess.limit);
        insert_real(entry, "over_by", static_cast<float>(excess.over_by));
        entry.insert("unit", excess.unit);
        exceeded.push_back(std::move(entry));
    }
    table.insert("excesses", std::move(exceeded));
    return table;
}

toml::array slots_array(const DesignRecord& design) {
    toml::array slots;
    for (int k = 1; k <= slot::last; ++k) {
        toml::table entry;
        // The number tells apart slots that share a role: 16 and 37 are both "unused".
        entry.insert("slot", k);
        entry.insert("role", slot_role(k));
        // insert leaves a key that is already there alone, so a record field called "slot" or
        // "role" would not replace the two set above.
        for (auto&& [key, value] : record_toml::slot_record_table(design.slot(k), Texts::trimmed)) {
            entry.insert(key, value);
        }
        slots.push_back(std::move(entry));
    }
    return slots;
}

// The entries of a table numbered from 1 that are fitted, each with its number.
template <typename Record, std::size_t Size, typename Fitted, typename Fields>
toml::array fitted_entries(const std::array<Record, Size>& records, Fitted fitted, Fields fields) {
    toml::array entries;
    for (std::size_t number = 1; number < Size; ++number) {
        // Entries that are not fitted leave no gap in the array: with only entries 1 and 3 fitted
        // it has two elements, and "entry" holds 1 and 3. The position in the array is therefore
        // not the table number.
        if (!fitted(records[number])) {
            continue;
        }
        toml::table entry;
        entry.insert("entry", static_cast<int>(number));
        for (auto&& [key, value] : fields(records[number])) {
            entry.insert(key, value);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

toml::array weapons_array(const DesignRecord& design) {
    return fitted_entries(
        design.weapons, [](const WeaponRecord& weapon) { return weapon.count > 0; },
        [](const WeaponRecord& weapon) {
            return record_toml::weapon_record_table(weapon, Texts::trimmed);
        });
}

toml::array custom_features_array(const DesignRecord& design) {
    return fitted_entries(
        design.custom_features,
        [](const SlotRecord& feature) { return feature[number_fitted] > 0; },
        [](const SlotRecord& feature) {
            return record_toml::slot_record_table(feature, Texts::trimmed);
        });
}

// The crew by role (column 2 of rows 1..n) and its total (element (0,0)).
template <std::size_t Columns, std::size_t Rows>
toml::table crew_table(const std::array<std::array<float, Columns>, Rows>& crew,
                       const std::vector<std::string>& role_names) {
    toml::array roles;
    // Row 0 holds the total, so the roles start at row 1; a role without crew is listed too.
    for (std::size_t role = 1; role < Rows; ++role) {
        toml::table entry;
        entry.insert("role", json_text(list_text(role_names, static_cast<int>(role))));
        insert_real(entry, "crew", crew[role][2]);
        roles.push_back(std::move(entry));
    }
    toml::table table;
    // The stored total is written, not a sum of the roles above.
    insert_real(table, "total", crew[0][0]);
    table.insert("roles", std::move(roles));
    return table;
}

toml::array sensor_bands(const DesignRecord& design) {
    toml::array bands;
    for (int band = 1; band <= table_size::sensor_bands; ++band) {
        // Bands carry no number of their own: band 1 is the first element, index 0 in the JSON
        // array.
        record_toml::push_real(bands, design.sensor_bands[static_cast<std::size_t>(band)]);
    }
    return bands;
}

} // namespace

// Gives an empty view for a number outside 1 to slot::last, and so for 0 too, although the array
// has an entry there. The views point at string literals and stay valid.
std::string_view slot_role(int slot_number) {
    return slot_number >= 1 && slot_number <= slot::last
               ? slot_roles[static_cast<std::size_t>(slot_number)]
               : std::string_view();
}

std::string design_json(const DesignRecord& design, const Catalogue& catalogue) {
    toml::table root;
    root.insert("name", json_text(design.name));
    // Unlike the name, this text goes in without its trailing blanks being cut.
    root.insert("design_file", record_toml::utf8_text(design.design_file));
    root.insert("tl", design.tl);
    root.insert("tl_digit", standutl::tl_to_digit(design.tl));
    root.insert("craft_class", design.craft_class());
    root.insert("class_name", json_text(list_text(catalogue.class_names, design.craft_class())));
    root.insert("available", figures(design.available_volume, design.available_lift, "lift",
                                     design.available_power));
    root.insert("used",
                figures(design.used_volume, design.used_weight, "weight", design.used_power));
    insert_real(root, "total_cost", design.total_cost);
    insert_real(root, "support_cost", design.support_cost);
    root.insert("fit", fit_table(design));
    insert_real(root, "speed", design[field::top_speed]);
    insert_real(root, "agility", design[field::agility]);
    insert_real(root, "defence_dm", design[field::defence_dm]);
    root.insert("sensor_bands", sensor_bands(design));
    root.insert("slots", slots_array(design));
    root.insert("weapons", weapons_array(design));
    root.insert("custom_features", custom_features_array(design));
    // Both crews are written whatever the craft class; a reader picks the one that applies by
    // "craft_class".
    root.insert("vehicle_crew", crew_table(design.vehicle_crew, catalogue.vehicle_roles));
    root.insert("craft_crew", crew_table(design.craft_crew, catalogue.craft_roles));
    insert_real(root, "program_version", design.program_version);
    std::ostringstream out;
    // A toml::table keeps its keys sorted, so the JSON members come out in key order and not in
    // the order of the inserts above.
    out << toml::json_formatter{root} << '\n';
    return out.str();
}

} // namespace motpost
