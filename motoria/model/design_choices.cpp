#include "motoria/model/design_choices.h"

#include "motpost/model/drive_types.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"
#include "standutl/format/tl_digits.h"

#include <cmath>

namespace motoria {
namespace {

namespace slot = motpost::slot;
namespace sf = motpost::design_fields::slot_field;
namespace df = motpost::design_fields::design_field;
using motpost::SlotRecord;
using motpost::design_fields::Part;
using motpost::design_fields::slot_field_id;

constexpr FieldId in_slot(int number, int field) {
    return slot_field_id(number, field);
}
constexpr FieldId of_design(int field) {
    return {Part::design, 0, field};
}

// The figures of a drive, a size, a price: wide enough for any design, bounded so that no
// figure leaves the reals' range on the way.
constexpr Range tons{0, 100000};
constexpr Range kilolitres{0, 1000000};
constexpr Range credits{0, 1000000000};
constexpr Range megawatts{0, 100000};
constexpr Range armour_value{0, 100, true};
constexpr Range percentage{0, 100};
constexpr Range fitted{0, 99, true};
constexpr Range places{0, 999, true};
constexpr Range crew{0, 99, true};

constexpr std::string_view no_yes[] = {"No", "Yes"};
constexpr std::string_view configurations[] = {"Unstreamlined", "Streamlined", "Airframe"};
constexpr std::string_view hull_forms[] = {"Closed", "Open-topped", "Turreted"};
constexpr std::string_view rotor_arrangements[] = {"Main & tail rotor", "Tandem main rotors",
                                                   "Coaxial main rotors"};

// clang-format off
constexpr Column hull_columns[] = {
    {"Unstr", &SlotRecord::value1}, {"Strl", &SlotRecord::value2}, {"Airf", &SlotRecord::value3},
    {"Weight", &SlotRecord::weight}, {"Cost", &SlotRecord::cost},
};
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
constexpr Column panel_columns[] = {
    {"Capacity", &SlotRecord::value3}, {"kl", &SlotRecord::volume},
    {"Tons", &SlotRecord::weight}, {"Cr", &SlotRecord::cost}, {"MW", &SlotRecord::power},
};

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
};

constexpr Choice identity_choices[] = {
    {"Name", of_design(df::name), ChoiceKind::text},
    {"Tech level (TL)", of_design(df::tl), ChoiceKind::number, Offered::always, {1, 32, true}},
    {"Class", in_slot(slot::craft_class, sf::value1), ChoiceKind::craft_class},
};

constexpr Choice chassis_choices[] = {
    {"Hull size (displacement tons)", in_slot(slot::chassis, sf::value1), ChoiceKind::number,
     Offered::always, {0, 10000}},
    {"Hull type", in_slot(slot::configuration, sf::code), ChoiceKind::component,
     Offered::always, {}, {}, 0, Component::hull_type},
    {"Configuration", in_slot(slot::configuration, sf::value1), ChoiceKind::words,
     Offered::ground_configuration, {}, configurations, 1, Component::none, LabelFrom::own,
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
     hull_forms, 1},
    {"Open-topped or turret %", in_slot(slot::hull_form, sf::value2), ChoiceKind::number,
     Offered::partial_hull_form, percentage},
};

constexpr Choice power_choices[] = {
    {"Power plant", in_slot(slot::power_plant, sf::value1), ChoiceKind::component,
     Offered::always, {}, {}, 0, Component::power_plant},
    {"Plant rating", in_slot(slot::power_plant, sf::value2), ChoiceKind::number,
     Offered::always, {0, 100000}},
    {"Duration (hours)", in_slot(slot::fuel, sf::value1), ChoiceKind::number, Offered::always,
     {0, 10000}},
};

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

constexpr Choice environment_choice(int option) {
    return {"", {Part::environment, option, 0}, ChoiceKind::number, Offered::always, fitted, {},
            0, Component::none, LabelFrom::environment_option};
}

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

constexpr Choice vehicle_role(int role) {
    return {"", {Part::vehicle_crew, role, 0}, ChoiceKind::number, Offered::vehicle, crew, {}, 0,
            Component::none, LabelFrom::vehicle_role};
}
constexpr Choice craft_role(int role) {
    return {"", in_slot(slot::craft_crew, sf::value1 + role - 1), ChoiceKind::number,
            Offered::craft, crew, {}, 0, Component::none, LabelFrom::craft_role};
}
constexpr Choice accommodation(int kind) {
    return {"", in_slot(slot::accommodation_base + kind, sf::value1), ChoiceKind::number,
            Offered::craft, places, {}, 0, Component::none, LabelFrom::accommodation};
}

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
// clang-format on

const ChoiceGroup identity{"Name, TL and class", identity_choices};
const ChoiceGroup chassis{"Chassis", chassis_choices};
const ChoiceGroup power{"Power plant and fuel", power_choices};
const ChoiceGroup drive{"Drive", drive_choices};
const ChoiceGroup control{"Control and environment", control_choices};
const ChoiceGroup crew_and_places{"Crew, seats and accommodation", crew_choices};
const ChoiceGroup* const groups[] = {&identity, &chassis, &power,
                                     &drive,    &control, &crew_and_places};

// The drives of the plant whose figures scale with a size factor.
constexpr int sized_drive_first = 11;
constexpr int sized_drive_last = 13;

int drive_of(const motpost::DesignRecord& design) {
    return motpost::table_index(design.slot(slot::drive).value1);
}

const std::vector<std::string>& label_list(LabelFrom from, const motpost::Catalogue& catalogue) {
    switch (from) {
    case LabelFrom::face:
        return catalogue.face_names;
    case LabelFrom::vehicle_role:
        return catalogue.vehicle_roles;
    default:
        return catalogue.craft_roles;
    }
}

const motpost::CatalogueTable& table_of(Component component, const motpost::Catalogue& catalogue) {
    return catalogue.*component_table(component).table;
}

std::string entry_name(const motpost::CatalogueTable& table, int entry) {
    return standutl::trim_trailing_blanks(table.at(entry).name);
}

// The entry a component choice holds.
int chosen_entry(const Choice& choice, const motpost::DesignRecord& design) {
    if (component_table(choice.component).stored_as_digit) {
        const std::string code = motpost::design_fields::text_of(design, choice.field);
        return static_cast<int>(standutl::numeric_value(code));
    }
    return motpost::table_index(motpost::design_fields::real_of(design, choice.field));
}

void name_slot(motpost::DesignRecord& design, int number, std::string_view name) {
    design.slot(number).name = standutl::fit_width(name, motpost::slot_name_width);
}

// What a drive brings with it when chosen: a wheeled or tracked drive the figures of its
// catalogue entry and its capacity as the lift; a drive of the plant no lift limit; a sized drive
// a size factor, engines and rotors one at least.
void take_drive(motpost::DesignRecord& design, const motpost::SlotRecord& entry, int type) {
    motpost::SlotRecord& drive_slot = design.slot(slot::drive);
    if (motpost::has_capacity(type)) {
        drive_slot.value2 = entry.value2;
        drive_slot.volume = entry.volume;
        drive_slot.weight = entry.weight;
        drive_slot.cost = entry.cost;
        drive_slot.power = entry.power;
        design.available_lift = entry.value2;
        return;
    }
    design.available_lift = 0; // engines and rotors work theirs out
    const bool sized = type >= sized_drive_first && type <= sized_drive_last;
    if (!sized) {
        drive_slot.value2 = 0;
    } else if (drive_slot.value2 == 0) {
        drive_slot.value2 = 1;
    }
    if (motpost::has_own_engines(type) && drive_slot.value5 < 1) {
        drive_slot.value5 = 1;
    }
    if (!motpost::is_engine(type)) {
        design.slot(slot::manoeuvre).value2 = 0;
    }
}

} // namespace

