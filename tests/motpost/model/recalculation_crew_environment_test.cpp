// Crew totals, the control load, seats and accommodation with cockpit armour, custom features,
// the environment options and the computer.
#include "catalogue_fixture.h"

#include <gtest/gtest.h>

namespace motpost {
namespace {

using fixture::calculate;
using fixture::catalogue_fixture;
using fixture::new_design;

TEST(CrewCalculation, AVehicleCrewTotalAndTheRoleThatRole2Needs) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    // The first index is the role and the second the column: 2 holds the crew entered, 1 the crew
    // needed. The total of column 2, 1 + 2 + 1 = 4, lands in [0][0].
    design.vehicle_crew[1][2] = 1;
    design.vehicle_crew[2][2] = 2;
    design.vehicle_crew[4][2] = 1;

    calculate(design, catalogue, recalc_category::crew_and_accommodation);

    EXPECT_EQ(design.vehicle_crew[0][0], 4);
    // Nobody is entered for role 3; the need for one arises from the crew in role 2.
    EXPECT_EQ(design.vehicle_crew[3][1], 1);
}

TEST(CrewCalculation, ACraftCrewIsMirroredInSlot33) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::craft_class).value1 = craft::helicopter;
    design.craft_crew[1][2] = 1;
    design.craft_crew[2][2] = 2;
    design.craft_crew[5][2] = 1;

    calculate(design, catalogue, recalc_category::crew_and_accommodation);

    EXPECT_EQ(design.craft_crew[0][0], 4);
    const SlotRecord& crew = design.slot(slot::craft_crew);
    // Role n goes to value n, and role 3, which nobody fills, reads 0.
    EXPECT_EQ(crew.value1, 1);
    EXPECT_EQ(crew.value2, 2);
    EXPECT_EQ(crew.value3, 0);
    EXPECT_EQ(crew.value5, 1);
}

// Sensors costing 10,000 Cr and weapons 3,000 Cr at TL 15 on a computer of capacity 8.
TEST(CrewCalculation, TheControlLoad) {
    Catalogue catalogue = catalogue_fixture();
    struct Case {
        // The load uses the total cost left by the previous calculation, so the design's
        // total_cost must be set before the call.
        float previous_cost;
        float load;
        float role_3_needed;
    };
    // The computer gives 8 x 1.5 = 12, and 12 / 0.45 = 26.67 is cut to 26. A previous cost of
    // 100,000 makes 15 / 12 = 1.25 and calls for one in role 3; 50,000 makes 0.625 and calls for
    // none.
    for (const Case c : {Case{100000, 1.25f, 1}, Case{50000, 0.625f, 0}}) {
        DesignRecord design = new_design(10);
        design.sensor_choices[fixture::sensor::radar] = 2;
        design.slot(slot::weapons).cost = 3000;
        design.slot(slot::computer).value1 = fixture::model_4;
        design.vehicle_crew[2][2] = 1;
        design.total_cost = c.previous_cost;

        calculate(design, catalogue, recalc_category::crew_and_accommodation);

        // r = FIX(8 x 1.5 / 0.45), u = previous cost x 15 x 10 / 1,000,000 / (8 x 1.5).
        EXPECT_EQ(design.vehicle_crew[2][3], 26);
        EXPECT_FLOAT_EQ(design.vehicle_crew[3][3], c.load);
        EXPECT_EQ(design.vehicle_crew[3][1], c.role_3_needed);
    }
}

TEST(CrewCalculation, NoControlLoadWithoutSensorsWeaponsOrAComputer) {
    Catalogue catalogue = catalogue_fixture();
    // A choice of 0 and the catalogue's entry for no computer must act alike. Sensors and weapons
    // are both present, so it is the missing computer alone that takes the load away.
    for (const int computer : {0, fixture::no_computer}) {
        DesignRecord design = new_design(10);
        design.sensor_choices[fixture::sensor::radar] = 2;
        design.slot(slot::weapons).cost = 3000;
        design.slot(slot::computer).value1 = static_cast<float>(computer);
        // Stale figures from an earlier run, which the calculation has to clear rather than leave
        // standing.
        design.vehicle_crew[2][3] = 5;
        design.vehicle_crew[3][3] = 5;
        design.total_cost = 100000;

        calculate(design, catalogue, recalc_category::crew_and_accommodation);

        EXPECT_EQ(design.vehicle_crew[2][3], 0);
        EXPECT_EQ(design.vehicle_crew[3][3], 0);
    }
}

