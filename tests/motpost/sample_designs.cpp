/*
 * Builds a fixed set of sample vehicle and craft designs and writes them to a directory as saved
 * design files, some with notes. A chained builder fills a freshly reset design record, looking up
 * what is fitted by name in the catalogue, so a name the catalogue lacks stops the run with an
 * exception. The list of samples pairs each finished record with a file name and its notes lines.
 * The writer then turns each record into design file lines, loads these into a second record,
 * writes the notes if there are some and saves. Clock, dice seed and day are fixed so that
 * repeated runs give the same output.
 */
#include "sample_designs.h"

#include "motpost/design_file.h"
#include "motpost/design_loading.h"
#include "motpost/design_reset.h"
#include "motpost/motpost_options.h"
#include "motpost/profile_writer.h"
#include "motpost/program_chain.h"
#include "motpost/save_files.h"
#include "standutl/format/text_util.h"
#include "standutl/host/dice.h"
#include "standutl/host/host.h"
#include "standutl/host/text_file.h"
#include "standutl/screen/answering_console.h"
#include "standutl/testing/fixed_clock.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace motpost::samples {
namespace {

// The entry of a catalogue table by its name, so that the designs say what they fit.
int entry_named(const CatalogueTable& table, std::string_view name) {
    // Entries count from 1 up to and including size(), so 0 is not a result. The names are
    // compared without their trailing blanks, as the table may hold them padded. If two entries
    // share a name, the first one wins.
    for (int index = 1; index <= table.size(); ++index) {
        if (standutl::trim_trailing_blanks(table.at(index).name) == name) {
            return index;
        }
    }
    // A misspelled name or a changed catalogue must stop here; going on with 0 would give a design
    // that quietly lacks the item.
    throw std::runtime_error("the catalogue has no " + std::string(name));
}

// Filled by position in the sample list, so a new member belongs at the end, with a default, or
// the figures of the existing weapons shift. The views point at literals there, and weapon() makes
// the record's own texts from them.
struct Weapon {
    std::string_view name;
    float count;
    float volume; // kl each; 0 on a craft: an external mount
    float weight;
    float cost;
    float power;
    float pen;
    float att;
    std::string_view damage;
    std::string_view max_range;
    std::string_view rof;
    std::string_view sig;
    float max_target;
    float danger;
    std::string_view mount = {}; // a mount type by name, none when empty
    // These last members can be left out of the braces; a weapon that needs one of them must also
    // give the mount before it.
    float laser_guide = 0;
    float stabilizer = 0;
};

struct Feature {
    std::string_view name;
    float count;
    float volume; // each
    float weight;
    float cost;
    float power;
};

// The main design program's side of a design: its choices, and the figures it fills in itself.
class DesignBuilder {
public:
    // The catalogue is held by reference and must outlive the builder.
    DesignBuilder(const Catalogue& catalogue, std::string_view name, int tl, int craft_class)
        : catalogue_(catalogue) {
        // The reset has to come first, since it would wipe the name, level and class set below.
        // What the chained calls don't touch keeps the value it leaves.
        reset_design(design_);
        design_.name = standutl::fit_width(name, design_name_width);
        design_.tl = tl;
        s(slot::craft_class).value1 = static_cast<float>(craft_class);
    }

    // The configuration must be 0 to 3, as it picks a name from the array without a check. For a
    // Streamlined hull, 2 goes into value1 and the matching text into the slot's name.
    DesignBuilder& hull(float tons, std::string_view type, int configuration) {
        static constexpr std::string_view configurations[] = {"", "Unstreamlined", "Streamlined",
                                                              "Airframe"};
        s(slot::chassis).value1 = tons;
        // The hull type is the one choice kept as text, in the code field: entry 3 becomes "3".
        // The slot's value1 is taken by the configuration.
        s(slot::configuration).code = std::to_string(entry_named(catalogue_.hull_types, type));
        s(slot::configuration).value1 = static_cast<float>(configuration);
        name_slot(slot::configuration, configurations[configuration]);
        return *this;
    }

    DesignBuilder& armour(float value) {
        s(slot::armour).value1 = value;
        return *this;
    }

