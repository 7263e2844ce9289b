/*
 * Compares a design's used volume, weight and power with what is available; a use exactly equal to
 * its limit still fits.
 */
#include "motpost/fit_check.h"

namespace motpost {

FitCheck check_fit(const DesignRecord& design) {
    return {
        .volume_over = design.used_volume > design.available_volume,
        .weight_over = design.available_lift > 0 && design.used_weight > design.available_lift,
        .power_over = design.used_power > design.available_power,
    };
}

void apply_fit_check(DesignRecord& design) {
    design.valid = check_fit(design).fits() ? 1 : 0;
}

} // namespace motpost
