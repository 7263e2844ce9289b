#include "dice_script.h"
#include "geoscribe/generation/technology_profile.h"
#include "geoscribe/world_record.h"
#include "test_host.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace geoscribe {
namespace {

using dice_script::script_2d6;
using enum TechArea;

// Variation rolls as scripted: a 2D6 total, and after a 2 or a 12 the D6 that follows.
using Variation = std::vector<int>;
const Variation no_change = {7};
const Variation minus_one = {4};
const Variation minus_two = {3};

// A world whose only modifier is +1 on space transport for "Friendly": starport C, atmosphere
// 6, hydrographics 5, population 7, "Unaggressive", "Harmonious".
WorldRecord world_with_tech(double tech) {
    WorldRecord world;
    world.text(TextSlot::starport_code) = "C";
    world.number(NumberSlot::atmosphere_value) = 6;
    world.number(NumberSlot::hydrographics_value) = 5;
    world.number(NumberSlot::population_value) = 7;
    world.number(NumberSlot::tech_value) = tech;
    world.text(TextSlot::aggressiveness_attitude) = "Unaggressive";
    world.text(TextSlot::extensiveness_global) = "Harmonious";
    world.text(TextSlot::extensiveness_interstellar) = "Friendly";
    return world;
}

// Runs the step with the variation rolls of areas 2-13: those named, the others no change.
struct TechRun {
    testing_support::TestHost host;
    WorldRecord world;

    TechRun(WorldRecord start, const std::map<TechArea, Variation>& variations,
            const Variation& otherwise = no_change)
        : world(std::move(start)) {
        for (int index = 1; index < tech_area_count; ++index) {
            const auto named = variations.find(static_cast<TechArea>(index));
            const Variation& variation = named == variations.end() ? otherwise : named->second;
            script_2d6(host.dice, variation[0]);
            for (std::size_t die = 1; die < variation.size(); ++die) {
                host.dice.then({variation[die]});
            }
        }
        generate_technology_profile(host.context, world);
        EXPECT_TRUE(host.dice.done());
    }