    // Armour given per face: top, front, left, right, rear, turret.
    DesignBuilder& armour_by_face(std::initializer_list<float> faces) {
        // Marks the armour as given by face. The single value that armour() sets is left as it is,
        // so a design calls one of the two methods.
        s(slot::armour).value3 = 1;
        // Faces count from 1 and element 0 is skipped. With {20, 60, 35, 35, 25, 50} the front,
        // face 2, gets 60 and the turret, face 6, gets 50. A list must not be longer than the six
        // faces.
        std::size_t face = 1;
        for (const float value : faces) {
            design_.face_armour[face++] = value;
        }
        return *this;
    }

    // The percentage is a whole number, 60 for sixty percent and not 0.6. The form is one of the
    // numbers named below the builder.
    DesignBuilder& hull_form(int form, float percent) {
        s(slot::hull_form).value1 = static_cast<float>(form);
        s(slot::hull_form).value2 = percent;
        return *this;
    }

    // Fills two slots: the plant with its catalogue number, rating and name, and the fuel with the
    // hours of running. The aircraft and the helicopter below pass a rating of 0.
    DesignBuilder& plant(std::string_view type, float rating, float hours) {
        s(slot::power_plant).value1 = index_in(catalogue_.power_plant_types, type);
        s(slot::power_plant).value2 = rating;
        name_slot(slot::power_plant, type);
        s(slot::fuel).value1 = hours;
        return *this;
    }

    // Wheels or tracks carry a capacity of their own, and take a share of the hull that the main
    // design program works out: a twentieth of its volume, a twentieth of the capacity in weight.
    DesignBuilder& capacity_drive(std::string_view type, float capacity) {
        // This is a reference into the design, so the figures set through it land in the record
        // itself.
        SlotRecord& drive = drive_slot(type);
        drive.value2 = capacity;
        // Needs hull() to have been called before, as it reads the chassis size. At 13.5 of volume
        // per ton, a chassis of 3 has a hull of 40.5, and the wheels take 2.025 of it.
        drive.volume = s(slot::chassis).value1 * 13.5f * 0.05f;
        // A capacity of 3.8 gives a weight of 0.19 and, on the next line, a cost of 570.
        drive.weight = capacity * 0.05f;
        drive.cost = capacity * 150;
        // The lift available is the full capacity, not what is left after the drive's own weight.
        design_.available_lift = capacity;
        return *this;
    }

    // Sets no volume, weight, cost or lift, unlike capacity_drive(). Both use value2 of the same
    // slot, there for the capacity and here for the size factor, so a design takes one or the
    // other.
    DesignBuilder& powered_drive(std::string_view type, float size_factor = 0) {
        drive_slot(type).value2 = size_factor;
        return *this;
    }

    // The number of engines goes to value5, so value2 stays as the reset left it.
    DesignBuilder& engines(std::string_view type, float count) {
        drive_slot(type).value5 = count;
        return *this;
    }

    // Stores the count as engines() does, and puts the arrangement in a slot of its own, which a
    // load keeps for a helicopter and clears for a vehicle.
    DesignBuilder& rotors(std::string_view type, float count, int arrangement) {
        drive_slot(type).value5 = count;
        s(slot::rotor_arrangement).value1 = static_cast<float>(arrangement);
        return *this;
    }

    // The entry's catalogue number is the index and the count is the value stored there. Different
    // names add up over several calls, while the same name again replaces its count. The three
    // methods below work the same way on their own tables.
    DesignBuilder& sensor(std::string_view name, float count = 1) {
        design_.sensor_choices[entry_at(catalogue_.sensors, name)] = count;
        return *this;
    }
    DesignBuilder& communicator(std::string_view name, float count = 1) {
        design_.communicator_choices[entry_at(catalogue_.communicators, name)] = count;
        return *this;
    }
    DesignBuilder& environment(std::string_view name, float count = 1) {
        design_.environment_choices[entry_at(catalogue_.environment_options, name)] = count;
        return *this;
    }
    // Accessories belong to the design as a whole; a mount, laser guide or stabilizer belongs to
    // one weapon and is given with it.
    DesignBuilder& accessory(std::string_view name, float count = 1) {
        design_.accessory_choices[entry_at(catalogue_.weapon_accessories, name)] = count;
        return *this;
    }

    // "No computer" is looked up like a model, so it has to be an entry of the catalogue table as
    // well.
    DesignBuilder& controls(std::string_view computer, std::string_view panels) {
        s(slot::computer).value1 = index_in(catalogue_.computer_models, computer);
        name_slot(slot::computer, computer);
        s(slot::panels).value1 = index_in(catalogue_.panel_types, panels);
        name_slot(slot::panels, panels);
        return *this;
    }

