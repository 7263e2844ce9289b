/*
 * Locks directories with flock and shares each lock among all its holders in the process. The map
 * of held directories, keyed by device and inode, owns the locked descriptors and counts the
 * holders. take either joins an existing record or opens the directory, waits for the lock, clears
 * old temporaries and adds a record; give_up removes the record with the last holder.
 */
#include "standutl/host/directory_lock.h"

#include "standutl/host/disk_error.h"
#include "standutl/host/file_steps.h"
#include "standutl/host/temporary_files.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <utility>

namespace standutl {
namespace {

using namespace std::chrono_literals;

// The wait between two tries of a lock that another run holds.
constexpr auto first_retry = 10ms;
// The waits double up to this: 10, 20, 40, 80, then 100 ms.
constexpr auto longest_retry = 100ms;

struct HeldDirectory {
    Descriptor descriptor; // closed with the last holder, which gives the lock up
    int holders = 0;
};

// Guards the map and its counts. take keeps it while waiting for another run, so other threads
// that take or give up any lock wait as well.
std::mutex held_mutex;

std::map<FileId, HeldDirectory>& held_directories() {
    static std::map<FileId, HeldDirectory> held;
    return held;
}

[[noreturn]] void throw_in_use(const std::string& shown) {
    throw DiskError(disk_error::in_use, shown + " is being written by another run");
}

// Takes the lock of an open directory, waiting for another run at most the patience.
void wait_for_lock(int directory, const std::string& shown) {
    if (::flock(directory, LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    if (errno != EWOULDBLOCK) {
        return; // a file system without locks: the files are written without
    }
    announce_waiting_for_lock(shown);
    const auto deadline = std::chrono::steady_clock::now() + lock_patience();
    auto retry = std::chrono::milliseconds(first_retry);
    while (::flock(directory, LOCK_EX | LOCK_NB) != 0) {
        // A try interrupted by a signal is treated like a lock still held, and made again within
        // the same deadline.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            throw_in_use(shown);
        }
        // The last try comes at the deadline, not a retry after it.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(retry, deadline - now));
        retry = std::min(retry * 2, std::chrono::milliseconds(longest_retry));
    }
}

} // namespace

DirectoryLock::DirectoryLock(const DrivePath& directory, const std::string& shown) {
    Descriptor opened;
    try {
        opened = open_directory(directory);
    } catch (const DiskError&) {
        return; // a directory that is not there: the write itself says what is wrong
    }
    // opened may close when the constructor ends, since take locks a descriptor of its own.
    take(opened.get(), shown);
}

DirectoryLock::DirectoryLock(int directory, const std::string& shown) {
    take(directory, shown);
}

void DirectoryLock::take(int directory, const std::string& shown) {
    struct stat status {};
    if (::fstat(directory, &status) != 0) {
        throw_disk_error(errno, "cannot lock the directory of " + shown);
    }
    // Device and inode name the directory itself, so two paths to it meet in one record.
    const FileId key{status.st_dev, status.st_ino};
    const std::lock_guard guard(held_mutex);
    auto& held = held_directories();
    // flock treats a second opening of the directory as a rival even within one process; without
    // this count a nested holder would wait for its own run and fail.
    if (const auto found = held.find(key); found != held.end()) {
        ++found->second.holders;
        held_before_ = true;
    } else {
        // Opened anew because flock refuses a descriptor made with O_PATH. Where reading is not
        // allowed, the record is still added, with a closed descriptor, so that holders are
        // counted alike.
        Descriptor readable(::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (readable.is_open()) {
            wait_for_lock(readable.get(), shown);
            remove_stale_temporaries_in(readable.get());
        }
        // Recorded only after the wait: if that throws, readable closes and no record is left
        // behind.
        held.emplace(key, HeldDirectory{std::move(readable), 1});
    }
    directory_ = key;
    held_ = true;
}

// The holder moves without a change of count; the source, no longer held, gives nothing up when
// destroyed.
DirectoryLock::DirectoryLock(DirectoryLock&& other) noexcept
    : directory_(other.directory_), held_(std::exchange(other.held_, false)),
      held_before_(other.held_before_) {}

DirectoryLock& DirectoryLock::operator=(DirectoryLock&& other) noexcept {
    if (this != &other) {
        give_up();
        directory_ = other.directory_;
        held_ = std::exchange(other.held_, false);
        held_before_ = other.held_before_;
    }
    return *this;
}

DirectoryLock::~DirectoryLock() {
    give_up();
}

void DirectoryLock::give_up() {
    if (!std::exchange(held_, false)) {
        return;
    }
    const std::lock_guard guard(held_mutex);
    auto& held = held_directories();
    const auto found = held.find(directory_);
    if (found != held.end() && --found->second.holders == 0) {
        // Erasing the record closes its descriptor, which releases the flock.
        held.erase(found);
    }
}

void remove_stale_temporaries(const DrivePath& directory) {
    // Taking the lock does the removal, inside take; the holder then goes at once.
    const DirectoryLock lock(directory, directory.host().string());
}

} // namespace standutl
