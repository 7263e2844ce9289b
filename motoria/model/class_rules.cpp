/*
 * Keeps a design in line with its craft class. A table pairs the classes with their spans of drive
 * types, and change_class clears the slots, crew and capabilities that the new class has no use
 * for, then gives what it needs a starting value. start_new_design resets the record and goes
 * through the same change. The record is altered in place, and change_class works out no figures.
 */
#include "motoria/model/class_rules.h"

#include "motpost/model/design_reset.h"
#include "motpost/model/drive_types.h"
#include "motpost/model/slot_fields.h"
#include "standutl/format/text_util.h"

namespace motoria {
namespace {

namespace slot = motpost::slot;
namespace craft = motpost::craft;
namespace drive_type = motpost::drive_type;

struct ClassDrives {
    int craft_class;
    EntryRange drives;
};

// clang-format off
constexpr ClassDrives class_drives[] = {
    {craft::vehicle,    {drive_type::capacity_first, drive_type::powered_last}},
    {craft::aircraft,   {drive_type::engine_first,   drive_type::engine_last}},
    {craft::helicopter, {drive_type::rotor_first,    drive_type::rotor_last}},
};
// clang-format on

namespace field = motpost::field;
namespace configuration_code = motpost::configuration_code;
// The first of the rotor arrangements; 0 in the field means that none is chosen yet.
constexpr int main_and_tail_rotor = 1;

// The configuration slot takes the name of its code.
std::string configuration_name(int code) {
    // Codes count from 1 and the names from 0, so code 1 takes entry 0 and a code of 0 must not
    // come here.
    return standutl::fit_width(motpost::configuration_names[code - 1], motpost::slot_name_width);
}

// The template slot is copied whole, so the cleared slot takes its name as well as its figures.
void clear_slot(motpost::DesignRecord& design, int number) {
    design.slot(number) = design.slot(slot::template_slot);
}

void clear_craft_parts(motpost::DesignRecord& design) {
    motpost::clear_craft_slots(design);
    for (auto& role : design.craft_crew) {
        role[2] = 0;
    }
    // This slot holds the manoeuvre enhancement and the afterburners, which a vehicle is not
    // offered.
    clear_slot(design, slot::manoeuvre);
}

void clear_vehicle_parts(motpost::DesignRecord& design) {
    for (int number = slot::cramped_seats; number <= slot::roomy_seats; ++number) {
        clear_slot(design, number);
    }
    for (auto& role : design.vehicle_crew) {
        role[2] = 0;
    }
}

// The special capabilities a class cannot have: auxiliary water propulsion is a vehicle's,
// STOL and VTOL an aircraft's, a seaplane's floats an aircraft's or a helicopter's.
struct CapabilityOfClasses {
    motpost::DesignField field;
    bool vehicle;
    bool aircraft;
    bool helicopter;
};
// clang-format off
constexpr CapabilityOfClasses capabilities_of_classes[] = {
    {motpost::field::water_propulsion, true,  false, false},
    {motpost::field::take_off,         false, true,  false},
    {motpost::field::seaplane,         false, true,  true},
};
// clang-format on

void clear_capabilities_of_other_classes(motpost::DesignRecord& design, int craft_class) {
    for (const CapabilityOfClasses& capability : capabilities_of_classes) {
        // A class that is neither craft takes the vehicle column. A helicopter keeps its seaplane
        // field and loses water propulsion and take-off.
        const bool kept = craft_class == craft::aircraft     ? capability.aircraft
                          : craft_class == craft::helicopter ? capability.helicopter
                                                             : capability.vehicle;
        if (!kept) {
            design[capability.field] = 0;
        }
    }
}

} // namespace

EntryRange drive_types_of(int craft_class) {
    for (const ClassDrives& entry : class_drives) {
        if (entry.craft_class == craft_class) {
            return entry.drives;
        }
    }
    // A class without a row gets the vehicle's drives, just as change_class treats it as a
    // vehicle.
    return class_drives[0].drives;
}

std::vector<std::string> class_names(const motpost::Catalogue& catalogue) {
    std::vector<std::string> names;
    // Relies on the class codes running without a gap from vehicle to helicopter.
    for (int k = craft::vehicle; k <= craft::helicopter; ++k) {
        names.push_back(
            standutl::trim_trailing_blanks(motpost::list_text(catalogue.class_names, k)));
    }
    return names;
}

bool is_craft(int craft_class) {
    return craft_class == craft::aircraft || craft_class == craft::helicopter;
}

void change_class(motpost::DesignRecord& design, int craft_class) {
    design[field::craft_class] = static_cast<float>(craft_class);
    if (is_craft(craft_class)) {
        clear_vehicle_parts(design);
        // The code and the slot's name are stored apart and have to change together.
        motpost::SlotRecord& configuration = design.slot(slot::configuration);
        design[field::configuration] = configuration_code::airframe;
        configuration.name = configuration_name(configuration_code::airframe);
    } else {
        clear_craft_parts(design);
        motpost::SlotRecord& configuration = design.slot(slot::configuration);
        // A configuration other than 0 is kept; only an empty choice becomes unstreamlined.
        if (design[field::configuration] == 0) {
            design[field::configuration] = configuration_code::unstreamlined;
            configuration.name = configuration_name(configuration_code::unstreamlined);
        }
    }
    const int drive = design.drive_type();
    // Type 0 is no drive and passes. A vehicle's drive 5 lies outside an aircraft's 17-33, so it
    // goes, and the lift it gave goes with it.
    if (drive != 0 && !drive_types_of(craft_class).contains(drive)) {
        clear_slot(design, slot::drive);
        design.available_lift = 0;
    }
    if (craft_class == craft::helicopter && design[field::rotor_arrangement] == 0) {
        design[field::rotor_arrangement] = main_and_tail_rotor;
    }
    if (craft_class != craft::aircraft) {
        design[field::afterburners] = 0; // afterburners are an aircraft's
    }
    clear_capabilities_of_other_classes(design, craft_class);
}

void start_new_design(motpost::DesignRecord& design, int craft_class) {
    motpost::reset_design(design);
    change_class(design, craft_class);
}

} // namespace motoria
