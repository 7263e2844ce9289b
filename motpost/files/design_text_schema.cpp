/*
 * Holds the constant tables that tie each key of a design's text form to the field it stands for,
 * and the look-ups that work on them. A key list gives the field, the kind of value, the list its
 * names come from and a When condition; groups(), count_tables() and the two entry tables hand
 * these lists out. applies() tests a When against a design, element_field() finds one item of an
 * array key, and names_of() builds the lists that value_named() and name_for() search in either
 * direction. A second list names the fields the recalculation writes. The design and the catalogue
 * are only read, and the one thing built at run time and kept is the computed list.
 */
#include "motpost/files/design_text_schema.h"

#include "motpost/files/design_json.h"
#include "motpost/model/drive_types.h"
#include "motpost/model/slot_fields.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"

#include <cmath>

namespace motpost::text_form {
namespace {

namespace sf = design_fields::slot_field;
namespace wf = design_fields::weapon_field;
namespace df = design_fields::design_field;
// The tables name their fields briefly.
constexpr auto in_slot = design_fields::slot_field_id;
constexpr auto of_design = design_fields::design_field_id;
constexpr auto of_weapon = design_fields::weapon_field_id;
constexpr auto of_feature = design_fields::feature_field_id;

using VK = ValueKind;

// clang-format off
constexpr Key design_keys[] = {
    {"name", of_design(df::name), VK::text},
    {"tl", of_design(df::tl), VK::tl, Names::none, When::always, 0, "tech level 1-32"},
    {"class", in_slot(slot::craft_class, sf::value1), VK::choice, Names::classes},
};

// Keys of one table may lie in different slots, and keys of one slot have unlike roles: hull_type
// is the code of the configuration slot, while configuration is its value1. armour and face_armour
// exclude each other through armour_by_face. The faces are a part of their own, numbered from 1,
// so face_armour starts at index 1 and its six elements reach index 6.
constexpr Key chassis_keys[] = {
    {"hull_size", in_slot(slot::chassis, sf::value1), VK::amount, Names::none, When::always, 0,
     "displacement tons of 13.5 kl"},
    {"hull_type", in_slot(slot::configuration, sf::code), VK::hull_type, Names::hull_types,
     When::changed},
    {"configuration", in_slot(slot::configuration, sf::value1), VK::choice, Names::configurations,
     When::always, 0, "an aircraft or helicopter is an airframe"},
    {"armour", in_slot(slot::armour, sf::value1), VK::amount, Names::none, When::armour_overall, 0,
     "armour value 0-100"},
    {"armour_by_face", in_slot(slot::armour, sf::value3), VK::flag, Names::none, When::always, 0,
     "true: the armour value is worked out from face_armour"},
    {"face_armour", {Part::face, 1, 0}, VK::amount, Names::none, When::armour_by_face, 6,
     {}, ElementNames::faces},
    {"reflective_coating", in_slot(slot::armour, sf::value2), VK::flag},
    {"hull_form", in_slot(slot::hull_form, sf::value1), VK::choice, Names::hull_forms},
    {"form_percent", in_slot(slot::hull_form, sf::value2), VK::number, Names::none, When::always, 0,
     "% of the hull open-topped or in the turret"},
};

// duration belongs to the fuel slot though it is written beside the plant. TlCheck::entry_code
// marks a choice whose tech level comes from the code of its catalogue entry.
constexpr Key power_plant_keys[] = {
    {"type", in_slot(slot::power_plant, sf::value1), VK::choice, Names::power_plants, When::always,
     0, {}, ElementNames::none, TlCheck::entry_code},
    {"rating", in_slot(slot::power_plant, sf::value2), VK::amount, Names::none, When::always, 0,
     "units of the plant's output"},
    {"duration", in_slot(slot::fuel, sf::value1), VK::amount, Names::none, When::always, 0,
     "hours of fuel or batteries"},
};

// Two pairs of keys share a field: capacity and size_factor are both value2, engines and rotors
// both value5. The When of each picks the name by the drive type, so a change to one key's
// condition must be weighed against its partner's. lift is no slot field but a figure of the
// design as a whole, and the recalculation may write it as well.
constexpr Key drive_keys[] = {
    {"type", in_slot(slot::drive, sf::value1), VK::choice, Names::drives, When::always, 0, {},
     ElementNames::none, TlCheck::entry_code},
    {"capacity", in_slot(slot::drive, sf::value2), VK::amount, Names::none, When::capacity_drive,
     0, "tons the drive carries"},
    {"size_factor", in_slot(slot::drive, sf::value2), VK::number, Names::none, When::sized_drive},
    {"engines", in_slot(slot::drive, sf::value5), VK::amount, Names::none, When::engine_drive},
    {"rotors", in_slot(slot::drive, sf::value5), VK::amount, Names::none, When::rotor_drive},
    {"volume", in_slot(slot::drive, sf::volume), VK::number, Names::none, When::figures_given, 0,
     "kl: the drive's own figures"},
    {"weight", in_slot(slot::drive, sf::weight), VK::number, Names::none, When::figures_given, 0,
     "tons"},
    {"cost", in_slot(slot::drive, sf::cost), VK::number, Names::none, When::figures_given, 0,
     "Cr"},
    {"power", in_slot(slot::drive, sf::power), VK::number, Names::none, When::figures_given, 0,
     "MW"},
    {"lift", of_design(df::available_lift), VK::number, Names::none, When::lift_given, 0,
     "tons the design may weigh (0: no limit)"},
    {"rotor_arrangement", in_slot(slot::rotor_arrangement, sf::value1), VK::rotor_arrangement,
     Names::none, When::rotor_craft, 0,
     "1 main and tail rotor, 2 tandem main rotors, 3 coaxial main rotors"},
    {"engine_armour", in_slot(slot::engine_armour, sf::value1), VK::amount, Names::none,
     When::craft, 0, "armour value of the engines or rotors"},
};

// The group has a single key of its own, because the sensors and communicators are count tables
// that name "electronics" as their group in count_table_list.
constexpr Key electronics_keys[] = {
    {"em_mask", in_slot(slot::em_mask, sf::value1), VK::flag},
};

constexpr Key controls_keys[] = {
    {"computer", in_slot(slot::computer, sf::value1), VK::choice, Names::computers},
    {"panels", in_slot(slot::panels, sf::value1), VK::choice, Names::panels, When::always, 0,
     "the control panels' type"},
    {"heads_up_displays", in_slot(slot::heads_up_display, sf::value1), VK::amount},
    {"large_holodisplays", in_slot(slot::large_holodisplay, sf::value1), VK::amount},
    {"heads_up_holodisplays", in_slot(slot::heads_up_holodisplay, sf::value1), VK::amount},
};

// The vehicle keys and the craft keys never apply together, since When::vehicle and When::craft
// are opposites. The two crew arrays are stored differently: vehicle_crew is a part whose index
// steps from 1, while craft_crew is a run of fields in one slot from value1 on. element_field()
// handles both.
constexpr Key crew_keys[] = {
    {"cramped_seats", in_slot(slot::cramped_seats, sf::value1), VK::amount, Names::none,
     When::vehicle},
    {"adequate_seats", in_slot(slot::adequate_seats, sf::value1), VK::amount, Names::none,
     When::vehicle},
    {"roomy_seats", in_slot(slot::roomy_seats, sf::value1), VK::amount, Names::none,
     When::vehicle},
    {"vehicle_crew", {Part::vehicle_crew, 1, 0}, VK::amount, Names::none, When::vehicle,
     table_size::vehicle_crew_roles, {}, ElementNames::vehicle_roles},
    {"craft_crew", in_slot(slot::craft_crew, sf::value1), VK::amount, Names::none, When::craft,
     table_size::craft_crew_roles, {}, ElementNames::craft_roles},
    {"cockpit_armour", in_slot(slot::cockpit_armour, sf::value1), VK::amount, Names::none,
     When::craft, 0, "armour value"},
};

// endurance_leaves_out takes four fields from value1 on, and extended_endurance sits in value5 of
// the same slot. A fifth element would therefore run into the flag that turns the endurance on.
constexpr Key capabilities_keys[] = {
    {"water_propulsion", in_slot(slot::special_capabilities, sf::value1), VK::flag, Names::none,
     When::always, 0, "auxiliary water propulsion"},
    {"take_off", in_slot(slot::special_capabilities, sf::value2), VK::choice, Names::take_offs},
    {"seaplane", in_slot(slot::special_capabilities, sf::value3), VK::flag},
    {"manoeuvre_enhancement", in_slot(slot::manoeuvre, sf::value1), VK::number, Names::none,
     When::always, 0, "% of the volume"},
    {"afterburners", in_slot(slot::manoeuvre, sf::value2), VK::flag},
    {"extended_endurance", in_slot(slot::extended_endurance, sf::value5), VK::flag},
    {"endurance_leaves_out", in_slot(slot::extended_endurance, sf::value1), VK::flag, Names::none,
     When::always, 4, {}, ElementNames::endurance_items},
};

// One list serves all weapon entries, so the ids give a field without a weapon number. The last
// three keys are neighbours in the record, at extra1, extra1 + 1 and extra1 + 2, and must keep
// that order. The two levels are no catalogue entries, so their tech level is looked up by
// level_tl() rather than entry_tl().
constexpr Key weapon_keys[] = {
    {"name", of_weapon(wf::name), VK::text},
    {"count", of_weapon(wf::count), VK::amount},
    {"volume", of_weapon(wf::volume), VK::number, Names::none, When::always, 0,
     "kl each; 0 on an aircraft or helicopter: carried outside"},
    {"weight", of_weapon(wf::weight), VK::number, Names::none, When::always, 0, "tons each"},
    {"cost", of_weapon(wf::cost), VK::number, Names::none, When::always, 0, "Cr each"},
    {"power", of_weapon(wf::power), VK::number, Names::none, When::always, 0, "MW each"},
    {"pen", of_weapon(wf::pen), VK::number, Names::none, When::always, 0, "penetration"},
    {"att", of_weapon(wf::att), VK::number, Names::none, When::always, 0, "attenuation"},
    {"damage", of_weapon(wf::damage), VK::text},
    {"max_range", of_weapon(wf::max_range), VK::text},
    {"rof", of_weapon(wf::rof), VK::text, Names::none, When::always, 0, "rate of fire"},
    {"sig", of_weapon(wf::sig), VK::text, Names::none, When::always, 0, "signature"},
    {"max_target", of_weapon(wf::max_target), VK::number},
    {"danger", of_weapon(wf::danger), VK::number},
    {"mount", of_weapon(wf::extra1), VK::choice, Names::mounts, When::changed},
    {"laser_guide", of_weapon(wf::extra1 + 1), VK::number, Names::none, When::changed, 0,
     "level 0-5", ElementNames::none, TlCheck::laser_guide},
    {"stabilizer", of_weapon(wf::extra1 + 2), VK::number, Names::none, When::changed, 0,
     "level 0-5", ElementNames::none, TlCheck::stabilizer},
};

// A custom feature is laid out like a slot, which is why its keys use the slot's field names. Its
// count is therefore value1.
constexpr Key feature_keys[] = {
    {"name", of_feature(sf::name), VK::text},
    {"count", of_feature(sf::value1), VK::amount},
    {"volume", of_feature(sf::volume), VK::number, Names::none, When::always, 0, "kl each"},
    {"weight", of_feature(sf::weight), VK::number, Names::none, When::always, 0, "tons each"},
    {"cost", of_feature(sf::cost), VK::number, Names::none, When::always, 0, "Cr each"},
    {"power", of_feature(sf::power), VK::number, Names::none, When::always, 0, "MW each"},
};

// The last value is true for the tables every design has, without which a text is refused.
// electronics and capabilities may be left out, and their fields then keep the values of a new
// design.
constexpr Group group_list[] = {
    {"design", design_keys, true},
    {"chassis", chassis_keys, true},
    {"power_plant", power_plant_keys, true},
    {"drive", drive_keys, true},
    {"electronics", electronics_keys, false},
    {"controls", controls_keys, true},
    {"crew", crew_keys, true},
    {"capabilities", capabilities_keys, false},
};

// A table with an empty group name stands by itself, the others belong inside the group they name.
// The catalogue tables are given as pointers to members, so these rows stay constant and work with
// whichever catalogue the caller holds. Only accommodation uses its first slot, because its counts
// lie in separate slots; for the other parts the 0 is not read.
constexpr CountTable count_table_list[] = {
    {"electronics", "sensors", &Catalogue::sensors, Part::sensor, 0, When::always,
     TlCheck::entry_code, "number fitted of each", "sensor"},
    {"electronics", "communicators", &Catalogue::communicators, Part::communicator, 0,
     When::always, TlCheck::entry_code, "number fitted of each", "communicator"},
    {"", "weapon_accessories", &Catalogue::weapon_accessories, Part::accessory, 0, When::always,
     TlCheck::none, "number fitted of each", "weapon accessory"},
    {"", "environment", &Catalogue::environment_options, Part::environment, 0, When::always,
     TlCheck::none, "number fitted of each", "environment option"},
    {"crew", "accommodation", &Catalogue::accommodation_types, Part::slot,
     slot::accommodation_base, When::craft, TlCheck::none, "places of each kind",
     "accommodation type"},
};
// clang-format on

const EntryTable weapons_entry_table{"weapons", Part::weapon, table_size::weapons, weapon_keys,
                                     "one table a weapon type fitted"};
// The number of entries comes from table_size, so the form can offer no more custom features than
// the size given there.
const EntryTable features_entry_table{"custom_features", Part::custom_feature,
                                      table_size::custom_features, feature_keys,
                                      "the design's own items"};

// The array's length is deduced, so a word added to a list is picked up here by itself. Values
// follow position: with first_value 1 the third word gets 3, with 0 it gets 2. Reordering a list
// would change what stored designs mean.
template <std::size_t Size>
std::vector<NamedValue> words(const std::string_view (&list)[Size], int first_value) {
    std::vector<NamedValue> names;
    for (std::size_t k = 0; k < Size; ++k) {
        names.push_back(
            {std::string(list[k]), static_cast<float>(first_value + static_cast<int>(k))});
    }
    return names;
}

// The fields the recalculation writes, slot by slot as its rules do; [computed] shows a field
// under its own name unless it is given one here.
std::vector<ComputedField> every_computed_field() {
    // available_lift is also the key "lift" of the drive table, so being in this list does not
    // mean that a text can never set the field.
    std::vector<ComputedField> fields = {
        {of_design(df::available_volume), ""},
        {of_design(df::available_lift), ""},
        {of_design(df::available_power), ""},
    };
    const auto amounts = [&](int slot, std::initializer_list<int> which) {
        for (const int field : which) {
            fields.push_back({in_slot(slot, field), ""});
        }
    };
    const auto named = [&](int slot, int field, std::string_view key) {
        fields.push_back({in_slot(slot, field), key});
    };
    // A slot the recalculation clears and sums anew: every field of it.
    const auto whole_slot = [&](int slot) {
        // This takes in every field number below sf::count, the name as well as the figures, so a
        // field added to the slot's layout is listed without a change here.
        for (int field = 0; field < sf::count; ++field) {
            fields.push_back({in_slot(slot, field), ""});
        }
    };
    amounts(slot::chassis, {sf::code, sf::volume, sf::weight, sf::cost});
    // The armour value is also a key of the chassis table. It is listed because it is worked out
    // from the faces when armour_by_face is set.
    named(slot::armour, sf::value1, "armour");
    named(slot::armour, sf::code, "era");
    amounts(slot::armour, {sf::cost});
    amounts(slot::hull_form, {sf::power});
    amounts(slot::power_plant, {sf::volume, sf::weight, sf::cost});
    // value1 of the fuel slot is the duration the text gives and is left out; value2 is the
    // separate figure shown as extended_hours.
    named(slot::fuel, sf::value2, "extended_hours");
    amounts(slot::fuel, {sf::volume, sf::weight, sf::cost});
    named(slot::drive, sf::value3, "top_speed");
    // These four are the fields the drive table offers as keys under When::figures_given. Whether
    // they are given or worked out depends on the drive type, not on this list.
    amounts(slot::drive, {sf::volume, sf::weight, sf::cost, sf::power});
    whole_slot(slot::sensors);
    whole_slot(slot::weapons);
    whole_slot(slot::environment);
    amounts(slot::computer, {sf::volume, sf::weight, sf::cost, sf::power});
    named(slot::panels, sf::value2, "panels");
    amounts(slot::panels, {sf::volume, sf::weight, sf::cost, sf::power});
    for (int seats = slot::cramped_seats; seats <= slot::roomy_seats; ++seats) {
        amounts(seats, {sf::volume, sf::weight, sf::cost});
    }
    amounts(slot::em_mask, {sf::volume, sf::weight, sf::cost, sf::power});
    whole_slot(slot::custom_features);
    amounts(slot::engine_armour, {sf::weight, sf::cost});
    // Kinds count from 1, as in CountTable::field_of(), so kind 1 is the slot after
    // accommodation_base. value1, the number of places, is an input and is not listed.
    for (int kind = 1; kind <= table_size::accommodation_types; ++kind) {
        amounts(slot::accommodation_base + kind, {sf::volume, sf::weight, sf::cost});
    }
    amounts(slot::rotor_arrangement, {sf::name, sf::weight});
    amounts(slot::special_capabilities, {sf::volume, sf::weight, sf::cost});
    named(slot::manoeuvre, sf::value3, "afterburner_speed");
    // The two figures of the weapons slot that are no amounts.
    for (ComputedField& field : fields) {
        // whole_slot() has already listed both fields without a key, so they are renamed in place.
        // Calling named() for them would list each field twice.
        if (field.field == in_slot(slot::weapons, sf::value2)) {
            field.key = "defence_dm";
        } else if (field.field == in_slot(slot::weapons, sf::value3)) {
            field.key = "agility";
        }
    }
    return fields;
}

} // namespace

// The spans returned here and by count_tables() look at constant arrays that last as long as the
// program, so a caller may keep them.
std::span<const Group> groups() {
    return group_list;
}

std::span<const CountTable> count_tables() {
    return count_table_list;
}

// Entries count from 1, as in the catalogue. For accommodation, entry 2 is value1 of slot
// accommodation_base + 2; for sensors, entry 2 is simply index 2 of the sensor part.
FieldId CountTable::field_of(int entry) const {
    if (part == Part::slot) {
        return in_slot(first_slot + entry, sf::value1);
    }
    return {part, entry, 0};
}

const EntryTable& weapons_table() {
    return weapons_entry_table;
}

const EntryTable& custom_features_table() {
    return features_entry_table;
}

const std::vector<ComputedField>& computed_fields() {
    // The list is built at the first call and then kept, so the reference stays valid and later
    // calls cost nothing. It depends on neither design nor catalogue, which is what makes sharing
    // one list possible.
    static const std::vector<ComputedField> fields = every_computed_field();
    return fields;
}

// Tells only that the recalculation writes the field for some design. The armour value, for one,
// is found here even if the design at hand gives it directly.
bool may_be_computed(FieldId field) {
    for (const ComputedField& computed : computed_fields()) {
        if (computed.field == field) {
            return true;
        }
    }
    return false;
}

std::string slot_key(int slot_number) {
    const std::string_view role = slot_role(slot_number);
    // Unused slots share one role word, so the number is added to keep their keys apart: slot 40,
    // if unused, becomes "slot_40".
    if (role == "unused") {
        return "slot_" + std::to_string(slot_number);
    }
    return std::string(role);
}

std::string entry_key(FieldId field) {
    switch (field.part) {
    case Part::slot:
        return slot_key(field.index);
    case Part::weapon:
        return "weapon_" + std::to_string(field.index);
    case Part::custom_feature:
        return "custom_feature_" + std::to_string(field.index);
    // Parts without a key of their own, such as the faces and the vehicle crew, are put under
    // "design" with the design's own fields.
    default:
        return "design";
    }
}

// The answer rests on the class, the drive type and the armour flag the design holds at the time
// of the call. These must be set before the conditions are asked, and a change to one of them can
// alter which keys apply.
bool applies(When when, const DesignRecord& design) {
    const int type = design.drive_type();
    const bool vehicle = design.craft_class() == craft::vehicle;
    switch (when) {
    case When::always:
        return true;
    // Nothing in the class, the drive or the armour flag decides this case, so a caller that wants
    // such a key has to compare the value itself.
    case When::changed:
        return false;
    case When::vehicle:
        return vehicle;
    case When::craft:
        return !vehicle;
    case When::capacity_drive:
        return has_capacity(type);
    case When::sized_drive:
        return is_sized_drive(type);
    case When::engine_drive:
        return is_engine(type);
    case When::rotor_drive:
        return is_rotor(type);
    // Both conditions are needed: a vehicle with a rotor drive still has the rotors key but no
    // rotor arrangement.
    case When::rotor_craft:
        return !vehicle && is_rotor(type);
    case When::figures_given:
        // The recalculation works out the figures of every drive above the wheeled ones.
        return type <= drive_type::capacity_last;
    case When::lift_given:
        return !is_engine(type) && !is_rotor(type);
    // Any flag other than exactly 1 counts as overall armour, so for every design just one of
    // armour and face_armour applies.
    case When::armour_overall:
        return design[field::armour_by_face] != 1;
    case When::armour_by_face:
        return design[field::armour_by_face] == 1;
    }
    return false;
}

// element counts from 0. In a slot the array runs along the fields, elsewhere along the index:
// face_armour starts at {face, 1, 0}, so element 2 is face 3, while element 3 of
// endurance_leaves_out stays in its slot, three fields after value1. The caller keeps element
// below the key's count, as it is not checked here.
FieldId element_field(const Key& key, int element) {
    FieldId field = key.field;
    if (field.part == Part::slot) {
        field.field += element;
    } else {
        field.index += element;
    }
    return field;
}

std::vector<NamedValue> names_of(const CatalogueTable& table) {
    std::vector<NamedValue> names;
    // The value is the entry's number from 1, the form in which a design stores its choice. Blanks
    // at the end are cut and the text is turned into UTF-8 so that it can be compared with what
    // the text form holds.
    for (int entry = 1; entry <= table.size(); ++entry) {
        names.push_back(
            {standutl::cp437::to_utf8(standutl::trim_trailing_blanks(table.at(entry).name)),
             static_cast<float>(entry)});
    }
    return names;
}

const CatalogueTable* table_of(Names names, const Catalogue& catalogue) {
    switch (names) {
    case Names::power_plants:
        return &catalogue.power_plant_types;
    case Names::drives:
        return &catalogue.drive_types;
    case Names::computers:
        return &catalogue.computer_models;
    case Names::panels:
        return &catalogue.panel_types;
    case Names::mounts:
        return &catalogue.mount_types;
    case Names::hull_types:
        return &catalogue.hull_types;
    // Classes, configurations, hull forms and take-offs are no catalogue tables; null sends
    // names_of() on to its own switch. The pointer otherwise refers into the caller's catalogue
    // and lives no longer than it.
    default:
        return nullptr;
    }
}

std::vector<NamedValue> names_of(Names names, const Catalogue& catalogue) {
    if (const CatalogueTable* table = table_of(names, catalogue)) {
        return names_of(*table);
    }
    switch (names) {
    case Names::classes: {
        std::vector<NamedValue> classes;
        for (int k = craft::vehicle; k <= craft::helicopter; ++k) {
            classes.push_back({standutl::cp437::to_utf8(standutl::trim_trailing_blanks(
                                   list_text(catalogue.class_names, k))),
                               static_cast<float>(k)});
        }
        return classes;
    }
    case Names::configurations:
        return words(configuration_names, 1);
    case Names::hull_forms:
        return words(hull_form_names, 1);
    case Names::take_offs:
        // Take-offs are numbered from 0, unlike the configurations and hull forms, so the first
        // word stands for a field left at 0.
        return words(take_off_names, 0);
    default:
        return {};
    }
}

std::optional<std::string> name_for(const std::vector<NamedValue>& names, float value) {
    const NamedValue* found = nullptr;
    for (const NamedValue& named : names) {
        if (named.value == value && !named.name.empty()) {
            found = &named;
        }
    }
    // The name must lead back to the same value. If entries 3 and 7 share one name, value_named()
    // gives nothing for it, and neither number gets a name here, since reading it again could not
    // tell them apart. An empty result leaves the caller to use the number.
    if (found == nullptr || value_named(names, found->name) != value) {
        return std::nullopt;
    }
    return found->name;
}

// An exact match wins over one that differs in case, and either must be the only one of its sort.
// With "Laser" and "LASER" in the list, "Laser" finds the first, but "laser" finds nothing because
// two entries fit. Entries with empty names are passed over, so an empty name finds nothing.
std::optional<float> value_named(const std::vector<NamedValue>& names, std::string_view name) {
    std::optional<float> exact;
    std::optional<float> without_case;
    int exact_matches = 0;
    int case_matches = 0;
    for (const NamedValue& named : names) {
        if (named.name.empty()) {
            continue;
        }
        if (named.name == name) {
            exact = named.value;
            ++exact_matches;
        } else if (standutl::equal_ignoring_case(named.name, name)) {
            without_case = named.value;
            ++case_matches;
        }
    }
    if (exact_matches == 1) {
        return exact;
    }
    if (exact_matches == 0 && case_matches == 1) {
        return without_case;
    }
    return std::nullopt;
}

std::string_view noun_of(Names names) {
    switch (names) {
    case Names::power_plants:
        return "power plant type";
    case Names::drives:
        return "drive type";
    case Names::computers:
        return "computer model";
    case Names::panels:
        return "panel type";
    case Names::mounts:
        return "mount type";
    case Names::hull_types:
        return "hull type";
    case Names::classes:
        return "craft class";
    case Names::configurations:
        return "configuration";
    case Names::hull_forms:
        return "hull form";
    case Names::take_offs:
        return "take-off";
    // The cases are written out without a default, so that a compiler can warn when a new list of
    // names has no noun.
    case Names::none:
        break;
    }
    return "name";
}

int entry_tl(const CatalogueTable& table, float choice) {
    const int index = table_index(choice);
    // The choice must be a whole number that is in the table: 2.5 never equals its index and gives
    // 0. In this function and in level_tl(), 0 stands for no known tech level.
    if (!table.contains(index) || static_cast<float>(index) != choice) {
        return 0;
    }
    return code_tl(table.at(index).code);
}

int level_tl(TlCheck check, const Catalogue& catalogue, float level) {
    const int index = table_index(level);
    // Level 0 means none fitted and has no tech level, so the usable rows run from 1 to
    // guide_levels - 1. The check must come before the row is read, as it also keeps the index
    // within the arrays.
    if (static_cast<float>(index) != level || index < 1 || index >= table_size::guide_levels) {
        return 0;
    }
    const std::size_t row = static_cast<std::size_t>(index);
    const float tl = check == TlCheck::laser_guide ? catalogue.laser_guides[row][1]
                                                   : catalogue.stabilizers[row][1];
    // The range is tested before the cast because converting a float that does not fit an int is
    // undefined. A fraction is dropped, so 9.5 would give 9.
    return tl > 0 && tl < 1000 ? static_cast<int>(tl) : 0;
}

std::vector<std::string> element_names(ElementNames names, const Catalogue& catalogue) {
    const std::vector<std::string>* list = nullptr;
    switch (names) {
    case ElementNames::faces:
        list = &catalogue.face_names;
        break;
    case ElementNames::vehicle_roles:
        list = &catalogue.vehicle_roles;
        break;
    case ElementNames::craft_roles:
        list = &catalogue.craft_roles;
        break;
    case ElementNames::endurance_items:
        list = &catalogue.endurance_items;
        break;
    case ElementNames::none:
        return {};
    }
    std::vector<std::string> texts;
    // Entry 0 of each list is skipped, so that the first text returned belongs to element 0 as
    // element_field() counts. A new kind of element names needs a case above that sets list, as it
    // is read here without a test.
    for (std::size_t k = 1; k < list->size(); ++k) {
        texts.push_back(standutl::cp437::to_utf8(standutl::trim_trailing_blanks((*list)[k])));
    }
    return texts;
}

} // namespace motpost::text_form
