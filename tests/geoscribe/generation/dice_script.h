// Scripted dice for the generation tests: faces in order, a 2D6 of a given total, and the roll
// that probes a target flag.
#pragma once

#include "dice.h"

#include <algorithm>
#include <vector>

namespace geoscribe::dice_script {

inline void script_faces(standutl::ScriptedDice& dice, const std::vector<int>& faces) {
    for (const int face : faces) {
        dice.then({face});
    }
}

// Two faces that make a 2D6 roll of `roll` (2 to 12).
inline std::vector<int> two_dice_of(int roll) {
    const int first = std::min(roll - 1, 6);
    return {first, roll - first};
}

inline void script_2d6(standutl::ScriptedDice& dice, int roll) {
    script_faces(dice, two_dice_of(roll));
}

// The 2D6 roll at a target (above = 0) or one above it (above = 1), held to what 2D6 can show,
// and the flag it must give: "Y" when the roll is not above the target.
struct TargetProbe {
    int roll;
    const char* flag;
};

inline TargetProbe probe_target(int target, int above) {
    const int roll = std::clamp(target + above, 2, 12);
    return {roll, roll <= target ? "Y" : "N"};
}

} // namespace geoscribe::dice_script
