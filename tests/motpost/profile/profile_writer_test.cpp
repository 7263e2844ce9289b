/*
 * Checks the text profile of a design from its single lines up to the files written for it. Most
 * tests start from one made-up scout car, change a few of its fields and look at the lines that
 * should change, with a small catalogue supplying the names. The later tests add notes, footer and
 * help links around those sections, then save a design that has gone through the real
 * recalculation onto a test drive and read the files back. The expected texts are exact, down to
 * blanks at the end of a line, so a change of layout shows up here first.
 */
#include "catalogue_fixture.h"
#include "motpost/files/help_sources.h"
#include "motpost/motpost_options.h"
#include "motpost/profile/profile_writer.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "test_host.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace motpost {
namespace {

using standutl::fit_width;
using testing_support::TestHost;

// Pads the name to the full slot width, as the profile's columns rely on it: "Radio" comes out
// with 15 blanks before its "x 1". The index has to be one the table holds.
void name_entry(CatalogueTable& table, int index, std::string_view name) {
    table.entry(index)->name = fit_width(name, slot_name_width);
}

// The names a profile shows, and the few catalogue values it reads itself.
Catalogue profile_catalogue() {
    Catalogue catalogue;
    // Entry 0 is blank in the lists numbered from 1, so that a design's value is used as the index
    // directly. The sensor levels are the exception: there 0 is a level, None.
    catalogue.class_names = {"", "Vehicle", "Aircraft", "Helicopter"};
    catalogue.face_names = {"", "Front", "Left", "Right", "Back", "Top", "Turret"};
    catalogue.endurance_items = {"", "Sensors", "EM mask", "Weapons", "Custom"};
    catalogue.sensor_levels = {"None", "Basic", "Good", "Fine", "Superb", "Advanced"};
    catalogue.vehicle_roles = {"", "Driver", "Gunner", "Commander", "Sensor op"};
    catalogue.craft_roles = {"", "Pilot", "Copilot", "Gunner", "Navigator", "Engineer"};
    name_entry(catalogue.power_plant_types, 12, "Diesel");
    // This value tells the fuels apart: with the 1 here the profile names hydrocarbons, with the 4
    // of the battery bank below it names no fuel.
    catalogue.power_plant_types.entry(12)->value3 = 1;
    name_entry(catalogue.power_plant_types, 20, "Battery bank");
    catalogue.power_plant_types.entry(20)->value3 = 4;
    catalogue.drive_types.entry(20)->value4 = 1;
    name_entry(catalogue.communicators, 2, "Radio");
    name_entry(catalogue.sensors, 1, "Periscope");
    name_entry(catalogue.sensors, 3, "Radar");
    name_entry(catalogue.weapon_accessories, 4, "Smoke dischargers");
    name_entry(catalogue.computer_models, 1, "No computer");
    name_entry(catalogue.computer_models, 3, "Model 2");
    name_entry(catalogue.panel_types, 1, "Dynamic link");
    name_entry(catalogue.environment_options, 1, "Basic life support");
    name_entry(catalogue.environment_options, 2, "Air filters");
    // Marks the option as one without a count: its name is then shown without the "x" and number
    // that the option above gets.
    catalogue.environment_options.entry(2)->value2 = 1;
    name_entry(catalogue.mount_types, 1, "Pintle");
    name_entry(catalogue.mount_types, 2, "Turret mount");
    name_entry(catalogue.accommodation_types, 1, "Cockpit seat");
    name_entry(catalogue.accommodation_types, 3, "Bunk");
    // The second figure of both records is the tech level that the weapon's accessory line shows,
    // 9 for the guide and 10 for the stabilizer; the stabilizer's last figure is its speed, 40
    // Kph.
    catalogue.laser_guides[2] = {0, 9, 5000};
    catalogue.stabilizers[3] = {0, 10, 0.5f, 200, 40};
    return catalogue;
}

// A tracked scout car, its figures set as a recalculation would leave them.
DesignRecord scout_car() {
    DesignRecord design;
    design.name = fit_width("Scout car", design_name_width);
    design.tl = 8;
    design.total_cost = 12345;
    // Goes with the displacement of 10 set below, at 13.5 kl for each. The 100 kl used leave 35 kl
    // for cargo, which are 35 / 13.5 = 2.59 tons.
    design.available_volume = 135;
    design.available_power = 1.5f;
    design.used_volume = 100;
    // The loaded weight. Less the 0.5 tons of fuel set below, the car weighs 12.00 tons unloaded.
    design.used_weight = 12.5f;
    design.slot(slot::craft_class).value1 = craft::vehicle;
    design.slot(slot::chassis).value1 = 10;
    design.slot(slot::configuration).name = fit_width("Ground vehicle", slot_name_width);
    design.slot(slot::configuration).value1 = 2;
    design.slot(slot::armour).value1 = 4;
    design.slot(slot::armour).code = "C";
    design.slot(slot::hull_form).value1 = 1;
    design.slot(slot::power_plant).value1 = 12;
    design.slot(slot::power_plant).value2 = 2;
    // Hours of running. At the drive's top speed of 60 Kph they give the effective range of 24 *
    // 60 = 1,440 km.
    design.slot(slot::fuel).value1 = 24;
    design.slot(slot::fuel).volume = 0.8f;
    design.slot(slot::fuel).weight = 0.5f;
    design.slot(slot::fuel).cost = 200;
    design.slot(slot::drive).name = fit_width("Tracks", slot_name_width);
    design.slot(slot::drive).value1 = 2;
    // Tons of thrust. Over the 12.5 tons loaded that is 1.6, and the profile shows what is left
    // above 1 as 0.60g.
    design.slot(slot::drive).value2 = 20;
    design.slot(slot::drive).value3 = 60;
    design.slot(slot::drive).volume = 13.5f;
    // Shown as DefDM= 5 under the defences; the 3 of the next line is the agility under the
    // drives.
    design.slot(slot::weapons).value2 = 5;
    design.slot(slot::weapons).value3 = 3;
    // The index is the catalogue's entry and the value how many are fitted, so this is one radio;
    // the sensors and the environment options work alike.
    design.communicator_choices[2] = 1;
    design.sensor_choices[1] = 2;
    design.sensor_choices[3] = 1;
    // Levels of the five scans, from index 1. The profile shows the first letter of each level's
    // name: 2, 0, 1, 3, 0 become G, N, B, F, N.
    design.sensor_bands = {0, 2, 0, 1, 3, 0};
    WeaponRecord& gun = design.weapons[1];
    gun.name = fit_width("Machinegun", weapon_name_width);
    gun.count = 2;
    // Must not be 0, or the gun would count as external once a test turns the car into an
    // aircraft.
    gun.volume = 0.1f;
    gun.pen = 4;
    gun.att = 1;
    gun.damage = fit_width("2", 5);
    gun.max_range = fit_width("300", 4);
    gun.rof = fit_width("10", 4);
    gun.sig = "L";
    gun.max_target = 3;
    // Entry 1 of the mount types, the Pintle on the line below the gun.
    gun.extras[weapon_extra::mount] = 1;
    design.slot(slot::computer).value1 = 1;
    design.slot(slot::computer).value2 = 1;
    design.slot(slot::panels).value1 = 1;
    design.slot(slot::panels).value2 = 2;
    design.environment_choices[1] = 1;
    // Row 0 holds the crew's total. The rows after it follow the role names, so row 1 is the
    // driver and row 3 the commander.
    design.vehicle_crew[0][0] = 2;
    design.vehicle_crew[1][2] = 1;
    design.vehicle_crew[3][2] = 1;
    design.slot(slot::adequate_seats).value1 = 2;
    design.custom_features[1].name = fit_width("Winch", slot_name_width);
    design.custom_features[1].value1 = 1;
    design.program_version = 1.5f;
    return design;
}

// Builds the catalogue afresh for each call, so no test can see another's changes.
std::vector<std::string> sections_of(const DesignRecord& design) {
    return profile_sections(design, profile_catalogue());
}

// The first line that begins with the text (after the label column when it starts with blanks).
std::string line_starting(const std::vector<std::string>& lines, std::string_view start) {
    // Compares only the beginning of each line. When none matches, the text returned can't be
    // mistaken for a profile line: it shows up plainly in a failure, and a test can expect it to
    // say that a line is absent.
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.compare(0, start.size(), start) == 0;
    });
    return found == lines.end() ? std::string("(no line)") : *found;
}

