// Drives: plant-driven drives by group, engines and rotors with their TL reduction and
// arrangements, engine armour, and the special capabilities.
#include "catalogue_fixture.h"

#include <gtest/gtest.h>

namespace motpost {
namespace {

using fixture::calculate;
using fixture::catalogue_fixture;
using fixture::new_design;

struct PoweredDriveCase {
    int type;
    float power_per_kl;
    float weight_per_kl;
    float cost_per_kl;
    float size; // s[7].value2, which only types 11-13 read
};

class PoweredDrive : public testing::TestWithParam<PoweredDriveCase> {};

// The expected figures have two parts: a share of the available volume of 135, taken from the
// case, and the catalogue's own amount for each unit of the available power of 2. The thruster,
// for example, should need 135 * 0.035 = 4.725 of power if its type is not scaled by size.
TEST_P(PoweredDrive, TakesAShareOfTheVolumeAndItsFiguresPerMegawatt) {
    const PoweredDriveCase& c = GetParam();
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);      // AV 135
    design.slot(slot::power_plant).value2 = 2; // AP 2
    design.slot(slot::drive).value1 = static_cast<float>(c.type);
    design.slot(slot::drive).value2 = c.size;
    // A stale volume of 99 shows that the result replaces what the slot held instead of adding to
    // it.
    design.slot(slot::drive).volume = 99; // worked out afresh

    calculate(design, catalogue, recalc_category::all);

    // Weight, cost and volume per unit of power are read from the catalogue, so those terms follow
    // the fixture if its entries change, while the figures per kilolitre are fixed in the cases
    // below.
    const SlotRecord& drive = catalogue.drive_types.at(c.type);
    const SlotRecord& fitted = design.slot(slot::drive);
    // Outside types 11 to 13 the size must have no effect, so the expected scale is 1 even though
    // the slot holds 0.5. Inside that range 0.5 halves each of the four figures: 0.5 * 135 * 0.04
    // gives a power of 2.7.
    const float scale = c.type >= 11 && c.type <= 13 ? c.size : 1;
    EXPECT_FLOAT_EQ(fitted.power, scale * 135 * c.power_per_kl);
    EXPECT_FLOAT_EQ(fitted.weight, scale * 135 * c.weight_per_kl + drive.weight * scale * 2);
    EXPECT_FLOAT_EQ(fitted.cost, scale * 135 * c.cost_per_kl + drive.cost * scale * 2);
    // The volume has no share of the hull in it, so it depends on the power and the scale alone.
    EXPECT_FLOAT_EQ(fitted.volume, drive.volume * scale * 2);
}

// The size is 0.5 in each case. A size of 1 would hide both a missing scale on a sized type and a
// wrongly applied one on another type.
INSTANTIATE_TEST_SUITE_P(
    ByGroup, PoweredDrive,
    testing::Values(PoweredDriveCase{fixture::drive::air_cushion, 0.03f, 0.15f, 500, 0.5f},
                    PoweredDriveCase{fixture::drive::grav, 0.02f, 0.05f, 250, 0.5f},
                    PoweredDriveCase{fixture::drive::sized_grav, 0.04f, 1, 1500, 0.5f},
                    PoweredDriveCase{fixture::drive::thruster, 0.035f, 0.125f, 500, 0.5f}));

// Weight, cost and lift are set by hand, as a design file would supply them, and the full
// calculation has to pass them through unchanged.
TEST(DrivesCalculation, WheelsKeepTheirFiguresAndTheLiftFromTheFile) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::drive).value1 = fixture::drive::wheels;
    design.slot(slot::drive).value2 = 30;
    design.slot(slot::drive).weight = 1.5f;
    design.slot(slot::drive).cost = 4000;
    design.available_lift = 30;

    calculate(design, catalogue);

    // Exact comparison is right here because the values are carried over and no arithmetic touches
    // them.
    EXPECT_EQ(design.slot(slot::drive).weight, 1.5f);
    EXPECT_EQ(design.slot(slot::drive).cost, 4000);
    EXPECT_EQ(design.available_lift, 30);
}