    double value(TechArea area) const { return world.number(tech_area_value_slot(area)); }
    std::string digit(TechArea area) const { return world.text(tech_area_digit_slot(area)); }
    std::string profile() const { return world.text(TextSlot::tech_profile); }
};

TEST(TechnologyProfile, EveryAreaFromItsOwnStartAndModifiers) {
    // Tech 12 ("C"), energy max 14; space transport takes +1 for "Friendly".
    TechRun run(world_with_tech(12), {{low_common, minus_two},
                                      {energy, minus_one},
                                      {computer, minus_one},
                                      {medical, minus_one},
                                      {environment, minus_one},
                                      {land_transport, minus_two},
                                      {water_transport, minus_one},
                                      {air_transport, minus_two},
                                      {personal_military, minus_one}});
    EXPECT_EQ(run.profile(), "CA-BAA9B-989B-A9-?");
    EXPECT_EQ(run.world.text(TextSlot::novelty_digit), "?");
    const std::array<double, tech_area_count> values = {12, 10, 11, 10, 10, 9, 11,
                                                        9,  8,  9,  11, 10, 9};
    const std::string digits = "CABAA9B989BA9";
    for (int index = 0; index < tech_area_count; ++index) {
        const auto area = static_cast<TechArea>(index);
        EXPECT_EQ(run.value(area), values[index]) << index;
        EXPECT_EQ(run.digit(area), digits.substr(index, 1)) << index;
    }
}

TEST(TechnologyProfile, TechLevelZero) {
    // Everything is held at 0 but air transport (4-9) and space transport (-3..0).
    const Variation minus_six = {2, 6};
    const Variation plus_six = {12, 6};
    TechRun low(world_with_tech(0), {{air_transport, minus_six}, {space_transport, minus_six}},
                plus_six);
    EXPECT_EQ(low.profile(), "00-00000-0040-00-?");
    EXPECT_EQ(low.value(space_transport), -3);
    EXPECT_EQ(low.digit(space_transport), "0");

    TechRun high(world_with_tech(0), {}, plus_six);
    EXPECT_EQ(high.profile(), "00-00000-0060-00-?");
    EXPECT_EQ(high.value(space_transport), 0);
}

TEST(TechnologyProfile, TechLevelTenReachesEnergyMaxTwelve) {
    TechRun up(world_with_tech(10), {{energy, {12, 2}},
                                     {communications, {12, 6}},
                                     {environment, {12, 6}},
                                     {space_transport, {12, 6}}});
    EXPECT_EQ(up.value(energy), 12);
    EXPECT_EQ(up.digit(communications), "C");
    EXPECT_EQ(up.digit(environment), "C");
    EXPECT_EQ(up.value(space_transport), 12);
    EXPECT_EQ(up.profile(), "AA-CCCCC-CCCC-CC-?");

    // Space transport is held at energy max - 3 = 9 from below.
    TechRun down(world_with_tech(10), {{space_transport, {2, 6}}});
    EXPECT_EQ(down.value(space_transport), 9);
}

TEST(TechnologyProfile, ADryWorldLowersLandTransportAfterWaterTakesItsLimits) {
    // Tech 8, energy max 9: land transport 8; water transport may rise to the land value of 8,
    // and the profile shows land 7, which heavy military then starts from.
    WorldRecord world = world_with_tech(8);
    world.number(NumberSlot::hydrographics_value) = 0;
    TechRun run(world, {{water_transport, {12, 3}}});
    EXPECT_EQ(run.value(land_transport), 7);
    EXPECT_EQ(run.value(water_transport), 8);
    EXPECT_EQ(run.value(air_transport), 8);
    EXPECT_EQ(run.value(heavy_military), 7);
    EXPECT_EQ(run.value(environment), 9); // +1 for hydrographics 0
    EXPECT_EQ(run.profile(), "88-88889-7889-87-?");

    // A land value of 0 lowered on a dry world is written "0".
    WorldRecord bare = world_with_tech(0);
    bare.number(NumberSlot::hydrographics_value) = 0;
    TechRun zero(bare, {});
    EXPECT_EQ(zero.value(land_transport), -1);
    EXPECT_EQ(zero.digit(land_transport), "0");
}

TEST(TechnologyProfile, FragmentedLowersLowCommonBeforeTheLimit) {
    // Tech 10, a variation of -D6 4: 6, or 4 for "Fragmented", held at half the tech level.
    struct Case {
        const char* global;
        double low_common;
    };
    const Case cases[] = {
        {"Harmonious", 6}, {"Fragmented", 5}, {"Discordant", 5}, {"Monolithic", 7}};
    for (const auto& c : cases) {
        WorldRecord world = world_with_tech(10);
        world.text(TextSlot::extensiveness_global) = c.global;
        TechRun run(world, {{low_common, {2, 4}}});
        EXPECT_EQ(run.value(low_common), c.low_common) << c.global;
    }
}

TEST(TechnologyProfile, ModifiersOfTheWorld) {
    // Starport A, "Xenophillic", "Expansionistic", a thin atmosphere, a water world, a small
    // population: every modifier that raises.
    WorldRecord world = world_with_tech(9);
    world.text(TextSlot::starport_code) = "A";
    world.text(TextSlot::extensiveness_interstellar) = "Xenophillic";
    world.text(TextSlot::aggressiveness_attitude) = "Expansionistic";
    world.number(NumberSlot::atmosphere_value) = 4;
    world.number(NumberSlot::hydrographics_value) = 10;
    world.number(NumberSlot::population_value) = 5;
    TechRun up(world, {}, minus_one);
    // Energy max 10; low common 9 - 1 + 1; computer 8 - 1 + 1; medical 8 - 1 + 1;
    // environment 9 - 1 + 2; land 8 - 1 - 1; space 8 - 1 + 2; military 8 - 1 + 1, 6 - 1 + 1.
    EXPECT_EQ(up.profile(), "99-8878A-6579-86-?");

    // Population 9, "Xenophobic", "Passive": every modifier that lowers.
    world.text(TextSlot::starport_code) = "E";
    world.text(TextSlot::extensiveness_interstellar) = "Xenophobic";
    world.text(TextSlot::aggressiveness_attitude) = "Passive";
    world.number(NumberSlot::atmosphere_value) = 8;
    world.number(NumberSlot::hydrographics_value) = 3;
    world.number(NumberSlot::population_value) = 9;
    TechRun down(world, {});
    EXPECT_EQ(down.profile(), "98-98889-9997-88-?");
}

} // namespace
} // namespace geoscribe
