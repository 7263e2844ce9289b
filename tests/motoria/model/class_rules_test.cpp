/*
 * Checks what changing a design's class clears, keeps and sets anew. The tests fill a fixture
 * design with values that only one class can have, call change_class or start_new_design, and look
 * at the slots and crew tables afterwards. A drive survives only if its type lies in the range
 * that drive_types_of gives for the new class.
 */
#include "../../motpost/catalogue_fixture.h"
#include "motoria/model/class_rules.h"

#include <gtest/gtest.h>

namespace motoria {
namespace {

namespace fixture = motpost::fixture;
namespace slot = motpost::slot;
namespace craft = motpost::craft;

TEST(ClassRules, EachClassHasItsOwnDriveTypes) {
    struct Case {
        int craft_class;
        int first;
        int last;
    };
    // The three ranges adjoin without overlapping, so a drive type from 1 to 38 belongs to exactly
    // one class.
    for (const Case& c : {Case{craft::vehicle, 1, 16}, Case{craft::aircraft, 17, 33},
                          Case{craft::helicopter, 34, 38}}) {
        const EntryRange range = drive_types_of(c.craft_class);
        EXPECT_EQ(range.first, c.first) << c.craft_class;
        EXPECT_EQ(range.last, c.last) << c.craft_class;
    }
}

// What a craft has (slots 23-33) goes when it becomes a vehicle, as a load clears it.
TEST(ClassRules, AVehicleKeepsNothingOfACraft) {
    // The values are planted first, so that the change has something to clear; an untouched slot
    // would pass without proving anything.
    motpost::DesignRecord design = fixture::jet_aircraft(10);
    design.slot(slot::accommodation_base + 2).value1 = 4;
    design.slot(slot::cockpit_armour).value1 = 3;
    design.slot(slot::craft_crew).value1 = 2;
    design.craft_crew[1][2] = 2;
    design.slot(slot::manoeuvre).value1 = 20;
    change_class(design, craft::vehicle);
    for (int number = 23; number <= 33; ++number) {
        // The whole record is compared with the template slot, so a leftover name or figure fails
        // as well as a leftover value1.
        EXPECT_EQ(design.slot(number), design.slot(slot::template_slot)) << number;
    }
    EXPECT_EQ(design.craft_crew[1][2], 0);
    EXPECT_EQ(design.slot(slot::manoeuvre).value1, 0);
    // A jet is not a vehicle's drive.
    EXPECT_EQ(design.slot(slot::drive).value1, 0);
    EXPECT_EQ(design.craft_class(), craft::vehicle);
}

TEST(ClassRules, ACraftKeepsNoSeatsNorVehicleCrewAndIsAnAirframe) {
    motpost::DesignRecord design = fixture::new_design(5);
    design.slot(slot::adequate_seats).value1 = 4;
    design.vehicle_crew[1][2] = 1;
    design.slot(slot::drive).value1 = fixture::drive::wheels;
    change_class(design, craft::helicopter);
    EXPECT_EQ(design.slot(slot::adequate_seats).value1, 0);
    EXPECT_EQ(design.vehicle_crew[1][2], 0);
    // An airframe is configuration 3, set by the change itself along with a first rotor
    // arrangement, so a new helicopter has neither left open.
    EXPECT_EQ(design.slot(slot::configuration).value1, 3);
    EXPECT_EQ(design.slot(slot::configuration).name.substr(0, 9), "Airframe ");
    EXPECT_EQ(design.slot(slot::drive).value1, 0);
    EXPECT_EQ(design.slot(slot::rotor_arrangement).value1, 1);
}

TEST(ClassRules, ADriveOfTheNewClassStays) {
    // The jet is given 3 here, which the drive slot holds in value5; changing to the class the
    // design already has must leave it alone.
    motpost::DesignRecord design = fixture::jet_aircraft(10, 3);
    design.slot(slot::manoeuvre).value2 = 1;
    change_class(design, craft::aircraft);
    EXPECT_EQ(design.slot(slot::drive).value5, 3);
    EXPECT_EQ(design.slot(slot::manoeuvre).value2, 1);
    // Afterburners are an aircraft's only.
    change_class(design, craft::helicopter);
    EXPECT_EQ(design.slot(slot::manoeuvre).value2, 0);
}

TEST(ClassRules, ANewDesignIsTheResetDesignOfItsClass) {
    motpost::DesignRecord design = fixture::jet_aircraft(10);
    design.name = "Old";
    start_new_design(design, craft::helicopter);
    EXPECT_EQ(design.craft_class(), craft::helicopter);
    // The figures of a reset design replace those of the jet: TL 15, power plant 12 and no chassis
    // yet.
    EXPECT_EQ(design.tl, 15);
    EXPECT_EQ(design.slot(slot::chassis).value1, 0);
    EXPECT_EQ(design.slot(slot::power_plant).value1, 12);
    start_new_design(design, craft::vehicle);
    // A vehicle starts with configuration 1, so the airframe of the helicopter before it does not
    // linger.
    EXPECT_EQ(design.slot(slot::configuration).value1, 1);
}

} // namespace
} // namespace motoria
