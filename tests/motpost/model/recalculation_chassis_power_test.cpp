// Chassis and power: the hull by type, configuration, armour, era and form; the plant with its
// size factor; fuel of each kind, batteries and extended endurance.
#include "catalogue_fixture.h"

#include <gtest/gtest.h>

namespace motpost {
namespace {

using fixture::calculate;
using fixture::catalogue_fixture;
using fixture::new_design;

TEST(ChassisCalculation, AClosedHullAtTheLatestEra) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::armour).value1 = 20; // armour factor 1.2

    // Only the chassis category is calculated, so the checks below rest on that step and on what
    // new_design set up.
    calculate(design, catalogue, recalc_category::chassis);

    const SlotRecord& chassis = design.slot(slot::chassis);
    EXPECT_EQ(chassis.code, "0");
    // The armour factor of 1.2 acts on weight and cost but leaves the volume at 135.
    EXPECT_FLOAT_EQ(design.available_volume, 135);
    EXPECT_FLOAT_EQ(chassis.weight, 10 * 0.3f * 1.2f);
    EXPECT_FLOAT_EQ(chassis.cost, 13500 * 1.2f);
    EXPECT_EQ(design.slot(slot::armour).code, "H");
    // The price of the armour is already inside the chassis cost through the factor, so the armour
    // slot itself costs nothing; a figure here would count it twice.
    EXPECT_EQ(design.slot(slot::armour).cost, 0);
}

TEST(ChassisCalculation, HullTypeConfigurationAndEraMultiplyTheHull) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10, fixture::hull::heavy);
    design.slot(slot::configuration).value1 = 2; // streamlined: factor 2
    design.tl = 9;                               // era E: weight 1.3, cost 0.85

    calculate(design, catalogue, recalc_category::chassis);

    // The factors multiply: the weight is 3 x 2 x 1.3 = 7.8 and the cost 13500 x 3 x 2 x 0.85 =
    // 68,850.
    EXPECT_FLOAT_EQ(design.slot(slot::chassis).weight, 3 * 2 * 1.3f);
    EXPECT_FLOAT_EQ(design.slot(slot::chassis).cost, 13500 * 3 * 2 * 0.85f);
    // The armour slot's code follows the era, "E" at this tl against "H" in the test above.
    EXPECT_EQ(design.slot(slot::armour).code, "E");
}

TEST(ChassisCalculation, OpenToppedHullsAreLighterAndTurretedOnesBiggerAndDearer) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord open = new_design(10);
    open.slot(slot::hull_form).value1 = 2;
    // value2 is a percentage whose direction depends on the hull form. For the open form 20 takes
    // a fifth off, 3 x 0.8 = 2.4 in weight and 10,800 in cost, and the volume stays at 135. For
    // the turreted form the same 20 adds a fifth to weight, cost and volume alike.
    open.slot(slot::hull_form).value2 = 20;
    calculate(open, catalogue, recalc_category::chassis);
    EXPECT_FLOAT_EQ(open.slot(slot::chassis).weight, 3 * 0.8f);
    EXPECT_FLOAT_EQ(open.slot(slot::chassis).cost, 13500 * 0.8f);
    EXPECT_FLOAT_EQ(open.available_volume, 135);

    DesignRecord turreted = new_design(10);
    turreted.slot(slot::hull_form).value1 = 3;
    turreted.slot(slot::hull_form).value2 = 20;
    // Set beforehand because the turret's power is worked out from this figure: 5 x 20 % x 0.01 =
    // 0.01.
    turreted.slot(slot::chassis).volume = 5;
    calculate(turreted, catalogue, recalc_category::chassis);
    EXPECT_FLOAT_EQ(turreted.slot(slot::chassis).weight, 3 * 1.2f);
    EXPECT_FLOAT_EQ(turreted.slot(slot::chassis).cost, 13500 * 1.2f);
    EXPECT_FLOAT_EQ(turreted.available_volume, 162);
    EXPECT_FLOAT_EQ(turreted.slot(slot::hull_form).power, 5 * 0.2f * 0.01f);
}

// The overall armour from the faces: faces 1-5 (1-6 with a turret) and the front (face 2) once
// more, over the number of faces counted.
TEST(ChassisCalculation, ArmourGivenPerFace) {
    Catalogue catalogue = catalogue_fixture();
    struct Case {
        int hull_form;
        float expected;
    };
    // The front counts twice in the sum and in the divisor, and the result is cut to a whole
    // number. Without a turret that is (150 + 20) / 6 = 28.33, so 28; with one it is (210 + 20) /
    // 7 = 32.86, so 32.
    for (const Case c : {Case{1, 28}, Case{2, 28}, Case{3, 32}}) {
        DesignRecord design = new_design(10);
        design.face_armour = {0, 10, 20, 30, 40, 50, 60};
        // Makes the calculation derive value1 from the faces instead of taking it as entered.
        // Element 0 of the face list is left at 0, since the faces are numbered from 1.
        design.slot(slot::armour).value3 = 1;
        design.slot(slot::hull_form).value1 = static_cast<float>(c.hull_form);

        calculate(design, catalogue, recalc_category::chassis);

        EXPECT_EQ(design.slot(slot::armour).value1, c.expected) << "hull form " << c.hull_form;
    }
}