    DesignBuilder& displays(float heads_up, float large_holo, float heads_up_holo) {
        s(slot::heads_up_display).value1 = heads_up;
        s(slot::large_holodisplay).value1 = large_holo;
        s(slot::heads_up_holodisplay).value1 = heads_up_holo;
        return *this;
    }

    DesignBuilder& seats(float cramped, float adequate, float roomy) {
        s(slot::cramped_seats).value1 = cramped;
        s(slot::adequate_seats).value1 = adequate;
        s(slot::roomy_seats).value1 = roomy;
        return *this;
    }

    // Each type has its own slot, at the base plus its catalogue number, so entry 2 uses the
    // second slot after the base. Crew stations and passenger seats can thus stand side by side,
    // while a second call for one type replaces its places.
    DesignBuilder& accommodation(std::string_view type, float places) {
        const int kind = entry_at(catalogue_.accommodation_types, type);
        s(slot::accommodation_base + kind).value1 = places;
        name_slot(slot::accommodation_base + kind, type);
        return *this;
    }

    // Roles count from 1 and the number of people is in column 2 of the role's row. Roles left off
    // the end of the list keep their reset values.
    DesignBuilder& vehicle_crew(std::initializer_list<float> by_role) {
        std::size_t role = 1;
        for (const float crew : by_role) {
            design_.vehicle_crew[role++][2] = crew;
        }
        return *this;
    }

    // A craft's crew, kept in slot 33 as the design file stores it.
    DesignBuilder& craft_crew(std::initializer_list<float> by_role) {
        int role = 1;
        for (const float crew : by_role) {
            design_.craft_crew[static_cast<std::size_t>(role)][2] = crew;
            // The same number goes into the crew table and the slot so that the two agree. The
            // role moves on here, after both have used it: {1, 0, 0, 1, 0} puts one person in
            // roles 1 and 4. Five roles fit.
            s(slot::craft_crew).real_at(role++) = crew;
        }
        return *this;
    }

    DesignBuilder& engine_armour(float value) {
        s(slot::engine_armour).value1 = value;
        return *this;
    }
    DesignBuilder& cockpit_armour(float value) {
        s(slot::cockpit_armour).value1 = value;
        return *this;
    }

    // Takes the next row of the weapon table, starting at 1, in the order of the calls. The number
    // of weapons is not checked, so a sample must stay within the table.
    DesignBuilder& weapon(const Weapon& weapon) {
        WeaponRecord& record = design_.weapons[static_cast<std::size_t>(++weapons_)];
        record.name = standutl::fit_width(weapon.name, weapon_name_width);
        record.count = weapon.count;
        record.volume = weapon.volume;
        record.weight = weapon.weight;
        record.cost = weapon.cost;
        record.power = weapon.power;
        record.pen = weapon.pen;
        record.att = weapon.att;
        // The short texts are brought to the widths of their fields: 5 for damage, 4 for range and
        // rate of fire, 1 for the signature. A longer text in the list would not fit its field.
        record.damage = standutl::fit_width(weapon.damage, 5);
        record.max_range = standutl::fit_width(weapon.max_range, 4);
        record.rof = standutl::fit_width(weapon.rof, 4);
        record.sig = standutl::fit_width(weapon.sig, 1);
        record.max_target = weapon.max_target;
        record.danger = weapon.danger;
        // A weapon without a mount skips the lookup, which would otherwise throw for want of a
        // matching entry. The extra then keeps its reset value.
        if (!weapon.mount.empty()) {
            record.extras[weapon_extra::mount] = index_in(catalogue_.mount_types, weapon.mount);
        }
        record.extras[weapon_extra::laser_guide] = weapon.laser_guide;
        record.extras[weapon_extra::stabilizer] = weapon.stabilizer;
        return *this;
    }

    // Rows are taken from 1 up in call order, as for weapons, and are likewise not checked against
    // the table size. The count goes into value1 and the figures stay those of one item.
    DesignBuilder& custom_feature(const Feature& feature) {
        SlotRecord& record = design_.custom_features[static_cast<std::size_t>(++features_)];
        record.name = standutl::fit_width(feature.name, slot_name_width);
        record.value1 = feature.count;
        record.volume = feature.volume;
        record.weight = feature.weight;
        record.cost = feature.cost;
        record.power = feature.power;
        return *this;
    }

