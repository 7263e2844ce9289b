// Scripting whole rolls rather than single faces: "a 2D6 of 9" becomes the faces 6 and 3.
#pragma once

#include "dice.h"

#include <stdexcept>

namespace testing_support {

// The faces of `count` six-sided dice that add up to `total`, the highest faces first.
inline void then_total(standutl::ScriptedDice& dice, int count, int total) {
    if (total < count || total > 6 * count) {
        throw std::invalid_argument("no faces of that many dice add up to that total");
    }
    int left = total;
    for (int die = 1; die <= count; ++die) {
        const int face = std::min(6, left - (count - die));
        dice.then({face});
        left -= face;
    }
}

inline void then_2d6(standutl::ScriptedDice& dice, int total) {
    then_total(dice, 2, total);
}
inline void then_3d6(standutl::ScriptedDice& dice, int total) {
    then_total(dice, 3, total);
}

} // namespace testing_support
