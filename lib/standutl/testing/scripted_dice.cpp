/*
 * Answers rolls and uniform draws from one queue, so the two kinds must be asked for in the order
 * they were scripted. An entry is taken off only when it fits the request; otherwise the call
 * throws and the entry stays in front.
 */
#include "standutl/testing/scripted_dice.h"

#include <string>

namespace standutl {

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
    // Noted before the checks, so a roll that throws still shows in asked(); uniform draws are not
    // noted.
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
    // A D6 accepts 1 to 6 and throws on 7. A die of zero or fewer faces counts as having one, so
    // only a 1 fits it.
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