// Sixteen blanks, the width of the label column, for lines that carry on a section without a
// label.
std::string indented(std::string_view text) {
    return std::string(16, ' ') + std::string(text);
}

TEST(ProfileSections, AVehicleSectionBySection) {
    // The whole profile, line for line: the order of the sections, the lines of blanks around the
    // weapons table and the blanks at line ends are all part of it. Miles are kilometres * 0.625,
    // so 60 Kph are 37.5 Mph and the range of 1,440 km is 900 miles.
    const std::vector<std::string> expected = {
        "VEHICLE ID:     Scout car                       TL 8  KCr   12.3",
        "HULL:           9/22, Displacement=10, Config=Ground vehicle SL",
        indented("Armour=4C  Unloaded=   12.00 tons, Loaded=   12.50 tons"),
        "POWER:          1/2 Diesel=1.5 MW, Duration=24 hrs",
        "DRIVES:         1/2 Tracks  Thrust=20 tons 0.60g",
        indented("Atmosphere  Max speed=   60.0 Kph/   37.5 Mph"),
        indented("Effective range= 1,440.0Km/   900.0m"),
        indented("Agility= 3 "),
        "COMMUNICATIONS: Radio               x 1 ",
        "SENSORS:        Periscope           x 2 ",
        indented("Radar               x 1 "),
        indented("Sensor scans: AOS/AOP=G  POS=N  POP=B  PES=F  PEP=N"),
        "WEAPONS:        ",
        indented(""),
        "Name                      Number Pen/Att Damage M-Range M-Tgt Danger Sig ROF",
        "Machinegun                 2      4/1     2      300      3     0     L   10  ",
        indented("           Pintle"),
        indented(""),
        "DEFENCES:       DefDM= 5 ",
        "CONTROL:        Computer=No computer x 1   Panel=Dynamic link        x 2 ",
        indented("Basic life support  x 1 "),
        "CREW:           Crew= 2 Driver=1 Commander=1 ",
        "ACCOMMODATION:  Adequate=2 ",
        "OTHER:          Fuel=Hydrocarbons .8 Kl  Full tank Cr200",
        indented("EMLevel=Moderate    ObjSize=Small"),
        indented("Cargo=   35.00Kl/    2.59 tons"),
        indented("Winch               x 1 "),
    };
    EXPECT_EQ(sections_of(scout_car()), expected);
}

