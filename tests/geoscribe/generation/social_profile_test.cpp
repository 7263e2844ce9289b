/*
 * Checks generate_social_profile, which fills in the orbital population, six attitudes and up to
 * six customs, and prints nothing. Dice go in a fixed order: 3D6 for an orbital figure if the
 * world qualifies, 2D6 in the C port cases, six 2D6 for the attitudes, then the number of customs
 * and three dice for each. Earlier attitudes feed modifiers into later rolls, so one scripted
 * value can change several results. Tests begin with plain_world, change a few slots and script
 * the whole run, because a roll that is added, dropped or moved shifts those after it.
 */
#include "dice_script.h"
#include "geoscribe/generation/social_profile.h"
#include "geoscribe/world_record.h"
#include "standutl/testing/scripted_dice.h"
#include "test_host.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace geoscribe {
namespace {

using dice_script::script_2d6;
using dice_script::script_3d6;

// A world that takes no modifier anywhere: starport "D" without orbital cities, a breathable
// atmosphere, population 7, government 5, law 6.
WorldRecord plain_world() {
    // Life "Y" and tech 8 each rule out the 3D6 for an orbital figure, and a "D" port takes no
    // roll of its own, so the dice for this world start with the attitudes.
    WorldRecord world;
    world.text(TextSlot::starport_code) = "D";
    world.text(TextSlot::life_present) = "Y";
    world.text(TextSlot::city_line_first) = "Cities ";
    world.number(NumberSlot::atmosphere_value) = 6;
    world.number(NumberSlot::population_value) = 7;
    world.number(NumberSlot::government_value) = 5;
    world.number(NumberSlot::law_value) = 6;
    world.number(NumberSlot::tech_value) = 8;
    return world;
}

// The six attitude rolls, P1 to E2.
void then_attitudes(standutl::ScriptedDice& dice, const std::array<int, 6>& rolls) {
    for (const int roll : rolls) {
        script_2d6(dice, roll);
    }
}

void then_one_custom(standutl::ScriptedDice& dice) {
    // One custom costs four dice: the number of customs, then group, entry and subject.
    dice.then({1, 1, 1, 1});
}

void then_plain_rest(standutl::ScriptedDice& dice) {
    // Covers the dice after the orbital part, so a caller has to script the orbital dice first.
    then_attitudes(dice, {7, 7, 7, 7, 7, 7});
    then_one_custom(dice);
}

// ---- Orbital population ----

struct OrbitalCase {
    const char* name;
    const char* starport;
    double atmosphere;
    const char* life;
    double tech;
    double population;
    std::initializer_list<int> orbital_dice; // the 3D6 and the starport C roll, as rolled
    const char* expected;
};

TEST(OrbitalPopulation, FigureAndStarportRules) {
    // The results fit a figure of 3D6 - 3 that is written only up to the population: 3 + 3 + 1
    // gives 4 and is written for population 4, while 3 + 3 + 2 gives 5 and leaves the choice to
    // the starport. A C port needs a 2D6 roll strictly below both population and tech, so 6 passes
    // against 7 and 8 but fails against 6.
    const OrbitalCase cases[] = {
        {"figure limited to the population",
         "B",
         11,
         "N",
         12,
         4,
         {3, 3, 1},
         "Orbital population:  4"},
        {"roll above the population: the starport decides",
         "B",
         11,
         "N",
         12,
         4,
         {3, 3, 2},
         "One orbital city of 2ndy size"},
        {"population 0 is written, the starport waits",
         "A",
         10,
         "N",
         9,
         0,
         {1, 1, 1},
         "Orbital population:  0"},
        {"native life: no figure",
         "A",
         11,
         "Y",
         12,
         4,
         {},
         "One orbital city of 2ndy size per A port"},
        {"tech 8: no figure", "B", 12, "N", 8, 9, {}, "One orbital city of 2ndy size"},
        {"atmosphere 13: no figure", "X", 13, "N", 12, 9, {}, ""},
        {"C port, roll below population and tech",
         "C",
         5,
         "N",
         8,
         7,
         {3, 3},
         "One orbital city of <=2ndy size"},
        {"C port, roll equal to the tech level", "C", 5, "N", 6, 9, {3, 3}, ""},
        {"C port, roll equal to the population", "C", 5, "N", 9, 6, {3, 3}, ""},
        {"E port: nothing", "E", 5, "N", 12, 9, {}, ""},
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = plain_world();
        world.text(TextSlot::starport_code) = c.starport;
        world.number(NumberSlot::atmosphere_value) = c.atmosphere;
        world.text(TextSlot::life_present) = c.life;
        world.number(NumberSlot::tech_value) = c.tech;
        world.number(NumberSlot::population_value) = c.population;
        // The orbital dice come first. Where the list is empty, an unexpected orbital roll would
        // eat into the attitude dice.
        host.dice.then(c.orbital_dice);
        then_plain_rest(host.dice);
        generate_social_profile(host.context, world);
        EXPECT_EQ(world.text(TextSlot::orbital_population), c.expected) << c.name;
        EXPECT_TRUE(host.dice.done()) << c.name;
    }
}

// ---- Attitudes ----

TEST(Attitudes, TheRollsReadTheirTables) {
    testing_support::TestHost host;
    WorldRecord world = plain_world();
    // A1 reads "Passive" from 12, so A2 becomes 7 + 2 = 9 and E1 becomes 9 + 2 = 11, which is
    // where "Fragmented" begins.
    then_attitudes(host.dice, {2, 6, 12, 7, 9, 12});
    then_one_custom(host.dice);
    generate_social_profile(host.context, world);
    EXPECT_EQ(world.text(TextSlot::progressiveness_attitude), "Radical");
    EXPECT_EQ(world.text(TextSlot::progressiveness_action), "Advancing");
    EXPECT_EQ(world.text(TextSlot::aggressiveness_attitude), "Passive");
    // A1 "Passive" moves A2 by +2 and E1 by +2.
    EXPECT_EQ(world.text(TextSlot::aggressiveness_action), "Peaceable");
    EXPECT_EQ(world.text(TextSlot::extensiveness_global), "Fragmented");
    EXPECT_EQ(world.text(TextSlot::extensiveness_interstellar), "Xenophobic");
}

TEST(Attitudes, ALargeModifierReadsTheLastRowOfItsOwnTable) {
    // Population 9 and law 12: P1 +3, so 12 reads "Reactionary"; P2 then +6 +1 reads
    // "Stagnant" even from a roll of 6.
    testing_support::TestHost host;
    WorldRecord world = plain_world();
    world.number(NumberSlot::population_value) = 9;
    world.number(NumberSlot::law_value) = 12;
    // P1 totals 12 + 3 = 15 and P2 totals 6 + 6 + 1 = 13, both beyond what 2D6 can roll, and such
    // totals have to read the last row.
    then_attitudes(host.dice, {12, 6, 7, 7, 7, 7});
    then_one_custom(host.dice);
    generate_social_profile(host.context, world);
    EXPECT_EQ(world.text(TextSlot::progressiveness_attitude), "Reactionary");
    EXPECT_EQ(world.text(TextSlot::progressiveness_action), "Stagnant");
}

TEST(Attitudes, ExtensivenessModifiersAddUp) {
    struct Case {
        const char* name;
        const char* starport;
        double government;
        double law;
        int p1_roll; // population 7: +1
        int a1_roll;
        int e1_roll;
        int e2_roll;
        const char* global;
        const char* interstellar;
    };
    // The +6 turns E1 rolls of 2, 4 and 5 into 8, 10 and 11, and only 11 reaches "Fragmented". The
    // +8 turns E2 rolls of 2, 3 and 4 into 10, 11 and 12, and only 12 reaches "Xenophobic". The
    // last two rolls of each group thus sit on either side of a table border.
    const Case cases[] = {
        // Government 7 with A1 "Passive" and law 5-9: E1 +6.
        {"E1 +6, roll 2", "D", 7, 6, 5, 11, 2, 7, "Discordant", "Aloof"},
        {"E1 +6, roll 4", "D", 7, 6, 5, 11, 4, 7, "Discordant", "Aloof"},
        {"E1 +6, roll 5", "D", 7, 6, 5, 11, 5, 7, "Fragmented", "Aloof"},
        // Starport X, P1 "Reactionary" (9 + 1 + 1 for law 10) and law 10: E2 +8.
        {"E2 +8, roll 2", "X", 5, 10, 9, 7, 7, 2, "Discordant", "Aloof"},
        {"E2 +8, roll 3", "X", 5, 10, 9, 7, 7, 3, "Discordant", "Aloof"},
        {"E2 +8, roll 4", "X", 5, 10, 9, 7, 7, 4, "Discordant", "Xenophobic"},
        // Starport A: -2; government 15 and law 4: E1 -1 +1.
        {"starport A", "A", 15, 4, 5, 7, 3, 5, "Monolithic", "Xenophillic"},
        // Government 2 and law 4: E1 +2; P1 "Conservative": E2 +2; starport B -1.
        {"government below 3", "B", 2, 4, 8, 7, 6, 6, "Discordant", "Friendly"},
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = plain_world();
        world.text(TextSlot::starport_code) = c.starport;
        world.number(NumberSlot::government_value) = c.government;
        world.number(NumberSlot::law_value) = c.law;
        // P1 and A1 are set per case because their results modify E1 and E2; P2 and A2 are fillers
        // whose results go unchecked.
        then_attitudes(host.dice, {c.p1_roll, 7, c.a1_roll, 7, c.e1_roll, c.e2_roll});
        then_one_custom(host.dice);
        generate_social_profile(host.context, world);
        EXPECT_EQ(world.text(TextSlot::extensiveness_global), c.global) << c.name;
        EXPECT_EQ(world.text(TextSlot::extensiveness_interstellar), c.interstellar) << c.name;
    }
}

TEST(Attitudes, OneCityWorldsAreLessGloballyExtensive) {
    testing_support::TestHost host;
    WorldRecord world = plain_world();
    world.text(TextSlot::city_line_first) = "All population in one city port ";
    // An E1 total of 11 reads "Fragmented" in the cases above, so "Discordant" shows that the
    // one-city line lowered this roll of 11.
    then_attitudes(host.dice, {7, 7, 7, 7, 11, 7});
    then_one_custom(host.dice);
    generate_social_profile(host.context, world);
    EXPECT_EQ(world.text(TextSlot::extensiveness_global), "Discordant");
}

TEST(Attitudes, AggressivenessActionFollowsTheAttitude) {
    struct Case {
        int a1_roll;
        int a2_roll;
        const char* attitude;
        const char* action;
    };
    // Both 6 - 2 and 5 - 1 come to 4, "Militant", and 10 + 2 comes to 12, "Concilliatory". The
    // last case totals 2 - 2 = 0, under the lowest possible roll, and still reads the first row.
    const Case cases[] = {
        {2, 6, "Expansionistic", "Militant"},                                           // -2
        {5, 5, "Competitive", "Militant"},                                              // -1
        {8, 12, "Unaggressive", "Concilliatory"}, {12, 10, "Passive", "Concilliatory"}, // +2
        {2, 2, "Expansionistic", "Militant"}, // below the first row
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = plain_world();
        then_attitudes(host.dice, {7, 7, c.a1_roll, c.a2_roll, 7, 7});
        then_one_custom(host.dice);
        generate_social_profile(host.context, world);
        EXPECT_EQ(world.text(TextSlot::aggressiveness_attitude), c.attitude);
        EXPECT_EQ(world.text(TextSlot::aggressiveness_action), c.action) << c.a1_roll;
    }
}

// ---- Customs ----

TEST(Customs, EachCustomIsEntryDashSubjectAndTheRestStayEmpty) {
    testing_support::TestHost host;
    WorldRecord world = plain_world();
    // Slot 4 starts filled to show that slots beyond the rolled number are cleared and not just
    // left alone.
    world.text(text_slot_after(TextSlot::custom_first, 4)) = "left over";
    then_attitudes(host.dice, {7, 7, 7, 7, 7, 7});
    host.dice.then({3});         // three customs
    host.dice.then({3, 18, 9});  // group 3, entry 18, subject 9
    host.dice.then({3, 27, 36}); // group 3, entry 27: the empty entry
    host.dice.then({4, 36, 1});  // group 4, entry 36: the same text as group 5, entry 1
    generate_social_profile(host.context, world);
    EXPECT_EQ(world.text(TextSlot::custom_first), "Have minmal quarters - Entertainment figures");
    // An empty entry still gets the dash and its subject, so the text begins with a space.
    EXPECT_EQ(world.text(text_slot_after(TextSlot::custom_first, 1)), " - Convicted criminals");
    EXPECT_EQ(world.text(text_slot_after(TextSlot::custom_first, 2)),
              "Unusual sleep time - Certain political groups");
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(world.text(text_slot_after(TextSlot::custom_first, i)), "") << i;
    }
    EXPECT_TRUE(host.dice.done());
}

