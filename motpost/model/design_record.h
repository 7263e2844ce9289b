// The vehicle design in memory and the component catalogue it is costed against.
//
// One slot record type serves the 38 design slots (slot 0 is the blank template used to clear
// the others), the custom features and most catalogue tables. Its reals from `base` to `value6`
// can also be read by position (0 = base, 1 = value1, ... 6 = value6), as some rules do. The
// numbers are 32-bit reals and the rules compute in them, so that a figure stored as 0.1 compares
// equal to the constant 0.1f. Texts keep their fixed widths (code page 437 characters).
//
// Catalogue tables are numbered from 1 like the slots; entry 0 is blank. An index outside a table
// (a drive type 45 read from a design file) reads the blank entry, never past the table.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace motpost {

inline constexpr int slot_name_width = 20;
inline constexpr int design_name_width = 30;
inline constexpr int weapon_name_width = 25;

// Volumes are in kl; 13.5 kl make one displacement ton, the unit of a hull's size.
inline constexpr float kl_per_displacement_ton = 13.5f;
// Speeds are in km/h; a mile is 1.6 km.
inline constexpr float km_per_mile = 1.6f;

struct SlotRecord;
// One of a slot record's reals by its role (slot_fields.h names them).
using SlotField = float SlotRecord::*;

struct SlotRecord {
    std::string name = std::string(slot_name_width, ' ');
    std::string code = " ";
    float base = 0;
    float value1 = 0;
    float value2 = 0;
    float value3 = 0;
    float value4 = 0;
    float value5 = 0;
    float value6 = 0;
    float volume = 0;
    float weight = 0;
    float cost = 0;
    float power = 0;

    static constexpr int real_positions = 7;
    // The real at a position from `base` (0) to `value6` (6).
    float& real_at(int position);
    float real_at(int position) const;

    float& operator[](SlotField field) { return this->*field; }
    float operator[](SlotField field) const { return this->*field; }

    bool operator==(const SlotRecord&) const = default;
};

// The design slots, by the role the slot number has in every design.
namespace slot {
inline constexpr int template_slot = 0;
inline constexpr int chassis = 1;
inline constexpr int configuration = 2;
inline constexpr int armour = 3;
inline constexpr int hull_form = 4;
inline constexpr int power_plant = 5;
inline constexpr int fuel = 6;
inline constexpr int drive = 7;
inline constexpr int sensors = 8;
inline constexpr int weapons = 9;
inline constexpr int environment = 10;
inline constexpr int computer = 11;
inline constexpr int panels = 12;
inline constexpr int heads_up_display = 13;
inline constexpr int large_holodisplay = 14;
inline constexpr int heads_up_holodisplay = 15;
inline constexpr int cramped_seats = 17;
inline constexpr int adequate_seats = 18;
inline constexpr int roomy_seats = 19;
inline constexpr int em_mask = 20;
inline constexpr int custom_features = 21;
inline constexpr int craft_class = 22;
inline constexpr int engine_armour = 23;
inline constexpr int accommodation_base = 23; // accommodation type k (1-7) is in slot 23 + k
inline constexpr int cockpit_armour = 31;
inline constexpr int rotor_arrangement = 32;
inline constexpr int craft_crew = 33;
inline constexpr int special_capabilities = 34;
inline constexpr int manoeuvre = 35;
inline constexpr int extended_endurance = 36;
inline constexpr int last = 37;
} // namespace slot

// A real of a design slot by its role: the slot and the field (slot_fields.h names them).
struct DesignField {
    int slot;
    SlotField field;
};

// Craft classes (slot 22 value1).
namespace craft {
inline constexpr int vehicle = 1;
inline constexpr int aircraft = 2;
inline constexpr int helicopter = 3;
} // namespace craft

struct WeaponRecord {
    std::string name = std::string(weapon_name_width, ' ');
    std::string flags = " ";
    float tl = 0;
    float count = 0; // 0 = an empty entry
    float extra1 = 0;
    float extra2 = 0;
    float volume = 0; // 0 on an aircraft or helicopter: an external mount
    float weight = 0;
    float cost = 0;
    float power = 0;
    float pen = 0;
    float att = 0;
    std::string damage = std::string(5, ' ');
    std::string max_range = std::string(4, ' ');
    std::string rof = std::string(4, ' ');
    std::string sig = " ";
    float max_target = 0;
    float danger = 0;
    float spare = 0;
    // Position 1 the mount type, 2 the laser guide level, 3 the stabilizer level, 4 stored only.
    std::array<float, 6> extras{};

    bool operator==(const WeaponRecord&) const = default;
};

// Weapon extras by position.
namespace weapon_extra {
inline constexpr int mount = 1;
inline constexpr int laser_guide = 2;
inline constexpr int stabilizer = 3;
} // namespace weapon_extra

// A catalogue table of slot records numbered 1..size.
class CatalogueTable {
public:
    CatalogueTable() = default;
    explicit CatalogueTable(int size) : entries_(static_cast<std::size_t>(size) + 1) {}

    int size() const { return static_cast<int>(entries_.size()) - 1; }
    bool contains(int index) const { return index >= 1 && index <= size(); }

    // Entry `index`, or the blank entry when the index lies outside the table.
    const SlotRecord& at(int index) const;
    // For filling the table and for the one rule that corrects the catalogue; outside the table
    // it gives nullptr.
    SlotRecord* entry(int index);

    bool operator==(const CatalogueTable&) const = default;

private:
    std::vector<SlotRecord> entries_ = std::vector<SlotRecord>(1);
};

