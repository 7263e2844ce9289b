#include "dice_script.h"
#include "geoscribe/generation/government_religion_law.h"
#include "geoscribe/generation/profile_digits.h"
#include "geoscribe/world_record.h"
#include "standutl/testing/scripted_dice.h"
#include "test_host.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace geoscribe {
namespace {

using dice_script::script_2d6;
using dice_script::script_3d6;

WorldRecord world_with(double government, double population = 7, const char* law = "6") {
    WorldRecord world;
    world.number(NumberSlot::government_value) = government;
    world.number(NumberSlot::population_value) = population;
    world.number(NumberSlot::tech_value) = 9;
    world.text(TextSlot::law_code) = law;
    return world;
}

// A religious profile of 7 (god view), whole part of 8 + 7/3 = 10 ("A"), 5, 4, 3, 3 and 6.
void then_plain_religion(standutl::ScriptedDice& dice) {
    for (const int roll : {7, 8, 2, 6, 6, 5, 9}) {
        script_2d6(dice, roll);
    }
}

// The religion of government 13 or 14 on population 7: fervour 0 and a first adherents roll
// of 18, which meets any target.
void then_theocratic_religion(standutl::ScriptedDice& dice, double government) {
    script_2d6(dice, 2);
    if (government == 14) {
        script_3d6(dice, 3);
    }
    for (int roll = 0; roll < 5; ++roll) {
        script_2d6(dice, 2);
    }
    script_3d6(dice, 18);
}
constexpr const char* plain_religion = "7A5433-6";

// One nation's law: five 2D6 of 7 and a uniformity roll of 9 ("Undivided").
void then_plain_law(standutl::ScriptedDice& dice) {
    for (const int roll : {7, 7, 7, 7, 7, 9}) {
        script_2d6(dice, roll);
    }
}

std::string nation_text(const WorldRecord& world, int nation) {
    return world.text(text_slot_after(TextSlot::nation_government_text_first, nation));
}
std::string law_profile(const WorldRecord& world, int nation) {
    return world.text(text_slot_after(TextSlot::law_profile_first, nation));
}

TEST(GovernmentReligionLaw, ProgressLinesEachOnTheirOwnLine) {
    testing_support::TestHost host;
    WorldRecord world = world_with(0);
    then_plain_religion(host.dice);
    then_plain_law(host.dice);
    generate_government_religion_law(host.context, world);
    EXPECT_EQ(host.row(1), "GOVERNMENT RELATED");
    EXPECT_EQ(host.row(2), " - Religious profile");
    EXPECT_EQ(host.row(3), "LAW RELATED");
    EXPECT_EQ(host.row(4), "");
    EXPECT_EQ(host.console.cursor_row(), 4);
    EXPECT_TRUE(host.dice.done());
}

TEST(GovernmentReligionLaw, GovernmentZeroHasNoGovernmentAndNoBranches) {
    testing_support::TestHost host;
    WorldRecord world = world_with(0);
    then_plain_religion(host.dice);
    then_plain_law(host.dice);
    generate_government_religion_law(host.context, world);
    EXPECT_EQ(nation_text(world, 0), "No government");
    EXPECT_EQ(nation_text(world, 1), "");
    EXPECT_EQ(world.text(TextSlot::religious_profile), plain_religion);
    EXPECT_EQ(law_profile(world, 0), "6-00000 - Undivided");
    EXPECT_EQ(law_profile(world, 1), "");
    EXPECT_EQ(world.number(NumberSlot::nation_government_first), 0);
    EXPECT_TRUE(host.dice.done());
}

TEST(GovernmentReligionLaw, RepresentationAndBranches) {
    struct Case {
        double government;
        std::initializer_list<int> faces; // representation and branch dice, as rolled
        const char* text;
    };
    const Case cases[] = {
        {2, {5}, "Rep: Demos (All)"},
        {8, {6}, "Rep: Several Councils (All)"},
        {9, {5}, "Rep: Several Councils (All)"},
        // R1 on a D6, then one branch held: legislative; executive by R3 6, judicial by R3 8.
        {3, {4, 1, 3, 3, 3, 4, 4}, "Rep: Elite Council (Le) Ruler (Ex) Several Councils (Ju)"},
        {12, {5, 2, 1, 1, 1, 6, 6}, "Rep: Several Councils (Ex) Demos (Le) Demos (Ju)"},
        {15, {1, 2, 6, 3, 4, 1, 2}, "Rep: Elite Council (Ju) Ruler (Ex) Elite Council (Le)"},
        // R2 on a D6, then two branches held.
        {10, {1, 3, 2, 5, 6}, "Rep: Demos (Ex&Ju) Several Councils (Le)"},
        {11, {4, 4, 5, 1, 1}, "Rep: Elite Council (Ex&Le) Demos (Ju)"},
        {10, {6, 3, 6, 3, 3}, "Rep: Ruler (Le&Ju) Ruler (Ex)"},
        // R3 on 2D6.
        {1, {6, 6, 6}, "Rep: Demos (All)"},
        {4, {1, 1, 5}, "Rep: Demos (All)"},
        {6, {3, 4, 5}, "Rep: Ruler (All)"},
        // Government 13 and 14: R3 on 1 + D5 + D5, so never Demos.
        {13, {1, 1, 5}, "Rep: Elite Council (All)"},
        {14, {5, 5, 6}, "Rep: Several Councils (All)"},
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = world_with(c.government);
        host.dice.then(c.faces);
        if (c.government == 13 || c.government == 14) {
            then_theocratic_religion(host.dice, c.government);
        } else {
            then_plain_religion(host.dice);
        }
        then_plain_law(host.dice);
        generate_government_religion_law(host.context, world);
        EXPECT_EQ(nation_text(world, 0), c.text) << c.government;
        EXPECT_TRUE(host.dice.done()) << c.government;
    }
}

TEST(GovernmentReligionLaw, ABalkanizedWorldHasFourNationsWithMarkers) {
    testing_support::TestHost host;
    WorldRecord world = world_with(7, 5, "9");
    // Nation 1: 9 - 7 + 5 = 7 is rolled again, then 6 - 7 + 5 = 4: R3 6 "Ruler", both
    // executive and legislative, judicial by R3 2 "Demos".
    script_2d6(host.dice, 9);
    script_2d6(host.dice, 6);
    host.dice.then({3, 3, 3, 3, 1, 1});
    // Nation 2: 2 - 7 + 5 = 0.
    script_2d6(host.dice, 2);
    // Nation 3: 12 - 7 + 5 = 10: R2 "Ruler", all branches.
    script_2d6(host.dice, 12);
    host.dice.then({6, 6});
    // Nation 4: 9 (7, again), 9 (7, again), then 3 - 7 + 5 = 1: R3 8, all branches.
    script_2d6(host.dice, 9);
    script_2d6(host.dice, 9);
    script_2d6(host.dice, 3);
    host.dice.then({4, 4, 5});
    then_plain_religion(host.dice);
    for (int nation = 0; nation < 4; ++nation) {
        then_plain_law(host.dice);
    }
    generate_government_religion_law(host.context, world);

    EXPECT_EQ(nation_text(world, 0), "Rep: Ruler (Ex&Le) Demos (Ju)( 4)");
    EXPECT_EQ(nation_text(world, 1), "No government( 0)");
    EXPECT_EQ(nation_text(world, 2), "Rep: Ruler (All)( 10)");
    EXPECT_EQ(nation_text(world, 3), "Rep: Several Councils (All)( 1)");
    const double governments[] = {4, 0, 10, 1};
    for (int nation = 0; nation < 4; ++nation) {
        EXPECT_EQ(world.number(number_slot_after(NumberSlot::nation_government_first, nation)),
                  governments[nation]);
    }
    // Each nation's law rolls from its own government: 7 - 7 + g.
    EXPECT_EQ(law_profile(world, 0), "9-44444 - Undivided");
    EXPECT_EQ(law_profile(world, 1), "9-00000 - Undivided");
    EXPECT_EQ(law_profile(world, 2), "9-AAAAA - Undivided");
    EXPECT_EQ(law_profile(world, 3), "9-11111 - Undivided");
    EXPECT_TRUE(host.dice.done());
}

TEST(GovernmentReligionLaw, ANegativeNationIsRepresentedThroughR3) {
    testing_support::TestHost host;
    WorldRecord world = world_with(7, 2);
    script_2d6(host.dice, 2);  // 2 - 7 + 2 = -3
    host.dice.then({1, 1, 5}); // R3 2, all branches
    for (int nation = 1; nation < 4; ++nation) {
        script_2d6(host.dice, 12); // 7: again
        script_2d6(host.dice, 6);  // 1
        host.dice.then({6, 6, 6});
    }
    then_plain_religion(host.dice);
    script_2d6(host.dice, 12); // 12 - 7 - 3 = 2
    for (int roll : {6, 10, 11, 2, 5}) {
        script_2d6(host.dice, roll);
    }
    for (int nation = 1; nation < 4; ++nation) {
        then_plain_law(host.dice);
    }
    generate_government_religion_law(host.context, world);
    EXPECT_EQ(nation_text(world, 0), "Rep: Demos (All)(-3)");
    EXPECT_EQ(world.number(NumberSlot::nation_government_first), -3);
    EXPECT_EQ(law_profile(world, 0), "6-20010 - Personal");
    EXPECT_TRUE(host.dice.done());
}

TEST(LawProfile, DigitsOfTheLawAreas) {
    struct Case {
        double government;
        std::initializer_list<int> rolls; // five law areas and the uniformity roll
        const char* profile;
    };
    const Case cases[] = {
        {5, {6, 5, 7, 9, 4, 6}, "6-43572 - Territorial"},
        {5, {6, 5, 7, 9, 4, 7}, "6-43572 - Territorial"},
        {5, {2, 3, 12, 7, 8, 2}, "6-01A56 - Personal"},
        {15, {12, 2, 11, 7, 8, 12}, "6-LAKFG - Undivided"},
        {0, {2, 6, 7, 8, 12, 5}, "6-00015 - Personal"},
    };
    for (const auto& c : cases) {
        testing_support::TestHost host;
        WorldRecord world = world_with(c.government);
        if (c.government == 5) {
            host.dice.then({3, 3, 5}); // R3 6, all branches
        } else if (c.government == 15) {
            host.dice.then({1, 5}); // R1, all branches
        }
        then_plain_religion(host.dice);
        for (const int roll : c.rolls) {
            script_2d6(host.dice, roll);
        }
        generate_government_religion_law(host.context, world);
        EXPECT_EQ(law_profile(world, 0), c.profile);
        EXPECT_TRUE(host.dice.done());
    }
}

// ---- Religious profile ----

std::string religion_of(WorldRecord world, const std::initializer_list<int>& faces) {
    testing_support::TestHost host;
    const double government = world.number(NumberSlot::government_value);
    if (government == 13 || government == 14) {
        host.dice.then({1, 1, 5}); // R3 on 1 + D5 + D5, all branches
    } else {
        host.dice.then({5}); // government 2: Demos, all branches
    }
    host.dice.then(faces);
    then_plain_law(host.dice);
    generate_government_religion_law(host.context, world);
    EXPECT_TRUE(host.dice.done());
    return world.text(TextSlot::religious_profile);
}

TEST(ReligiousProfile, DigitsClampedToFifteenAndZero) {
    // God view 2; aim whole part of 2 + 2/3 = 2; devotion, organisation, formality at 0;
    // fervour 10; adherents 2 - 10, clamped to 0 and written as 1.
    EXPECT_EQ(religion_of(world_with(2), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6, 6, 1, 1}), "22000A-1");
    // God view 12; aim 12 + 4 = 16 held at 15; devotion 12 + 15 - 7 = 20 held at 15 ...
    EXPECT_EQ(religion_of(world_with(2), {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 1, 1, 6, 6}), "CFFFF0-C");
}

