// The recalculation of a design: from the choices held in the design record, the volume, weight,
// cost and power of every slot, the available volume, lift and power, the grand totals, the top
// speed, the defence DM and the agility.
//
// It works category by category in a fixed order (chassis, power, drives, sensors, weapons, crew
// and accommodation, environment and control); the grand totals, road speed, defence DM and
// agility always follow. Later categories read what earlier ones have just written, and some rules
// read the totals of the previous calculation (the control panels count on the support cost, which
// holds the special capabilities' share, which reads the totals with the panels of the pass
// before), so a design loaded from a file is calculated again until a whole pass changes no
// figure; after that a further calculation changes nothing.
#pragma once

#include "motpost/model/calculation_progress.h"
#include "motpost/model/design_record.h"

namespace motpost {

// The categories a recalculation can be limited to.
namespace recalc_category {
inline constexpr int all = 0;
inline constexpr int chassis = 1;
inline constexpr int power = 2;
inline constexpr int drives = 3;
inline constexpr int sensors = 4;
inline constexpr int weapons = 5;
inline constexpr int environment_and_control = 7;
inline constexpr int crew_and_accommodation = 8;
} // namespace recalc_category

// Recalculates the design: every category, or one of them (then only while the design's
// recalc-all flag is 1; otherwise nothing happens). Tells the progress that the calculation
// starts, the heading of each step, and that it has ended. Sets the changed flag to 1 and the valid
// flag from the fit check. The caller has corrected the panel capacity first.
void recalculate(CalculationProgress& progress, DesignRecord& design, const Catalogue& catalogue,
                 int category = recalc_category::all);

// Whether a recalculation of the category changes the design at all.
bool recalculates(const DesignRecord& design, int category);

// The one correction the rules make to the catalogue: the design's panel type, when the
// catalogue gives it no capacity, is given capacity 1 there (a type outside the table counts as
// capacity 1 without it). Every caller runs it before a recalculation that runs, whose figures
// read the corrected capacity; the catalogue then goes back in the hand-over as corrected.
void correct_panel_capacity(Catalogue& catalogue, const DesignRecord& design);

// The full recalculation of a design fresh from its file: at least `least_settling_passes`
// passes (the first from no totals, the second with its own, the third so that the rules reading
// them see settled ones), then more until a whole pass changes no figure, but never more than
// `most_settling_passes`. False when the figures still moved at the last pass, whose figures
// are kept.
inline constexpr int least_settling_passes = 3;
inline constexpr int most_settling_passes = 16;
[[nodiscard]] bool recalculate_until_settled(CalculationProgress& progress, DesignRecord& design,
                                             const Catalogue& catalogue);

} // namespace motpost
