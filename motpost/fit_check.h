// Whether a design fits: its used volume within the available volume, its used weight within the
// available lift (where the drive gives one, that is above 0), its used power within the
// available power. The one check that the recalculation applies to the valid flag and that the
// status header, the descriptions and the batch read.
#pragma once

#include "motpost/design_record.h"

namespace motpost {

struct FitCheck {
    bool volume_over = false;
    bool weight_over = false;
    bool power_over = false;

    bool fits() const { return !volume_over && !weight_over && !power_over; }
};

FitCheck check_fit(const DesignRecord& design);

// The valid flag: 1 when the design fits, else 0.
void apply_fit_check(DesignRecord& design);

} // namespace motpost
