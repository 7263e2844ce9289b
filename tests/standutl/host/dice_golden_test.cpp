// The random dice give the same faces from the same seed on every build and compiler: a seed
// typed in again makes the same world.
#include "standutl/host/dice.h"

#include <gtest/gtest.h>
#include <vector>

namespace standutl {
namespace {

std::vector<int> faces(RandomDice& dice, int count, int sides) {
    std::vector<int> rolled;
    for (int i = 0; i < count; ++i) {
        rolled.push_back(dice.roll(sides));
    }
    return rolled;
}

TEST(DiceGolden, SeedsGiveTheirKnownFaces) {
    RandomDice seed_2025(2025);
    EXPECT_EQ(faces(seed_2025, 20, 6),
              (std::vector<int>{2, 1, 3, 5, 1, 3, 3, 4, 6, 2, 4, 4, 3, 6, 3, 6, 3, 2, 5, 4}));
    EXPECT_DOUBLE_EQ(seed_2025.uniform(), 0.45687109231948853);
    RandomDice seed_2_5(2.5);
    EXPECT_EQ(faces(seed_2_5, 10, 36), (std::vector<int>{8, 16, 10, 14, 13, 16, 23, 7, 24, 35}));
}

} // namespace
} // namespace standutl
