#include "geoscribe/world_seeds.h"

#include <gtest/gtest.h>
#include <set>

namespace geoscribe {
namespace {

// The hash as the README defines it, worked out by hand (FNV-1a 64 of "2025|VELTRANE.STM|4",
// modulo 9,999,999, plus 1): another program can derive the same seeds.
TEST(WorldSeeds, TheDocumentedHashOfSeedNameAndWorldLine) {
    EXPECT_EQ(world_seed(2025, "VELTRANE.STM", 4), 2676888);
    EXPECT_EQ(world_seed(2025, "VELTRANE.STM", 5), 938726);
    EXPECT_EQ(world_seed(2.5, "SPINWARD/VELTRANE.STM", 1), 1979025);
}

TEST(WorldSeeds, TheNameCountsWhateverItsCase) {
    EXPECT_EQ(seed_key("spinward/Veltrane.stm"), "SPINWARD/VELTRANE.STM");
    EXPECT_EQ(world_seed(7, seed_key("veltrane.stm"), 2), world_seed(7, "VELTRANE.STM", 2));
}

TEST(WorldSeeds, EachWorldOfARunHasASeedOfItsOwnWithinSevenDigits) {
    std::set<double> seeds;
    for (const char* name : {"A.STM", "B.STM", "SUB/A.STM"}) {
        for (int line = 1; line <= 30; ++line) {
            const double seed = world_seed(2025, name, line);
            EXPECT_GE(seed, 1);
            EXPECT_LE(seed, 9'999'999);
            seeds.insert(seed);
        }
    }
    EXPECT_EQ(seeds.size(), 90u);
    EXPECT_NE(world_seed(2025, "A.STM", 1), world_seed(2026, "A.STM", 1));
}

} // namespace
} // namespace geoscribe
