// The reals of the design slots and of the catalogue entries by the role they play, and the
// codes they hold. The record keeps its layout (value1 ... value5, and the position-based access
// some rules use); the rules, the profile, the pages and the screens read a field by its name
// here: design[field::top_speed] for the drive slot's value3, plant[plant_type::fuel_kind] for a
// power plant type's value3.
#pragma once

#include "motpost/model/design_record.h"
#include "standutl/format/tl_digits.h"

#include <string_view>

namespace motpost {

// A number fitted: value1 of a display, seat or accommodation slot, of a custom feature and of
// the sensor, communicator, environment and accessory catalogue entries.
inline constexpr SlotField number_fitted = &SlotRecord::value1;

// The fields of the design slots.
namespace field {
inline constexpr DesignField hull_tons{slot::chassis, &SlotRecord::value1};
inline constexpr DesignField configuration{slot::configuration, &SlotRecord::value1};
inline constexpr DesignField armour_value{slot::armour, &SlotRecord::value1};
inline constexpr DesignField reflective_coating{slot::armour, &SlotRecord::value2}; // 1 fitted
inline constexpr DesignField armour_by_face{slot::armour, &SlotRecord::value3};     // 1 by face
inline constexpr DesignField hull_form{slot::hull_form, &SlotRecord::value1};
// The open-topped or turreted share of the hull, in per cent.
inline constexpr DesignField hull_form_share{slot::hull_form, &SlotRecord::value2};
inline constexpr DesignField plant_type{slot::power_plant, &SlotRecord::value1};
inline constexpr DesignField plant_rating{slot::power_plant, &SlotRecord::value2};
inline constexpr DesignField duration{slot::fuel, &SlotRecord::value1}; // hours
inline constexpr DesignField extended_duration{slot::fuel, &SlotRecord::value2};
inline constexpr DesignField drive_type{slot::drive, &SlotRecord::value1};
// The capacity of drive types 1-4, the size factor of types 11-13.
inline constexpr DesignField drive_capacity{slot::drive, &SlotRecord::value2};
inline constexpr DesignField top_speed{slot::drive, &SlotRecord::value3}; // km/h
inline constexpr DesignField engines{slot::drive, &SlotRecord::value5};   // or rotors
inline constexpr DesignField defence_dm{slot::weapons, &SlotRecord::value2};
inline constexpr DesignField agility{slot::weapons, &SlotRecord::value3};
inline constexpr DesignField computer_model{slot::computer, &SlotRecord::value1};
inline constexpr DesignField computers{slot::computer, &SlotRecord::value2};
inline constexpr DesignField panel_type{slot::panels, &SlotRecord::value1};
inline constexpr DesignField panels{slot::panels, &SlotRecord::value2};
inline constexpr DesignField em_mask{slot::em_mask, &SlotRecord::value1}; // 1 fitted
inline constexpr DesignField craft_class{slot::craft_class, &SlotRecord::value1};
inline constexpr DesignField engine_armour{slot::engine_armour, &SlotRecord::value1};
inline constexpr DesignField cockpit_armour{slot::cockpit_armour, &SlotRecord::value1};
inline constexpr DesignField rotor_arrangement{slot::rotor_arrangement, &SlotRecord::value1};
inline constexpr DesignField water_propulsion{slot::special_capabilities, &SlotRecord::value1};
inline constexpr DesignField take_off{slot::special_capabilities, &SlotRecord::value2};
inline constexpr DesignField seaplane{slot::special_capabilities, &SlotRecord::value3};
inline constexpr DesignField manoeuvre_enhancement{slot::manoeuvre, &SlotRecord::value1}; // %
inline constexpr DesignField afterburners{slot::manoeuvre, &SlotRecord::value2}; // 1 fitted
inline constexpr DesignField afterburner_speed{slot::manoeuvre, &SlotRecord::value3};
// Items 1-4 left out of the endurance power sit at positions 1-4 of the slot.
inline constexpr DesignField extended_endurance{slot::extended_endurance, &SlotRecord::value5};
} // namespace field

// The entry of the table that a design field chooses (a computer model, a panel type); the blank
// entry for a choice outside the table.
inline const SlotRecord& chosen_entry(const CatalogueTable& table, const DesignRecord& design,
                                      DesignField field) {
    return table.at(table_index(design[field]));
}

// The fields of the catalogue entries.
namespace era_entry {
inline constexpr SlotField minimum_tl = &SlotRecord::value1;
} // namespace era_entry

namespace plant_entry {
inline constexpr SlotField mw_per_rating = &SlotRecord::value1;
inline constexpr SlotField fuel_per_mw_hour = &SlotRecord::value2; // kl
inline constexpr SlotField fuel_kind = &SlotRecord::value3;
} // namespace plant_entry

namespace drive_entry {
inline constexpr SlotField thrust = &SlotRecord::value2; // per engine or rotor
// The same place holds what a wheeled or tracked drive (types 1-4) carries, in tons.
inline constexpr SlotField capacity = &SlotRecord::value2;
// Engines (types above 16) burn their own fuel.
inline constexpr SlotField fuel_per_engine_hour = &SlotRecord::value3; // kl
inline constexpr SlotField fuel_kind = &SlotRecord::value4;
} // namespace drive_entry

namespace environment_entry {
// 0 for a flat item; otherwise the item scales with the crewed volume.
inline constexpr SlotField scales = &SlotRecord::value2;
} // namespace environment_entry

namespace computer_entry {
inline constexpr SlotField capacity = &SlotRecord::value1;
} // namespace computer_entry

namespace panel_entry {
inline constexpr SlotField capacity = &SlotRecord::value3;
} // namespace panel_entry

// The TL a catalogue entry's code tells by its first character (the library's digit, 1-32); 0
// when it tells none.
inline int code_tl(std::string_view code) {
    const int tl = code.empty() ? 0 : standutl::digit_to_tl(code.front());
    return tl > 0 ? tl : 0;
}

// The codes of the fields.
namespace configuration_code {
inline constexpr int unstreamlined = 1;
inline constexpr int streamlined = 2;
inline constexpr int airframe = 3;
inline constexpr int last = airframe;
} // namespace configuration_code
// The names of codes 1 to 3, as the screens and the text form of a design spell them.
inline constexpr std::string_view configuration_names[] = {"Unstreamlined", "Streamlined",
                                                           "Airframe"};

namespace hull_form_code {
inline constexpr int closed = 1;
inline constexpr int open_topped = 2;
inline constexpr int turreted = 3;
} // namespace hull_form_code
inline constexpr std::string_view hull_form_names[] = {"Closed", "Open-topped", "Turreted"};

namespace fuel_code {
inline constexpr int hydrocarbons = 1;
inline constexpr int plutonium = 2;
inline constexpr int hydrogen = 3;
inline constexpr int batteries = 4; // no fuel: the plant's stored power
} // namespace fuel_code

namespace take_off_code {
inline constexpr int stol = 1;
inline constexpr int vtol = 2;
} // namespace take_off_code
// From code 0, none.
inline constexpr std::string_view take_off_names[] = {"None", "STOL", "VTOL"};

} // namespace motpost
