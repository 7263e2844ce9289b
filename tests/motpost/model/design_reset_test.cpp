/*
 * Checks the state a design has after reset_design, and two record types it is built on or
 * calculated from. The reset test first dirties a design and then expects defaults throughout. The
 * others check that a slot's numbers can be reached by position as well as by name, and that a
 * catalogue table can be read with an index it does not hold.
 */
#include "motpost/model/design_reset.h"
#include "standutl/format/tl_digits.h"

#include <gtest/gtest.h>

namespace motpost {
namespace {

TEST(DesignReset, GivesANewDesignWithItsDefaults) {
    DesignRecord design;
    // These values differ from the defaults expected below, so a field that the reset skipped
    // would show up.
    design.slot(slot::chassis).value1 = 40;
    design.slot(slot::craft_class).value1 = craft::aircraft;
    design.weapons[3].count = 2;
    design.sensor_choices[5] = 1;
    design.face_armour[2] = 30;
    design.design_file = "A:\\TANK.MTD";
    design.used_weight = 12;
    design.tl = 9;
    design.valid = 0;
    design.changed = 1;

    reset_design(design);

    EXPECT_EQ(design.slot(slot::chassis).value1, 0);
    EXPECT_EQ(design.weapons[3].count, 0);
    EXPECT_EQ(design.sensor_choices[5], 0);
    EXPECT_EQ(design.face_armour[2], 0);
    EXPECT_EQ(design.design_file, "");
    EXPECT_EQ(design.used_weight, 0);
    EXPECT_EQ(standutl::tl_to_digit(design.tl), "F");
    EXPECT_EQ(design.craft_class(), craft::vehicle);
    EXPECT_EQ(design.valid, 1);
    EXPECT_EQ(design.changed, 0);
    EXPECT_EQ(design.recalc_all, 1);
    EXPECT_EQ(design.slot(slot::hull_form).value1, 1);
    EXPECT_EQ(design.slot(slot::power_plant).value1, 12);
    EXPECT_EQ(design.slot(slot::power_plant).value2, 1);
    EXPECT_EQ(design.slot(slot::fuel).value1, 24);
    EXPECT_EQ(design.slot(slot::computer).value2, 1);
    EXPECT_EQ(design.slot(slot::panels).value1, 1);
    EXPECT_EQ(design.slot(slot::rotor_arrangement).value1, 1);
    EXPECT_EQ(design.vehicle_crew[1][1], 1);
    EXPECT_EQ(design.craft_crew[1][1], 1);
    // A blank name is 30 spaces, not an empty string, so its characters can be overwritten in
    // place.
    EXPECT_EQ(design.name, std::string(30, ' '));
}

TEST(SlotRecord, RealsFromBaseToValue6ByPosition) {
    SlotRecord record;
    for (int position = 0; position < SlotRecord::real_positions; ++position) {
        // Each position gets its own number plus a half, so position 5 holds 5.5 and a field out
        // of order is caught.
        record.real_at(position) = static_cast<float>(position) + 0.5f;
    }
    EXPECT_EQ(record.base, 0.5f);
    EXPECT_EQ(record.value1, 1.5f);
    EXPECT_EQ(record.value5, 5.5f);
    EXPECT_EQ(record.value6, 6.5f);
}

TEST(CatalogueTable, AnIndexOutsideTheTableReadsTheBlankEntry) {
    CatalogueTable drives(table_size::drive_types);
    drives.entry(38)->cost = 5;
    EXPECT_EQ(drives.at(38).cost, 5);
    EXPECT_EQ(drives.at(45).cost, 0);
    EXPECT_EQ(drives.at(0).cost, 0);
    EXPECT_EQ(drives.at(-3).cost, 0);
    // 38 is the last entry. Past it entry() gives null and must be tested before use, while at()
    // can be read directly.
    EXPECT_EQ(drives.entry(39), nullptr);
}

} // namespace
} // namespace motpost
