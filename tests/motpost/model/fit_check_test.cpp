/*
 * Checks the comparison of a design's used figures with its limits, at three levels of detail.
 * check_fit gives a yes or no for each figure, excesses lists the limits that are exceeded with
 * unit and amount, and first_excess_text words the first of them. The order volume, lift, power is
 * part of the contract, because the text depends on which excess comes first.
 */
#include "motpost/model/fit_check.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace motpost {
namespace {

// The limits are fixed at 100 kl, 20 tons and 5 MW, so a case gives only the used figures and its
// excess can be read off.
DesignRecord design_using(float volume, float weight, float power) {
    DesignRecord design;
    design.available_volume = 100;
    design.available_lift = 20;
    design.available_power = 5;
    design.used_volume = volume;
    design.used_weight = weight;
    design.used_power = power;
    return design;
}

TEST(FitCheck, NamesTheFigureThatIsOver) {
    struct Case {
        DesignRecord design;
        bool volume_over;
        bool weight_over;
        bool power_over;
    };
    const Case cases[] = {
        {design_using(100, 20, 5), false, false, false},
        {design_using(100.5f, 20, 5), true, false, false},
        {design_using(50, 20.5f, 5), false, true, false},
        {design_using(50, 10, 6), false, false, true},
        {design_using(200, 30, 6), true, true, true},
    };
    for (const Case& c : cases) {
        // The cases are const and apply_fit_check writes to the design, so it gets a copy.
        DesignRecord design = c.design;
        const FitCheck fit = check_fit(design);
        EXPECT_EQ(fit.volume_over, c.volume_over);
        EXPECT_EQ(fit.weight_over, c.weight_over);
        EXPECT_EQ(fit.power_over, c.power_over);
        apply_fit_check(design);
        EXPECT_EQ(design.valid, fit.fits() ? 1 : 0);
        EXPECT_EQ(fit.fits(), !c.volume_over && !c.weight_over && !c.power_over);
    }
}

TEST(FitCheck, WithoutLiftAnyWeightFits) {
    DesignRecord design = design_using(50, 1000, 1);
    design.available_lift = 0;
    EXPECT_TRUE(check_fit(design).fits());
    design.valid = 0;
    apply_fit_check(design);
    EXPECT_EQ(design.valid, 1);
}

TEST(FitCheck, TellsTheFirstLimitExceededInTheOrderVolumeLiftPower) {
    struct Case {
        DesignRecord design;
        std::string first;
        std::size_t exceeded;
    };
    // Amounts are rounded to one decimal: 112.34 - 100 gives 12.3, and 21.25 - 20 = 1.25 goes up
    // to 1.3. An excess of 0.04 would round to 0.0, so it is worded as less than 0.1 but still
    // counts as one excess. Thousands get no separator.
    const Case cases[] = {
        {design_using(100, 20, 5), "", 0},
        {design_using(112.34f, 30, 6), "volume over by 12.3 kl", 3},
        {design_using(100.04f, 20, 5), "volume over by less than 0.1 kl", 1},
        {design_using(50, 21.25f, 9), "lift over by 1.3 tons", 2},
        {design_using(50, 10, 5.5f), "power over by 0.5 MW", 1},
        {design_using(1234.5f, 10, 5), "volume over by 1134.5 kl", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(first_excess_text(c.design), c.first);
        EXPECT_EQ(excesses(c.design).size(), c.exceeded) << c.first;
    }
}

TEST(FitCheck, ListsEveryExcessWithItsAmount) {
    const std::vector<Excess> found = excesses(design_using(112.5f, 30, 6));
    // An ASSERT, because the lines below index the list and would read past its end if it were
    // shorter.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].limit, "volume");
    EXPECT_EQ(found[0].unit, "kl");
    EXPECT_DOUBLE_EQ(found[0].over_by, 12.5);
    EXPECT_EQ(found[1].limit, "lift");
    EXPECT_EQ(found[1].unit, "tons");
    EXPECT_DOUBLE_EQ(found[1].over_by, 10);
    EXPECT_EQ(found[2].limit, "power");
    EXPECT_EQ(found[2].unit, "MW");
    EXPECT_DOUBLE_EQ(found[2].over_by, 1);
}

TEST(FitCheck, WithoutLiftNoWeightIsAnExcess) {
    DesignRecord design = design_using(50, 1000, 1);
    // A lift of 0 turns the weight limit off here too, so no excess of 980 or 1000 tons is listed.
    design.available_lift = 0;
    EXPECT_TRUE(excesses(design).empty());
    EXPECT_EQ(first_excess_text(design), "");
}

} // namespace
} // namespace motpost