    // Slot 34: auxiliary water propulsion; 1 STOL or 2 VTOL; a seaplane.
    DesignBuilder& special(float water_propulsion, float short_take_off, float seaplane) {
        s(slot::special_capabilities).value1 = water_propulsion;
        s(slot::special_capabilities).value2 = short_take_off;
        s(slot::special_capabilities).value3 = seaplane;
        return *this;
    }

    // The slot holds reals, so the afterburners are stored as 1 or 0.
    DesignBuilder& manoeuvre(float percent, bool afterburners) {
        s(slot::manoeuvre).value1 = percent;
        s(slot::manoeuvre).value2 = afterburners ? 1 : 0;
        return *this;
    }

    DesignBuilder& em_mask() {
        s(slot::em_mask).value1 = 1;
        return *this;
    }

    // Extended endurance, leaving out the items flagged: sensors and communicators, EM mask,
    // weapons, custom features.
    DesignBuilder& extended_endurance(std::initializer_list<float> left_out) {
        // The flags fill positions 1 to 4 in the order given above: {1, 0, 0, 0} leaves out
        // sensors and communicators alone. A list should hold no more than four, since value5
        // below is the switch for the option itself.
        int item = 1;
        for (const float flag : left_out) {
            s(slot::extended_endurance).real_at(item++) = flag;
        }
        s(slot::extended_endurance).value5 = 1;
        return *this;
    }

    // Returns a copy, so the result outlives the temporary builder that each sample is chained on.
    DesignRecord done() const { return design_; }

private:
    SlotRecord& s(int k) { return design_.slot(k); }

    // The same lookup in two forms: a real for the slots, whose values are floats, and below it an
    // index for the choice arrays.
    static float index_in(const CatalogueTable& table, std::string_view name) {
        return static_cast<float>(entry_named(table, name));
    }
    static std::size_t entry_at(const CatalogueTable& table, std::string_view name) {
        return static_cast<std::size_t>(entry_named(table, name));
    }

    // The one place where the drive is chosen. It sets the type and name and hands back the slot
    // for the caller's own figures. A second drive method on the same design would change the type
    // but leave the first one's other figures behind.
    SlotRecord& drive_slot(std::string_view type) {
        s(slot::drive).value1 = index_in(catalogue_.drive_types, type);
        name_slot(slot::drive, type);
        return s(slot::drive);
    }

    void name_slot(int k, std::string_view name) {
        s(k).name = standutl::fit_width(name, slot_name_width);
    }

    const Catalogue& catalogue_;
    DesignRecord design_;
    // Rows used so far. They are raised before use, so row 0 of each table stays empty.
    int weapons_ = 0;
    int features_ = 0;
};

// Hull forms and rotor arrangements.
constexpr int open_topped = 2;
constexpr int turreted = 3;
constexpr int tandem_rotors = 2;
constexpr int vtol = 2;
// These three numbers pick the names in hull(), so they must keep to the order of its array: 1, 2
// and 3.
constexpr int streamlined = 2;
constexpr int unstreamlined = 1;
constexpr int airframe = 3;

} // namespace

