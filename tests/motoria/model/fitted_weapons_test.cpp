/*
 * Checks the functions that edit a design's weapon list in place, and the one-line summaries of
 * weapons and custom features. The fixture fits three weapons into entries 1 to 3, and the tests
 * then fit, remove or move weapons and read the entries back by number. An entry with a count of 0
 * is empty, whatever else it holds, and fitting looks for the first such entry.
 */
#include "../../motpost/catalogue_fixture.h"
#include "motoria/model/fitted_weapons.h"

#include <gtest/gtest.h>

namespace motoria {
namespace {

namespace fixture = motpost::fixture;

// Pads the name with spaces to the fixed width of a weapon name. The name must not be longer than
// that width, because the subtraction is unsigned and would wrap round.
motpost::WeaponRecord named(std::string_view name) {
    motpost::WeaponRecord weapon;
    weapon.name = std::string(name) + std::string(motpost::weapon_name_width - name.size(), ' ');
    weapon.volume = 1;
    return weapon;
}

// Gives the name without its padding. A name of blanks only gives an empty string, since npos + 1
// is 0.
std::string name_at(const motpost::DesignRecord& design, int entry) {
    const std::string& name = design.weapons[static_cast<std::size_t>(entry)].name;
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

struct FittedWeapons : ::testing::Test {
    FittedWeapons() {
        for (const char* name : {"Gun", "Rocket", "Laser"}) {
            fit_weapon(design, named(name));
        }
    }
    motpost::DesignRecord design = fixture::new_design(10);
};

TEST_F(FittedWeapons, AWeaponTakesTheFirstEmptyEntryWithOneFitted) {
    EXPECT_EQ(name_at(design, 3), "Laser");
    EXPECT_EQ(design.weapons[3].count, 1);
    // Rocket's name and volume stay behind; the count alone frees the entry, so Pike goes here and
    // not into entry 4.
    design.weapons[2].count = 0; // an empty entry left by a file
    EXPECT_EQ(fit_typed_weapon(design, "Pike"), 2);
    EXPECT_EQ(name_at(design, 2), "Pike");
    EXPECT_EQ(design.weapons[2].volume, 0); // its figures are to be typed in
}

TEST_F(FittedWeapons, AFullListTakesNoMore) {
    // Ends when the returned optional is empty, that is when no entry is free.
    while (fit_typed_weapon(design, "Spare")) {
    }
    EXPECT_EQ(free_weapon_entry(design), std::nullopt);
    const motpost::DesignRecord full = design;
    EXPECT_EQ(fit_weapon(design, named("One too many")), std::nullopt);
    EXPECT_EQ(design, full);
}

TEST_F(FittedWeapons, ARemovedWeaponClosesTheGap) {
    remove_weapon(design, 1);
    EXPECT_EQ(name_at(design, 1), "Rocket");
    EXPECT_EQ(name_at(design, 2), "Laser");
    // Laser moved down to entry 2, and the entry it left is reset whole, not just given a count of
    // 0.
    EXPECT_EQ(design.weapons[3], motpost::WeaponRecord{});
}

TEST_F(FittedWeapons, AWeaponMovesPastItsNeighbourAndNoFurther) {
    // The result is the entry where the weapon now stands; the neighbour takes its old place.
    EXPECT_EQ(move_weapon(design, 3, Direction::up), 2);
    EXPECT_EQ(name_at(design, 2), "Laser");
    EXPECT_EQ(name_at(design, 3), "Rocket");
    // The limit is the last fitted weapon, not the end of the array: entry 4 is free, yet entry 3
    // does not move into it.
    EXPECT_EQ(move_weapon(design, 3, Direction::down), 3); // the last stays
    EXPECT_EQ(move_weapon(design, 1, Direction::up), 1);   // so does the first
    EXPECT_EQ(name_at(design, 1), "Gun");
}

TEST_F(FittedWeapons, TheSummaryNamesTheMountAndTheLevels) {
    const motpost::Catalogue catalogue = fixture::catalogue_fixture();
    motpost::WeaponRecord& gun = design.weapons[1];
    gun.count = 2;
    // A mount and levels left at 0 are not mentioned.
    EXPECT_EQ(weapon_summary(gun, catalogue), "Gun x 2");
    gun.extras[motpost::weapon_extra::mount] = fixture::pintle_mount;
    gun.extras[motpost::weapon_extra::laser_guide] = 3;
    gun.extras[motpost::weapon_extra::stabilizer] = 2;
    EXPECT_EQ(weapon_summary(gun, catalogue), "Gun x 2, Pintle mount, guide 3, stabilizer 2");
}

TEST(CustomFeatures, ARemovedFeatureIsBlankAndSaysSo) {
    motpost::DesignRecord design = fixture::new_design(10);
    motpost::SlotRecord& winch = design.custom_features[4];
    winch = fixture::with_amounts(fixture::entry("Winch"), 0.5f, 0.3f, 4000, 0.002f);
    // For a custom feature value1 is the count, the "x 1" of the summary.
    winch.value1 = 1;
    EXPECT_EQ(feature_summary(winch), "Winch x 1, .5 kl, .3 tons, Cr 4000, .002 MW each");
    remove_feature(design, 4);
    EXPECT_EQ(design.custom_features[4], motpost::SlotRecord{});
    EXPECT_EQ(feature_summary(design.custom_features[4]), "(empty)");
}

} // namespace
} // namespace motoria