TEST(ReligiousProfile, TheocraciesRollTheirOwnGodView) {
    // Government 13: 2D6 + 2 + tech 9; adherents 3D6 - fervour, repeated until population
    // 7 - 1 = 6 is reached.
    WorldRecord theocracy = world_with(13);
    EXPECT_EQ(religion_of(theocracy, {1, 1,             // god view 2 + 2 + 9 = 13
                                      1, 1,             // aim 2 + 13/3 = 6
                                      1, 1, 1, 1, 1, 1, // devotion 1, organisation 0, formality 0
                                      2, 2,             // fervour 2
                                      1, 1, 2,          // adherents 4 - 2 = 2: again
                                      3, 3, 2}),        // 8 - 2 = 6
              "D61002-6");
    // Government 14: 5 - 2D6 + 3D6.
    WorldRecord other = world_with(14, 2);
    EXPECT_EQ(religion_of(other, {6, 6, 1, 1, 1,          // 5 - 12 + 3 = -4, held at 0
                                  1, 1, 1, 1, 1, 1, 1, 1, // aim 2, then 0, 0, 0
                                  1, 1,                   // fervour 0
                                  1, 1, 1}),              // adherents 3: population 2 - 1 = 1 met
              "020000-3");
}

TEST(ReligiousProfile, GovernmentFourteenOnAPopulousWorldHasManyAdherents) {
    // Population 12: the adherents roll is repeated until it reaches 11 ("B").
    WorldRecord world = world_with(14, 12);
    EXPECT_EQ(religion_of(world, {3, 4, 2, 2, 3,    // god view 5 - 7 + 7 = 5
                                  3, 4,             // aim 7 + 5/3 = 8
                                  3, 4, 3, 4, 3, 4, // 8, 8, 8
                                  2, 1,             // fervour 1
                                  3, 3, 3,          // 9 - 1 = 8: again
                                  5, 5, 1,          // 10: again
                                  6, 5, 1}),        // 11
              "588881-B");
}