// A jet engine of TL 9 on a TL 15 design is 12 % lighter and dearer, and 12 % stronger.
TEST(DrivesCalculation, EnginesWithTheirTlReductionAndArmour) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = fixture::jet_aircraft(10);
    design.slot(slot::engine_armour).value1 = 4;

    calculate(design, catalogue, recalc_category::drives);

    const SlotRecord& fitted = design.slot(slot::drive);
    // Volume takes no part in the TL reduction. L is 2 % for each TL of difference, so (15 - 9) *
    // 0.02 = 0.12 changes weight, cost, lift and power but leaves the 2 as it is.
    EXPECT_FLOAT_EQ(fitted.volume, 2);
    EXPECT_FLOAT_EQ(fitted.weight, 1 - 1 * 0.12f);
    EXPECT_FLOAT_EQ(fitted.cost, 20000 * 1.12f);
    EXPECT_FLOAT_EQ(design.available_lift, 1.12f * 10 * 2);
    // Power follows from the lift already strengthened by the TL factor: 22.4 * 0.04 = 0.896.
    EXPECT_FLOAT_EQ(design.available_power, 1.12f * 10 * 2 * 0.04f);
    // The armour works from the unreduced engine, so there is no 0.12 in its figures: 4 * 2 *
    // 0.125 is a weight of 1 and 4 * 2 * 1250 a cost of 10,000.
    EXPECT_FLOAT_EQ(design.slot(slot::engine_armour).weight, 4 * 2 * 0.125f);
    EXPECT_FLOAT_EQ(design.slot(slot::engine_armour).cost, 4 * 2 * 1250);
}

// TL F is 15, the TL of a new design, so L is 0 and the catalogue's figures come through exactly.
// Lowering the design to TL 13 makes L = -0.04, and the same formulas then raise the weight to
// 1.04 and cut the lift to 19.2.
TEST(DrivesCalculation, AnEngineOfTheDesignsOwnTlHasNoReduction) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::craft_class).value1 = craft::aircraft;
    design.slot(slot::drive).value1 = fixture::drive::fusion_jet; // TL F
    design.slot(slot::drive).value5 = 1;

    calculate(design, catalogue, recalc_category::drives);
    EXPECT_EQ(design.slot(slot::drive).weight, 1);
    EXPECT_EQ(design.available_lift, 20);

    design.tl = 13; // two TLs below the engine's own: 4 % heavier and weaker
    calculate(design, catalogue, recalc_category::drives);
    EXPECT_FLOAT_EQ(design.slot(slot::drive).weight, 1.04f);
    EXPECT_FLOAT_EQ(design.available_lift, 0.96f * 20);
}

// The weight share applies to the rotors' combined weight of 2 t, and the lift factor multiplies
// the thrust after its TL gain. For arrangement 1 that is 2 * 0.5 = 1 t and 4 * 2 * 1.12 * 8 =
// 71.68 of lift.
struct RotorCase {
    int arrangement;
    std::string name;
    float weight_share;
    float lift_factor;
};

class RotorArrangement : public testing::TestWithParam<RotorCase> {};

// Two rotors of TL 9 (thrust 4 t, weight 1 t each) on a TL 15 helicopter: L = 0.12.
TEST_P(RotorArrangement, SetsTheLiftTheArrangementWeightAndTheReducedRotorWeight) {
    const RotorCase& c = GetParam();
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::craft_class).value1 = craft::helicopter;
    design.slot(slot::drive).value1 = fixture::drive::rotor;
    design.slot(slot::drive).value5 = 2;
    design.slot(slot::rotor_arrangement).value1 = static_cast<float>(c.arrangement);

    calculate(design, catalogue, recalc_category::drives);

    const SlotRecord& fitted = design.slot(slot::drive);
    const SlotRecord& arrangement = design.slot(slot::rotor_arrangement);
    // Names are compared with their padding to 20 characters, so trimming them in the calculation
    // would fail here.
    EXPECT_EQ(arrangement.name, c.name);
    // The arrangement's share is taken from the full 2 t, before the reduction that brings the
    // rotors themselves down to 1.76 t.
    EXPECT_FLOAT_EQ(arrangement.weight, 2 * c.weight_share);
    EXPECT_FLOAT_EQ(fitted.weight, 2 - 2 * 0.12f);
    EXPECT_FLOAT_EQ(fitted.volume, 4);
    EXPECT_FLOAT_EQ(fitted.cost, 40000 * 1.12f);
    EXPECT_FLOAT_EQ(design.available_lift, 4 * 2 * 1.12f * c.lift_factor);
    // No TL factor shows in the power, unlike the lift above it.
    EXPECT_EQ(design.available_power, 4);
}

