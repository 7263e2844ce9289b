// Sensors with their bands, communicators by TL, the EM mask, and the weapons with mounts,
// laser guides, stabilizers and accessories.
#include "catalogue_fixture.h"

#include <array>
#include <gtest/gtest.h>

namespace motpost {
namespace {

using fixture::calculate;
using fixture::catalogue_fixture;
using fixture::new_design;

// Amounts follow the number of sensors fitted, 2 + 1 + 1 = 4, but the bands follow the types: a
// second radar adds volume and cost without raising any band.
TEST(SensorsCalculation, SumTheSensorsAndTakeTheBestValueOfEachBand) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.sensor_choices[fixture::sensor::radar] = 2;
    design.sensor_choices[fixture::sensor::ladar] = 1;
    design.sensor_choices[fixture::sensor::passive] = 1;

    calculate(design, catalogue, recalc_category::sensors);

    const SlotRecord& sensors = design.slot(slot::sensors);
    EXPECT_FLOAT_EQ(sensors.volume, 4 * 0.5f);
    EXPECT_FLOAT_EQ(sensors.weight, 4 * 0.1f);
    EXPECT_FLOAT_EQ(sensors.cost, 4 * 5000);
    EXPECT_FLOAT_EQ(sensors.power, 4 * 0.01f);
    // Band 4 sums one value per sensor type (4 + 3 + 0 = 7); half of it, cut, is 3: level 3.
    const std::array<float, 6> bands = {0, 3, 4, 5, 3, 2};
    // Comparing the whole array also pins index 0, which belongs to no band and has to stay 0.
    EXPECT_EQ(design.sensor_bands, bands);
}

// The raw sum is halved and cut before it is looked up. The cases sit on both sides of each step:
// a half of 0 gives level 0, 1 to 2 give level 2, 3 to 5 level 3, 6 to 11 level 4, and 12 or more
// level 5. Level 1 does not occur.
TEST(SensorsCalculation, TheSummedBandByLevel) {
    Catalogue catalogue = catalogue_fixture();
    struct Case {
        float raw;
        float level;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 2}, Case{5, 2}, Case{6, 3}, Case{7, 3},
                         Case{11, 3}, Case{12, 4}, Case{23, 4}, Case{24, 5}, Case{90, 5}}) {
        // The radar is the one sensor chosen, so its catalogue value is the whole sum for band 4.
        // The next case overwrites it, which lets the loop share one catalogue.
        catalogue.sensors.entry(fixture::sensor::radar)->value5 = c.raw;
        DesignRecord design = new_design(10);
        design.sensor_choices[fixture::sensor::radar] = 1;

        calculate(design, catalogue, recalc_category::sensors);

        EXPECT_EQ(design.sensor_bands[4], c.level) << "raw " << c.raw;
    }
}

TEST(SensorsCalculation, CommunicatorsShrinkAwayFromTl5ButCostTheSame) {
    Catalogue catalogue = catalogue_fixture();
    struct Case {
        int tl;
        float divisor;
    };
    // The divisors match 15 for each TL away from 5, in either direction: (15 - 5) * 15 = 150 and
    // (5 - 3) * 15 = 30. At TL 5 that product would be 0, so the divisor there is 1.
    for (const Case c : {Case{5, 1}, Case{15, 150}, Case{3, 30}}) {
        DesignRecord design = new_design(10);
        design.tl = c.tl;
        design.communicator_choices[fixture::radio] = 2;

        calculate(design, catalogue, recalc_category::sensors);

        const SlotRecord& sensors = design.slot(slot::sensors);
        EXPECT_FLOAT_EQ(sensors.volume, 1.5f * 2 / c.divisor) << "TL " << c.tl;
        EXPECT_FLOAT_EQ(sensors.weight, 0.3f * 2 / c.divisor) << "TL " << c.tl;
        EXPECT_FLOAT_EQ(sensors.power, 0.15f * 2 / c.divisor) << "TL " << c.tl;
        // The price of two radios is not divided, whatever the TL.
        EXPECT_FLOAT_EQ(sensors.cost, 2000) << "TL " << c.tl;
    }
}

TEST(SensorsCalculation, TheEmMaskCoversTheAvailableVolume) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::em_mask).value1 = 1;
    // The full calculation is needed because the chassis rules supply the volume of 135 that the
    // mask covers.
    calculate(design, catalogue);

    const SlotRecord& mask = design.slot(slot::em_mask);
    EXPECT_FLOAT_EQ(mask.volume, 135 * 0.002f);
    EXPECT_FLOAT_EQ(mask.weight, 135 * 0.01f);
    EXPECT_FLOAT_EQ(mask.power, 135 * 0.001f);
    EXPECT_FLOAT_EQ(mask.cost, 135 * 5000);

    // Switching the mask off has to clear its old figures, or they would stay in the totals.
    design.slot(slot::em_mask).value1 = 0;
    calculate(design, catalogue);
    EXPECT_EQ(mask.cost, 0);
}

// Figures are for one weapon, and the count multiplies them in the calculation. Weight, cost and
// power are fixed so that a test varies just the count and the volume.
WeaponRecord weapon(float count, float volume) {
    WeaponRecord record;
    record.count = count;
    record.volume = volume;
    record.weight = 0.5f;
    record.cost = 3000;
    record.power = 0.2f;
    return record;
}

TEST(WeaponsCalculation, WeaponsWithTheirMountGuideAndStabilizer) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    // Two weapons of 1.5 make the 3 that begins the expected volume. With the extras and the
    // accessories the sums come to a volume of 4.65, a weight of 1.6, a power of 0.41 and a cost
    // of 9,800.
    design.weapons[1] = weapon(2, 1.5f);
    design.weapons[1].extras[weapon_extra::mount] = fixture::pintle_mount;
    design.weapons[1].extras[weapon_extra::laser_guide] = 2;
    design.weapons[1].extras[weapon_extra::stabilizer] = 3;
    design.weapons[2] = weapon(0, 9); // an empty entry
    design.accessory_choices[fixture::ammunition_rack] = 2;

    calculate(design, catalogue, recalc_category::weapons);

    const SlotRecord& weapons = design.slot(slot::weapons);
    // The stabilizer takes 0.3 of one weapon's volume, not of the pair's: 0.3 * 1.5 = 0.45, which
    // at 2,000 for each unit of volume costs 900.
    const float stabilizer_volume = 0.3f * 1.5f;
    EXPECT_FLOAT_EQ(weapons.volume, 3 + 0.2f + stabilizer_volume + 1);
    EXPECT_FLOAT_EQ(weapons.weight, 1 + 0.1f + 0.5f);
    EXPECT_FLOAT_EQ(weapons.power, 0.4f + 0.01f);
    EXPECT_FLOAT_EQ(weapons.cost, 6000 + 2000 + 500 + 2000 * stabilizer_volume + 400);
}

// Extras are stored as reals and used as table levels, so an oversized one has to be caught before
// the lookup. The weapon's own volume of 1 and cost of 3,000 are then the whole result.
TEST(WeaponsCalculation, LevelsOutsideTheTablesAddNothing) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.weapons[1] = weapon(1, 1);
    design.weapons[1].extras[weapon_extra::mount] = 45;
    design.weapons[1].extras[weapon_extra::laser_guide] = 6;
    design.weapons[1].extras[weapon_extra::stabilizer] = 1e9f;

    calculate(design, catalogue, recalc_category::weapons);

    EXPECT_FLOAT_EQ(design.slot(slot::weapons).volume, 1);
    EXPECT_FLOAT_EQ(design.slot(slot::weapons).cost, 3000);
}

} // namespace
} // namespace motpost
