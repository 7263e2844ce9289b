/*
 * Checks a design's used volume, weight and power against what is available. check_fit reports
 * each figure on its own and leaves the verdict to fits(), while apply_fit_check writes that
 * verdict into the design's valid field as 1 or 0.
 */
#include "motpost/fit_check.h"

#include <gtest/gtest.h>

namespace motpost {
namespace {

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
    // A figure equal to its limit still fits: 100 of 100 passes and 100.5 does not.
    const Case cases[] = {
        {design_using(100, 20, 5), false, false, false},
        {design_using(100.5f, 20, 5), true, false, false},
        {design_using(50, 20.5f, 5), false, true, false},
        {design_using(50, 10, 6), false, false, true},
        {design_using(200, 30, 6), true, true, true},
    };
    for (const Case& c : cases) {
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
    // With a lift of 0 the weight is not checked, so 1000 passes.
    design.available_lift = 0;
    EXPECT_TRUE(check_fit(design).fits());
    // Starts from 0 so that the 1 below must come from apply_fit_check.
    design.valid = 0;
    apply_fit_check(design);
    EXPECT_EQ(design.valid, 1);
}

} // namespace
} // namespace motpost
