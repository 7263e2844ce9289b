/*
 * Describes what a user can choose in a design as rows of data, and offers, labels, shows, checks
 * and stores those choices through one set of functions that interpret the rows. A Choice names
 * its field, its kind, its range or words and the condition under which it is offered. Rows for
 * weapons, features, sensors and communicators are made at run time, as they need an index.
 * set_value checks nothing, so refusal has to be asked before it. The TL functions at the end walk
 * the same rows to count what lies above the design's TL.
 */
#include "motoria/model/design_choices.h"

#include "motpost/model/drive_types.h"
#include "motpost/model/slot_fields.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"
#include "standutl/format/tl_digits.h"

#include <algorithm>
#include <cmath>

namespace motoria {
namespace {

namespace slot = motpost::slot;
namespace field = motpost::field;
namespace drive_entry = motpost::drive_entry;
namespace sf = motpost::design_fields::slot_field;
namespace df = motpost::design_fields::design_field;
namespace wf = motpost::design_fields::weapon_field;
namespace extra = motpost::weapon_extra;
using motpost::configuration_names;
using motpost::hull_form_names;
using motpost::SlotRecord;
using motpost::take_off_names;
using motpost::design_fields::Part;
// The tables name their fields briefly.
constexpr auto in_slot = motpost::design_fields::slot_field_id;
constexpr auto of_design = motpost::design_fields::design_field_id;
constexpr auto of_weapon = motpost::design_fields::weapon_field_id;
constexpr auto of_feature = motpost::design_fields::feature_field_id;

// The fields of the special capabilities and of the extended endurance slots.
namespace capability_field {
// These three share one slot, so clearing that slot would take all of them away together.
inline constexpr int water_propulsion = sf::value1;
inline constexpr int take_off = sf::value2; // 1 STOL, 2 VTOL
inline constexpr int seaplane = sf::value3;
} // namespace capability_field
namespace endurance_field {
inline constexpr int first_left_out = sf::value1; // items 1-4 in value1 .. value4
inline constexpr int in_use = sf::value5;
} // namespace endurance_field

// A weapon's extra at that position (motpost::weapon_extra).
constexpr FieldId of_extra(int position) {
    // Position 1 is extra1 itself and position 3 lies two fields further on, so the extras must
    // keep consecutive field numbers.
    return of_weapon(wf::extra1 + position - 1);
}

// The figures of a drive, a size, a price: wide enough for any design, bounded so that no
// figure leaves the reals' range on the way.
constexpr Range tons{0, 100000};
constexpr Range kilolitres{0, 1000000};
constexpr Range credits{0, 1000000000};
constexpr Range megawatts{0, 100000};
// The third member asks for whole numbers: 40 is accepted and 40.5 is refused.
constexpr Range armour_value{0, 100, true};
constexpr Range percentage{0, 100};
constexpr Range fitted{0, 99, true};
constexpr Range places{0, 999, true};
constexpr Range crew{0, 99, true};
// Starts at 1, so this choice cannot bring a weapon's number down to 0, the count that
// choices_above_tl takes as not fitted.
constexpr Range weapons_fitted{1, 999, true};
constexpr Range features_fitted{0, 999, true};
constexpr Range guide_level{0, 5, true};
constexpr Range weapon_figure{0, 100000};
constexpr Range targets{0, 99, true};

// The place in the list is the stored value, 0 for No and 1 for Yes, so the order must not change.
constexpr std::string_view no_yes[] = {"No", "Yes"};
// Stored as 1 to 3, because the choice gives 1 as the value of its first word. A field still at 0
// has no word and shows as a number.
constexpr std::string_view rotor_arrangements[] = {"Main & tail rotor", "Tandem main rotors",
                                                   "Coaxial main rotors"};

// The sensor bands, in the catalogue's order of the band values (value2 .. value6).
constexpr std::string_view band_names[] = {"active radar", "optical and ladar",
                                           "passive EM and thermal", "acoustic",
                                           "mass and radiation"};

// clang-format off
constexpr Column hull_columns[] = {
    {"Unstr", &SlotRecord::value1}, {"Strl", &SlotRecord::value2}, {"Airf", &SlotRecord::value3},
    {"Weight", &SlotRecord::weight}, {"Cost", &SlotRecord::cost},
};
// A column pairs its heading with a pointer to the member it shows. The same member has a
// different meaning from table to table: value1 is megawatts per unit here and the capacity of a
// computer below.
constexpr Column plant_columns[] = {
    {"MW/unit", &SlotRecord::value1}, {"Fuel/MWh", &SlotRecord::value2},
    {"Tons/unit", &SlotRecord::weight}, {"Cr/unit", &SlotRecord::cost},
};
constexpr Column drive_columns[] = {
    {"Thrust", &SlotRecord::value2}, {"kl", &SlotRecord::volume}, {"Tons", &SlotRecord::weight},
    {"Cr", &SlotRecord::cost},
};
constexpr Column computer_columns[] = {
    {"Capacity", &SlotRecord::value1}, {"kl", &SlotRecord::volume},
    {"Tons", &SlotRecord::weight}, {"Cr", &SlotRecord::cost}, {"MW", &SlotRecord::power},
};
// A panel has its capacity in value3, where a computer has it in value1.
constexpr Column panel_columns[] = {
    {"Capacity", &SlotRecord::value3}, {"kl", &SlotRecord::volume},
    {"Tons", &SlotRecord::weight}, {"Cr", &SlotRecord::cost}, {"MW", &SlotRecord::power},
};

constexpr Column mount_columns[] = {
    {"kl", &SlotRecord::volume}, {"Tons", &SlotRecord::weight}, {"Cr", &SlotRecord::cost},
    {"MW", &SlotRecord::power},
};

// After the columns come whether the entries carry a TL, whether the choice is stored as a digit
// in a text field, and the slot that takes the entry's name, 0 for none. Power plants and drives
// are the two that carry a TL. The hull type must stay first, since component_table falls back on
// that row.
constexpr ComponentTable component_tables[] = {
    {Component::hull_type, "hull type", &motpost::Catalogue::hull_types, hull_columns,
     false, true, 0},
    {Component::power_plant, "power plant", &motpost::Catalogue::power_plant_types,
     plant_columns, true, false, slot::power_plant},
    {Component::drive, "drive type", &motpost::Catalogue::drive_types, drive_columns,
     true, false, slot::drive},
    {Component::computer, "computer", &motpost::Catalogue::computer_models, computer_columns,
     false, false, slot::computer},
    {Component::panel, "control panel type", &motpost::Catalogue::panel_types, panel_columns,
     false, false, slot::panels},
    {Component::mount, "mount", &motpost::Catalogue::mount_types, mount_columns,
     false, false, 0, true},
};

// The class needs change_class: set_value stores the class number alone and clears nothing that
// belonged to the old class.
constexpr Choice identity_choices[] = {
    {"Name", of_design(df::name), ChoiceKind::text},
    {"Tech level (TL)", of_design(df::tl), ChoiceKind::number, Offered::always, {1, 32, true}},
    {"Class", in_slot(slot::craft_class, sf::value1), ChoiceKind::craft_class},
};

// The overall armour value and the six faces take turns: "Armour by face" at 1 offers the faces
// and hides the overall value. The configuration is left to ground vehicles, because change_class
// fixes that of a craft as an airframe, and its row names the slot that takes the chosen word as
// its name. The hull type sits in the code of that same slot, as a digit.
constexpr Choice chassis_choices[] = {
    {"Hull size (displacement tons)", in_slot(slot::chassis, sf::value1), ChoiceKind::number,
     Offered::always, {0, 10000}},
    {"Hull type", in_slot(slot::configuration, sf::code), ChoiceKind::component,
     Offered::always, {}, {}, 0, Component::hull_type},
    {"Configuration", in_slot(slot::configuration, sf::value1), ChoiceKind::words,
     Offered::ground_configuration, {}, configuration_names, 1, Component::none, LabelFrom::own,
     slot::configuration},
    {"Armour value", in_slot(slot::armour, sf::value1), ChoiceKind::number,
     Offered::armour_overall, armour_value},
    {"Armour by face", in_slot(slot::armour, sf::value3), ChoiceKind::words, Offered::always,
     {}, no_yes},
    {"", {Part::face, 1, 0}, ChoiceKind::number, Offered::armour_by_face, armour_value, {}, 0,
     Component::none, LabelFrom::face},
    {"", {Part::face, 2, 0}, ChoiceKind::number, Offered::armour_by_face, armour_value, {}, 0,
     Component::none, LabelFrom::face},
    {"", {Part::face, 3, 0}, ChoiceKind::number, Offered::armour_by_face, armour_value, {}, 0,
     Component::none, LabelFrom::face},
    {"", {Part::face, 4, 0}, ChoiceKind::number, Offered::armour_by_face, armour_value, {}, 0,
     Component::none, LabelFrom::face},
    {"", {Part::face, 5, 0}, ChoiceKind::number, Offered::armour_by_face, armour_value, {}, 0,
     Component::none, LabelFrom::face},
    {"", {Part::face, 6, 0}, ChoiceKind::number, Offered::armour_by_face, armour_value, {}, 0,
     Component::none, LabelFrom::face},
    {"Reflective coating", in_slot(slot::armour, sf::value2), ChoiceKind::words,
     Offered::always, {}, no_yes},
    {"Hull form", in_slot(slot::hull_form, sf::value1), ChoiceKind::words, Offered::always, {},
     hull_form_names, 1},
    {"Open-topped or turret %", in_slot(slot::hull_form, sf::value2), ChoiceKind::number,
     Offered::partial_hull_form, percentage},
};

// The fuel slot's value1 is a running time in hours, not an amount of fuel.
constexpr Choice power_choices[] = {
    {"Power plant", in_slot(slot::power_plant, sf::value1), ChoiceKind::component,
     Offered::always, {}, {}, 0, Component::power_plant},
    {"Plant rating", in_slot(slot::power_plant, sf::value2), ChoiceKind::number,
     Offered::always, {0, 100000}},
    {"Duration (hours)", in_slot(slot::fuel, sf::value1), ChoiceKind::number, Offered::always,
     {0, 10000}},
};

// Fields of the drive slot are read in more than one way. value2 is the capacity in tons of a
// wheeled or tracked drive but the size factor of a sized one, and value5 counts engines or
// rotors. The conditions on the drive type decide which label goes with the field, so a new row on
// either field needs a condition of its own.
constexpr Choice drive_choices[] = {
    {"Drive type", in_slot(slot::drive, sf::value1), ChoiceKind::component, Offered::always, {},
     {}, 0, Component::drive},
    {"Capacity (tons)", in_slot(slot::drive, sf::value2), ChoiceKind::number,
     Offered::capacity_drive, tons},
    {"Drive volume (kl)", in_slot(slot::drive, sf::volume), ChoiceKind::number,
     Offered::capacity_drive, kilolitres},
    {"Drive weight (tons)", in_slot(slot::drive, sf::weight), ChoiceKind::number,
     Offered::capacity_drive, tons},
    {"Drive cost (Cr)", in_slot(slot::drive, sf::cost), ChoiceKind::number,
     Offered::capacity_drive, credits},
    {"Drive power (MW)", in_slot(slot::drive, sf::power), ChoiceKind::number,
     Offered::capacity_drive, megawatts},
    {"Size factor", in_slot(slot::drive, sf::value2), ChoiceKind::number, Offered::sized_drive,
     {0, 100}},
    {"Engines", in_slot(slot::drive, sf::value5), ChoiceKind::number, Offered::engine_drive,
     {0, 100, true}},
    {"Rotors", in_slot(slot::drive, sf::value5), ChoiceKind::number, Offered::rotor_drive,
     {0, 8, true}},
    {"Rotor arrangement", in_slot(slot::rotor_arrangement, sf::value1), ChoiceKind::words,
     Offered::helicopter, {}, rotor_arrangements, 1},
    {"Engine armour", in_slot(slot::engine_armour, sf::value1), ChoiceKind::number,
     Offered::craft, armour_value},
    {"Afterburners", in_slot(slot::manoeuvre, sf::value2), ChoiceKind::words,
     Offered::aircraft_with_engines, {}, no_yes},
    // Below 100: the agility of a craft divides by what is left of it.
    {"Manoeuvre enhancement %", in_slot(slot::manoeuvre, sf::value1), ChoiceKind::number,
     Offered::craft, {0, 99}},
};

// The label stays empty because label_of looks it up in the catalogue, with the field's index as
// the entry number.
constexpr Choice environment_choice(int option) {
    return {"", {Part::environment, option, 0}, ChoiceKind::number, Offered::always, fitted, {},
            0, Component::none, LabelFrom::environment_option};
}

// The eight environment options are listed by hand, so label_of asks the catalogue for entries 1
// to 8 however many it has. A ninth option would need a row here as well.
constexpr Choice control_choices[] = {
    {"Computer", in_slot(slot::computer, sf::value1), ChoiceKind::component, Offered::always, {},
     {}, 0, Component::computer},
    {"Control panels", in_slot(slot::panels, sf::value1), ChoiceKind::component,
     Offered::always, {}, {}, 0, Component::panel},
    {"Heads-up displays", in_slot(slot::heads_up_display, sf::value1), ChoiceKind::number,
     Offered::always, fitted},
    {"Large holodisplays", in_slot(slot::large_holodisplay, sf::value1), ChoiceKind::number,
     Offered::always, fitted},
    {"Heads-up holodisplays", in_slot(slot::heads_up_holodisplay, sf::value1),
     ChoiceKind::number, Offered::always, fitted},
    environment_choice(1), environment_choice(2), environment_choice(3), environment_choice(4),
    environment_choice(5), environment_choice(6), environment_choice(7), environment_choice(8),
};

// A vehicle's roles are a part of the record with an index of their own, unlike the roles of a
// craft below.
constexpr Choice vehicle_role(int role) {
    return {"", {Part::vehicle_crew, role, 0}, ChoiceKind::number, Offered::vehicle, crew, {}, 0,
            Component::none, LabelFrom::vehicle_role};
}
// The roles of a craft are successive values of a single slot: role 3 is value1 + 3 - 1, which is
// value3. The role therefore has to be worked back out of the field number, not the index, when
// the label is wanted.
constexpr Choice craft_role(int role) {
    return {"", in_slot(slot::craft_crew, sf::value1 + role - 1), ChoiceKind::number,
            Offered::craft, crew, {}, 0, Component::none, LabelFrom::craft_role};
}
// A kind of accommodation has a whole slot to itself, the one that many places after
// accommodation_base, since it also needs room for a name that set_value keeps up to date.
constexpr Choice accommodation(int kind) {
    return {"", in_slot(slot::accommodation_base + kind, sf::value1), ChoiceKind::number,
            Offered::craft, places, {}, 0, Component::none, LabelFrom::accommodation};
}

// Holds the rows of both sorts of design. The seats and vehicle roles are offered to a vehicle,
// the accommodation, craft roles and cockpit armour to a craft, so is_offered must be asked before
// a row is used.
constexpr Choice crew_choices[] = {
    {"Cramped seats", in_slot(slot::cramped_seats, sf::value1), ChoiceKind::number,
     Offered::vehicle, places},
    {"Adequate seats", in_slot(slot::adequate_seats, sf::value1), ChoiceKind::number,
     Offered::vehicle, places},
    {"Roomy seats", in_slot(slot::roomy_seats, sf::value1), ChoiceKind::number,
     Offered::vehicle, places},
    vehicle_role(1), vehicle_role(2), vehicle_role(3), vehicle_role(4),
    accommodation(1), accommodation(2), accommodation(3), accommodation(4),
    accommodation(5), accommodation(6), accommodation(7),
    craft_role(1), craft_role(2), craft_role(3), craft_role(4), craft_role(5),
    {"Cockpit armour", in_slot(slot::cockpit_armour, sf::value1), ChoiceKind::number,
     Offered::craft, armour_value},
};
// A row that stands for a whole list with pages of its own. It has no field, so its value is 0 and
// its text is the count made by fitted_summary.
constexpr Choice entry_list(std::string_view label, EntryList list) {
    return {label, {}, ChoiceKind::entry_list, Offered::always, {}, {}, 0, Component::none,
            LabelFrom::own, 0, list};
}

constexpr Choice electronics_choices[] = {
    entry_list("Sensors", EntryList::sensors),
    entry_list("Communicators", EntryList::communicators),
    {"EM mask", in_slot(slot::em_mask, sf::value1), ChoiceKind::words, Offered::always, {},
     no_yes},
};

// The index is the accessory's entry in the catalogue, and the value is how many are fitted.
constexpr Choice accessory(int entry) {
    return {"", {Part::accessory, entry, 0}, ChoiceKind::number, Offered::always, fitted, {}, 0,
            Component::none, LabelFrom::accessory};
}

constexpr Choice defence_choices[] = {
    accessory(1), accessory(2), accessory(3), accessory(4), accessory(5),
    accessory(6), accessory(7), accessory(8), accessory(9), accessory(10),
};

// Item 3 is value1 + 3 - 1, which is value3. The rows are on offer only while extended endurance
// is in use, and switching it off hides them without clearing them.
constexpr Choice left_out(int item) {
    return {"", in_slot(slot::extended_endurance, endurance_field::first_left_out + item - 1),
            ChoiceKind::words, Offered::extended_endurance, {}, no_yes, 0, Component::none,
            LabelFrom::endurance_item};
}

// The conditions match the table in class_rules.cpp: water propulsion for a vehicle, take-off for
// an aircraft, seaplane for either craft. If the two came apart, a change of class would clear a
// field that is still offered, or keep one that no longer can be reached.
constexpr Choice capability_choices[] = {
    {"Auxiliary water propulsion",
     in_slot(slot::special_capabilities, capability_field::water_propulsion), ChoiceKind::words,
     Offered::vehicle, {}, no_yes},
    {"Take-off", in_slot(slot::special_capabilities, capability_field::take_off),
     ChoiceKind::words, Offered::aircraft, {}, take_off_names},
    {"Seaplane", in_slot(slot::special_capabilities, capability_field::seaplane),
     ChoiceKind::words, Offered::craft, {}, no_yes},
    {"Extended endurance", in_slot(slot::extended_endurance, endurance_field::in_use),
     ChoiceKind::words, Offered::always, {}, no_yes},
    left_out(1), left_out(2), left_out(3), left_out(4),
};

// The rows have no weapon number until with_entry puts one into a copy. "Carried outside" and
// "Volume each" stand on the same field, because a volume of 0 is what marks a weapon as carried
// outside. The weapon's own TL hangs on the Name row, so that it is counted once and not for every
// figure.
constexpr Choice weapon_choice_table[] = {
    {"Name", of_weapon(wf::name), ChoiceKind::text, Offered::always, {}, {}, 0, Component::none,
     LabelFrom::own, 0, EntryList::none, TlFrom::weapon},
    {"Number fitted", of_weapon(wf::count), ChoiceKind::number, Offered::always, weapons_fitted},
    {"Mount", of_extra(extra::mount), ChoiceKind::component, Offered::always, {}, {}, 0,
     Component::mount},
    {"Laser guide level", of_extra(extra::laser_guide), ChoiceKind::number, Offered::always,
     guide_level, {}, 0, Component::none, LabelFrom::own, 0, EntryList::none,
     TlFrom::laser_guide},
    {"Stabilizer level", of_extra(extra::stabilizer), ChoiceKind::number, Offered::always,
     guide_level, {}, 0, Component::none, LabelFrom::own, 0, EntryList::none,
     TlFrom::stabilizer},
    {"Carried outside", of_weapon(wf::volume), ChoiceKind::outside_mount, Offered::craft, {},
     no_yes},
    {"Volume each (kl)", of_weapon(wf::volume), ChoiceKind::number, Offered::always,
     weapon_figure},
    {"Weight each (tons)", of_weapon(wf::weight), ChoiceKind::number, Offered::always,
     weapon_figure},
    {"Cost each (Cr)", of_weapon(wf::cost), ChoiceKind::number, Offered::always, credits},
    {"Power each (MW)", of_weapon(wf::power), ChoiceKind::number, Offered::always, megawatts},
    {"Penetration", of_weapon(wf::pen), ChoiceKind::number, Offered::always, weapon_figure},
    {"Attenuation", of_weapon(wf::att), ChoiceKind::number, Offered::always, weapon_figure},
    {"Damage", of_weapon(wf::damage), ChoiceKind::text},
    {"Maximum range", of_weapon(wf::max_range), ChoiceKind::text},
    {"Rate of fire", of_weapon(wf::rof), ChoiceKind::text},
    {"Signature", of_weapon(wf::sig), ChoiceKind::text},
    {"Maximum targets", of_weapon(wf::max_target), ChoiceKind::number, Offered::always, targets},
    {"Danger", of_weapon(wf::danger), ChoiceKind::number, Offered::always, weapon_figure},
};

// The number fitted may be 0 here, unlike a weapon's, and no row names a source for a TL.
constexpr Choice feature_choice_table[] = {
    {"Name", of_feature(sf::name), ChoiceKind::text},
    {"Code", of_feature(sf::code), ChoiceKind::text},
    {"Number fitted", of_feature(sf::value1), ChoiceKind::number, Offered::always,
     features_fitted},
    {"Volume each (kl)", of_feature(sf::volume), ChoiceKind::number, Offered::always, kilolitres},
    {"Weight each (tons)", of_feature(sf::weight), ChoiceKind::number, Offered::always, tons},
    {"Cost each (Cr)", of_feature(sf::cost), ChoiceKind::number, Offered::always, credits},
    {"Power each (MW)", of_feature(sf::power), ChoiceKind::number, Offered::always, megawatts},
};
// clang-format on

const ChoiceGroup identity{"Name, TL and class", identity_choices};
const ChoiceGroup chassis{"Chassis", chassis_choices};
const ChoiceGroup power{"Power plant and fuel", power_choices};
const ChoiceGroup drive{"Drive", drive_choices};
const ChoiceGroup control{"Control and environment", control_choices};
const ChoiceGroup crew_and_places{"Crew, seats and accommodation", crew_choices};
const ChoiceGroup electronics{"Sensors, communicators and EM mask", electronics_choices};
const ChoiceGroup defences{"Defences: the weapon accessories", defence_choices};
const ChoiceGroup capabilities{"Special capabilities and endurance", capability_choices};
// The groups whose choices stand in the design's own tables (not those of one weapon or feature,
// nor the sensors and communicators, whose TLs are counted apart).
const ChoiceGroup* const groups[] = {&identity,    &chassis,  &power,
                                     &drive,       &control,  &crew_and_places,
                                     &electronics, &defences, &capabilities};

int drive_of(const motpost::DesignRecord& design) {
    return design.drive_type();
}

// The names of the faces or of the vehicle's crew roles.
const std::vector<std::string>& label_list(LabelFrom from, const motpost::Catalogue& catalogue) {
    // Meant for the face and vehicle role labels alone: whatever is not a face gets the crew
    // roles.
    return from == LabelFrom::face ? catalogue.face_names : catalogue.vehicle_roles;
}

const motpost::CatalogueTable& table_of(Component component, const motpost::Catalogue& catalogue) {
    // The row holds a pointer to a member of the catalogue, so the constant table serves whichever
    // catalogue is passed in.
    return catalogue.*component_table(component).table;
}

std::string entry_name(const motpost::CatalogueTable& table, int entry) {
    return standutl::trim_trailing_blanks(table.at(entry).name);
}

// The entry a component choice holds.
int chosen_entry(const Choice& choice, const motpost::DesignRecord& design) {
    // The hull type is the one stored as text: a code of "3" is entry 3. The others hold the entry
    // number as a real, which table_index turns into an index.
    if (component_table(choice.component).stored_as_digit) {
        const std::string code = motpost::design_fields::text_of(design, choice.field);
        return static_cast<int>(standutl::numeric_value(code));
    }
    return motpost::table_index(motpost::design_fields::real_of(design, choice.field));
}

void name_slot(motpost::DesignRecord& design, int number, std::string_view name) {
    // Slot names have a fixed width, so the name is brought to it before it is stored, an empty
    // one included.
    design.slot(number).name = standutl::fit_width(name, motpost::slot_name_width);
}

// What a drive brings with it when chosen: a wheeled or tracked drive the figures of its
// catalogue entry and its capacity as the lift; a drive of the plant no lift limit; a sized drive
// a size factor, engines and rotors one at least.
void take_drive(motpost::DesignRecord& design, const motpost::SlotRecord& entry, int type) {
    motpost::SlotRecord& drive_slot = design.slot(slot::drive);
    if (motpost::has_capacity(type)) {
        // The figures are copied, not referred to, so the user can alter them afterwards in the
        // drive's own rows without touching the catalogue.
        design[field::drive_capacity] = entry[drive_entry::capacity];
        drive_slot.volume = entry.volume;
        drive_slot.weight = entry.weight;
        drive_slot.cost = entry.cost;
        drive_slot.power = entry.power;
        design.available_lift = entry[drive_entry::capacity];
        return;
    }
    design.available_lift = 0; // engines and rotors work theirs out
    const bool sized = motpost::is_sized_drive(type);
    // The same field as the capacity above, under the name it has for a sized drive.
    float& size_factor = design[field::drive_capacity];
    if (!sized) {
        size_factor = 0;
    } else if (size_factor == 0) {
        // A factor that is already there, such as 2.5, survives a change from one sized drive to
        // another; only 0 is replaced.
        size_factor = 1;
    }
    // Three engines stay three when the type changes. Only a number below 1 is raised, so that the
    // drive has at least one.
    if (motpost::has_own_engines(type) && design[field::engines] < 1) {
        design[field::engines] = 1;
    }
    // Afterburners are offered with engines alone, so they would otherwise stay switched on where
    // the user can no longer see them.
    if (!motpost::is_engine(type)) {
        design[field::afterburners] = 0;
    }
}

motpost::WeaponRecord& weapon_of(motpost::DesignRecord& design, const Choice& choice) {
    // The weapon number is used as the array index as it stands, with no 1 taken off, which agrees
    // with the loop from 1 in choices_above_tl.
    return design.weapons[static_cast<std::size_t>(choice.field.index)];
}
const motpost::WeaponRecord& weapon_of(const motpost::DesignRecord& design, const Choice& choice) {
    return design.weapons[static_cast<std::size_t>(choice.field.index)];
}

// The catalogue's weapon of that name, or none.
const motpost::WeaponRecord* catalogue_weapon(const motpost::Catalogue& catalogue,
                                              const std::string& name) {
    for (const motpost::WeaponRecord& weapon : catalogue.weapons) {
        // The names must agree to the last character, padding included, and the first match is
        // taken. A weapon given a name of the user's own therefore finds no entry.
        if (weapon.name == name) {
            return &weapon;
        }
    }
    return nullptr;
}

// A craft's weapon carried outside has no volume of its own; the volume it has inside is kept
// beside it (in memory) to be given back when it goes inside again, or else that of the
// catalogue's weapon of its name.
void carry_outside(motpost::WeaponRecord& weapon, const motpost::Catalogue& catalogue,
                   bool outside) {
    if (outside) {
        // A volume of 0.4 moves to extra1 and leaves 0 behind. When the weapon is already outside
        // the test fails, so asking twice does not overwrite the kept 0.4 with 0.
        if (weapon.volume != 0) {
            weapon.extra1 = weapon.volume;
        }
        weapon.volume = 0;
        return;
    }
    // Already inside: the present volume, perhaps typed by the user, is not replaced by the kept
    // one.
    if (weapon.volume != 0) {
        return;
    }
    // If neither the kept volume nor the catalogue supplies one, the volume stays 0 and the weapon
    // goes on counting as outside.
    if (weapon.extra1 > 0) {
        weapon.volume = weapon.extra1;
    } else if (const motpost::WeaponRecord* listed = catalogue_weapon(catalogue, weapon.name)) {
        weapon.volume = listed->volume;
    }
}

// The TL a level of the laser guide or stabilizer tables is shown at (column 1).
template <std::size_t Columns>
int level_tl(const std::array<std::array<float, Columns>, motpost::table_size::guide_levels>& table,
             float level) {
    const int index = motpost::table_index(level);
    // Level 0 is no guide or stabilizer at all, and a level past the last row has no entry. Both
    // give 0, which stands for no TL, and the test also keeps the array access below within
    // bounds.
    if (index <= 0 || index >= motpost::table_size::guide_levels) {
        return 0;
    }
    return motpost::table_index(table[static_cast<std::size_t>(index)][1]);
}

int fitted_entry_tl(const motpost::CatalogueTable& table, float fitted, int entry) {
    // An entry of which none is fitted has no TL to report, however advanced it is, so the unused
    // rows of a list do not count.
    return fitted > 0 ? motpost::code_tl(table.at(entry).code) : 0;
}

// The band a sensor sees in, or 0 for one that sees in several (or none).
int sensor_band(const motpost::SlotRecord& sensor) {
    int band = 0;
    for (int k = 1; k <= motpost::table_size::sensor_bands; ++k) {
        // Band k is kept in value k + 1. A sensor with only value4 above 0 gives band 3; one with
        // both value2 and value4 finds band 1 first and returns 0 when it meets the second.
        if (sensor.real_at(k + 1) > 0) {
            if (band != 0) {
                return 0;
            }
            band = k;
        }
    }
    return band;
}

constexpr int entries_page = entries_per_choice_page;

// The entry number serves three ends: it is the place in the design where the number fitted is
// kept, and the catalogue entry that gives the label and the TL. The label stays empty for
// label_of to fill.
Choice fitted_entry(Part part, int entry) {
    const bool sensor = part == Part::sensor;
    return {"",
            {part, entry, 0},
            ChoiceKind::number,
            Offered::always,
            fitted,
            {},
            0,
            Component::none,
            sensor ? LabelFrom::sensor : LabelFrom::communicator,
            0,
            EntryList::none,
            sensor ? TlFrom::sensor : TlFrom::communicator};
}

// A group of entries on as many pages as it takes.
void add_pages(std::vector<EntryPage>& pages, const std::string& title,
               const std::vector<Choice>& choices) {
    const std::size_t count = choices.size();
    // Rounds up: if a page took 10, 21 choices would need (21 + 9) / 10 = 3 pages. No choices give
    // no page at all, so a sensor band without sensors leaves no empty page behind.
    const std::size_t page_count = (count + entries_page - 1) / entries_page;
    for (std::size_t page = 0; page < page_count; ++page) {
        EntryPage entry_page;
        entry_page.title = title;
        // A list that fits on one page keeps its plain title.
        if (page_count > 1) {
            entry_page.title +=
                " (" + std::to_string(page + 1) + " of " + std::to_string(page_count) + ")";
        }
        const std::size_t first = page * entries_page;
        // The last page may be shorter, so its end is held to the number of choices.
        const std::size_t last = std::min(count, first + entries_page);
        entry_page.choices.assign(choices.begin() + static_cast<std::ptrdiff_t>(first),
                                  choices.begin() + static_cast<std::ptrdiff_t>(last));
        pages.push_back(std::move(entry_page));
    }
}

std::vector<Choice> with_entry(std::span<const Choice> table, int entry) {
    // A copy is changed, because the constant table serves every weapon or feature in turn.
    std::vector<Choice> choices(table.begin(), table.end());
    for (Choice& choice : choices) {
        choice.field.index = entry;
    }
    return choices;
}

std::string fitted_summary(const motpost::DesignRecord& design, EntryList list) {
    int fitted_count = 0;
    switch (list) {
    case EntryList::sensors:
        for (float n : design.sensor_choices) {
            // Adds up the pieces, not the kinds: two of one sensor and one of another make "3
            // fitted". Values of 0 or below add nothing.
            fitted_count += n > 0 ? motpost::table_index(n) : 0;
        }
        break;
    case EntryList::communicators:
        for (float n : design.communicator_choices) {
            fitted_count += n > 0 ? motpost::table_index(n) : 0;
        }
        break;
    case EntryList::none:
        break;
    }
    return fitted_count == 0 ? "none" : std::to_string(fitted_count) + " fitted";
}

} // namespace

const ComponentTable& component_table(Component component) {
    for (const ComponentTable& table : component_tables) {
        if (table.component == component) {
            return table;
        }
    }
    // Component::none has no row and gets the hull type's, so the reference is valid but says
    // nothing about the choice. Callers ask for component choices only.
    return component_tables[0];
}

const ChoiceGroup& identity_group() {
    return identity;
}
const ChoiceGroup& chassis_group() {
    return chassis;
}
const ChoiceGroup& power_group() {
    return power;
}
const ChoiceGroup& drive_group() {
    return drive;
}
const ChoiceGroup& control_group() {
    return control;
}
const ChoiceGroup& crew_group() {
    return crew_and_places;
}
const ChoiceGroup& electronics_group() {
    return electronics;
}
const ChoiceGroup& defences_group() {
    return defences;
}
const ChoiceGroup& capabilities_group() {
    return capabilities;
}

std::vector<Choice> weapon_choices(int weapon) {
    // The rows hold the weapon's index and no part of its record, so they stay usable while the
    // weapon's figures change. The index is not checked.
    return with_entry(weapon_choice_table, weapon);
}

std::vector<Choice> feature_choices(int feature) {
    return with_entry(feature_choice_table, feature);
}

std::vector<EntryPage> choice_pages(const std::string& title, const std::vector<Choice>& choices) {
    std::vector<EntryPage> pages;
    add_pages(pages, title, choices);
    return pages;
}

std::vector<EntryPage> entry_pages(EntryList list, const motpost::Catalogue& catalogue) {
    std::vector<EntryPage> pages;
    // Communicators have no bands and go out as one list in catalogue order. Any other value of
    // the list gets the sensor pages.
    if (list == EntryList::communicators) {
        std::vector<Choice> choices;
        for (int entry = 1; entry <= catalogue.communicators.size(); ++entry) {
            choices.push_back(fitted_entry(Part::communicator, entry));
        }
        add_pages(pages, "Communicators", choices);
        return pages;
    }
    // Band 1 to 5, then the sensors of several bands.
    for (int band = 1; band <= motpost::table_size::sensor_bands + 1; ++band) {
        // The extra turn after the last band becomes group 0, which puts the sensors of several
        // bands at the end. sensor_band also gives 0 for a sensor without a band, so that one
        // lands there too, and a sensor appears in exactly one group.
        const int group = band > motpost::table_size::sensor_bands ? 0 : band;
        std::vector<Choice> choices;
        for (int entry = 1; entry <= catalogue.sensors.size(); ++entry) {
            if (sensor_band(catalogue.sensors.at(entry)) == group) {
                choices.push_back(fitted_entry(Part::sensor, entry));
            }
        }
        const std::string title =
            group == 0 ? std::string("Sensors of several bands")
                       : "Sensors: " + std::string(band_names[static_cast<std::size_t>(group - 1)]);
        add_pages(pages, title, choices);
    }
    return pages;
}

bool read_as_item(FieldId field) {
    // The part is tested along with the field number, because the fields of weapons and of slots
    // are numbered in separate sets, and a number alone does not tell which is meant.
    const bool weapon_name = field.part == Part::weapon && field.field == wf::name;
    const bool feature_name = field.part == Part::custom_feature && field.field == sf::name;
    return !weapon_name && !feature_name;
}

bool cut_when_read(std::string_view text) {
    // A comma counts anywhere, a quote only in first place: 5" gun is kept whole, while "Big" gun
    // and gun, long are not. An empty text has no first character, hence the test before front().
    return text.find(',') != std::string_view::npos || (!text.empty() && text.front() == '"');
}

std::string cut_text_refusal(std::string_view label) {
    return std::string(label) + " cannot hold a comma or begin with a quote";
}

// Judges the design as it is now, so the answer can change after a value is stored, for instance
// when another drive is chosen. A row that is not offered keeps its value in the design.
bool is_offered(const Choice& choice, const motpost::DesignRecord& design) {
    const int craft_class = design.craft_class();
    const int type = drive_of(design);
    switch (choice.offered) {
    case Offered::always:
        return true;
    case Offered::vehicle:
    case Offered::ground_configuration:
        return !is_craft(craft_class);
    case Offered::craft:
        return is_craft(craft_class);
    case Offered::helicopter:
        return craft_class == motpost::craft::helicopter;
    case Offered::aircraft_with_engines:
        return craft_class == motpost::craft::aircraft && motpost::is_engine(type);
    case Offered::capacity_drive:
        return motpost::has_capacity(type);
    case Offered::sized_drive:
        return motpost::is_sized_drive(type);
    case Offered::engine_drive:
        return motpost::is_engine(type);
    case Offered::rotor_drive:
        return motpost::is_rotor(type);
    case Offered::armour_overall:
        // This and the next case test against the same 1, so exactly one of them holds whatever
        // the field contains: either the overall value or the faces are on offer.
        return design[field::armour_by_face] != 1;
    case Offered::armour_by_face:
        return design[field::armour_by_face] == 1;
    case Offered::partial_hull_form:
        return design[field::hull_form] != motpost::hull_form_code::closed;
    case Offered::aircraft:
        return craft_class == motpost::craft::aircraft;
    case Offered::extended_endurance:
        return design[field::extended_endurance] > 0;
    }
    return false;
}

std::string label_of(const Choice& choice, const motpost::Catalogue& catalogue) {
    switch (choice.label_from) {
    case LabelFrom::own:
        return std::string(choice.label);
    case LabelFrom::environment_option:
        return entry_name(catalogue.environment_options, choice.field.index);
    case LabelFrom::accommodation:
        // The index is a slot number here, so the base comes off to give the catalogue entry: the
        // second slot after the base is entry 2.
        return entry_name(catalogue.accommodation_types,
                          choice.field.index - slot::accommodation_base);
    case LabelFrom::sensor:
    case LabelFrom::communicator: {
        const motpost::CatalogueTable& table =
            choice.label_from == LabelFrom::sensor ? catalogue.sensors : catalogue.communicators;
        const int tl = motpost::code_tl(table.at(choice.field.index).code);
        // The name is brought to 21 characters so that the TLs stand below one another in a list.
        // An entry whose code gives no TL shows a dash.
        return standutl::fit_width(entry_name(table, choice.field.index), 21) + "TL " +
               (tl > 0 ? standutl::tl_to_digit(tl) : "-");
    }
    case LabelFrom::accessory:
        return entry_name(catalogue.weapon_accessories, choice.field.index);
    case LabelFrom::endurance_item:
        // Turns the field back into the item that left_out was given: value3 less value1, plus 1,
        // is item 3.
        return "Leaves out: " + standutl::trim_trailing_blanks(motpost::list_text(
                                    catalogue.endurance_items,
                                    choice.field.field - endurance_field::first_left_out + 1));
    case LabelFrom::craft_role:
        return standutl::trim_trailing_blanks(
            motpost::list_text(catalogue.craft_roles, choice.field.field - sf::value1 + 1));
    case LabelFrom::face:
    case LabelFrom::vehicle_role:
        return standutl::trim_trailing_blanks(
            motpost::list_text(label_list(choice.label_from, catalogue), choice.field.index));
    }
    return {};
}

float value_of(const Choice& choice, const motpost::DesignRecord& design) {
    if (choice.kind == ChoiceKind::component) {
        // The entry number, whether it is stored as a digit or as a real, so callers need not know
        // the difference.
        return static_cast<float>(chosen_entry(choice, design));
    }
    if (choice.kind == ChoiceKind::text || choice.kind == ChoiceKind::entry_list) {
        // Neither kind has a number of its own; value_text makes their text by other means.
        return 0;
    }
    if (choice.kind == ChoiceKind::outside_mount) {
        // The field holds the volume, so yes or no has to be worked out: 0 kl gives 1, carried
        // outside, and 0.4 kl gives 0.
        return weapon_of(design, choice).volume == 0 ? 1 : 0;
    }
    return motpost::design_fields::real_of(design, choice.field);
}

std::string value_text(const Choice& choice, const motpost::DesignRecord& design,
                       const motpost::Catalogue& catalogue) {
    const float value = value_of(choice, design);
    switch (choice.kind) {
    case ChoiceKind::text:
        return standutl::trim_trailing_blanks(
            motpost::design_fields::text_of(design, choice.field));
    case ChoiceKind::number:
        return standutl::number_bare(value);
    case ChoiceKind::entry_list:
        return fitted_summary(design, choice.entry_list);
    case ChoiceKind::words:
    case ChoiceKind::outside_mount: {
        // With a first word value of 1, a stored 2 is place 1, the second word. A value that has
        // no word, such as 0 in that list or 1.5, is shown as a number, so an odd value from a
        // design file stays visible and does not index past the words.
        const float place = value - choice.first_word_value;
        if (place >= 0 && place < static_cast<float>(choice.words.size()) &&
            place == std::floor(place)) {
            return std::string(choice.words[static_cast<std::size_t>(place)]);
        }
        return standutl::number_bare(value);
    }
    case ChoiceKind::component: {
        const int entry = chosen_entry(choice, design);
        const motpost::CatalogueTable& table = table_of(choice.component, catalogue);
        // An entry number that the table does not contain shows as "(none)" and is never looked
        // up.
        return table.contains(entry) ? entry_name(table, entry) : "(none)";
    }
    case ChoiceKind::craft_class:
        return standutl::trim_trailing_blanks(
            motpost::list_text(catalogue.class_names, design.craft_class()));
    }
    return {};
}

std::string range_text(const Range& range) {
    return standutl::number_bare(range.low) + "-" + standutl::number_bare(range.high);
}

std::optional<std::string> refusal(const Choice& choice, float value) {
    // Written as the opposite of "lies inside", so that a value that is not a number is refused as
    // well: both comparisons are false for it, and a test for below or above would let it through.
    if (!(value >= choice.range.low && value <= choice.range.high)) {
        return "must lie within " + range_text(choice.range);
    }
    // Reached only by a value within the range. For an armour value 100.5 is told the range, while
    // 40.5 is told to be whole.
    if (choice.range.whole && value != std::floor(value)) {
        return "must be a whole number";
    }
    return std::nullopt;
}

// Stores the value and then whatever follows from it: a slot name, a drive's figures, the lift.
// For a component the value must be an entry of its table, because the entry is fetched without a
// check.
void set_value(const Choice& choice, motpost::DesignRecord& design,
               const motpost::Catalogue& catalogue, float value) {
    if (choice.kind == ChoiceKind::outside_mount) {
        // Exactly 1 puts the weapon outside; any other value brings it in. The volume field is not
        // written directly, as the 0 or 1 would become the volume.
        carry_outside(weapon_of(design, choice), catalogue, value == 1);
        return;
    }
    if (choice.kind == ChoiceKind::component) {
        const ComponentTable& table = component_table(choice.component);
        const int entry = static_cast<int>(value);
        const motpost::SlotRecord& chosen = (catalogue.*table.table).at(entry);
        if (table.stored_as_digit) {
            // Entry 3 is written as the text "3", the form that chosen_entry reads back.
            motpost::design_fields::set_text(design, choice.field, std::to_string(entry));
        } else {
            motpost::design_fields::set_real(design, choice.field, value);
        }
        if (table.named_slot != 0) {
            name_slot(design, table.named_slot, chosen.name);
        }
        // The other components leave their number and perhaps a name; a drive also brings figures
        // and resets what does not suit it.
        if (choice.component == Component::drive) {
            take_drive(design, chosen, entry);
        }
        return;
    }
    motpost::design_fields::set_real(design, choice.field, value);
    if (choice.named_slot != 0) {
        // value_text reads the word from the design, so this has to come after the value is
        // stored, or the slot would be named after the old choice.
        name_slot(design, choice.named_slot, value_text(choice, design, catalogue));
    }
    if (choice.label_from == LabelFrom::accommodation) {
        // A kind of which none is left loses its name, so an unused accommodation slot does not
        // keep a label.
        name_slot(design, choice.field.index, value > 0 ? label_of(choice, catalogue) : "");
    }
    // The capacity of a wheeled or tracked drive is also its lift, so the two change together. The
    // condition on the offer is needed because the size factor of a sized drive stands on the same
    // field and must not become a lift.
    if (choice.offered == Offered::capacity_drive &&
        choice.field == in_slot(slot::drive, sf::value2)) {
        design.available_lift = value;
    }
}

void set_text_value(const Choice& choice, motpost::DesignRecord& design, std::string_view text) {
    // The text goes in as it is given; testing it with cut_when_read first is up to the caller.
    motpost::design_fields::set_text(design, choice.field, text);
}

EntryRange entries_of(const Choice& choice, const motpost::DesignRecord& design,
                      const motpost::Catalogue& catalogue) {
    // Drives are the only component limited by class: a helicopter is offered 34-38, not the whole
    // table.
    if (choice.component == Component::drive) {
        return drive_types_of(design.craft_class());
    }
    // Both ends are included, and an empty table gives 1 to 0, a range that contains no entry.
    return {1, table_of(choice.component, catalogue).size()};
}

int entry_tl(Component component, const motpost::Catalogue& catalogue, int entry) {
    // Computers, panels, mounts and hull types stop here with 0, so they do not count as above the
    // TL.
    if (!component_table(component).carries_tl) {
        return 0;
    }
    const motpost::CatalogueTable& table = table_of(component, catalogue);
    return table.contains(entry) ? motpost::code_tl(table.at(entry).code) : 0;
}

namespace {

// The TL of a fitted weapon: its own, or for one loaded from a file (whose TL the file does not
// keep) that of the catalogue's weapon of its name; 0 when neither tells.
int weapon_tl(const motpost::WeaponRecord& weapon, const motpost::Catalogue& catalogue) {
    if (weapon.tl > 0) {
        return motpost::table_index(weapon.tl);
    }
    const motpost::WeaponRecord* listed = catalogue_weapon(catalogue, weapon.name);
    // A weapon without a TL and with a name the catalogue does not list gives 0 and is not
    // reported as too advanced.
    return listed != nullptr ? motpost::table_index(listed->tl) : 0;
}

// The TL a choice's value is built at, 0 when there is none.
int tl_of(const Choice& choice, const motpost::DesignRecord& design,
          const motpost::Catalogue& catalogue) {
    // A component is known by its kind and takes its TL from its table, so its row need not name a
    // source.
    if (choice.kind == ChoiceKind::component) {
        return entry_tl(choice.component, catalogue, chosen_entry(choice, design));
    }
    // For a sensor or communicator this is the catalogue entry. The weapon rows have the weapon's
    // number here and do not use it as an entry.
    const int entry = choice.field.index;
    switch (choice.tl_from) {
    case TlFrom::sensor:
        return fitted_entry_tl(catalogue.sensors, value_of(choice, design), entry);
    case TlFrom::communicator:
        return fitted_entry_tl(catalogue.communicators, value_of(choice, design), entry);
    case TlFrom::laser_guide:
        return level_tl(catalogue.laser_guides, value_of(choice, design));
    case TlFrom::stabilizer:
        return level_tl(catalogue.stabilizers, value_of(choice, design));
    case TlFrom::weapon:
        return weapon_tl(weapon_of(design, choice), catalogue);
    case TlFrom::component:
    case TlFrom::none:
        break;
    }
    return 0;
}

} // namespace

bool is_above_tl(const Choice& choice, const motpost::DesignRecord& design,
                 const motpost::Catalogue& catalogue) {
    // The comparison is strict: a TL 12 part in a TL 12 design is fine, and one of TL 13 is above
    // it. A TL of 0, meaning none, is not above a design's TL of 1 or more.
    return tl_of(choice, design, catalogue) > design.tl;
}

namespace {

int offered_above_tl(std::span<const Choice> choices, const motpost::DesignRecord& design,
                     const motpost::Catalogue& catalogue) {
    int count = 0;
    for (const Choice& choice : choices) {
        // A value left in a row that is no longer offered does not count, so the user is not told
        // of something that cannot be reached.
        if (is_offered(choice, design) && is_above_tl(choice, design, catalogue)) {
            ++count;
        }
    }
    return count;
}

} // namespace

bool weapon_above_tl(const motpost::DesignRecord& design, const motpost::Catalogue& catalogue,
                     int weapon) {
    // Looks at the weapon whether or not any are fitted; choices_above_tl makes that test itself.
    return offered_above_tl(weapon_choices(weapon), design, catalogue) > 0;
}

int choices_above_tl(const motpost::DesignRecord& design, const motpost::Catalogue& catalogue) {
    int count = 0;
    for (const ChoiceGroup* group : groups) {
        // The Sensors and Communicators rows of the electronics group stand for lists and are not
        // expanded here; their entries are counted in the next loop.
        count += offered_above_tl(group->choices, design, catalogue);
    }
    for (const EntryList list : {EntryList::sensors, EntryList::communicators}) {
        // The pages are used as a way to reach every entry: an entry is on one page only, so none
        // is counted twice.
        for (const EntryPage& page : entry_pages(list, catalogue)) {
            count += offered_above_tl(page.choices, design, catalogue);
        }
    }
    for (int weapon = 1; weapon <= motpost::table_size::weapons; ++weapon) {
        // Empty places are skipped. A fitted weapon can add up to three, for its own TL, its laser
        // guide and its stabilizer, and it adds them once however many are fitted.
        if (design.weapons[static_cast<std::size_t>(weapon)].count > 0) {
            count += offered_above_tl(weapon_choices(weapon), design, catalogue);
        }
    }
    return count;
}

} // namespace motoria