TEST(ChassisCalculation, ArmourFromFacesStaysWithinTheArmourTable) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    // The average would be 500, far past the table, so it is held at 100. The weight check shows
    // that the factor is then looked up with the limited value: 2.0 at armour 100.
    design.face_armour = {0, 500, 500, 500, 500, 500, 500};
    design.slot(slot::armour).value3 = 1;

    calculate(design, catalogue, recalc_category::chassis);

    EXPECT_EQ(design.slot(slot::armour).value1, 100);
    EXPECT_FLOAT_EQ(design.slot(slot::chassis).weight, 3 * 2.0f);
}

TEST(ChassisCalculation, ReflectiveCoatingCostsAsMuchAsTheHull) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    // The coating is charged to the armour slot, which otherwise costs 0, and equals the plain
    // hull's 13500.
    design.slot(slot::armour).value2 = 1;

    calculate(design, catalogue, recalc_category::chassis);

    EXPECT_FLOAT_EQ(design.slot(slot::armour).cost, 13500);
}

TEST(ChassisCalculation, AnAircraftHasAnAirframeAndItsManoeuvreEnhancementTakesVolume) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::craft_class).value1 = craft::aircraft;
    design.slot(slot::manoeuvre).value1 = 10;

    calculate(design, catalogue, recalc_category::chassis);

    // The test never chooses a configuration; it is the aircraft class that leads to 3 and to the
    // cost factor of 1.5 below.
    EXPECT_EQ(design.slot(slot::configuration).value1, 3);
    EXPECT_FLOAT_EQ(design.slot(slot::chassis).cost, 13500 * 1.5f);
    // An enhancement of 10 takes 10 % of the 135 kl hull.
    EXPECT_FLOAT_EQ(design.slot(slot::chassis).volume, 13.5f);
}

// One plant type and rating with the size factor expected for them; the factor depends on both.
struct SizeFactorCase {
    int plant_type;
    float rating;
    float factor;
};

class PlantSizeFactor : public testing::TestWithParam<SizeFactorCase> {};

TEST_P(PlantSizeFactor, MultipliesTheAvailablePower) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::power_plant).value1 = static_cast<float>(GetParam().plant_type);
    design.slot(slot::power_plant).value2 = GetParam().rating;

    calculate(design, catalogue, recalc_category::power);

    // The output per unit of rating is read from the same catalogue, so a changed catalogue figure
    // does not break the test and only the size factor is under check.
    const float per_rating = catalogue.power_plant_types.at(GetParam().plant_type).value1;
    EXPECT_FLOAT_EQ(design.available_power, GetParam().rating * per_rating * GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(ByTypeAndRating, PlantSizeFactor,
                         testing::Values(SizeFactorCase{fixture::plant::piston, 11, 1.5f},
                                         SizeFactorCase{fixture::plant::piston, 0.1f, 0.33f},
                                         SizeFactorCase{fixture::plant::piston, 5, 1},
                                         SizeFactorCase{fixture::plant::turbine, 50, 2},
                                         SizeFactorCase{fixture::plant::turbine, 49, 1},
                                         SizeFactorCase{fixture::plant::fusion, 9, 1.5f},
                                         SizeFactorCase{fixture::plant::fusion, 13, 2},
                                         SizeFactorCase{fixture::plant::fusion, 13.5f, 3},
                                         SizeFactorCase{fixture::plant::fusion, 3, 1},
                                         SizeFactorCase{fixture::plant::fusion, 6, 1.5f},
                                         SizeFactorCase{fixture::plant::fusion, 0.25f, 0.25f},
                                         SizeFactorCase{fixture::plant::fusion, 0.5f, 0.5f},
                                         SizeFactorCase{fixture::plant::fusion, 0.75f, 0.67f},
                                         SizeFactorCase{fixture::plant::fusion, 0.255f, 1}));

TEST(PowerCalculation, ThePlantAndItsFuelOfEachKind) {
    Catalogue catalogue = catalogue_fixture();
    struct Case {
        int plant_type;
        float weight_per_kl;
        float cost_per_kl;
    };
    for (const Case c :
         {Case{fixture::plant::piston, 1, 250}, Case{fixture::plant::fission, 12.5f, 75000},
          Case{fixture::plant::fusion, 0.07f, 35}}) {
        DesignRecord design = new_design(10);
        design.slot(slot::power_plant).value1 = static_cast<float>(c.plant_type);
        // The rating, which for these plants is also the volume in kl and the multiplier for
        // catalogue weight and cost.
        design.slot(slot::power_plant).value2 = 4;

        calculate(design, catalogue, recalc_category::power);

        const SlotRecord& plant = catalogue.power_plant_types.at(c.plant_type);
        const SlotRecord& fitted = design.slot(slot::power_plant);
        const SlotRecord& fuel = design.slot(slot::fuel);
        EXPECT_EQ(fitted.volume, 4);
        EXPECT_FLOAT_EQ(fitted.weight, plant.weight * 4);
        EXPECT_FLOAT_EQ(fitted.cost, plant.cost * 4);
        // Rating times consumption times the duration of 24. Weight and cost then follow from this
        // volume at rates set by the kind of plant, which is why the cases carry them per kl.
        const float fuel_volume = 4 * plant.value2 * 24;
        EXPECT_FLOAT_EQ(fuel.volume, fuel_volume) << "plant " << c.plant_type;
        EXPECT_FLOAT_EQ(fuel.weight, fuel_volume * c.weight_per_kl) << "plant " << c.plant_type;
        EXPECT_FLOAT_EQ(fuel.cost, fuel_volume * c.cost_per_kl) << "plant " << c.plant_type;
    }
}

TEST(PowerCalculation, BatteriesHoldTheRatingForTheDurationWithoutASizeFactor) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::power_plant).value1 = fixture::plant::battery;
    design.slot(slot::power_plant).value2 = 10; // a plant of another kind would get 2

    calculate(design, catalogue, recalc_category::power);

    const SlotRecord& plant = design.slot(slot::power_plant);
    const SlotRecord& fuel = design.slot(slot::fuel);
    // Rating 10 for a duration of 24 makes 240, so a longer endurance means a bigger battery
    // rather than more fuel. The cost is 200 for each of the 240, or 48,000.
    EXPECT_EQ(plant.volume, 240);
    EXPECT_EQ(plant.weight, 240);
    EXPECT_EQ(plant.cost, 200 * 240);
    // The duration is already paid for in the battery's size, so the fuel slot must come out
    // empty.
    EXPECT_EQ(fuel.volume, 0);
    EXPECT_EQ(fuel.weight, 0);
    EXPECT_EQ(fuel.cost, 0);
    // The size factor of 2 would have doubled this.
    EXPECT_FLOAT_EQ(design.available_power, 1);
}