TEST(CrewCalculation, SeatsOfAGroundVehicle) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::cramped_seats).value1 = 2;
    design.slot(slot::adequate_seats).value1 = 1;
    design.slot(slot::roomy_seats).value1 = 1;

    calculate(design, catalogue, recalc_category::crew_and_accommodation);

    // Volumes are per seat times the number fitted: two cramped seats at 2 kl make 4, one adequate
    // seat takes 3 and one roomy seat 4.
    EXPECT_FLOAT_EQ(design.slot(slot::cramped_seats).volume, 4);
    EXPECT_FLOAT_EQ(design.slot(slot::adequate_seats).volume, 3);
    EXPECT_FLOAT_EQ(design.slot(slot::roomy_seats).volume, 4);
    EXPECT_FLOAT_EQ(design.slot(slot::cramped_seats).weight, 0.04f);
    EXPECT_FLOAT_EQ(design.slot(slot::roomy_seats).cost, 100);
}

TEST(CrewCalculation, AccommodationOfACraftWithCockpitArmour) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::craft_class).value1 = craft::aircraft;
    // Each kind of accommodation has its own slot, counted from accommodation_base. Both names are
    // references into the design, so they show the results after the call.
    SlotRecord& seats = design.slot(slot::accommodation_base + fixture::crew_seat);
    SlotRecord& bunks = design.slot(slot::accommodation_base + fixture::bunk);
    seats.value1 = 2;
    bunks.weight = 9; // none fitted: left as it is
    design.slot(slot::cockpit_armour).value1 = 8;

    calculate(design, catalogue, recalc_category::crew_and_accommodation);

    EXPECT_FLOAT_EQ(seats.volume, 3);
    // Cockpit armour is added to the seats' own figures: 0.2 + 8 x 0.125 = 1.2 in weight, and
    // about a hundredth of a credit in cost.
    EXPECT_FLOAT_EQ(seats.weight, 0.2f + 8 * 0.125f);
    EXPECT_FLOAT_EQ(seats.cost, 1000 + 8 * 0.0013f);
    EXPECT_EQ(bunks.weight, 9);
}

TEST(CrewCalculation, CustomFeaturesByTheNumberFitted) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    SlotRecord& winch = design.custom_features[1];
    winch.value1 = 2;
    winch.volume = 1;
    winch.weight = 2;
    winch.cost = 100;
    winch.power = 0.5f;
    // A copy of the winch with a count of 0: its figures are filled in, yet it must add nothing to
    // the totals.
    design.custom_features[2] = winch;
    design.custom_features[2].value1 = 0;

    calculate(design, catalogue, recalc_category::crew_and_accommodation);

    const SlotRecord& features = design.slot(slot::custom_features);
    // Each figure is the one for a single winch times the 2 fitted, so the weight is 2 x 2 = 4 and
    // the power 2 x 0.5 = 1.
    EXPECT_EQ(features.volume, 2);
    EXPECT_EQ(features.weight, 4);
    EXPECT_EQ(features.cost, 200);
    EXPECT_EQ(features.power, 1);
}

TEST(EnvironmentCalculation, FlatOptionsAndOptionsScaledByTheCrewedVolume) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::cramped_seats).value1 = 2; // 4 kl
    design.slot(slot::roomy_seats).value1 = 1;   // 4 kl
    design.environment_choices[fixture::life_support] = 1;
    design.environment_choices[fixture::air_conditioning] = 2;
    design.slot(slot::computer).value1 = fixture::model_4;

    // A full calculation, because the scaled option needs the seat volumes, which have to be
    // worked out before the environment.
    calculate(design, catalogue);

    const SlotRecord& environment = design.slot(slot::environment);
    // Life support adds a flat 1. Air conditioning at level 2 scales with the 4 + 4 = 8 kl of
    // seats, adding 0.01 x 2 x 8 = 0.16, so the volume is 1.16. Weight, cost and power follow the
    // same pattern, for example 1000 + 160 = 1,160.
    EXPECT_FLOAT_EQ(environment.volume, 1 + 0.01f * 2 * 8);
    EXPECT_FLOAT_EQ(environment.weight, 0.5f + 0.01f * 2 * 8);
    EXPECT_FLOAT_EQ(environment.cost, 1000 + 10 * 2 * 8);
    EXPECT_FLOAT_EQ(environment.power, 0.1f + 0.001f * 2 * 8);
    const SlotRecord& computer = design.slot(slot::computer);
    EXPECT_FLOAT_EQ(computer.volume, 0.4f);
    EXPECT_FLOAT_EQ(computer.cost, 4000);
    EXPECT_FLOAT_EQ(computer.power, 0.004f);
}

} // namespace
} // namespace motpost
