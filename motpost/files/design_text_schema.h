// The layout of a design's text form (TOML), shared by its writer and its reader: the tables, in
// the groups of the design record, with their keys, the field of the design each key holds and
// the kind of value it takes; the tables of fitted items keyed by catalogue name; the figures
// that the recalculation works out, which the text shows but does not take.
//
//   [design]        name, TL, class
//   [chassis]       hull size and type, configuration, armour (overall or by face), coating,
//                   hull form
//   [power_plant]   plant type and rating, duration
//   [drive]         drive type with its capacity, size factor, engines or rotors, the figures a
//                   wheeled or tracked drive brings, the lift, the rotor arrangement and the
//                   engine armour
//   [electronics]   EM mask; [electronics.sensors] and [electronics.communicators] fitted
//   [[weapons]]     one table a weapon, with its mount, laser guide and stabilizer;
//                   [weapon_accessories] fitted
//   [controls]      computer, panels, displays
//   [environment]   options fitted
//   [crew]          seats and crew of a vehicle, crew and cockpit armour of a craft;
//                   [crew.accommodation] places of a craft
//   [capabilities]  water propulsion, STOL or VTOL, seaplane, manoeuvre enhancement,
//                   afterburners, extended endurance
//   [[custom_features]], [slot_names], [kept] (stored fields no key above names), [computed]
#pragma once

#include "motpost/files/design_text_fields.h"
#include "motpost/model/design_record.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motpost::text_form {

using design_fields::FieldId;
using design_fields::Part;

// What a key's value is.
enum class ValueKind {
    text,              // a text of the field's width
    number,            // any real
    amount,            // a real not below 0: a count, a size, an armour value
    flag,              // true (1) or false (0), or another number as it stands
    tl,                // a whole tech level 1-32
    choice,            // an entry by its name, or a number that names none
    rotor_arrangement, // a whole number 1-3
    hull_type,         // a hull type by its name (a digit in the file), or the digit
};

// The names a choice takes: a catalogue table, a catalogue list or a few words of the rules.
enum class Names {
    none,
    power_plants,
    drives,
    computers,
    panels,
    mounts,
    hull_types,
    classes,
    configurations,
    hull_forms,
    take_offs,
};

// When the writer writes a key. It also writes every key whose value is not the one a new design
// starts with, unless the recalculation works that value out.
enum class When {
    always,
    changed,        // only then
    vehicle,        // a ground vehicle
    craft,          // an aircraft or helicopter
    capacity_drive, // drive types 1-4
    sized_drive,    // drive types 11-13
    engine_drive,   // drive types 17-33
    rotor_drive,    // drive types 34-38
    rotor_craft,    // an aircraft or helicopter on rotors
    figures_given,  // a drive whose figures the recalculation keeps (types 1-4 and none)
    lift_given,     // a drive whose lift the recalculation does not work out (not engines, rotors)
    armour_overall, // the armour not given face by face
    armour_by_face,
};

// The catalogue list that names the elements of an array, in the key's comment.
enum class ElementNames { none, faces, vehicle_roles, craft_roles, endurance_items };

// The catalogue's TL that a key's choice may stand above the design's.
enum class TlCheck { none, entry_code, laser_guide, stabilizer };

struct Key {
    std::string_view key;
    // The field; in the table of a weapon or custom feature the index is the entry's own.
    FieldId field;
    ValueKind kind;
    Names names = Names::none;
    When when = When::always;
    // An array of this many fields from `field` on (the fields of a slot, or the entries of a
    // list part, one after the other); 0 for a single value.
    int elements = 0;
    std::string_view comment = {};
    ElementNames element_names = ElementNames::none;
    TlCheck tl_check = TlCheck::none;
};

// A table of keys. One marked required must be in every design text.
struct Group {
    std::string_view table;
    std::span<const Key> keys;
    bool required;
};

// The groups of single values in the order they are written; [[weapons]] and [[custom_features]]
// are the entry tables below, and the fitted items go after the group named in their `parent`.
std::span<const Group> groups();

// A table of fitted items keyed by their catalogue names, each with the number fitted.
struct CountTable {
    std::string_view parent; // the group it is a table of, "" for one of its own
    std::string_view table;
    CatalogueTable Catalogue::*entries;
    Part part;      // the design's list of choices; for Part::slot the slot after `first_slot`
    int first_slot; // entry k is slot first_slot + k
    When when;
    TlCheck tl_check;
    std::string_view comment;
    std::string_view noun; // what one entry is, in messages

    FieldId field_of(int entry) const;
};
std::span<const CountTable> count_tables();

// A table of the design's entries, one TOML table each ([[weapons]], [[custom_features]]).
struct EntryTable {
    std::string_view table;
    Part part;
    int entries;
    std::span<const Key> keys;
    std::string_view comment;
};
const EntryTable& weapons_table();
const EntryTable& custom_features_table();

inline constexpr std::string_view slot_names_table = "slot_names";
inline constexpr std::string_view kept_table = "kept";
inline constexpr std::string_view computed_table = "computed";

// A figure the recalculation may work out: the field, and the name [computed] shows it under
// ("" for the field's own name).
struct ComputedField {
    FieldId field;
    std::string_view key;
};
const std::vector<ComputedField>& computed_fields();
bool may_be_computed(FieldId field);

// The key of a design slot in [slot_names], [kept] and [computed]: its role ("chassis",
// "drive", "accommodation_3"), "slot_16" and "slot_37" for the slots of no role.
std::string slot_key(int slot);
// The key of an entry in [kept] and [computed]: "design", a slot's key, "weapon_3",
// "custom_feature_2".
std::string entry_key(FieldId field);

bool applies(When when, const DesignRecord& design);

// The field at element `element` (from 0) of a key's array.
FieldId element_field(const Key& key, int element);

// One name a choice takes, with the value it stands for.
struct NamedValue {
    std::string name; // UTF-8, without trailing blanks
    float value;
};
std::vector<NamedValue> names_of(Names names, const Catalogue& catalogue);
std::vector<NamedValue> names_of(const CatalogueTable& table);

// The name a value goes by when one name, and only one, stands for it.
std::optional<std::string> name_for(const std::vector<NamedValue>& names, float value);
// The value of a name as written, else of the one name that matches it without regard to case.
std::optional<float> value_named(const std::vector<NamedValue>& names, std::string_view name);

// What one of the names is, in messages: "drive type", "configuration".
std::string_view noun_of(Names names);

// The TL a catalogue entry is built at (its code digit), or 0 when its code is no TL digit.
int entry_tl(const CatalogueTable& table, float choice);
// The catalogue table that a choice of these names indexes, or null.
const CatalogueTable* table_of(Names names, const Catalogue& catalogue);
// The TL of a laser guide or stabilizer level (column 1 of its table), or 0.
int level_tl(TlCheck check, const Catalogue& catalogue, float level);

// The texts of a catalogue list that name a key's array elements.
std::vector<std::string> element_names(ElementNames names, const Catalogue& catalogue);

} // namespace motpost::text_form