TEST(ProfileSections, TheCostTakesItsUnitFromItsSize) {
    // The unit is chosen by the figure as it will be printed, with one decimal: 9999.5 stays in
    // Cr, but 9999.95 would print as 10,000.0 and so becomes KCr 10.0. In the same way 999949 is
    // KCr 999.9, while 999999.5 is already MCr 1.0. The number fills seven places, and a negative
    // cost stays in Cr here.
    const std::vector<std::pair<float, std::string>> cases = {
        {12345, "KCr   12.3"},    {2500000, "MCr    2.5"},  {9999, "Cr9,999.0"},
        {9999.5f, "Cr9,999.5"},   {10000, "KCr   10.0"},    {999999.5f, "MCr    1.0"},
        {1000000, "MCr    1.0"},  {-250, "Cr -250.0"},      {0, "Cr    0.0"},
        {9999.95f, "KCr   10.0"}, {9999.99f, "KCr   10.0"}, {999949, "KCr  999.9"},
    };
    for (const auto& [cost, text] : cases) {
        DesignRecord design = scout_car();
        design.total_cost = cost;
        EXPECT_EQ(sections_of(design)[0],
                  "VEHICLE ID:     Scout car                       TL 8  " + text)
            << cost;
    }
}

// Thrust of 37 tons against 37.18 tons used, and a cargo space 0.054 kl short: negative figures
// that round to zero, shown with their sign.
TEST(ProfileSections, FiguresJustBelowZeroKeepTheirSign) {
    DesignRecord design = scout_car();
    // 37 / 37.18 - 1 is about -0.0048, which two decimals show as -0.00. The sign takes the place
    // of the blank that otherwise parts the figure from "tons".
    design.slot(slot::drive).value2 = 37;
    design.used_weight = 37.18f;
    // The cargo space becomes -0.054 kl, shown as -0.05; divided by 13.5 it is -0.004 tons, shown
    // as -0.00.
    design.used_volume = design.available_volume + 0.054f;
    const std::vector<std::string> lines = sections_of(design);
    EXPECT_EQ(line_starting(lines, "DRIVES:"), "DRIVES:         1/2 Tracks  Thrust=37 tons-0.00g");
    EXPECT_EQ(line_starting(lines, indented("Cargo=")), indented("Cargo=   -0.05Kl/   -0.00 tons"));
}

TEST(ProfileSections, ATinyHullTakesNoHullDamageButPowerAndDriveAtLeastOne) {
    DesignRecord design = scout_car();
    // The volume below is set to match, 0.4 * 13.5 = 5.4 kl. The displacement is shown without a
    // zero before its point.
    design.slot(slot::chassis).value1 = 0.4f;
    design.available_volume = 5.4f;
    const std::vector<std::string> lines = sections_of(design);
    EXPECT_EQ(line_starting(lines, "HULL:"),
              "HULL:           0/0, Displacement=.4, Config=Ground vehicle SL");
    // The same 1/2 as on the full-sized car: only the hull's own figures fall to 0.
    EXPECT_EQ(line_starting(lines, "POWER:"), "POWER:          1/2 Diesel=1.5 MW, Duration=24 hrs");
    EXPECT_EQ(line_starting(lines, "DRIVES:"), "DRIVES:         1/2 Tracks  Thrust=20 tons 0.60g");
}

TEST(ProfileSections, NoCommunicatorLeavesTheLabelAloneAndTheFirstSensorSharesItsLine) {
    DesignRecord design = scout_car();
    design.communicator_choices = {};
    const std::vector<std::string> lines = sections_of(design);
    // The label fills 15 of the 16 places, so a single blank follows it. The line after it has to
    // be the sensors', which shows that no empty line is left for the missing radio.
    const auto communications = std::find(lines.begin(), lines.end(), "COMMUNICATIONS: ");
    ASSERT_NE(communications, lines.end());
    EXPECT_EQ(*(communications + 1), "SENSORS:        Periscope           x 2 ");
}