// Makes the whole list afresh at each call. Empty notes mean that no notes file is written for
// that sample. Between them the samples cover the vehicle, aircraft and helicopter classes and the
// different ways to give a drive, armour and crew, so a change to one sample can take away the
// case it stands for.
std::vector<SampleDesign> sample_designs(const Catalogue& catalogue) {
    std::vector<SampleDesign> designs;

    designs.push_back(
        {"JEEP.MTD",
         DesignBuilder(catalogue, "Jeep Rover", 8, craft::vehicle)
             .hull(3, "Light hull", unstreamlined)
             .hull_form(open_topped, 60)
             .armour(2)
             .plant("Turbodiesel", 1.5f, 12)
             .capacity_drive("Wheels", 3.8f)
             .seats(2, 2, 0)
             .vehicle_crew({1, 0, 0, 0})
             .communicator("Radio 30km")
             .controls("No computer", "Mechanical")
             .done(),
         {"Jeep Rover", "", "A light open utility vehicle for patrols and messengers.",
          "Four seats; the rear two are cramped. Carries a 30 km radio.", "",
          "Variants: an ambulance with two stretchers in place of the rear seats."}});

    // The tracked case: from a hull of 12 and a capacity of 37 the tracks take a volume of 8.1,
    // weigh 1.85 and cost 5550.
    designs.push_back({"MULE.MTD",
                       DesignBuilder(catalogue, "Mule Tracked Carrier", 7, craft::vehicle)
                           .hull(12, "Heavy hull", unstreamlined)
                           .armour(18)
                           .plant("Diesel engine", 8, 24)
                           .capacity_drive("Tracks", 37)
                           .seats(8, 2, 0)
                           .vehicle_crew({1, 1, 1, 0})
                           .sensor("Periscope", 2)
                           .communicator("Radio 50km")
                           .environment("Heating")
                           .controls("No computer", "Electric")
                           .weapon({"Heavy machinegun", 1, 0.2f, 0.15f, 3000, 0, 4, 2, "2D", "1km",
                                    "20", "L", 1, 0, "Ring mount"})
                           .accessory("Smoke dischargers", 2)
                           .done(),
                       {}});

    designs.push_back(
        {"OTTER.MTD",
         DesignBuilder(catalogue, "Otter Amphibian", 8, craft::vehicle)
             .hull(8, "Boat hull", streamlined)
             .armour(4)
             .plant("Turbodiesel", 3, 18)
             .capacity_drive("Wheels", 12.5f)
             .special(1, 0, 0)
             .seats(0, 6, 0)
             .vehicle_crew({1, 0, 1, 0})
             .sensor("Hydrophone")
             .communicator("Radio 100km")
             .environment("Heating")
             .controls("No computer", "Electric")
             .done(),
         {"Otter Amphibian", "", "Floats with room to spare and swims with a water jet.",
          "Crosses rivers and calm coastal water; not for open sea."}});

    // A drive without a capacity of its own, two sensors at once, and extended endurance with one
    // item left out.
    designs.push_back({"SKIMMER.MTD",
                       DesignBuilder(catalogue, "Skimmer G-Carrier", 14, craft::vehicle)
                           .hull(5, "Light hull", streamlined)
                           .armour(6)
                           .plant("Fusion plant", 3, 240)
                           .powered_drive("Grav drive")
                           .seats(0, 2, 2)
                           .vehicle_crew({1, 0, 1, 1})
                           .sensor("Radar 100km")
                           .sensor("Passive EMS 50km")
                           .communicator("Radio 1000km")
                           .environment("Pressurized cabin")
                           .environment("Life support 1 day")
                           .controls("Model 2", "Dynamic linked")
                           .displays(1, 0, 0)
                           .extended_endurance({1, 0, 0, 0})
                           .done(),
                       {}});

    // The missiles have a volume of 0 because they hang outside, while the autocannon takes 0.3
    // within the hull. The two crew stations match the two people in the crew.
    designs.push_back({"KESTREL.MTD",
                       DesignBuilder(catalogue, "Kestrel Strike Jet", 9, craft::aircraft)
                           .hull(8, "Lifting body", airframe)
                           .plant("Gas turbine", 0, 4)
                           .engines("Adv turbofan", 2)
                           .manoeuvre(10, true)
                           .accommodation("Crew station", 2)
                           .craft_crew({1, 0, 0, 1, 0})
                           .cockpit_armour(4)
                           .sensor("Fire control radar")
                           .sensor("IR viewer")
                           .communicator("Radio 300km")
                           .environment("Pressurized cabin")
                           .controls("Model 1bis", "Electronic")
                           .displays(1, 0, 0)
                           .weapon({"Air-to-air missile", 4, 0, 0.1f, 20000, 0, 10, 0, "8D", "10km",
                                    "1", "H", 2, 3, "Hardpoint", 2, 0})
                           .weapon({"Autocannon, 20mm", 1, 0.3f, 0.25f, 12000, 0, 6, 2, "3D", "2km",
                                    "30", "L", 1, 0, "Fixed mount"})
                           .done(),
                       {"Kestrel Strike Jet", "", "Two-seat fighter; afterburners for the dash.",
                        "Four missiles on hardpoints under the wings slow it a little."}});

    // Twelve seats and two crew stations go to separate accommodation slots; the crew of two fills
    // the stations.
    designs.push_back({"HERON.MTD",
                       DesignBuilder(catalogue, "Heron VTOL Transport", 9, craft::aircraft)
                           .hull(10, "Standard hull", airframe)
                           .plant("Gas turbine", 0, 4)
                           .engines("Lift fan engine", 4)
                           .special(0, vtol, 0)
                           .accommodation("Adequate seat", 12)
                           .accommodation("Crew station", 2)
                           .craft_crew({1, 1, 0, 0, 0})
                           .sensor("Radar 50km")
                           .communicator("Radio 300km")
                           .environment("Pressurized cabin")
                           .environment("Heating")
                           .controls("Model 1", "Electronic")
                           .done(),
                       {}});

    // The helicopter class matters here: the rotor arrangement would not survive the load under
    // the vehicle class.
    designs.push_back(
        {"TANDEM.MTD",
         DesignBuilder(catalogue, "Tandem Heavy Lifter", 8, craft::helicopter)
             .hull(8, "Standard hull", airframe)
             .plant("Gas turbine", 0, 3)
             .rotors("Turboshaft rotor", 2, tandem_rotors)
             .engine_armour(2)
             .accommodation("Cramped seat", 20)
             .accommodation("Crew station", 3)
             .craft_crew({1, 1, 0, 0, 1})
             .communicator("Radio 100km")
             .environment("Heating")
             .controls("No computer", "Electric")
             .done(),
         {"Tandem Heavy Lifter", "", "Two main rotors, one at each end, and no tail rotor.",
          "Carries twenty troops or an underslung load."}});

    // The one sample with armour by face. The gun has no mount, but its braces must still hold an
    // empty one so that the 0 and 2 after it reach the laser guide and the stabilizer.
    designs.push_back({"BASTION.MTD",
                       DesignBuilder(catalogue, "Bastion Main Battle Tank", 10, craft::vehicle)
                           .hull(16, "Heavy hull", unstreamlined)
                           .hull_form(turreted, 30)
                           .armour_by_face({20, 60, 35, 35, 25, 50})
                           .plant("Gas turbine", 3, 18)
                           .capacity_drive("Tracks", 53.5f)
                           .seats(0, 3, 1)
                           .vehicle_crew({1, 1, 1, 1})
                           .sensor("Thermal sight")
                           .sensor("Ladar 5km")
                           .communicator("Radio 50km")
                           .environment("NBC protection")
                           .environment("Heating")
                           .controls("Model 1", "Electronic")
                           .weapon({"Gun, 120mm",
                                    1,
                                    3,
                                    2.5f,
                                    150000,
                                    0,
                                    40,
                                    3,
                                    "12D",
                                    "4km",
                                    "1",
                                    "H",
                                    1,
                                    2,
                                    {},
                                    0,
                                    2})
                           .weapon({"Coaxial machinegun", 1, 0.1f, 0.05f, 1500, 0, 3, 2, "2D",
                                    "1km", "20", "L", 1, 0})
                           .accessory("Fire control")
                           .accessory("Autoloader")
                           .accessory("Smoke dischargers", 2)
                           .done(),
                       {"Bastion Main Battle Tank", "",
                        "Armour by face: 60 on the front, 50 on the turret, 35 on the sides.",
                        "The gun is stabilized to fire on the move."}});

    // Fills several rows of both the weapon and the feature table, and sets the display, mask and
    // laser guide choices. Names with a comma, such as the winch's, have to pass through the
    // design file as one text.
    designs.push_back({"LANCER.MTD",
                       DesignBuilder(catalogue, "Lancer Grav Gunship", 15, craft::vehicle)
                           .hull(10, "Reinforced hull", streamlined)
                           .armour(16)
                           .plant("Adv fusion", 8, 120)
                           .powered_drive("Adv thrusters")
                           .seats(0, 3, 0)
                           .vehicle_crew({1, 2, 1, 1})
                           .sensor("Sensor suite V")
                           .sensor("Targeting ladar")
                           .communicator("Laser comm 500km")
                           .communicator("Radio 1000km")
                           .environment("Pressurized cabin")
                           .environment("Life support 1 day")
                           .controls("Model 3", "Holographic linked")
                           .displays(0, 1, 1)
                           .em_mask()
                           .weapon({"Laser cannon", 1, 2, 1.5f, 400000, 0.5f, 30, 4, "10D", "20km",
                                    "1", "H", 3, 0, "Small turret", 3, 2})
                           .weapon({"Missile rack, 4 shots", 2, 0.8f, 0.6f, 60000, 0, 20, 0, "8D",
                                    "8km", "1", "H", 2, 3, "Pop-up mount", 2, 0})
                           .weapon({"Tac missile, guided", 4, 0.2f, 0.1f, 15000, 0, 12, 0, "6D",
                                    "5km", "1", "M", 1, 2, "Remote mount", 1, 1})
                           .accessory("Target designator")
                           .accessory("Counter-missile")
                           .custom_feature({"Winch, 5 tons", 1, 0.5f, 0.3f, 4000, 0.002f})
                           .custom_feature({"Medical bay", 1, 4, 0.8f, 25000, 0.005f})
                           .custom_feature({"Flare pods", 2, 0.1f, 0.05f, 800, 0})
                           .done(),
                       {}});

    // Overfull on purpose: a hull of 6 has a volume of 81, the wheels take 4.05, and the 76.95
    // left cannot hold a module of 80. The load must still give no warning and the save no
    // message, or the writer below would stop at this sample.
    designs.push_back(
        {"HAULER.MTD",
         DesignBuilder(catalogue, "Overloaded Hauler", 7, craft::vehicle)
             .hull(6, "Standard hull", unstreamlined)
             .plant("Diesel engine", 4, 24)
             .capacity_drive("Wheels", 19)
             .seats(0, 2, 0)
             .vehicle_crew({1, 0, 0, 0})
             .controls("No computer", "Mechanical")
             .custom_feature({"Cargo module", 1, 80, 4, 6000, 0})
             .done(),
         {"Overloaded Hauler", "", "A cargo module too big for its chassis: the design does not",
          "fit, and the status header says so."}});

    return designs;
}

