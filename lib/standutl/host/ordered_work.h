// Independent pieces of work done by several threads and taken in their order: piece i is made
// by make(i) on whichever worker is free, and next() hands the results back as 0, 1, 2, ...,
// whatever order they were finished in, so that what is made from them does not depend on the
// number of workers. With one worker the pieces are made in the calling thread, one at a time.
//
// Workers run at most a window of pieces ahead of the one taken last, so that a slow piece
// holds no more than that many results in memory. An exception thrown by make(i) is thrown
// again by the next() that takes piece i. Destroying the work stops the workers after the
// pieces they are making (a run that stops at a failure waits for no more than those).
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <variant>
#include <vector>

namespace standutl {

// The number of workers for a request of `jobs`: that many, or one a core of the machine for 0.
inline unsigned worker_count(unsigned jobs) {
    return jobs > 0 ? jobs : std::max(1u, std::thread::hardware_concurrency());
}

template <typename Result>
class OrderedWork {
public:
    using Make = std::function<Result(std::size_t)>;

    OrderedWork(std::size_t count, unsigned workers, Make make)
        : make_(std::move(make)), slots_(count),
          window_(std::max<std::size_t>(4 * std::max(workers, 1u), 1)) {
        if (workers <= 1) {
            return;
        }
        const unsigned started = static_cast<unsigned>(std::min<std::size_t>(workers, count));
        for (unsigned worker = 0; worker < started; ++worker) {
            threads_.emplace_back([this] { work(); });
        }
    }

    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    ~OrderedWork() {
        {
            const std::lock_guard guard(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    std::size_t size() const { return slots_.size(); }

    // The result of the next piece, waiting for it where it is still being made.
    Result next() {
        if (taken_ >= slots_.size()) {
            throw std::logic_error("ordered work: every piece was taken");
        }
        if (threads_.empty()) {
            return make_(taken_++);
        }
        std::unique_lock lock(mutex_);
        const std::size_t index = taken_;
        changed_.wait(lock, [&] { return slots_[index].has_value(); });
        Slot slot = std::move(*slots_[index]);
        slots_[index].reset();
        ++taken_;
        lock.unlock();
        changed_.notify_all(); // the window moves on
        if (auto* failure = std::get_if<std::exception_ptr>(&slot)) {
            std::rethrow_exception(*failure);
        }
        return std::move(std::get<Result>(slot));
    }

private:
    using Slot = std::variant<Result, std::exception_ptr>;

    void work() {
        for (;;) {
            std::size_t index = 0;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] {
                    return stopping_ || given_ >= slots_.size() || given_ < taken_ + window_;
                });
                if (stopping_ || given_ >= slots_.size()) {
                    return;
                }
                index = given_++;
            }
            Slot made = make_one(index);
            {
                const std::lock_guard guard(mutex_);
                slots_[index].emplace(std::move(made));
            }
            changed_.notify_all();
        }
    }

    Slot make_one(std::size_t index) {
        try {
            return Slot(std::in_place_index<0>, make_(index));
        } catch (...) {
            return Slot(std::in_place_index<1>, std::current_exception());
        }
    }

    Make make_;
    std::vector<std::optional<Slot>> slots_;
    std::size_t window_;
    std::size_t given_ = 0; // pieces handed to workers
    std::size_t taken_ = 0; // pieces handed back by next(); under the mutex with workers
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> threads_;
};

} // namespace standutl
