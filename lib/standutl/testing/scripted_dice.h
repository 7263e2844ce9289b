// The dice of the tests: they hand out faces in the order written and check that each fits the
// die asked for, so that a test states the rolls of a rule's worked example.
#pragma once

#include "standutl/host/dice.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <variant>
#include <vector>

namespace standutl {

struct DiceScriptError : std::logic_error {
    using std::logic_error::logic_error;
};

class ScriptedDice : public Dice {
public:
    ScriptedDice() = default;
    ScriptedDice(std::initializer_list<int> faces);
    // Faces for the rolls that come next, in order.
    ScriptedDice& then(std::initializer_list<int> faces);
    ScriptedDice& then_uniform(double value);

    int roll(int faces) override;
    double uniform() override;

    bool done() const { return script_.empty(); }
    std::size_t left() const { return script_.size(); }
    // The dice asked for so far, by their number of faces.
    const std::vector<int>& asked() const { return asked_; }

private:
    std::deque<std::variant<int, double>> script_;
    std::vector<int> asked_;
};

} // namespace standutl
