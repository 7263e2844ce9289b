// Every die of the programs is rolled through one Dice object. roll(n) is one die of n faces
// (2D6 is two rolls, D36 one roll of 36); uniform() is a real in [0, 1) for the random menu mode.
// The random dice draw from a Mersenne twister; the tests script theirs (testing/scripted_dice.h).
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace standutl {

class Dice {
public:
    virtual ~Dice() = default;
    virtual int roll(int faces) = 0;
    virtual double uniform() = 0;
    // The seed value the dice were made from, when they have one (scripted dice have none), so
    // that a kept world can tell how to make it again.
    virtual std::optional<double> seed_value() const { return std::nullopt; }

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
    std::optional<double> seed_value() const override { return seed_value_; }

private:
    double seed_value_;
    std::mt19937 engine_;
};

} // namespace standutl
