#include "standutl/host/ordered_work.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace standutl {
namespace {

// Later pieces finish first: the results still come in order.
std::string slow_early_piece(std::size_t index) {
    std::this_thread::sleep_for(std::chrono::microseconds(200 * ((index * 7) % 5)));
    return "piece " + std::to_string(index);
}

TEST(OrderedWork, GivesTheResultsInOrderWhateverTheNumberOfWorkers) {
    for (const unsigned workers : {1u, 2u, 8u, 64u}) {
        OrderedWork<std::string> work(40, workers, slow_early_piece);
        for (std::size_t index = 0; index < 40; ++index) {
            EXPECT_EQ(work.next(), "piece " + std::to_string(index)) << workers << " workers";
        }
        EXPECT_THROW(work.next(), std::logic_error);
    }
}

TEST(OrderedWork, APiecesExceptionComesWhereThePieceIsTaken) {
    for (const unsigned workers : {1u, 4u}) {
        OrderedWork<int> work(5, workers, [](std::size_t index) {
            if (index == 2) {
                throw std::runtime_error("piece 2 failed");
            }
            return static_cast<int>(index);
        });
        EXPECT_EQ(work.next(), 0);
        EXPECT_EQ(work.next(), 1);
        EXPECT_THROW(work.next(), std::runtime_error);
        EXPECT_EQ(work.next(), 3);
    }
}

TEST(OrderedWork, StopsWithoutMakingTheRestWhenLeftEarly) {
    std::atomic<int> made{0};
    {
        OrderedWork<int> work(10'000, 4, [&made](std::size_t index) {
            ++made;
            return static_cast<int>(index);
        });
        EXPECT_EQ(work.next(), 0);
    }
    // The workers run at most a window of pieces ahead of the one taken.
    EXPECT_LT(made.load(), 100);
}

// The taker sometimes ahead of the workers and sometimes behind them, with a window of pieces
// that fills and empties: every piece comes, in order, and none is made twice.
TEST(OrderedWork, KeepsOrderWhenTakerAndWorkersWaitForEachOtherInTurn) {
    for (const unsigned workers : {2u, 3u, 7u}) {
        std::vector<std::atomic<int>> made(3000);
        OrderedWork<std::size_t> work(made.size(), workers, [&made](std::size_t index) {
            ++made[index];
            if (index % 97 == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
            return index;
        });
        for (std::size_t index = 0; index < made.size(); ++index) {
            if (index % 89 == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
            ASSERT_EQ(work.next(), index) << workers << " workers";
        }
        for (const std::atomic<int>& times : made) {
            EXPECT_EQ(times.load(), 1);
        }
    }
}

// A worker's own thing is never in two pieces at once, and is made again only when every one
// made so far is in use.
TEST(KeptPerWorker, LendsEachThingToOnePieceAtATime) {
    struct Kept {
        std::atomic<bool> in_use{false};
    };
    std::atomic<int> kept_made{0};
    std::atomic<int> shared{0};
    KeptPerWorker<Kept> kept([&kept_made] {
        ++kept_made;
        return std::make_unique<Kept>();
    });
    constexpr unsigned workers = 6;
    OrderedWork<int> work(2000, workers, [&](std::size_t index) {
        return kept.with_own([&](Kept& own) {
            if (own.in_use.exchange(true)) {
                ++shared;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(index % 3 * 20));
            own.in_use = false;
            return static_cast<int>(index);
        });
    });
    for (int index = 0; index < 2000; ++index) {
        ASSERT_EQ(work.next(), index);
    }
    EXPECT_EQ(shared.load(), 0);
    EXPECT_GE(kept_made.load(), 1);
    EXPECT_LE(kept_made.load(), static_cast<int>(workers));
}

TEST(KeptPerWorker, GetsItsThingBackWhenThePieceThrows) {
    int kept_made = 0;
    KeptPerWorker<int> kept([&kept_made] {
        ++kept_made;
        return std::make_unique<int>(0);
    });
    EXPECT_THROW(kept.with_own([](int&) -> int { throw std::runtime_error("piece failed"); }),
                 std::runtime_error);
    EXPECT_EQ(kept.with_own([](int& own) { return ++own; }), 1);
    EXPECT_EQ(kept_made, 1);
}

TEST(OrderedWork, NoPiecesAndOneWorkerACoreByDefault) {
    OrderedWork<int> none(0, 8, [](std::size_t) { return 1; });
    EXPECT_EQ(none.size(), 0u);
    EXPECT_EQ(worker_count(3), 3u);
    EXPECT_GE(worker_count(0), 1u);
}

} // namespace
} // namespace standutl
