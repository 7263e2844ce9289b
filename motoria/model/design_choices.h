// The choices of a design, group by group as the design menu offers them, and the rules of one
// choice: whether the design's class and drive offer it, the range a typed value must lie in, the
// catalogue table a component comes from (the figures that matter for choosing it, the entries
// the class may have, the TL an entry is built at), and what choosing it sets.
//
// A choice names the field of the design it holds (the stored fields of the design file), so
// that its value is read and set in one way for every choice.
#pragma once

#include "motoria/model/class_rules.h"
#include "motpost/files/design_text_fields.h"
#include "motpost/model/design_record.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motoria {

using motpost::design_fields::FieldId;

enum class ChoiceKind {
    text,      // the design's name
    number,    // a count, rating or figure typed in its range
    words,     // one of a few named values (a configuration, a hull form, yes or no)
    component, // an entry of a catalogue table
    craft_class,
    outside_mount, // a craft's weapon carried outside (its volume 0) or not
    entry_list,    // the sensors or the communicators, on pages of their own
};

// The pages of entries that a choice of ChoiceKind::entry_list opens.
enum class EntryList { none, sensors, communicators };

// Where the TL a choice's value is built at comes from, for the mark of a choice above the
// design's TL: the component's entry, the sensor or communicator fitted (when fitted), the level
// of the laser guide or stabilizer tables, the weapon's own TL.
enum class TlFrom { none, component, sensor, communicator, laser_guide, stabilizer, weapon };

// When a choice is offered.
enum class Offered {
    always,
    vehicle,
    craft,
    helicopter,
    aircraft_with_engines,
    ground_configuration, // a vehicle's configuration (a craft's is an airframe)
    capacity_drive,       // drive types 1-4
    sized_drive,          // drive types 11-13
    engine_drive,         // drive types 17-33
    rotor_drive,          // drive types 34-38
    armour_overall,
    armour_by_face,
    partial_hull_form, // open-topped or turreted
    aircraft,
    extended_endurance, // what the endurance leaves out, once it is in use
};

// Where a choice's label comes from: the choice's own, or a catalogue list (by the entry of the
// field: the face, the crew role, the environment option, the accommodation type).
enum class LabelFrom {
    own,
    face,
    vehicle_role,
    craft_role,
    environment_option,
    accommodation,
    sensor,
    communicator,
    accessory,
    endurance_item,
};

struct Range {
    float low = 0;
    float high = 0;
    bool whole = false;
};

enum class Component { none, hull_type, power_plant, drive, computer, panel, mount };

// One figure of a catalogue entry shown when choosing it.
struct Column {
    std::string_view heading;
    float motpost::SlotRecord::*figure;
};

struct ComponentTable {
    Component component;
    std::string_view noun; // "power plant", in titles and messages
    motpost::CatalogueTable motpost::Catalogue::*table;
    std::span<const Column> columns;
    bool carries_tl;          // its entries' codes are the TL digits they are built at
    bool stored_as_digit;     // the choice holds the entry's number as a digit (the hull type)
    int named_slot;           // the slot whose name becomes the entry's name, 0 for none
    bool allows_none = false; // 0 chooses no entry (a weapon without a mount)
};

const ComponentTable& component_table(Component component);

struct Choice {
    std::string_view label;
    FieldId field;
    ChoiceKind kind;
    Offered offered = Offered::always;
    Range range = {};
    std::span<const std::string_view> words = {}; // for words: the names of values 0, 1, ...
    float first_word_value = 0;
    Component component = Component::none;
    LabelFrom label_from = LabelFrom::own;
    int named_slot = 0; // for words: the slot whose name becomes the word
    EntryList entry_list = EntryList::none;
    TlFrom tl_from = TlFrom::none;
};

struct ChoiceGroup {
    std::string_view title;
    std::span<const Choice> choices;
};

// The groups of the design menu.
const ChoiceGroup& identity_group(); // name, TL and class
const ChoiceGroup& chassis_group();
const ChoiceGroup& power_group();
const ChoiceGroup& drive_group();
const ChoiceGroup& control_group();     // control and environment
const ChoiceGroup& crew_group();        // crew, seats and accommodation
const ChoiceGroup& electronics_group(); // sensors, communicators, the EM mask
const ChoiceGroup& defences_group();    // the weapon accessories
const ChoiceGroup& capabilities_group();

// The choices of fitted weapon `weapon` (1-15) and of custom feature `feature` (1-10).
std::vector<Choice> weapon_choices(int weapon);
std::vector<Choice> feature_choices(int feature);

// A page of sensors or communicators: the catalogue's entries of one group, each a count.
struct EntryPage {
    std::string title;
    std::vector<Choice> choices;
};
// Choices on as many pages as they need, each page titled after the whole ("Weapon 1: Heavy
// machinegun (1 of 2)"), so that every page fits between the title and the status row.
std::vector<EntryPage> choice_pages(const std::string& title, const std::vector<Choice>& choices);
// The sensors by the band they see in (those seeing in several, the suites, last), the
// communicators in one group; a group of more entries than a page holds runs on several pages.
std::vector<EntryPage> entry_pages(EntryList list, const motpost::Catalogue& catalogue);
inline constexpr int entries_per_choice_page = 15;

// Whether a text of the field is read back up to its first comma (or quote) from a design file:
// every text but the weapon's and the custom feature's names, which take their whole line.
bool read_as_item(FieldId field);
// Whether such a text would come back from the design file cut short: one that holds a comma, or
// one that begins with a quote (read up to the next quote).
bool cut_when_read(std::string_view text);
// Why such a text is refused: "Name cannot hold a comma or begin with a quote".
std::string cut_text_refusal(std::string_view label);

bool is_offered(const Choice& choice, const motpost::DesignRecord& design);

std::string label_of(const Choice& choice, const motpost::Catalogue& catalogue);

float value_of(const Choice& choice, const motpost::DesignRecord& design);
// The value as the screen shows it: the number, the word, the entry's name.
std::string value_text(const Choice& choice, const motpost::DesignRecord& design,
                       const motpost::Catalogue& catalogue);

// What a typed value is refused for, or nothing when it may be set: "must lie within 0-100",
// "must be a whole number".
std::optional<std::string> refusal(const Choice& choice, float value);
std::string range_text(const Range& range);

// Sets the value and what goes with it: a component's slot name and, for a wheeled or tracked
// drive, the figures of the catalogue entry as the drive's own and its capacity as the lift; a
// capacity typed is the lift too.
void set_value(const Choice& choice, motpost::DesignRecord& design,
               const motpost::Catalogue& catalogue, float value);
void set_text_value(const Choice& choice, motpost::DesignRecord& design, std::string_view text);

// The entries a component choice may take for this design (the drive types of its class).
EntryRange entries_of(const Choice& choice, const motpost::DesignRecord& design,
                      const motpost::Catalogue& catalogue);

// The TL an entry is built at, 0 when its table carries none.
int entry_tl(Component component, const motpost::Catalogue& catalogue, int entry);
// True when the choice's current value is an entry above the design's TL.
bool is_above_tl(const Choice& choice, const motpost::DesignRecord& design,
                 const motpost::Catalogue& catalogue);
// True when one of the offered choices of fitted weapon `weapon` is above the design's TL.
bool weapon_above_tl(const motpost::DesignRecord& design, const motpost::Catalogue& catalogue,
                     int weapon);
// How many of the design's offered choices, sensors, communicators and weapons with their guides
// and stabilizers are above its TL.
int choices_above_tl(const motpost::DesignRecord& design, const motpost::Catalogue& catalogue);

} // namespace motoria
