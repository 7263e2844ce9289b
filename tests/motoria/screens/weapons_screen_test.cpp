/*
 * Fits, edits, moves and removes weapons through the weapon screens and checks the records, the
 * weapons slot and the rows drawn. show_weapons_screen lists the fitted weapons, followed by the
 * entries that add one; fitting a weapon leads on to its own screen, which show_weapon_screen also
 * opens directly. The fixture replaces the catalogue's weapons with two of its own. Weapon entries
 * are numbered from 1, and a count of 0 means an empty one. Accepted input goes through the
 * session and settles the slot's figures.
 */
#include "motoria/model/class_rules.h"
#include "motoria/screens/screen_frame.h"
#include "motoria/screens/weapons_screen.h"
#include "screen_fixture.h"
#include "standutl/screen/keys.h"
#include "standutl/testing/memory_console.h"

#include <gtest/gtest.h>

namespace motoria {
namespace {

namespace keys = standutl::keys;
namespace slot = motpost::slot;
namespace fixture = motpost::fixture;
namespace extra = motpost::weapon_extra;
using testing_screens::ScreenTest;

// A weapon as the catalogue holds it, its texts padded to fixed widths. The name must fit
// weapon_name_width, or the unsigned subtraction wraps round. The count is not set here, so a test
// that puts the weapon into a design has to set it.
motpost::WeaponRecord listed_weapon(std::string_view name, float tl) {
    motpost::WeaponRecord weapon;
    weapon.name = std::string(name) + std::string(motpost::weapon_name_width - name.size(), ' ');
    weapon.tl = tl;
    weapon.volume = 1;
    weapon.weight = 0.5f;
    weapon.cost = 10000;
    weapon.power = 0.01f;
    weapon.pen = 12;
    weapon.damage = "6D   ";
    weapon.max_range = "5km ";
    weapon.rof = "1   ";
    weapon.sig = "M";
    weapon.max_target = 1;
    return weapon;
}

struct WeaponsScreen : ScreenTest {
    WeaponsScreen() {
        // Runs after the base constructor has set the whole catalogue, and replaces its weapons.
        // TL 8 and TL 12 lie on either side of the TL 10 used below.
        state.catalogue.weapons = {listed_weapon("Autocannon", 8), listed_weapon("Gauss gun", 12)};
    }
    const motpost::WeaponRecord& weapon(int entry) const {
        return state.design.weapons[static_cast<std::size_t>(entry)];
    }
    // Types a value for the highlighted choice of a weapon screen.
    void type(std::string_view value) {
        host.console.key(keys::enter).keys(std::string(value)).key(keys::enter);
    }
};

// The table's weapon with a pintle mount, laser guide level 3 and stabilizer level 2: the
// weapons' figures in slot 9 by the fixture's tables: the weapon 1 kl, 0.5 t, Cr 10000,
// 0.01 MW; the mount 0.2 kl, 0.1 t, Cr 500, 0.01 MW; the guide Cr 3000; the stabilizer
// 0.1 x 2 = 0.2 of the weapon's volume, 0.2 kl at Cr 2000 a kl, Cr 400.
TEST_F(WeaponsScreen, AWeaponFittedFromTheTableWithAMountAGuideAndAStabilizer) {
    // With no weapon fitted, the highlight starts on "Fit a weapon from the table". Taking a
    // weapon opens its own screen.
    host.console.key(keys::enter).key(keys::enter); // fit, the first of the table
    // Past name and count to the mount, whose list needs one step down to reach the pintle mount.
    host.console.key(keys::down).key(keys::down).key(keys::enter).key(keys::down).key(keys::enter);
    host.console.key(keys::down);
    type("3");
    host.console.key(keys::down);
    type("2");
    host.console.key(keys::page_down).key(keys::page_down);
    show_weapons_screen(host.context, session);

    EXPECT_EQ(weapon(1).name, "Autocannon" + std::string(15, ' '));
    EXPECT_EQ(weapon(1).count, 1);
    EXPECT_EQ(weapon(1).damage, "6D   ");
    EXPECT_EQ(weapon(1).extras[extra::mount], fixture::pintle_mount);
    EXPECT_EQ(weapon(1).extras[extra::laser_guide], 3);
    EXPECT_EQ(weapon(1).extras[extra::stabilizer], 2);
    const motpost::SlotRecord& weapons = state.design.slot(slot::weapons);
    // The sums: 1 + 0.2 + 0.2 kl, 0.5 + 0.1 t, Cr 10000 + 500 + 3000 + 400, and 0.01 + 0.01 MW.
    EXPECT_FLOAT_EQ(weapons.volume, 1.4f);
    EXPECT_FLOAT_EQ(weapons.weight, 0.6f);
    EXPECT_FLOAT_EQ(weapons.cost, 13900);
    EXPECT_FLOAT_EQ(weapons.power, 0.02f);
    EXPECT_EQ(host.row(5), "                                    Weapons");
    EXPECT_EQ(host.row(7), " Autocannon x 1, Pintle mount, guide 3, stabilizer 2");
    EXPECT_EQ(host.row(8), " Fit a weapon from the table");
    // Fitting, mount, guide and stabilizer are separate changes, so the undo below takes back the
    // stabilizer alone.
    EXPECT_EQ(session.changes_to_undo(), 4u);
    session.undo();
    EXPECT_EQ(weapon(1).extras[extra::stabilizer], 0);
}

TEST_F(WeaponsScreen, TheTablesWeaponsShowTheirFiguresAndTlsAboveTheDesignsInColour) {
    state.design.tl = 10;
    host.console.key(keys::enter);
    // The script ends inside the table, which therefore stays on the screen.
    EXPECT_THROW(show_weapons_screen(host.context, session), standutl::ScriptExhausted);
    EXPECT_EQ(host.row(5), "                          Fit a weapon from the table");
    EXPECT_EQ(host.row(6),
              " Name                         kl   Tons        Cr     MW  Pen Dmg   Range  TL");
    EXPECT_EQ(host.row(7),
              " Autocannon                    1     .5     10000    .01   12 6D    5km    8");
    // Index 75 of the string is column 76 of the screen. The C is TL 12, above the design's 10.
    EXPECT_EQ(host.row(8).substr(75), "C");
    EXPECT_EQ(host.console.screen().cell(8, 76).fg, above_tl_colour);
    EXPECT_EQ(host.console.screen().cell(7, 76).fg, standutl::colour::white);
}

TEST_F(WeaponsScreen, AWeaponNotInTheTableIsTypedInWhole) {
    // The second entry asks for a name first and then opens the new weapon's screen.
    host.console.key(keys::down).key(keys::enter).keys("Harpoon, heavy").key(keys::enter);
    host.console.key(keys::down);
    type("2");
    // From the count past mount, guide and stabilizer to the volume.
    for (int k = 0; k < 4; ++k) {
        host.console.key(keys::down);
    }
    type("0.5");
    // From the volume, the fifth choice below the name, to the damage, the eleventh.
    for (int k = 0; k < 6; ++k) {
        host.console.key(keys::down);
    }
    type("8D"); // the damage
    host.console.key(keys::page_down).key(keys::page_down);
    show_weapons_screen(host.context, session);
    EXPECT_EQ(weapon(1).name, "Harpoon, heavy" + std::string(11, ' '));
    EXPECT_EQ(weapon(1).count, 2);
    EXPECT_EQ(weapon(1).volume, 0.5f);
    EXPECT_EQ(weapon(1).damage, "8D   ");
    // 2 weapons x 0.5 kl = 1 kl.
    EXPECT_FLOAT_EQ(state.design.slot(slot::weapons).volume, 1);
}

// The texts a design file reads up to a comma may hold none; the value stays.
TEST_F(WeaponsScreen, ADamageWithACommaIsRefused) {
    state.design.weapons[1] = listed_weapon("Autocannon", 8);
    state.design.weapons[1].count = 1;
    // The damage is the eleventh choice below the name.
    for (int k = 0; k < 11; ++k) {
        host.console.key(keys::down);
    }
    type("3D,x");
    EXPECT_THROW(show_weapon_screen(host.context, session, 1), standutl::ScriptExhausted);
    EXPECT_EQ(host.row(22), "Damage cannot hold a comma or begin with a quote: it stays 6D");
    EXPECT_EQ(weapon(1).damage, "6D   ");
}

TEST_F(WeaponsScreen, AWeaponIsMovedUpOrRemovedFromTheList) {
    for (int entry = 1; entry <= 3; ++entry) {
        state.design.weapons[static_cast<std::size_t>(entry)] =
            listed_weapon(entry == 2   ? "Gauss gun"
                          : entry == 1 ? "Autocannon"
                                       : "Mortar",
                          8);
        // Without a count the entry would pass for empty.
        state.design.weapons[static_cast<std::size_t>(entry)].count = 1;
    }
    // The mortar up (the option line's second word), then the first weapon removed (the fourth).
    host.console.key(keys::down).key(keys::down).key(keys::enter).key(keys::right).key(keys::enter);
    // The list is now Autocannon, Mortar, Gauss gun. Home goes back to the first, which is then
    // removed.
    host.console.key(keys::home).key(keys::enter);
    for (int k = 0; k < 3; ++k) {
        host.console.key(keys::right);
    }
    host.console.key(keys::enter).key(keys::page_down);
    show_weapons_screen(host.context, session);
    EXPECT_EQ(weapon(1).name.substr(0, 6), "Mortar");
    EXPECT_EQ(weapon(2).name.substr(0, 9), "Gauss gun");
    // The gap has closed from below, so it is the last of the three entries that is empty.
    EXPECT_EQ(weapon(3).count, 0);
    EXPECT_EQ(host.row(7), " Mortar x 1");
    EXPECT_EQ(host.row(9), " Fit a weapon from the table");
}

TEST_F(WeaponsScreen, AFullListIsTold) {
    // Entry 0 is passed over; the fifteen usable ones start at 1.
    for (std::size_t entry = 1; entry <= 15; ++entry) {
        state.design.weapons[entry] = listed_weapon("Autocannon", 8);
        state.design.weapons[entry].count = 1;
    }
    host.console.key(keys::end).key(keys::up).key(keys::up).key(keys::enter);
    EXPECT_THROW(show_weapons_screen(host.context, session), standutl::ScriptExhausted);
    EXPECT_EQ(host.row(22), "All 15 weapons are fitted: remove one first");
}

// A craft's weapon carried outside takes no room; its volume comes back when it goes inside.
TEST_F(WeaponsScreen, ACraftsWeaponIsCarriedOutside) {
    change_class(state.design, motpost::craft::aircraft);
    state.design.weapons[1] = listed_weapon("Autocannon", 8);
    state.design.weapons[1].count = 1;
    // A craft's weapon has one choice more than a vehicle's: "Carried outside" is the fifth below
    // the name and pushes the volume to the sixth.
    for (int k = 0; k < 5; ++k) {
        host.console.key(keys::down);
    }
    host.console.key(keys::enter).key(keys::right).key(keys::enter).key(keys::page_down);
    show_weapon_screen(host.context, session, 1);
    // The stored volume itself becomes 0; it is not merely left out of the slot's sum.
    EXPECT_EQ(weapon(1).volume, 0);
    EXPECT_EQ(host.row(12), " Carried outside                 Yes");
    EXPECT_EQ(host.row(13), " Volume each (kl)                0");
}

} // namespace
} // namespace motoria