INSTANTIATE_TEST_SUITE_P(EachArrangement, RotorArrangement,
                         testing::Values(RotorCase{1, "Main & Tail Rotor   ", 0.5f, 8},
                                         RotorCase{2, "Tandem Main Rotors  ", 0.75f, 4.8f},
                                         RotorCase{3, "Coaxial Main Rotors ", 0.5f, 8}));

// The surcharges are fractions of the rest of the design as the last calculation left it.
TEST(DrivesCalculation, StolVtolAndSeaplaneSurcharges) {
    Catalogue catalogue = catalogue_fixture();
    struct Case {
        float take_off; // s[34].value2
        float seaplane; // s[34].value3
        float weight_share;
        float cost_share;
    };
    // Take-off 1 is STOL and 2 is VTOL. The seaplane share adds to the take-off share instead of
    // replacing it, so VTOL with seaplane gives 0.1 + 0.05 = 0.15 of the weight and 0.5 + 0.25 =
    // 0.75 of the cost.
    for (const Case c : {Case{1, 0, 0.05f, 0.3f}, Case{2, 0, 0.1f, 0.5f}, Case{0, 1, 0.05f, 0.25f},
                         Case{2, 1, 0.15f, 0.75f}}) {
        DesignRecord design = fixture::jet_aircraft(4);
        design.slot(slot::special_capabilities).value2 = c.take_off;
        design.slot(slot::special_capabilities).value3 = c.seaplane;
        // This first run only builds up totals, since the surcharge needs the results of an
        // earlier calculation to take its share from.
        calculate(design, catalogue);
        // This is a reference into the design, so after the second run it shows the new surcharge,
        // while the two rest figures below are copies that keep the state before that run.
        const SlotRecord& surcharge = design.slot(slot::special_capabilities);
        // The surcharge is part of the total, so it is taken out first; otherwise it would be
        // charged on itself and grow with each run.
        const float rest_weight = design.used_weight - surcharge.weight;
        const float rest_cost = design.total_cost - surcharge.cost;

        calculate(design, catalogue);

        EXPECT_FLOAT_EQ(surcharge.weight, rest_weight * c.weight_share);
        EXPECT_FLOAT_EQ(surcharge.cost, rest_cost * c.cost_share);
        EXPECT_EQ(surcharge.volume, 0);
    }
}

// With no earlier calculation there is no rest of the design to take a share of, so VTOL adds
// nothing yet. The 7 held over from a file must be overwritten with 0, not kept.
TEST(DrivesCalculation, NoSurchargeRightAfterAReset) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(4);
    design.slot(slot::special_capabilities).value2 = 2;
    design.slot(slot::special_capabilities).weight = 7; // as a design file held it

    calculate(design, catalogue);

    EXPECT_EQ(design.slot(slot::special_capabilities).weight, 0);
    EXPECT_EQ(design.slot(slot::special_capabilities).cost, 0);
}

TEST(DrivesCalculation, AuxiliaryWaterPropulsionOnlyForACraftThatFloats) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::drive).value1 = fixture::drive::tracks;
    design.slot(slot::power_plant).value2 = 4;
    design.slot(slot::special_capabilities).value1 = 1;
    fixture::calculate_as_loaded(design, catalogue);

    const SlotRecord& water = design.slot(slot::special_capabilities);
    // Volume and weight are each 0.05 of the plant's rating of 4, which is 0.2, and the cost is
    // 1,000 for each unit of that.
    EXPECT_FLOAT_EQ(water.volume, 4 * 0.05f);
    EXPECT_FLOAT_EQ(water.weight, 4 * 0.05f);
    EXPECT_FLOAT_EQ(water.cost, 4 * 0.05f * 1000);

    // Too heavy for its volume: it sinks.
    design.custom_features[1].value1 = 1;
    // Against an available volume of 135, a weight of 200 is well past the floating limit.
    design.custom_features[1].weight = 200;
    calculate(design, catalogue, recalc_category::all, 2);
    EXPECT_EQ(water.weight, 0);

    // A plant-driven craft does not float, light or not.
    design.custom_features[1].value1 = 0;
    design.slot(slot::drive).value1 = fixture::drive::grav;
    calculate(design, catalogue, recalc_category::all, 2);
    EXPECT_EQ(water.weight, 0);
}

} // namespace
} // namespace motpost
