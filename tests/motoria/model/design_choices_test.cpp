#include "../../motpost/catalogue_fixture.h"
#include "motoria/model/design_choices.h"

#include <gtest/gtest.h>

namespace motoria {
namespace {

namespace fixture = motpost::fixture;
namespace slot = motpost::slot;
namespace craft = motpost::craft;

const Choice& choice_labelled(const ChoiceGroup& group, std::string_view label) {
    for (const Choice& choice : group.choices) {
        if (choice.label == label) {
            return choice;
        }
    }
    throw std::logic_error("no such choice");
}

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
    EXPECT_EQ(offered_labels(crew_group(), design, catalogue),
              (Labels{"Cramped seats", "Adequate seats", "Roomy seats", "Driver", "Gunner",
                      "Commander", "Sensor operator"}));
    change_class(design, craft::aircraft);
    const Labels craft_labels = offered_labels(crew_group(), design, catalogue);
    ASSERT_EQ(craft_labels.size(), 13u);
    EXPECT_EQ(craft_labels[0], "Crew seat");
    EXPECT_EQ(craft_labels[1], "Bunk");
    EXPECT_EQ(craft_labels[7], "Pilot");
    EXPECT_EQ(craft_labels[11], "Engineer");
    EXPECT_EQ(craft_labels[12], "Cockpit armour");
}

TEST_F(Choices, TheDriveScreenOffersWhatTheDriveTypeAndClassHave) {
    using Labels = std::vector<std::string>;
    const Choice& type = drive_group().choices[0];
    set_value(type, design, catalogue, fixture::drive::wheels);
    EXPECT_EQ(offered_labels(drive_group(), design, catalogue),
              (Labels{"Drive type", "Capacity (tons)", "Drive volume (kl)", "Drive weight (tons)",
                      "Drive cost (Cr)", "Drive power (MW)"}));
    set_value(type, design, catalogue, fixture::drive::sized_grav);
    EXPECT_EQ(offered_labels(drive_group(), design, catalogue),
              (Labels{"Drive type", "Size factor"}));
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
    set_value(choice_labelled(drive_group(), "Capacity (tons)"), design, catalogue, 7.5f);
    EXPECT_EQ(design.available_lift, 7.5f);
    // A drive of the plant has no lift limit.
    set_value(drive_group().choices[0], design, catalogue, fixture::drive::grav);
    EXPECT_EQ(design.available_lift, 0);
}

TEST_F(Choices, TypedValuesAreCheckedAgainstTheirRanges) {
    const Choice& armour = choice_labelled(chassis_group(), "Armour value");
    EXPECT_EQ(refusal(armour, 100), std::nullopt);
    EXPECT_EQ(refusal(armour, 101), "must lie within 0-100");
    EXPECT_EQ(refusal(armour, -1), "must lie within 0-100");
    EXPECT_EQ(refusal(armour, 2.5f), "must be a whole number");
    const Choice& rating = power_group().choices[1];
    EXPECT_EQ(refusal(rating, 2.5f), std::nullopt);
    const Choice& tl = identity_group().choices[1];
    EXPECT_EQ(refusal(tl, 0), "must lie within 1-32");
}

TEST_F(Choices, ChoicesAboveTheDesignsTlAreCounted) {
    design.tl = 9;
    EXPECT_EQ(choices_above_tl(design, catalogue), 0); // the fusion plant's entry has no TL
    catalogue.power_plant_types.entry(fixture::plant::fusion)->code = "E";
    set_value(drive_group().choices[0], design, catalogue, fixture::drive::thruster); // TL 12
    EXPECT_EQ(choices_above_tl(design, catalogue), 2);
    EXPECT_TRUE(is_above_tl(drive_group().choices[0], design, catalogue));
    design.tl = 14;
    EXPECT_EQ(choices_above_tl(design, catalogue), 0);
    // The drive list of a helicopter holds only rotors.
    change_class(design, craft::helicopter);
    const EntryRange rotors = entries_of(drive_group().choices[0], design, catalogue);
    EXPECT_EQ(rotors.first, 34);
    EXPECT_EQ(rotors.last, 38);
}

} // namespace
} // namespace motoria
