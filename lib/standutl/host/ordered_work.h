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
#include <memory>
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
        window_moved_.notify_all();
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
        if (!slots_[index].has_value()) {
            awaited_ = index;
            made_.wait(lock, [&] { return slots_[index].has_value(); });
            awaited_ = nobody_awaited;
        }
        Slot slot = std::move(*slots_[index]);
        slots_[index].reset();
        ++taken_;
        const bool a_worker_waits = idle_workers_ > 0;
        lock.unlock();
        if (a_worker_waits) {
            window_moved_.notify_one(); // room for one more piece
        }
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
                const auto may_go_on = [&] {
                    return stopping_ || given_ >= slots_.size() || given_ < taken_ + window_;
                };
                if (!may_go_on()) {
                    ++idle_workers_;
                    window_moved_.wait(lock, may_go_on);
                    --idle_workers_;
                }
                if (stopping_ || given_ >= slots_.size()) {
                    return;
                }
                index = given_++;
            }
            Slot made = make_one(index);
            bool awaited = false;
            {
                const std::lock_guard guard(mutex_);
                slots_[index].emplace(std::move(made));
                awaited = awaited_ == index;
            }
            if (awaited) {
                made_.notify_one();
            }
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
    // The piece next() waits for, so that only its maker wakes it; and the workers waiting for
    // the window to move, so that a take wakes no one when none waits. Both under the mutex.
    static constexpr std::size_t nobody_awaited = static_cast<std::size_t>(-1);
    std::size_t awaited_ = nobody_awaited;
    unsigned idle_workers_ = 0;
    std::mutex mutex_;
    std::condition_variable made_;         // a piece is made: next() may go on
    std::condition_variable window_moved_; // a piece is taken, or the work stops
    std::vector<std::thread> threads_;
};

// What each worker of an ordered work keeps of its own (a loader with its console, a catalogue
// its loads may correct): a piece borrows one that no other piece is using, made when none is
// free, and gives it back when it is made, so that each worker goes on reusing its own.
template <typename Kept>
class KeptPerWorker {
public:
    using MakeKept = std::function<std::unique_ptr<Kept>()>;

    explicit KeptPerWorker(MakeKept make) : make_(std::move(make)) {}

    // What `use` gives back, called with a kept thing that no other thread is using meanwhile.
    template <typename Use>
    auto with_own(Use&& use) {
        Borrowed borrowed(*this);
        return use(*borrowed.kept);
    }

private:
    struct Borrowed {
        explicit Borrowed(KeptPerWorker& owner) : owner(owner), kept(owner.borrow()) {}
        ~Borrowed() { owner.give_back(std::move(kept)); }
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;

        KeptPerWorker& owner;
        std::unique_ptr<Kept> kept;
    };

    std::unique_ptr<Kept> borrow() {
        {
            const std::lock_guard guard(mutex_);
            if (!free_.empty()) {
                std::unique_ptr<Kept> kept = std::move(free_.back());
                free_.pop_back();
                return kept;
            }
        }
        return make_(); // made outside the lock: another worker need not wait for it
    }

    void give_back(std::unique_ptr<Kept> kept) {
        const std::lock_guard guard(mutex_);
        free_.push_back(std::move(kept));
    }

    MakeKept make_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Kept>> free_;
};

} // namespace standutl
