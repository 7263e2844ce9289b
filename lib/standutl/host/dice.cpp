#include "standutl/host/dice.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace standutl {

int Dice::sum(int count, int faces) {
    int total = 0;
    for (int i = 0; i < count; ++i) {
        total += roll(faces);
    }
    return total;
}

std::uint32_t RandomDice::engine_seed(double seed_value) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::llround(seed_value * 100.0)));
}

RandomDice::RandomDice(double seed_value)
    : seed_value_(seed_value), engine_(engine_seed(seed_value)) {}

double RandomDice::uniform() {
    return static_cast<double>(engine_() >> 8) * 0x1p-24;
}

int RandomDice::roll(int faces) {
    // A die of no faces still draws, as floor(0 * u) + 1 does, and shows 1.
    return static_cast<int>(std::floor(std::max(faces, 0) * uniform())) + 1;
}

} // namespace standutl
