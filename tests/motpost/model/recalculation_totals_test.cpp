// The grand totals with the control points and panels, the road speed of each kind of drive,
// and the defence DM and agility.
#include "catalogue_fixture.h"
#include "motpost/model/speed_rules.h"

#include <gtest/gtest.h>

namespace motpost {
namespace {

using fixture::calculate;
using fixture::calculate_as_loaded;
using fixture::catalogue_fixture;
using fixture::new_design;

// A design whose cost is 100,000,000 Cr before its panels: a Model 4 computer and one custom
// feature, nothing else. Its support cost is 15,000 and it needs 1,875 control points.
DesignRecord costly_design() {
    DesignRecord design = new_design(0);
    // A rating of 0 leaves the plant out, so it adds nothing to the round total that the tests
    // rely on.
    design.slot(slot::power_plant).value2 = 0;
    design.slot(slot::computer).value1 = fixture::model_4;
    design.custom_features[1].value1 = 1;
    // The 4,000 taken off is the price of the computer, so the two together come to exactly
    // 100,000,000.
    design.custom_features[1].cost = 100000000 - 4000;
    return design;
}

TEST(GrandTotals, SumTheSlotsAndTheSupportCost) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = costly_design();
    design.custom_features[1].volume = 2;
    design.custom_features[1].weight = 3;
    design.custom_features[1].power = 0.5f;

    calculate(design, catalogue);

    const SlotRecord& panels = design.slot(slot::panels);
    // At 10 points a panel, 1,875 points make 187.5, and the fraction is cut. The points come from
    // the cost before the panels, so the price of the panels does not call for more of them.
    EXPECT_EQ(panels.value2, 187);
    // Floats of this size are 8 apart, so 100,018,700 cannot be held exactly and the comparison
    // has to allow for rounding.
    EXPECT_FLOAT_EQ(design.total_cost, 100000000.0f + 187 * 100);
    // The terms are the custom feature, the computer and the panels, in that order: 2 + 0.4 + 37.4
    // = 39.8.
    EXPECT_FLOAT_EQ(design.used_volume, 2 + 0.4f + 187 * 0.2f);
    EXPECT_FLOAT_EQ(design.used_weight, 3 + 0.2f + 187 * 0.1f);
    EXPECT_FLOAT_EQ(design.used_power, 0.5f + 0.004f + 187 * 0.001f);
    EXPECT_FLOAT_EQ(design.support_cost, 15 * design.total_cost * 10);
}

TEST(GrandTotals, ThePanelsCarryTheControlPointsLessWhatTheDisplaysTake) {
    Catalogue catalogue = catalogue_fixture();
    struct Case {
        int panel_type;
        int display_slot; // 0 for none
        float panels;
    };
    // Holographic panels carry 50 points each, so 1,875 / 50 = 37.5 is cut to 37. A heads-up
    // display leaves enough for 3 simple panels, which is 30 to 39 points. Where a display takes
    // more than there is, the count stops at 0 and does not go negative.
    for (const Case c :
         {Case{fixture::simple_panels, 0, 187}, Case{fixture::holographic_panels, 0, 37},
          Case{fixture::simple_panels, slot::heads_up_display, 3},
          Case{fixture::simple_panels, slot::large_holodisplay, 0},
          Case{fixture::holographic_panels, slot::heads_up_holodisplay, 0}}) {
        DesignRecord design = costly_design();
        design.slot(slot::panels).value1 = static_cast<float>(c.panel_type);
        // Here 0 means that no display is fitted, so slot 0 must not be written in that case.
        if (c.display_slot != 0) {
            design.slot(c.display_slot).value1 = 1;
        }

        calculate(design, catalogue);

        EXPECT_EQ(design.slot(slot::panels).value2, c.panels)
            << "panels " << c.panel_type << ", display " << c.display_slot;
    }
}

TEST(GrandTotals, APanelTypeOfNoCapacityIsGivenCapacity1) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = costly_design();
    design.slot(slot::panels).value1 = fixture::no_capacity_panels;

    calculate(design, catalogue);

    // The calculation writes the 1 into the catalogue itself, not just into a local value. A
    // catalogue shared between tests would carry that change along.
    EXPECT_EQ(catalogue.panel_types.at(fixture::no_capacity_panels).value3, 1);
    // With one point to a panel the count shows the control points directly, which the next test
    // also makes use of.
    EXPECT_EQ(design.slot(slot::panels).value2, 1875);
}

// The design costs as much as before, but without a computer its 1,875 points are not passed on to
// the panels; a single point is.
TEST(GrandTotals, WithoutAComputerOnePointGoesToThePanels) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = costly_design();
    design.slot(slot::computer).value1 = fixture::no_computer;
    design.slot(slot::panels).value1 = fixture::no_capacity_panels;

    calculate(design, catalogue);

    EXPECT_EQ(design.slot(slot::panels).value2, 1);
}