TEST(ProfileSections, NoSensorLeavesTheLabelAloneBeforeTheScans) {
    DesignRecord design = scout_car();
    design.sensor_choices = {};
    // The bands are cleared as well, because the profile shows them as stored and does not work
    // them out from the sensors chosen. Level 0 is None, hence the N for every scan.
    design.sensor_bands = {};
    const std::vector<std::string> lines = sections_of(design);
    const auto sensors = std::find(lines.begin(), lines.end(), "SENSORS:        ");
    ASSERT_NE(sensors, lines.end());
    EXPECT_EQ(*(sensors + 1), indented("Sensor scans: AOS/AOP=N  POS=N  POP=N  PES=N  PEP=N"));
}

TEST(ProfileSections, AWeaponOfNoVolumeIsExternalOnACraftOnly) {
    DesignRecord vehicle = scout_car();
    // With no volume of its own the gun takes no room inside. On a vehicle its row stays just as
    // before.
    vehicle.weapons[1].volume = 0;
    EXPECT_EQ(line_starting(sections_of(vehicle), "Machinegun"),
              "Machinegun                 2      4/1     2      300      3     0     L   10  ");
    DesignRecord aircraft = vehicle;
    aircraft.slot(slot::craft_class).value1 = craft::aircraft;
    // The E stands in the column just before the count, so the columns after it do not shift. It
    // is the same E that the card's test leaves out of its word search.
    EXPECT_EQ(line_starting(sections_of(aircraft), "Machinegun"),
              "Machinegun               E 2      4/1     2      300      3     0     L   10  ");
}

TEST(ProfileSections, EveryWeaponAccessoryOnTheLineBelowTheWeapon) {
    DesignRecord design = scout_car();
    // Entries 2, 2 and 3 lead to the turret mount, the guide of tech level 9 and the stabilizer of
    // tech level 10 in the test catalogue. All three share one line, in that order, in place of
    // the Pintle.
    design.weapons[1].extras[weapon_extra::mount] = 2;
    design.weapons[1].extras[weapon_extra::laser_guide] = 2;
    design.weapons[1].extras[weapon_extra::stabilizer] = 3;
    const std::vector<std::string> lines = sections_of(design);
    const auto gun = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Machinegun", 0) == 0;
    });
    ASSERT_NE(gun, lines.end());
    EXPECT_EQ(*(gun + 1),
              indented("           Turret mount Laser CPR guide TL 9 TL 10 stabilizer (40Kph)"));
}

TEST(ProfileSections, DefencesWithTheirDefenceDmAndTheEmMask) {
    DesignRecord design = scout_car();
    // Two smoke dischargers. They take the line with the label, so the DefDM, which stands beside
    // the label on the plain car, moves to a line of its own.
    design.accessory_choices[4] = 2;
    design.slot(slot::em_mask).value1 = 1;
    const std::vector<std::string> lines = sections_of(design);
    const auto defences =
        std::find(lines.begin(), lines.end(), "DEFENCES:       Smoke dischargers   x 2 ");
    ASSERT_NE(defences, lines.end());
    EXPECT_EQ(*(defences + 1), indented("DefDM= 5 "));
    EXPECT_EQ(*(defences + 2), indented("EM Mask"));
    // The mask takes one level off the signature.
    EXPECT_EQ(line_starting(lines, indented("EMLevel")),
              indented("EMLevel=Faint    ObjSize=Small"));
}

TEST(ProfileSections, ATurretWithArmourByFace) {
    DesignRecord design = scout_car();
    // Form 3 is the hull with a turret, and the value below is the turret's share in percent.
    design.slot(slot::hull_form).value1 = 3;
    design.slot(slot::hull_form).value2 = 20;
    // Switches the profile from a single armour figure to a list by face.
    design.slot(slot::armour).value3 = 1;
    // Index 0 is unused; 1 to 6 follow the face names, so 12 is the front and 10 the turret. The
    // list is broken after three faces.
    design.face_armour = {0, 12, 6, 6, 4, 2, 10};
    const std::vector<std::string> lines = sections_of(design);
    const auto turret = std::find(lines.begin(), lines.end(), indented("Turreted=20%"));
    ASSERT_NE(turret, lines.end());
    EXPECT_EQ(*(turret + 1), indented("Armour on   Front=12 Left=6 Right=6 "));
    EXPECT_EQ(*(turret + 2), indented("Back=4 Top=2 Turret=10 "));
}

