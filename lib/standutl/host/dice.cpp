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

RandomDice::RandomDice(double seed_value) : engine_(engine_seed(seed_value)) {}

double RandomDice::uniform() {
    return static_cast<double>(engine_() >> 8) * 0x1p-24;
}

int RandomDice::roll(int faces) {
    // A die of no faces still draws, as floor(0 * u) + 1 does, and shows 1.
    return static_cast<int>(std::floor(std::max(faces, 0) * uniform())) + 1;
}

ScriptedDice::ScriptedDice(std::initializer_list<int> faces) {
    then(faces);
}

ScriptedDice& ScriptedDice::then(std::initializer_list<int> faces) {
    for (const int face : faces) {
        script_.emplace_back(face);
    }
    return *this;
}

ScriptedDice& ScriptedDice::then_uniform(double value) {
    script_.emplace_back(value);
    return *this;
}

int ScriptedDice::roll(int faces) {
    asked_.push_back(faces);
    if (script_.empty()) {
        throw DiceScriptError("a D" + std::to_string(faces) +
                              " was rolled after the scripted dice ran out");
    }
    const auto next = script_.front();
    if (!std::holds_alternative<int>(next)) {
        throw DiceScriptError("a D" + std::to_string(faces) +
                              " was rolled where a uniform draw is scripted");
    }
    const int face = std::get<int>(next);
    if (face < 1 || face > std::max(faces, 1)) {
        throw DiceScriptError("a D" + std::to_string(faces) + " was rolled, but the script says " +
                              std::to_string(face));
    }
    script_.pop_front();
    return face;
}

double ScriptedDice::uniform() {
    if (script_.empty() || !std::holds_alternative<double>(script_.front())) {
        throw DiceScriptError("a uniform draw was made where the script has none");
    }
    const double value = std::get<double>(script_.front());
    script_.pop_front();
    return value;
}

} // namespace standutl