TEST(Customs, SixCustomsFillEverySlot) {
    testing_support::TestHost host;
    WorldRecord world = plain_world();
    then_attitudes(host.dice, {7, 7, 7, 7, 7, 7});
    host.dice.then({6});
    // The six customs use groups 1 to 6 in turn. Subjects 1 and 2 give the same text, as do 3 and
    // 4, so different dice can lead to one subject.
    host.dice.then({1, 26, 36}).then({2, 36, 35}).then({3, 31, 1}).then({4, 29, 2});
    host.dice.then({5, 22, 3}).then({6, 9, 4});
    generate_social_profile(host.context, world);
    const char* expected[] = {
        "Unusual jewelery - Convicted criminals",
        "One race eats other's leftovers - High social class",
        "Live with relaitives - Certain political groups",
        "Onerous prequisite to marriage - Certain political groups",
        "Psionics allowd for - Certain geographic regions",
        "Unusual responsibilites - Certain geographic regions",
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(world.text(text_slot_after(TextSlot::custom_first, i)), expected[i]) << i;
    }
    EXPECT_TRUE(host.dice.done());
}

TEST(SocialProfile, RollsInItsOwnOrderAndPrintsNothing) {
    testing_support::TestHost host;
    WorldRecord world = plain_world();
    world.text(TextSlot::starport_code) = "C";
    world.number(NumberSlot::atmosphere_value) = 11;
    world.text(TextSlot::life_present) = "N";
    world.number(NumberSlot::tech_value) = 9;
    world.number(NumberSlot::population_value) = 2;
    // With 18 - 3 = 15 far above population 2 no figure is written, and the C port rolls next. Its
    // 12 fails as well, but both rolls still use up their dice.
    script_3d6(host.dice, 18); // above the population: no figure
    script_2d6(host.dice, 12); // the C port roll
    then_plain_rest(host.dice);
    generate_social_profile(host.context, world);
    // 3D6, the port's 2D6, six 2D6, the number of customs, then a D6 and two D36 per custom.
    std::vector<int> faces_asked(3 + 2 + 12 + 1 + 1, 6);
    // The comparison is by die size, not by result: nineteen six-sided dice, the last two being
    // the number of customs and the group, then two D36 for entry and subject.
    faces_asked.insert(faces_asked.end(), {36, 36});
    EXPECT_EQ(host.dice.asked(), faces_asked);
    EXPECT_EQ(host.row(1), "");
    // A cursor still at the top left also rules out printed blank lines, which an empty row 1
    // alone would not show.
    EXPECT_EQ(host.console.cursor_row(), 1);
    EXPECT_EQ(host.console.cursor_col(), 1);
}

} // namespace
} // namespace geoscribe