// The day the sample profiles were written, fixed so that they stay as they are from day to day.
constexpr std::string_view sample_day = "12-31-2026";

// Stops with an exception at the first sample that fails; the files of the samples before it stay
// on disk. The directory serves both as the base of the host and as the place where the notes are
// written directly.
void write_sample_designs(const std::filesystem::path& directory, Catalogue& catalogue) {
    standutl::Host host(directory);
    standutl::FixedClock clock{0, std::string(sample_day)};
    host.use_clock(clock);
    standutl::AnsweringConsole console;
    // A fixed seed, so that a roll made during a save would come out the same on each run.
    standutl::RandomDice dice(1);
    standutl::Context context = host.context(console, dice, program_options);
    DirectSaveFiles files(context);
    // The list is a temporary, but the loop keeps it alive to its end, so the references into it
    // stay valid.
    for (SampleDesign& sample : sample_designs(catalogue)) {
        // The design as the main design program writes its file, then loaded and saved by the
        // program's own load and save, so that a re-save of a sample changes nothing: a load
        // clears what the file holds of another craft class (the rotor arrangement of a vehicle).
        DesignRecord design;
        // As the stand-in main design program hands a design over.
        design.program_version = stand_in_version;
        const std::string file = "A:\\" + sample.file;
        // The lines come straight from the built design in memory and are read into the fresh
        // record, and it is that record which is saved below.
        const LoadOutcome loaded =
            load_design_lines(console, design, catalogue, design_file_lines(sample.design), file);
        // A warning counts as a failure even when the load succeeds, since the saved sample might
        // then differ from what was built. The first warning goes into the text of the exception.
        if (!loaded.loaded || !loaded.warnings.empty()) {
            throw std::runtime_error(sample.file + " does not load cleanly: " + loaded.message +
                                     (loaded.warnings.empty() ? "" : loaded.warnings.front()));
        }
        // The notes first: the profile copies them.
        if (!sample.notes.empty()) {
            // The notes share the design's name up to the dot: JEEP.MTD gives JEEP.MTN.
            standutl::write_text_lines(
                directory / (sample.file.substr(0, sample.file.find('.')) + ".MTN"), sample.notes);
        }
        const SaveOutcome saved =
            save_design(context, design, catalogue, file, index_mode::menu_save, files);
        // Strict here too: a save that succeeds but has something to say is treated as failed.
        if (!saved.saved || !saved.message.empty()) {
            throw std::runtime_error(saved.message);
        }
    }
}

} // namespace motpost::samples