TEST(ProfileSections, OpenToppedWithArmourOnFiveFaces) {
    DesignRecord design = scout_car();
    // Form 2 is the open-topped hull, again with its percentage in the next value.
    design.slot(slot::hull_form).value1 = 2;
    design.slot(slot::hull_form).value2 = 50;
    design.slot(slot::armour).value3 = 1;
    // Adds the "+Rflc" to the armour's rating.
    design.slot(slot::armour).value2 = 1;
    // The turret's 10 is left in on purpose of the check: with no turret on this hull, the second
    // line of faces has to end at the top.
    design.face_armour = {0, 12, 6, 6, 4, 2, 10};
    const std::vector<std::string> lines = sections_of(design);
    // Lines by number: 0 is the identification, 1 the hull, 2 the armour and 3 the open top, so 4
    // and 5 are the two lines of faces.
    EXPECT_EQ(lines[2], indented("Armour=4C+Rflc  Unloaded=   12.00 tons, Loaded=   12.50 tons"));
    EXPECT_EQ(lines[3], indented("Open-topped=50%"));
    EXPECT_EQ(lines[5], indented("Back=4 Top=2 "));
}

TEST(ProfileSections, ExtendedEnduranceWithWhatItLeavesOut) {
    DesignRecord design = scout_car();
    SlotRecord& endurance = design.slot(slot::extended_endurance);
    // The first four values follow the endurance items in the catalogue, and one that is set
    // leaves its item out: here 1 and 3, the sensors and the weapons.
    endurance.value5 = 1;
    endurance.value1 = 1;
    endurance.value3 = 1;
    // The extended hours; divided by 24 they give the 2.5 days.
    design.slot(slot::fuel).value2 = 60;
    const std::vector<std::string> lines = sections_of(design);
    EXPECT_EQ(lines[4], indented("Extended Endurance:     60.00 hrs /   2.5 dys"));
    EXPECT_EQ(lines[5], indented("(Excludes Sensors Weapons )"));
}

TEST(ProfileSections, AnAircraftWithItsThrustCruiseAndAfterburners) {
    DesignRecord design = scout_car();
    design.name = fit_width("Kestrel", design_name_width);
    design.slot(slot::craft_class).value1 = craft::aircraft;
    design.slot(slot::drive).name = fit_width("Turbofan", slot_name_width);
    design.slot(slot::drive).value1 = 20;
    // The number of engines, shown as "x 2" after the drive's name.
    design.slot(slot::drive).value5 = 2;
    design.slot(slot::drive).value3 = 800;
    // An aircraft's thrust is read from here, not from the drive's own value: 25 tons over 12.5
    // loaded, less 1, is 1.00g.
    design.available_lift = 25;
    design.slot(slot::special_capabilities).value2 = 1;
    // The enhancement in percent; the two lines below it switch the afterburners on and give their
    // speed.
    design.slot(slot::manoeuvre).value1 = 10;
    design.slot(slot::manoeuvre).value2 = 1;
    design.slot(slot::manoeuvre).value3 = 1200;
    design.slot(slot::engine_armour).value1 = 2;
    // The vehicle's crew and adequate seats are still in the record, but an aircraft shows only
    // this crew and its numbered accommodation types, so the seats come out as "Cockpit seat=2".
    design.craft_crew[0][0] = 2;
    design.craft_crew[1][2] = 1;
    design.craft_crew[3][2] = 1;
    design.slot(slot::accommodation_base + 1).value1 = 2;
    design.slot(slot::cockpit_armour).value1 = 4;
    const std::vector<std::string> lines = sections_of(design);
    // Cruise is three quarters of the top speed, 600 of 800 Kph, while the range is still reckoned
    // from the top speed: 800 * 24 = 19,200 km. The power line names no plant and no damage points
    // here.
    const std::vector<std::string> expected_start = {
        "AIRCRAFT ID:    Kestrel                         TL 8  KCr   12.3",
        "HULL:           9/22, Displacement=10, Config=Ground vehicle SL",
        indented("Armour=4C  Unloaded=   12.00 tons, Loaded=   12.50 tons"),
        indented("STOL capability"),
        indented("Maneuver enhancement=10%"),
        "POWER:          1.5 MW, Duration=24 hrs",
        "DRIVES:         1/2 Turbofan x 2 Min speed=300kph Cruise=  600.0 Kph/  375.0 Mph",
        indented("Thrust=25 tons 1.00g"),
        indented("Atmosphere  Max speed=  800.0 Kph/  500.0 Mph"),
        indented("Afterburners=1,200.0 Kph/  750.0 Mph  Double use of duration"),
        indented("Effective range=19,200.0Km/12,000.0m Engine armour= 2 "),
    };
    // As many lines as the expected list has; both have to change together when a line is added.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 11), expected_start);
    EXPECT_EQ(line_starting(lines, "CREW:"), "CREW:           Crew= 2 Pilot=1 Gunner=1 ");
    EXPECT_EQ(line_starting(lines, "ACCOMMODATION:"), "ACCOMMODATION:  Cockpit seat=2 ");
    // The indent in the search keeps it from finding the cockpit seat, which stands on the line
    // with the accommodation label.
    EXPECT_EQ(line_starting(lines, indented("Cockpit")), indented("Cockpit armour= 4 "));
    // The engines burn their own fuel (drive type above 16).
    EXPECT_EQ(line_starting(lines, "OTHER:"),
              "OTHER:          Fuel=Hydrocarbons .8 Kl  Full tank Cr200");
}

