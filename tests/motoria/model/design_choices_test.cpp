/*
 * Checks the choices behind the design screens: which are offered, how they are labelled, which
 * values they accept and what setting them writes. A choice describes a field and holds no value
 * of its own, so the tests pass the design and the catalogue along with it to set_value,
 * value_text and label_of. Setting one choice or changing the class can alter what is_offered says
 * of the others, which is why the tests list the labels again after such a step. Further tests
 * cover the paging of long lists and the count of fitted parts above the design's TL.
 */
#include "../../motpost/catalogue_fixture.h"
#include "motoria/model/design_choices.h"

#include <gtest/gtest.h>

namespace motoria {
namespace {

namespace fixture = motpost::fixture;
namespace slot = motpost::slot;
namespace craft = motpost::craft;

// Returns a reference into the group, so the group must outlive the result. An unknown label
// throws, which fails the test at once instead of testing some other choice.
const Choice& choice_labelled(const ChoiceGroup& group, std::string_view label) {
    for (const Choice& choice : group.choices) {
        if (choice.label == label) {
            return choice;
        }
    }
    throw std::logic_error("no such choice");
}

// Keeps the group's order, so tests can compare whole lists or pick by index. The catalogue is
// needed because some labels, such as the crew roles, are taken from it.
std::vector<std::string> offered_labels(const ChoiceGroup& group,
                                        const motpost::DesignRecord& design,
                                        const motpost::Catalogue& catalogue) {
    std::vector<std::string> labels;
    for (const Choice& choice : group.choices) {
        if (is_offered(choice, design)) {
            labels.push_back(label_of(choice, catalogue));
        }
    }
    return labels;
}

// The role tables are filled in the constructor body, after the fixture's catalogue has been
// copied into the member. Entry 0 is blank in both, so role numbers start at 1 and the blank is
// not offered.
struct Choices : ::testing::Test {
    Choices() {
        catalogue.vehicle_roles = {"", "Driver", "Gunner", "Commander", "Sensor operator"};
        catalogue.craft_roles = {"", "Pilot", "Co-pilot", "Navigator", "Gunner", "Engineer"};
    }
    motpost::Catalogue catalogue = fixture::catalogue_fixture();
    motpost::DesignRecord design = fixture::new_design(10);
};

TEST_F(Choices, AVehicleHasSeatsAndFourRolesACraftAccommodationAndFive) {
    using Labels = std::vector<std::string>;
    // Three kinds of seats and four roles make seven labels; the blank role is not among them.
    EXPECT_EQ(offered_labels(crew_group(), design, catalogue),
              (Labels{"Cramped seats", "Adequate seats", "Roomy seats", "Driver", "Gunner",
                      "Commander", "Sensor operator"}));
    change_class(design, craft::aircraft);
    const Labels craft_labels = offered_labels(crew_group(), design, catalogue);
    // Seven labels of accommodation (0-6), five roles (7-11) and the cockpit armour (12) make 13.
    ASSERT_EQ(craft_labels.size(), 13u);
    EXPECT_EQ(craft_labels[0], "Crew seat");
    EXPECT_EQ(craft_labels[1], "Bunk");
    EXPECT_EQ(craft_labels[7], "Pilot");
    EXPECT_EQ(craft_labels[11], "Engineer");
    EXPECT_EQ(craft_labels[12], "Cockpit armour");
}

TEST_F(Choices, TheDriveScreenOffersWhatTheDriveTypeAndClassHave) {
    using Labels = std::vector<std::string>;
    // The drive type is the first choice of the group and is offered with each drive below; the
    // choices after it depend on the type just set.
    const Choice& type = drive_group().choices[0];
    set_value(type, design, catalogue, fixture::drive::wheels);
    EXPECT_EQ(offered_labels(drive_group(), design, catalogue),
              (Labels{"Drive type", "Capacity (tons)", "Drive volume (kl)", "Drive weight (tons)",
                      "Drive cost (Cr)", "Drive power (MW)"}));
    // The sized drive is described by a size factor alone, so the capacity and the volume, weight,
    // cost and power offered for wheels disappear.
    set_value(type, design, catalogue, fixture::drive::sized_grav);
    EXPECT_EQ(offered_labels(drive_group(), design, catalogue),
              (Labels{"Drive type", "Size factor"}));
    // The class is changed before the drive is set, because changing it drops a drive of another
    // class.
    change_class(design, craft::helicopter);
    set_value(type, design, catalogue, fixture::drive::rotor);
    EXPECT_EQ(offered_labels(drive_group(), design, catalogue),
              (Labels{"Drive type", "Rotors", "Rotor arrangement", "Engine armour",
                      "Manoeuvre enhancement %"}));
    change_class(design, craft::aircraft);
    set_value(type, design, catalogue, fixture::drive::jet);
    EXPECT_EQ(offered_labels(drive_group(), design, catalogue),
              (Labels{"Drive type", "Engines", "Engine armour", "Afterburners",
                      "Manoeuvre enhancement %"}));
}

TEST_F(Choices, AComponentSetsTheSlotNameAsTheFileStoresIt) {
    set_value(power_group().choices[0], design, catalogue, fixture::plant::turbine);
    // The name is padded with spaces to 20 characters: 11 letters and spaces of "Gas turbine" and
    // 9 more.
    EXPECT_EQ(design.slot(slot::power_plant).name, "Gas turbine         ");
    EXPECT_EQ(design.slot(slot::power_plant).value1, fixture::plant::turbine);
    set_value(drive_group().choices[0], design, catalogue, fixture::drive::tracks);
    EXPECT_EQ(design.slot(slot::drive).name, "Tracks              ");
    set_value(choice_labelled(chassis_group(), "Configuration"), design, catalogue, 2);
    EXPECT_EQ(design.slot(slot::configuration).name, "Streamlined         ");
    set_value(choice_labelled(chassis_group(), "Hull type"), design, catalogue,
              fixture::hull::heavy);
    EXPECT_EQ(design.slot(slot::configuration).code, "2");
    EXPECT_EQ(value_text(choice_labelled(chassis_group(), "Hull type"), design, catalogue),
              "Heavy hull");
}

TEST_F(Choices, AWheeledDriveTakesTheEntrysFiguresAndItsCapacityIsTheLift) {
    // The reference changes the catalogue's own entry, so the figures below can reach the design
    // only by being copied when the drive type is set.
    motpost::SlotRecord& wheels = *catalogue.drive_types.entry(fixture::drive::wheels);
    wheels.value2 = 4;
    wheels.volume = 2;
    wheels.weight = 0.2f;
    wheels.cost = 600;
    set_value(drive_group().choices[0], design, catalogue, fixture::drive::wheels);
    EXPECT_EQ(design.slot(slot::drive).value2, 4);
    EXPECT_EQ(design.slot(slot::drive).volume, 2);
    EXPECT_EQ(design.slot(slot::drive).cost, 600);
    EXPECT_EQ(design.available_lift, 4);
    // A typed capacity replaces the one from the entry, and the lift follows at once: 4 becomes
    // 7.5 without a separate recalculation.
    set_value(choice_labelled(drive_group(), "Capacity (tons)"), design, catalogue, 7.5f);
    EXPECT_EQ(design.available_lift, 7.5f);
    // A drive of the plant has no lift limit.
    set_value(drive_group().choices[0], design, catalogue, fixture::drive::grav);
    EXPECT_EQ(design.available_lift, 0);
}

TEST_F(Choices, TypedValuesAreCheckedAgainstTheirRanges) {
    const Choice& armour = choice_labelled(chassis_group(), "Armour value");
    // Both ends of a range belong to it, so 100 is accepted and 101 refused. A value is refused
    // with a reason and accepted with an empty result.
    EXPECT_EQ(refusal(armour, 100), std::nullopt);
    EXPECT_EQ(refusal(armour, 101), "must lie within 0-100");
    EXPECT_EQ(refusal(armour, -1), "must lie within 0-100");
    EXPECT_EQ(refusal(armour, 2.5f), "must be a whole number");
    // The plant's rating takes fractions, unlike the armour: the same 2.5 passes here and is
    // refused above.
    const Choice& rating = power_group().choices[1];
    EXPECT_EQ(refusal(rating, 2.5f), std::nullopt);
    const Choice& tl = identity_group().choices[1];
    EXPECT_EQ(refusal(tl, 0), "must lie within 1-32");
}

TEST_F(Choices, ChoicesAboveTheDesignsTlAreCounted) {
    design.tl = 9;
    EXPECT_EQ(choices_above_tl(design, catalogue), 0); // the fusion plant's entry has no TL
    // The new design has the fusion plant, so giving its entry a TL is enough to make the plant
    // count; the design itself is not touched.
    catalogue.power_plant_types.entry(fixture::plant::fusion)->code = "E";
    set_value(drive_group().choices[0], design, catalogue, fixture::drive::thruster); // TL 12
    // The plant with "E" and the thruster of TL 12 are both above TL 9. At TL 14 neither is, so a
    // letter is read as a number from 10 up.
    EXPECT_EQ(choices_above_tl(design, catalogue), 2);
    EXPECT_TRUE(is_above_tl(drive_group().choices[0], design, catalogue));
    design.tl = 14;
    EXPECT_EQ(choices_above_tl(design, catalogue), 0);
    // The drive list of a helicopter holds only rotors.
    change_class(design, craft::helicopter);
    // The entries offered follow the design's class and not the whole drive table, so another
    // class's drive cannot be picked.
    const EntryRange rotors = entries_of(drive_group().choices[0], design, catalogue);
    EXPECT_EQ(rotors.first, 34);
    EXPECT_EQ(rotors.last, 38);
}

// Wraps a bare list in a group so that the function above can filter it. The labels come back as
// strings of their own, so the temporary group may go.
std::vector<std::string> offered_labels(const std::vector<Choice>& choices,
                                        const motpost::DesignRecord& design,
                                        const motpost::Catalogue& catalogue) {
    return offered_labels(ChoiceGroup{"", choices}, design, catalogue);
}

TEST_F(Choices, EachClassIsOfferedTheCapabilitiesItCanHaveAndKeepsNoneOfTheOthers) {
    using Labels = std::vector<std::string>;
    // Four items follow the blank entry, so extended endurance adds four "Leaves out" choices to
    // the two already offered: 2 + 4 = 6.
    catalogue.endurance_items = {"", "Sensors & comms", "EM mask", "Weapons", "Custom features"};
    EXPECT_EQ(offered_labels(capabilities_group(), design, catalogue),
              (Labels{"Auxiliary water propulsion", "Extended endurance"}));
    set_value(choice_labelled(capabilities_group(), "Extended endurance"), design, catalogue, 1);
    const Labels with_endurance = offered_labels(capabilities_group(), design, catalogue);
    ASSERT_EQ(with_endurance.size(), 6u);
    EXPECT_EQ(with_endurance[2], "Leaves out: Sensors & comms");
    EXPECT_EQ(with_endurance[5], "Leaves out: Custom features");

    // Set only so that the change to an aircraft has a vehicle's capability to remove; the next
    // check finds it back at 0.
    set_value(choice_labelled(capabilities_group(), "Auxiliary water propulsion"), design,
              catalogue, 1);
    change_class(design, craft::aircraft);
    EXPECT_EQ(design.slot(slot::special_capabilities).value1, 0);
    EXPECT_EQ(offered_labels(capabilities_group(), design, catalogue)[0], "Take-off");
    set_value(choice_labelled(capabilities_group(), "Take-off"), design, catalogue, 2);
    EXPECT_EQ(value_text(choice_labelled(capabilities_group(), "Take-off"), design, catalogue),
              "VTOL");
    // The seaplane is set beside the take-off so that the next change of class must clear one
    // value of the slot and keep another.
    set_value(choice_labelled(capabilities_group(), "Seaplane"), design, catalogue, 1);
    change_class(design, craft::helicopter);
    EXPECT_EQ(design.slot(slot::special_capabilities).value2, 0); // a helicopter has no STOL
    EXPECT_EQ(design.slot(slot::special_capabilities).value3, 1); // but may be a seaplane
}

// The sensors by the one band they see in, those of several bands last; each a count.
TEST_F(Choices, SensorsComeByTheirBandAndCommunicatorsInOneGroup) {
    *catalogue.sensors.entry(4) = fixture::sensor_entry("Sonar", 0, 0, 0, 2, 0);
    *catalogue.sensors.entry(5) = fixture::sensor_entry("Long radar", 4, 0, 0, 0, 0);
    // Entry 4 has a figure in one band only and goes to the acoustic page, entry 5 likewise to
    // active radar. Acoustic follows directly, so a band in which no sensor stands alone gets no
    // page.
    const std::vector<EntryPage> pages = entry_pages(EntryList::sensors, catalogue);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages[0].title, "Sensors: active radar");
    ASSERT_EQ(pages[0].choices.size(), 1u);
    // The name is padded so that the TLs line up in a column, and an entry without a TL shows "-".
    EXPECT_EQ(label_of(pages[0].choices[0], catalogue), "Long radar           TL -");
    EXPECT_EQ(pages[1].title, "Sensors: acoustic");
    // The blank entries of the fixture see in no band: with the three of several bands.
    EXPECT_EQ(pages[2].title, "Sensors of several bands (1 of 5)");
    const Choice& radar = pages[2].choices[0];
    EXPECT_EQ(label_of(radar, catalogue).substr(0, 5), "Radar");
    // The choice writes a count, not an entry number: sensor_choices is indexed by the sensor's
    // place in the catalogue and now holds 2 radars. A count of 0 is in range and takes them out
    // again.
    set_value(radar, design, catalogue, 2);
    EXPECT_EQ(design.sensor_choices[fixture::sensor::radar], 2);
    EXPECT_EQ(refusal(radar, 100), "must lie within 0-99");

