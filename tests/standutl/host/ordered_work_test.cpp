#include "standutl/host/ordered_work.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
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

TEST(OrderedWork, NoPiecesAndOneWorkerACoreByDefault) {
    OrderedWork<int> none(0, 8, [](std::size_t) { return 1; });
    EXPECT_EQ(none.size(), 0u);
    EXPECT_EQ(worker_count(3), 3u);
    EXPECT_GE(worker_count(0), 1u);
}

} // namespace
} // namespace standutl