TEST(ProfileSections, AHelicopterWithItsRotorsAndLift) {
    DesignRecord design = scout_car();
    design.slot(slot::craft_class).value1 = craft::helicopter;
    design.slot(slot::drive).name = fit_width("Rotor", slot_name_width);
    design.slot(slot::drive).value1 = 35;
    design.slot(slot::drive).value5 = 2;
    design.slot(slot::drive).value3 = 200;
    design.slot(slot::rotor_arrangement).name = fit_width("Tandem Main Rotors", slot_name_width);
    // The lift, not the thrust, decides the acceleration here: 40 / 12.5 - 1 = 2.20g. The thrust
    // shown is 10 tons, though the drive's value still holds the car's 20.
    design.available_lift = 40;
    const std::vector<std::string> lines = sections_of(design);
    EXPECT_EQ(line_starting(lines, "DRIVES:"),
              "DRIVES:         1/2 Rotor x 2 Tandem Main Rotors  ");
    const auto drives = std::find(lines.begin(), lines.end(), line_starting(lines, "DRIVES:"));
    // Three quarters of 200 Kph again, and 150 * 0.625 = 93.75 is shown as 93.8.
    EXPECT_EQ(*(drives + 1), indented("Cruise=  150.0 Kph/   93.8 Mph"));
    EXPECT_EQ(*(drives + 2), indented("Thrust=10 tons Lift=40 tons 2.20g"));
    EXPECT_EQ(*(drives + 3), indented("Atmosphere  Max speed=  200.0 Kph/  125.0 Mph"));
}

TEST(ProfileSections, AGravVehicleRunsItsSpeedOnTheDriveLine) {
    DesignRecord design = scout_car();
    design.slot(slot::drive).name = fit_width("Grav", slot_name_width);
    design.slot(slot::drive).value1 = 12;
    // Shown in brackets after the drive's name, where the tracked car shows tons of thrust.
    design.slot(slot::drive).value2 = 3;
    design.slot(slot::drive).value3 = 300;
    EXPECT_EQ(line_starting(sections_of(design), "DRIVES:"),
              "DRIVES:         1/2 Grav(3)  Max speed=  300.0 Kph/  187.5 Mph");
}

TEST(ProfileSections, AnAmphibianShowsItsWaterSpeed) {
    DesignRecord design = scout_car();
    // This value fits the water propulsion; the two copies below keep it, so that only their own
    // change can make the line go away.
    design.slot(slot::special_capabilities).value1 = 1;
    design.slot(slot::special_capabilities).weight = 0.3f;
    const std::vector<std::string> lines = sections_of(design);
    // Last but one: only the line of the custom winch comes after it.
    EXPECT_EQ(lines[lines.size() - 2],
              indented("Auxiliary water propulsion; Speed= 6 Kph/ 3.75 Mph"));

    DesignRecord sinking = design;
    sinking.used_weight = 200; // more tons than its kl: it does not float
    EXPECT_EQ(line_starting(sections_of(sinking), indented("Auxiliary")), "(no line)");
    // Copied from the floating design, not from the sinking one, so the drive alone is on trial
    // here.
    DesignRecord grav = design;
    grav.slot(slot::drive).value1 = 12; // not on wheels or tracks
    EXPECT_EQ(line_starting(sections_of(grav), indented("Auxiliary")), "(no line)");
}

TEST(ProfileSections, ADesignOfNoWeightHasFiniteFigures) {
    DesignRecord design = scout_car();
    // The acceleration divides by this weight; shown as 0.00g, it must not be the infinity that 20
    // / 0 would give. The fuel goes to 0 too, so the unloaded weight does not fall below zero.
    design.used_weight = 0;
    design.slot(slot::fuel).weight = 0;
    const std::vector<std::string> lines = sections_of(design);
    EXPECT_EQ(line_starting(lines, "DRIVES:"), "DRIVES:         1/2 Tracks  Thrust=20 tons 0.00g");
    // Looks through every line, since other figures could also depend on the weight.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    }
}

TEST(ProfileSections, BatteriesNameNoFuel) {
    DesignRecord design = scout_car();
    // Entry 20 is the battery bank. The label stands alone although the fuel slot still holds its
    // volume and cost: the kind of plant decides, not the stored fuel.
    design.slot(slot::power_plant).value1 = 20;
    EXPECT_EQ(line_starting(sections_of(design), "OTHER:"), "OTHER:          ");
}