// Volume, weight and cost are divided by 10, for instance 187 * 0.2 / 10 = 3.74. The number of
// panels and their power stay as they are for a vehicle.
TEST(GrandTotals, SmallPanelsOfACraftTakeATenth) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = costly_design();
    design.slot(slot::craft_class).value1 = craft::aircraft;

    calculate(design, catalogue);

    const SlotRecord& panels = design.slot(slot::panels);
    EXPECT_EQ(panels.value2, 187);
    EXPECT_FLOAT_EQ(panels.volume, 187 * 0.2f / 10);
    EXPECT_FLOAT_EQ(panels.weight, 187 * 0.1f / 10);
    EXPECT_FLOAT_EQ(panels.cost, 187 * 100.0f / 10);
    // Power is left undivided: 187 * 0.001 = 0.187.
    EXPECT_FLOAT_EQ(panels.power, 187 * 0.001f);
}

// The grand totals run after a single category too, and they work out the panels again. If the
// last panel cost were still counted in the sum, this second run would add another 18,700.
TEST(GrandTotals, PanelsCountOnceWhenOnlyOneCategoryRuns) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = costly_design();
    calculate(design, catalogue);
    const float total = design.total_cost;

    calculate(design, catalogue, recalc_category::sensors);

    EXPECT_EQ(design.total_cost, total);
}

TEST(RoadSpeed, WheelsByTheirCapacityOverTheWeight) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::drive).value1 = fixture::drive::wheels;
    design.slot(slot::drive).value2 = 30;

    calculate(design, catalogue);

    // The weight is read after the run because the speed uses the totals of that same run. At a
    // weight of 20, for example, x is (30 / 20 - 1) * 200 = 100 and the speed 2.5 * 100 + 5 = 255.
    const float x = (30 / design.used_weight - 1) * 200;
    EXPECT_FLOAT_EQ(design.slot(slot::drive).value3, 2.5f * x + 5);
}

// A capacity of 1 is less than the craft weighs, so the capacity over the weight, less 1, is
// negative. The speed is held at 0 and the fixed 5 is not added.
TEST(RoadSpeed, AnOverloadedVehicleStandsStill) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::drive).value1 = fixture::drive::tracks;
    design.slot(slot::drive).value2 = 1;

    calculate(design, catalogue);

    EXPECT_EQ(design.slot(slot::drive).value3, 0);
}

TEST(RoadSpeed, PlantDrivenByThePowerOverTheWeight) {
    Catalogue catalogue = catalogue_fixture();
    struct Case {
        int type;
        float factor;
        float bonus;
    };
    for (const Case c :
         {Case{fixture::drive::air_cushion, 150, 15}, Case{fixture::drive::grav, 200, 25},
          Case{fixture::drive::sized_grav, 100, 15}, Case{fixture::drive::thruster, 100, 15}}) {
        DesignRecord design = new_design(10);
        design.slot(slot::drive).value1 = static_cast<float>(c.type);
        // With a size of 1, a type that scales by size has the same power as one that does not.
        design.slot(slot::drive).value2 = 1;
        design.slot(slot::power_plant).value2 = 2;

        calculate(design, catalogue);

        const float x = design.available_power / design.used_weight * c.factor;
        // The expected value calls the same ground_speed function as a reference, so this test
        // pins the factor and the bonus of each type, not the shape of the curve.
        EXPECT_FLOAT_EQ(design.slot(slot::drive).value3, ground_speed(x) + c.bonus)
            << "type " << c.type;
    }
}

// The loss goes by weapon entries and not by single weapons. Entries 1 and 2 have no volume and
// count as outside; entry 3 has a volume and does not. That makes 2 %, where counting the weapons
// themselves would give 3 %.
TEST(RoadSpeed, EnginesLoseAPercentForEachWeaponCarriedOutside) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = fixture::jet_aircraft(4);
    design.weapons[1].count = 2; // one entry carried outside (no volume)
    design.weapons[2].count = 1;
    design.weapons[3].count = 1;
    design.weapons[3].volume = 1;
    design.slot(slot::manoeuvre).value2 = 1; // afterburners

    calculate(design, catalogue);

    const float weight = design.used_weight;
    const float x = design.available_lift / weight - 1;
    EXPECT_FLOAT_EQ(design.slot(slot::drive).value3, air_speed(x) * (1 - 0.02f));
    // The afterburners add the engines' plain thrust, 2 * 10, without the TL gain that is already
    // in the lift. With a lift of 22.4 the sum is 42.4.
    const float boosted = (2 * 10 + design.available_lift) / weight - 1;
    // The boosted speed has its own place in the manoeuvre slot and suffers the same loss, while
    // the drive slot keeps the normal speed.
    EXPECT_FLOAT_EQ(design.slot(slot::manoeuvre).value3, air_speed(boosted) * (1 - 0.02f));
}

