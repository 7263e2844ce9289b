// Every die of the programs is rolled through one Dice object. roll(n) is one die of n faces
// (2D6 is two rolls, D36 one roll of 36); uniform() is a real in [0, 1) for the random menu mode.
// The random dice draw from a Mersenne twister; the scripted dice of the tests hand out faces
// in the order written and check that each fits the die asked for.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <variant>
#include <vector>

namespace standutl {

class Dice {
public:
    virtual ~Dice() = default;
    virtual int roll(int faces) = 0;
    virtual double uniform() = 0;

    // The sum of count dice of the given faces (2D6 is sum(2, 6)).
    int sum(int count, int faces);
};

class RandomDice : public Dice {
public:
    // The engine's seed is the seed value times 100, rounded: 2025 gives 202500, 2.5 gives 250.
    explicit RandomDice(double seed_value);
    static std::uint32_t engine_seed(double seed_value);

    int roll(int faces) override;
    double uniform() override;

private:
    std::mt19937 engine_;
};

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