TEST(ReligiousProfile, TheRepeatedRollAsksNoMoreThanItCanGive) {
    // Fervour 10: 3D6 - 10 is at most 8, so population 12 cannot ask for 11; the roll is
    // repeated until it reaches 8, and then it stops.
    WorldRecord world = world_with(14, 12);
    EXPECT_EQ(religion_of(world, {3, 4, 2, 2, 3,    // god view 5
                                  3, 4,             // aim 8
                                  3, 4, 3, 4, 3, 4, // 8, 8, 8
                                  6, 6,             // fervour 10
                                  6, 6, 5,          // 17 - 10 = 7: again
                                  6, 6, 6}),        // 8
              "58888A-8");
    // A population target above 15 stops at 15: fervour 0 and population 20.
    WorldRecord crowded = world_with(13, 20);
    EXPECT_EQ(religion_of(crowded, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 13, 6, 1, 0, 0
                                    1, 1,                         // fervour 0
                                    6, 6, 2,                      // 14: again
                                    6, 6, 3}),                    // 15
              "D61000-F");
}

// The recorded rule for governments 13 and 14: the roll is repeated up to min(population - 1, 15)
// and at most 18 - missionary fervour, for a higher target could never be rolled. So with a
// fervour of 8 or more the factor stays below "B", however populous the world.
TEST(ReligiousProfile, WithAFervourOfEightOrMoreTheFactorStaysBelowB) {
    // Government 13 on population 12 wants 11, but 3D6 - 8 gives at most 10 ("A").
    WorldRecord theocracy = world_with(13, 12);
    EXPECT_EQ(religion_of(theocracy, {1, 1,             // god view 2 + 2 + 9 = 13
                                      1, 1,             // aim 2 + 13/3 = 6
                                      1, 1, 1, 1, 1, 1, // 1, 0, 0
                                      5, 5,             // fervour 8
                                      6, 6, 5,          // 17 - 8 = 9: again
                                      6, 6, 6}),        // 10: the most there is, and enough
              "D61008-A");
    // Government 14 on population 20 wants 15; fervour 9 gives at most 9.
    WorldRecord other = world_with(14, 20);
    EXPECT_EQ(religion_of(other, {1, 1, 1, 1, 1,          // 5 - 2 + 3 = 6
                                  1, 1, 1, 1, 1, 1, 1, 1, // aim 2 + 6/3 = 4, then 0, 0, 0
                                  5, 6,                   // fervour 9
                                  6, 6, 6}),              // 18 - 9 = 9
              "640009-9");
}

} // namespace
} // namespace geoscribe

namespace geoscribe {
namespace {

TEST(ReligiousProfile, TheocraciesEndOnEveryPopulation) {
    testing_support::TestHost host;
    standutl::RandomDice dice(2025);
    standutl::Context context = host.context_with(dice);
    for (const double government : {13.0, 14.0}) {
        for (int population = 0; population <= 20; ++population) {
            for (int run = 0; run < 50; ++run) {
                WorldRecord world = world_with(government, population);
                generate_government_religion_law(context, world);
                const std::string& profile = world.text(TextSlot::religious_profile);
                ASSERT_EQ(profile.size(), 8u);
                const double wanted = std::min(population - 1.0, 15.0);
                if (wanted <= 8) { // within reach whatever the fervour
                    EXPECT_GE(profile_digit_symbols.find(profile[7]), wanted) << population;
                }
            }
        }
    }
}

} // namespace
} // namespace geoscribe