// The sizes of the catalogue tables, as handed over.
namespace table_size {
inline constexpr int hull_types = 7;
inline constexpr int construction_eras = 8;
inline constexpr int power_plant_types = 26;
inline constexpr int drive_types = 38;
inline constexpr int sensors = 77;
inline constexpr int communicators = 33;
inline constexpr int environment_options = 8;
inline constexpr int computer_models = 25;
inline constexpr int panel_types = 7;
inline constexpr int weapon_accessories = 10;
inline constexpr int mount_types = 8;
inline constexpr int accommodation_types = 7;
inline constexpr int armour_values = 101; // armour values 0-100
inline constexpr int guide_levels = 6;    // laser guide and stabilizer levels 0-5
inline constexpr int design_slots = 37;
inline constexpr int weapons = 15;
inline constexpr int custom_features = 10;
inline constexpr int vehicle_crew_roles = 4;
inline constexpr int craft_crew_roles = 5;
inline constexpr int faces = 6;
inline constexpr int sensor_bands = 5;
} // namespace table_size

struct Catalogue {
    CatalogueTable hull_types{table_size::hull_types};
    CatalogueTable construction_eras{table_size::construction_eras};
    CatalogueTable power_plant_types{table_size::power_plant_types};
    CatalogueTable drive_types{table_size::drive_types};
    CatalogueTable sensors{table_size::sensors};
    CatalogueTable communicators{table_size::communicators};
    CatalogueTable environment_options{table_size::environment_options};
    CatalogueTable computer_models{table_size::computer_models};
    CatalogueTable panel_types{table_size::panel_types};
    CatalogueTable weapon_accessories{table_size::weapon_accessories};
    CatalogueTable mount_types{table_size::mount_types};
    CatalogueTable accommodation_types{table_size::accommodation_types};
    std::array<float, table_size::armour_values> armour_factors{};
    std::array<std::array<float, 3>, table_size::guide_levels> laser_guides{};
    std::array<std::array<float, 5>, table_size::guide_levels> stabilizers{};

    // Text lists, numbered from 1 (entry 0 unused) except the sensor level names, which band
    // values 0-5 index.
    std::vector<std::string> class_names = std::vector<std::string>(4);
    std::vector<std::string> face_names = std::vector<std::string>(7);
    std::vector<std::string> endurance_items = std::vector<std::string>(5);
    std::vector<std::string> sensor_levels = std::vector<std::string>(6);
    std::vector<std::string> vehicle_roles = std::vector<std::string>(5);
    std::vector<std::string> craft_roles = std::vector<std::string>(6);
    std::vector<std::string> slot_captions = std::vector<std::string>(38);

    // The weapons a design may be fitted from, each a whole weapon record (its `tl` the TL it is
    // built at, its count 0): a table of the main design program's own, of any length, and none
    // when the catalogue file has none.
    std::vector<WeaponRecord> weapons;

    bool operator==(const Catalogue&) const = default;
};

// A text of a list numbered as above, or "" outside it.
const std::string& list_text(const std::vector<std::string>& list, int index);

// A catalogue index held in a real (a type chosen in a slot), as the whole number it names; 0 for
// a value that names no whole number in reach (not finite, or beyond a million).
int table_index(float value);

struct DesignRecord {
    std::string name = std::string(design_name_width, ' ');
    int tl = 15; // 1-32, shown as one extended-hex digit
    float available_volume = 0;
    float available_lift = 0; // 0 = not applicable
    float available_power = 0;
    float used_volume = 0;
    float used_weight = 0;
    float used_power = 0;
    float total_cost = 0;
    float support_cost = 0;

    std::array<SlotRecord, table_size::design_slots + 1> slots{};
    std::array<WeaponRecord, table_size::weapons + 1> weapons{}; // 1-15
    // The number fitted of each catalogue entry, numbered like the catalogue tables.
    std::array<float, table_size::sensors + 1> sensor_choices{};
    std::array<float, table_size::communicators + 1> communicator_choices{};
    std::array<float, table_size::environment_options + 1> environment_choices{};
    std::array<float, table_size::weapon_accessories + 1> accessory_choices{};
    std::array<SlotRecord, table_size::custom_features + 1> custom_features{}; // 1-10

    // Crew tables: column 2 of rows 1..roles holds the crew by role; (0,0) the crew total.
    std::array<std::array<float, 4>, table_size::vehicle_crew_roles + 1> vehicle_crew{};
    std::array<std::array<float, 3>, table_size::craft_crew_roles + 1> craft_crew{};

    std::array<float, table_size::faces + 1> face_armour{};         // faces 1-6
    std::array<float, table_size::sensor_bands + 1> sensor_bands{}; // bands 1-5

    std::string design_file;   // the file last loaded or saved, "" for none
    int valid = 1;             // 1 = the design fits its volume, lift and power
    int changed = 0;           // 1 after a recalculation, 0 after a load or save
    int recalc_all = 1;        // 1 = a recalculation of one category may run
    float program_version = 0; // of the main design program; 0 = no hand-over

    bool operator==(const DesignRecord&) const = default;

    SlotRecord& slot(int k) { return slots[static_cast<std::size_t>(k)]; }
    const SlotRecord& slot(int k) const { return slots[static_cast<std::size_t>(k)]; }
    float& operator[](DesignField field) { return slot(field.slot)[field.field]; }
    float operator[](DesignField field) const { return slot(field.slot)[field.field]; }
    int craft_class() const { return table_index(slot(slot::craft_class).value1); }
    int drive_type() const { return table_index(slot(slot::drive).value1); }
};

} // namespace motpost
