// Whether a design fits: its used volume within the available volume, its used weight within the
// available lift (where the drive gives one, that is above 0), its used power within the
// available power. The one check that the recalculation applies to the valid flag and that the
// status header, the descriptions and the batch read; and, for a design that does not fit, by how
// much each limit is exceeded, in that order.
#pragma once

#include "motpost/model/design_record.h"

#include <string>
#include <string_view>
#include <vector>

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

// One limit the design exceeds: "volume" (kl), "lift" (tons) or "power" (MW), and by how much.
struct Excess {
    std::string_view limit;
    std::string_view unit;
    double over_by;
};

// Every limit exceeded, in the order volume, lift, power; none when the design fits.
std::vector<Excess> excesses(const DesignRecord& design);

// The first limit exceeded and by how much, to a tenth: "volume over by 12.3 kl" ("by less than
// 0.1 kl" when it rounds to nothing); "" when the design fits.
std::string first_excess_text(const DesignRecord& design);

} // namespace motpost