TEST(ProfileSections, DisplaysAndAnEnvironmentOptionWithoutItsCount) {
    DesignRecord design = scout_car();
    design.slot(slot::large_holodisplay).value1 = 1;
    // Three are chosen, yet no number appears, because the catalogue marks this option as one
    // without a count. The display comes ahead of the environment options.
    design.environment_choices[2] = 3;
    const std::vector<std::string> lines = sections_of(design);
    const auto control = std::find(lines.begin(), lines.end(), line_starting(lines, "CONTROL:"));
    EXPECT_EQ(*(control + 1), indented("Large holodisplay x 1 "));
    EXPECT_EQ(*(control + 2), indented("Basic life support  x 1 "));
    EXPECT_EQ(*(control + 3), indented("Air filters         "));
}

TEST(ProfileLines, NotesFooterAndDate) {
    TestHost host(program_options);
    // The two blank notes are dropped, also the one made only of blanks, so the remaining two
    // stand together with one empty line before and one after them.
    const std::vector<std::string> notes = {"Built for the border patrol.", "   ", "", "Two crew."};
    const std::vector<std::string> lines = profile_lines(
        host.context, scout_car(), profile_catalogue(), &notes, index_mode::menu_save);
    const std::vector<std::string> expected_end = {
        indented("Winch               x 1 "),
        "",
        "Built for the border patrol.",
        "Two crew.",
        "",
        "Craft designed by MOTORIA v 1.5   on 31 Dec 2026",
        "",
    };
    // Compares the tail only; the 7 is the length of the expected list, which starts at the
    // profile's last section line.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 7, lines.end()), expected_end);
}

TEST(ProfileLines, AHelpTopicHasItsContextAndLinks) {
    TestHost host(program_options);
    // A help topic is given no notes, so the pointer is null.
    const std::vector<std::string> lines = profile_lines(
        host.context, scout_car(), profile_catalogue(), nullptr, index_mode::help_source);
    // The topic is named by the design's padded name, blanks included, and the index line of a
    // saved help topic uses the padded name in the same way.
    EXPECT_EQ(lines.front(), ".context Scout car                     ");
    // Each pair of backslashes is one backslash in the line itself. The links take the place of
    // the closing lines of a plain profile.
    const std::vector<std::string> expected_end = {
        "Craft designed by MOTORIA v 1.5   on 31 Dec 2026",
        "",
        "\\a\\bVehicle Index \\b\\vh.vcontents",
        "\\a\\bVehicle/Aircraft/Helicopter Index\\b\\vh.mcontents",
        "\\a\\bMain Index\\b\\vh.contents",
    };
    EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()), expected_end);
}

TEST(DesignDescription, NameTlClassAndFit) {
    DesignRecord design = scout_car();
    // The mark for a design that fits is a single CP437 byte, so it is joined on as a character;
    // typed into the literal it would be stored as UTF-8 and not match.
    EXPECT_EQ(design_description(design), "Scout car                      TL8 (V) " +
                                              std::string(1, standutl::cp437::square_root));
    design.valid = 0;
    design.slot(slot::craft_class).value1 = craft::helicopter;
    EXPECT_EQ(design_description(design), "Scout car                      TL8 (H) No");
}

TEST(ProfileNames, TheLastThreeCharactersGiveWay) {
    EXPECT_EQ(profile_name_of("A:\\DIR\\TANK.MTD"), "A:\\DIR\\TANK.MTP");
    EXPECT_EQ(notes_name_of("A:\\DIR\\TANK.MTP"), "A:\\DIR\\TANK.MTN");
    // With fewer than three characters the whole name gives way, and nothing is cut from before
    // its start.
    EXPECT_EQ(profile_name_of("AB"), "MTP");
}

// The names made from a design file's name follow the case of its extension, letter by letter.
TEST(ProfileNames, FollowTheCaseOfTheExtension) {
    EXPECT_EQ(profile_name_of("A:\\jeep2.mtd"), "A:\\jeep2.mtp");
    EXPECT_EQ(notes_name_of("A:\\jeep2.mtd"), "A:\\jeep2.mtn");
    EXPECT_EQ(notes_name_of("A:\\Jeep2.Mtd"), "A:\\Jeep2.Mtn");
    EXPECT_EQ(profile_name_of("A:\\JEEP2.MTD"), "A:\\JEEP2.MTP");
    // Each new letter looks at the character it replaces: the small a makes a small m, the digit
    // has no case and leaves T a capital, and P has nothing to follow.
    EXPECT_EQ(profile_name_of("a1"), "mTP");
}

// A small wheeled vehicle of the test catalogue, costed by the recalculation itself.
DesignRecord calculated_jeep(Catalogue& catalogue) {
    DesignRecord design = fixture::new_design(4);
    design.name = fit_width("Jeep", design_name_width);
    design.slot(slot::drive).value1 = fixture::drive::wheels;
    design.slot(slot::drive).value2 = 10;
    design.slot(slot::power_plant).value1 = fixture::plant::piston;
    design.slot(slot::power_plant).value2 = 2;
    design.design_file = "A:\\TANK.MTD";
    fixture::calculate_as_loaded(design, catalogue);
    // Set back after the calculation, so the design starts out as one without unsaved changes.
    design.changed = 0;
    return design;
}