TEST(PowerCalculation, EnginesBurnTheirOwnFuelLessTheirTlReduction) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = fixture::jet_aircraft(10); // jets of TL 9, at TL 15: 12 % less
    // The fuel slot's value1 is the duration, here 10 instead of the usual 24.
    design.slot(slot::fuel).value1 = 10;

    calculate(design, catalogue, recalc_category::power);

    const SlotRecord& fuel = design.slot(slot::fuel);
    // Two engines burn 0.5 each, less 12 %, so 2 x 0.44 x 10 = 8.8 kl, and at 250 per kl the cost
    // below is 2,200.
    EXPECT_FLOAT_EQ(fuel.volume, 2 * (0.5f - 0.5f * 0.12f) * 10);
    EXPECT_FLOAT_EQ(fuel.weight, fuel.volume);
    EXPECT_FLOAT_EQ(fuel.cost, fuel.volume * 250);
    // An aircraft's plant is counted in its engines.
    EXPECT_EQ(design.slot(slot::power_plant).weight, 0);
    EXPECT_EQ(design.slot(slot::power_plant).cost, 0);
}

TEST(PowerCalculation, ExtendedEnduranceLeavesItemsOutOfThePower) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.used_power = 4;
    design.slot(slot::sensors).power = 1;
    design.slot(slot::weapons).power = 2;
    design.slot(slot::extended_endurance).value1 = 1; // sensors left out
    // value5 switches the option on, while value1 picks the sensors as the item left out. The
    // weapons are not picked, so their power of 2 still counts.
    design.slot(slot::extended_endurance).value5 = 1;

    calculate(design, catalogue, recalc_category::power);
    // Leaving out the sensors brings the power from 4 down to 3, so the same fuel lasts 24 x 4 / 3
    // = 32.
    EXPECT_FLOAT_EQ(design.slot(slot::fuel).value2, 24 * 4.0f / 3);

    // 1 - 1 leaves no power to divide by, so the calculation keeps the 32 of the run before. The
    // same design has to be reused for this to show.
    design.used_power = 1; // all of it left out: the endurance stays
    calculate(design, catalogue, recalc_category::power);
    EXPECT_FLOAT_EQ(design.slot(slot::fuel).value2, 24 * 4.0f / 3);

    // With the option off the endurance returns to the plain duration, although value1 still names
    // the sensors.
    design.slot(slot::extended_endurance).value5 = 0;
    calculate(design, catalogue, recalc_category::power);
    EXPECT_EQ(design.slot(slot::fuel).value2, 24);
}

} // namespace
} // namespace motpost