    const std::vector<EntryPage> communicators = entry_pages(EntryList::communicators, catalogue);
    ASSERT_EQ(communicators.size(), 3u);
    EXPECT_EQ(communicators[0].title, "Communicators (1 of 3)");
    // Two full pages come first and the last holds the remainder of the 33 communicators, so the
    // check stands if the page size changes a little.
    EXPECT_EQ(communicators[2].choices.size(), 33u - 2 * entries_per_choice_page);
}

TEST_F(Choices, ASensorCommunicatorOrWeaponAboveTheTlIsCountedOnceFitted) {
    design.tl = 9;
    catalogue.sensors.entry(fixture::sensor::ladar)->code = "C";
    catalogue.communicators.entry(fixture::radio)->code = "A";
    // Both entries are above TL 9 by now, but the design has none of either, so nothing counts.
    EXPECT_EQ(choices_above_tl(design, catalogue), 0);
    design.sensor_choices[fixture::sensor::ladar] = 1;
    design.communicator_choices[fixture::radio] = 1;
    EXPECT_EQ(choices_above_tl(design, catalogue), 2);

    // A weapon of TL 12 with a laser guide of level 3 (TL 10 in the fixture) and a stabilizer of
    // level 2 (TL 8): its name and its guide.
    motpost::WeaponRecord& gun = design.weapons[1];
    gun.count = 1;
    gun.tl = 12;
    gun.extras[motpost::weapon_extra::laser_guide] = 3;
    gun.extras[motpost::weapon_extra::stabilizer] = 2;
    // The ladar, the communicator, the weapon (12) and its guide (10) are above TL 9, the
    // stabilizer (8) is not: 4.
    EXPECT_EQ(choices_above_tl(design, catalogue), 4);
    // A weapon loaded from a file keeps no TL: the catalogue's weapon of its name tells it.
    gun.tl = 0;
    // Without a TL of its own, and with no weapon of its name in the catalogue, the gun drops out:
    // the ladar, the communicator and the guide leave 3.
    EXPECT_EQ(choices_above_tl(design, catalogue), 3);
    // The copy has the gun's name, which is what the lookup goes by; its TL of 11 is above 9, so
    // the gun counts again.
    motpost::WeaponRecord listed = gun;
    listed.tl = 11;
    catalogue.weapons.push_back(listed);
    EXPECT_EQ(choices_above_tl(design, catalogue), 4);
}

TEST_F(Choices, AWeaponHasEveryFieldOfItsRecordAndACraftsMayGoOutside) {
    // The volume must differ from 0, or the last check could not tell a restored volume from a
    // cleared one.
    design.weapons[2].count = 1;
    design.weapons[2].volume = 2;
    const std::vector<Choice> choices = weapon_choices(2);
    const std::vector<std::string> labels = offered_labels(choices, design, catalogue);
    EXPECT_EQ(labels.size(), 17u);
    EXPECT_EQ(labels[2], "Mount");
    EXPECT_EQ(labels[5], "Volume each (kl)");
    EXPECT_EQ(labels.back(), "Danger");

    // Searched by kind because the choice is in the list even while a vehicle is not offered it.
    // The lambda returns a copy, so the result does not depend on the loop.
    const auto outside = [&] {
        for (const Choice& choice : choices) {
            if (choice.kind == ChoiceKind::outside_mount) {
                return choice;
            }
        }
        throw std::logic_error("no outside mount");
    }();
    change_class(design, craft::aircraft);
    // The outside mount is the one label added to the vehicle's 17.
    EXPECT_EQ(offered_labels(choices, design, catalogue).size(), 18u);
    EXPECT_EQ(value_text(outside, design, catalogue), "No");
    set_value(outside, design, catalogue, 1);
    // A weapon outside takes no room in the craft, so its volume becomes 0; the former 2 has to be
    // remembered somewhere for the way back.
    EXPECT_EQ(design.weapons[2].volume, 0);
    EXPECT_EQ(value_text(outside, design, catalogue), "Yes");
    set_value(outside, design, catalogue, 0);
    EXPECT_EQ(design.weapons[2].volume, 2); // the volume it had inside
}

TEST_F(Choices, AWeaponsMountMayBeNoneAndItsLevelsLieWithin0To5) {
    design.weapons[1].count = 1;
    const std::vector<Choice> choices = weapon_choices(1);
    const Choice& mount = choices[2];
    // Mount 0 is shown as "(none)" and not as a blank name, which fits allows_none in the
    // component table below.
    EXPECT_EQ(value_text(mount, design, catalogue), "(none)");
    set_value(mount, design, catalogue, fixture::pintle_mount);
    EXPECT_EQ(design.weapons[1].extras[motpost::weapon_extra::mount], fixture::pintle_mount);
    EXPECT_EQ(value_text(mount, design, catalogue), "Pintle mount");
    EXPECT_TRUE(component_table(Component::mount).allows_none);
    // The choices after the mount are levels, and they are whole numbers from 0 to 5: 6 is outside
    // the range and 2.5 is no level.
    EXPECT_EQ(refusal(choices[3], 6), "must lie within 0-5");
    EXPECT_EQ(refusal(choices[4], 2.5f), "must be a whole number");
    EXPECT_EQ(refusal(choices[1], 0), "must lie within 1-999"); // removing is an action of its own
}

// A text read up to its first comma from a design file may hold none; the names of a weapon and
// of a custom feature take their whole line.
TEST(TextChoices, OnlyTheWeaponsAndFeaturesNamesAreReadAsWholeLines) {
    EXPECT_FALSE(read_as_item(weapon_choices(1)[0].field));
    EXPECT_FALSE(read_as_item(feature_choices(1)[0].field));
    EXPECT_TRUE(read_as_item(feature_choices(1)[1].field)); // the code
    EXPECT_TRUE(read_as_item(identity_group().choices[0].field));
    // Goes through the weapon's other text choices, so a text field added to the record later is
    // checked too.
    for (const Choice& choice : weapon_choices(1)) {
        if (choice.kind == ChoiceKind::text && choice.label != "Name") {
            EXPECT_TRUE(read_as_item(choice.field)) << choice.label;
        }
    }
}

} // namespace
} // namespace motoria