// A file's bytes as the program writes its lines: UTF-8, CR LF.
std::string file_bytes(const std::vector<std::string>& lines) {
    return standutl::cp437::to_utf8(testing_support::crlf_lines(lines));
}

// The list on the test drive that holds a line for each file described.
std::string description_list(TestHost& host) {
    return host.drive_a.read("DESCRIPT.ION");
}

TEST(WriteProfile, AMenuSaveWritesTheProfileBesideTheDesignAndDescribesIt) {
    TestHost host(program_options);
    Catalogue catalogue = fixture::catalogue_fixture();
    DesignRecord design = calculated_jeep(catalogue);
    // The notes are found beside the design by its name with the extension changed; the small
    // letters here against the capitals of the design's name show that case does not matter.
    host.drive_a.write("tank.mtn", "A jeep for the patrol.\r\n   \r\n");
    DirectSaveFiles files(host.context);

    write_profile(host.context, design, catalogue, design.design_file, index_mode::menu_save,
                  files);

    // Both lines of the file, blank one included, since dropping blanks is the work of
    // profile_lines and not of the reading.
    const std::vector<std::string> notes = {"A jeep for the patrol.", "   "};
    EXPECT_EQ(host.drive_a.read("TANK.MTP"),
              testing_support::crlf_lines(
                  profile_lines(host.context, design, catalogue, &notes, index_mode::menu_save)));
    // Tells where the note sits, with one empty line on each side, apart from the comparison
    // above, which would not notice a mistake made in both texts.
    EXPECT_NE(host.drive_a.read("TANK.MTP").find("\r\n\r\nA jeep for the patrol.\r\n\r\nCraft"),
              std::string::npos);
    // The profile's name is made from the design's file name, which itself must stay as it was.
    EXPECT_EQ(design.design_file, "A:\\TANK.MTD");
    EXPECT_EQ(description_list(host), file_bytes({"TANK.MTP " + design_description(design)}));
    // A plain save must leave the help sources alone.
    EXPECT_FALSE(std::filesystem::exists(host.drive_a.path() / "MOTINDV.TXT"));
    EXPECT_FALSE(std::filesystem::exists(host.drive_a.path() / "MOTQH.TXT"));
}

TEST(WriteProfile, TheProfileShowsTheDesignRecalculated) {
    TestHost host(program_options);
    Catalogue catalogue = fixture::catalogue_fixture();
    DesignRecord design = calculated_jeep(catalogue);
    // Copied before the cost is spoilt, as the state that the save has to bring back.
    const DesignRecord calculated = design;
    design.total_cost = 1; // a figure the recalculation puts right
    DirectSaveFiles files(host.context);
    write_profile(host.context, design, catalogue, design.design_file, index_mode::batch_save,
                  files);
    // The recalculation works on the caller's design, not on a copy, so the right cost is also
    // back in the record.
    EXPECT_EQ(design.total_cost, calculated.total_cost);
    // The first 80 characters are enough: they take in the identification line, where the cost is
    // shown.
    EXPECT_EQ(host.drive_a.read("TANK.MTP").substr(0, 80),
              testing_support::crlf_lines(profile_lines(host.context, calculated, catalogue,
                                                        nullptr, index_mode::batch_save))
                  .substr(0, 80));
}

TEST(WriteProfile, AHelpTopicWritesNoProfileFileButTheIndexLineAndTheDescription) {
    TestHost host(program_options);
    Catalogue catalogue = fixture::catalogue_fixture();
    DesignRecord design = calculated_jeep(catalogue);
    // Collects the lines of the help files; the saver below is handed its address, so it has to be
    // declared first and outlive the saver.
    HelpSources help(host.drives, "A:\\");
    DirectSaveFiles files(host.context, &help);

    write_profile(host.context, design, catalogue, design.design_file, index_mode::help_source,
                  files);

    EXPECT_FALSE(std::filesystem::exists(host.drive_a.path() / "TANK.MTP"));
    const std::vector<HelpSourceFile> sources = help.files();
    // The files come in a fixed order: at 1 the index of the vehicles, at 4 the topics.
    EXPECT_EQ(sources[1].name, "MOTINDV.TXT");
    EXPECT_EQ(sources[1].lines.front(),
              "\\a\\bJeep                          \\b\\vJeep                          ");
    EXPECT_EQ(sources[4].name, "MOTQH.TXT");
    // The topic is the whole profile in its help form, without a line before or after it.
    EXPECT_EQ(sources[4].lines,
              profile_lines(host.context, design, catalogue, nullptr, index_mode::help_source));
    // The description still goes under the profile's name, even though no such file is written in
    // this mode.
    EXPECT_EQ(description_list(host), file_bytes({"TANK.MTP " + design_description(design)}));
}

} // namespace
} // namespace motpost
