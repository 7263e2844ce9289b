// Scripted dice for the generation tests: faces in order, whole rolls of several six-sided dice
// ("a 2D6 of 9" becomes the faces 6 and 3), and the roll that probes a target flag.
#pragma once

#include "standutl/testing/scripted_dice.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace geoscribe::dice_script {

inline void script_faces(standutl::ScriptedDice& dice, const std::vector<int>& faces) {
    for (const int face : faces) {
        dice.then({face});
    }
}

// The faces of `count` six-sided dice that add up to `total`, the highest faces first.
inline std::vector<int> faces_of_total(int count, int total) {
    if (total < count || total > 6 * count) {
        throw std::invalid_argument("no faces of that many dice add up to that total");
    }
    std::vector<int> faces;
    int left = total;
    for (int die = 1; die <= count; ++die) {
        const int face = std::min(6, left - (count - die));
        faces.push_back(face);
        left -= face;
    }
    return faces;
}

// Two faces that make a 2D6 roll of `roll` (2 to 12).
inline std::vector<int> two_dice_of(int roll) {
    return faces_of_total(2, roll);
}

inline void script_2d6(standutl::ScriptedDice& dice, int roll) {
    script_faces(dice, faces_of_total(2, roll));
}
inline void script_3d6(standutl::ScriptedDice& dice, int roll) {
    script_faces(dice, faces_of_total(3, roll));
}

// The 2D6 faces that probe each target in turn, each roll at its target (above = 0) or one above
// it (above = 1), held to what 2D6 can show; and the flag each must give: "Y" when the roll is
// not above the target.
template <std::size_t Count>
struct TargetProbes {
    std::vector<int> faces;
    std::array<const char*, Count> flags{};
};

template <std::size_t Count>
TargetProbes<Count> probe_targets(const std::array<int, Count>& targets, int above) {
    TargetProbes<Count> probes;
    for (std::size_t flag = 0; flag < Count; ++flag) {
        const int roll = std::clamp(targets[flag] + above, 2, 12);
        const std::vector<int> faces = two_dice_of(roll);
        probes.faces.insert(probes.faces.end(), faces.begin(), faces.end());
        probes.flags[flag] = roll <= targets[flag] ? "Y" : "N";
    }
    return probes;
}

} // namespace geoscribe::dice_script