// The lift over the weight, less 1, goes through the same curve as for engines, and the result is
// then cut to a quarter.
TEST(RoadSpeed, RotorsGoAQuarterOfTheAirSpeed) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(4);
    design.slot(slot::craft_class).value1 = craft::helicopter;
    design.slot(slot::drive).value1 = fixture::drive::rotor;
    design.slot(slot::drive).value5 = 2;

    calculate(design, catalogue);

    const float x = design.available_lift / design.used_weight - 1;
    EXPECT_FLOAT_EQ(design.slot(slot::drive).value3, air_speed(x) * 0.25f);
}

// Model 4 gives 2 + 4 = 6 and Model 10 gives 2 + 10 = 12, while Model 12 is read as 1 and gives 3.
// A computer choice of 0 has to behave like the entry for no computer and leave the base of 2.
TEST(DefenceDm, TwoPlusTheComputersModelNumber) {
    Catalogue catalogue = catalogue_fixture();
    struct Case {
        int computer;
        float dm;
    };
    // "Model 12" keeps only its first digit: only a second digit 0 ("Model 10") counts.
    for (const Case c :
         {Case{fixture::no_computer, 2}, Case{fixture::model_1, 3}, Case{fixture::model_4, 6},
          Case{fixture::model_10, 12}, Case{fixture::model_12, 3}, Case{0, 2}}) {
        DesignRecord design = new_design(10);
        design.slot(slot::computer).value1 = static_cast<float>(c.computer);
        design.slot(slot::power_plant).value2 = 0; // no agility

        calculate(design, catalogue);

        EXPECT_EQ(design.slot(slot::weapons).value3, 0);
        EXPECT_EQ(design.slot(slot::weapons).value2, c.dm) << "computer " << c.computer;
    }
}

// A vehicle's agility: its spare power over its weight without fuel, as the last calculation
// left the weight, times 5.4; always 0 to 6.
TEST(Agility, OfAVehicleIsHeldTo0To6) {
    Catalogue catalogue = catalogue_fixture();
    struct Case {
        float rating;
        float agility;
    };
    // A fusion plant of rating 5: 4.9 MW to spare (0.1 drawn) for 10.5 t moved, FIX(2.52).
    for (const Case c : {Case{0, 0}, Case{5, 2}, Case{100, 6}}) {
        DesignRecord design = new_design(10);
        design.slot(slot::drive).value1 = fixture::drive::wheels;
        design.slot(slot::drive).value2 = 30;
        design.slot(slot::power_plant).value1 = fixture::plant::fusion;
        // A rating of 0 still has the 0.1 drawn below, so the spare power is negative and the
        // result is held at 0. For rating 5 the sum is 4.9 / 10.5 * 5.4 = 2.52, cut to 2.
        design.slot(slot::power_plant).value2 = c.rating;
        design.slot(slot::power_plant).power = 0.1f; // drawn by the plant's own machinery

        // A single calculation after a reset would have no used weight to divide by, so the design
        // is brought to its settled state first.
        calculate_as_loaded(design, catalogue);

        EXPECT_EQ(design.slot(slot::weapons).value3, c.agility) << "rating " << c.rating;
    }
}

TEST(Agility, OfAnAircraftFromItsSpeedItsLiftAndItsPanels) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = fixture::jet_aircraft(4, 1);
    design.slot(slot::panels).value1 = fixture::no_capacity_panels;
    // Loaded to just under its lift: x = 11.2 / 10 - 1 = 0.12, a speed of 120 km/h.
    calculate(design, catalogue);
    design.custom_features[1].value1 = 1;
    // The craft was weighed by the calculation above without ballast, so the difference brings it
    // to exactly 10 t under a lift of 11.2.
    design.custom_features[1].weight = 10 - design.used_weight;
    calculate_as_loaded(design, catalogue);
    // The agility worked out below starts from this speed, so the test stops here if the ballast
    // did not give it.
    ASSERT_EQ(design.slot(slot::drive).value3, 120);

    // FIX(120 / 100 + 0.12 / (100 - 0) x 100 + 1)
    EXPECT_EQ(design.slot(slot::weapons).value3, 2);

    // The 100 makes the divisor 100 - 100 = 0. The agility is then set to 0 and no division takes
    // place.
    design.slot(slot::manoeuvre).value1 = 100; // no room left: agility 0
    calculate(design, catalogue);
    EXPECT_EQ(design.slot(slot::weapons).value3, 0);

    // Room is restored before the panels are changed, so the rise from 2 to the upper limit of 6
    // comes from the panel type alone.
    design.slot(slot::manoeuvre).value1 = 0;
    design.slot(slot::panels).value1 = fixture::holographic_panels;
    calculate(design, catalogue);
    EXPECT_EQ(design.slot(slot::weapons).value3, 6);
}

} // namespace
} // namespace motpost