const ComponentTable& component_table(Component component) {
    for (const ComponentTable& table : component_tables) {
        if (table.component == component) {
            return table;
        }
    }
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
std::span<const ChoiceGroup* const> all_groups() {
    return groups;
}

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
        return type >= sized_drive_first && type <= sized_drive_last;
    case Offered::engine_drive:
        return motpost::is_engine(type);
    case Offered::rotor_drive:
        return motpost::is_rotor(type);
    case Offered::armour_overall:
        return design.slot(slot::armour).value3 != 1;
    case Offered::armour_by_face:
        return design.slot(slot::armour).value3 == 1;
    case Offered::partial_hull_form:
        return design.slot(slot::hull_form).value1 != 1;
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
        return entry_name(catalogue.accommodation_types,
                          choice.field.index - slot::accommodation_base);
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
        return static_cast<float>(chosen_entry(choice, design));
    }
    if (choice.kind == ChoiceKind::text) {
        return 0;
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
    case ChoiceKind::words: {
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
    if (!(value >= choice.range.low && value <= choice.range.high)) {
        return "must lie within " + range_text(choice.range);
    }
    if (choice.range.whole && value != std::floor(value)) {
        return "must be a whole number";
    }
    return std::nullopt;
}

void set_value(const Choice& choice, motpost::DesignRecord& design,
               const motpost::Catalogue& catalogue, float value) {
    if (choice.kind == ChoiceKind::component) {
        const ComponentTable& table = component_table(choice.component);
        const int entry = static_cast<int>(value);
        const motpost::SlotRecord& chosen = (catalogue.*table.table).at(entry);
        if (table.stored_as_digit) {
            motpost::design_fields::set_text(design, choice.field, std::to_string(entry));
        } else {
            motpost::design_fields::set_real(design, choice.field, value);
        }
        if (table.named_slot != 0) {
            name_slot(design, table.named_slot, chosen.name);
        }
        if (choice.component == Component::drive) {
            take_drive(design, chosen, entry);
        }
        return;
    }
    motpost::design_fields::set_real(design, choice.field, value);
    if (choice.named_slot != 0) {
        name_slot(design, choice.named_slot, value_text(choice, design, catalogue));
    }
    if (choice.label_from == LabelFrom::accommodation) {
        name_slot(design, choice.field.index, value > 0 ? label_of(choice, catalogue) : "");
    }
    if (choice.offered == Offered::capacity_drive &&
        choice.field == in_slot(slot::drive, sf::value2)) {
        design.available_lift = value;
    }
}

void set_text_value(const Choice& choice, motpost::DesignRecord& design, std::string_view text) {
    motpost::design_fields::set_text(design, choice.field, text);
}

EntryRange entries_of(const Choice& choice, const motpost::DesignRecord& design,
                      const motpost::Catalogue& catalogue) {
    if (choice.component == Component::drive) {
        return drive_types_of(design.craft_class());
    }
    return {1, table_of(choice.component, catalogue).size()};
}

int entry_tl(Component component, const motpost::Catalogue& catalogue, int entry) {
    if (!component_table(component).carries_tl) {
        return 0;
    }
    const motpost::CatalogueTable& table = table_of(component, catalogue);
    if (!table.contains(entry)) {
        return 0;
    }
    const std::string& code = table.at(entry).code;
    const int tl = code.empty() ? 0 : standutl::digit_to_tl(code.front());
    return tl > 0 ? tl : 0;
}

bool above_tl(Component component, const motpost::Catalogue& catalogue, int entry, int tl) {
    return entry_tl(component, catalogue, entry) > tl;
}

bool is_above_tl(const Choice& choice, const motpost::DesignRecord& design,
                 const motpost::Catalogue& catalogue) {
    return choice.kind == ChoiceKind::component &&
           above_tl(choice.component, catalogue, chosen_entry(choice, design), design.tl);
}

int choices_above_tl(const motpost::DesignRecord& design, const motpost::Catalogue& catalogue) {
    int count = 0;
    for (const ChoiceGroup* group : all_groups()) {
        for (const Choice& choice : group->choices) {
            if (is_offered(choice, design) && is_above_tl(choice, design, catalogue)) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace motoria
