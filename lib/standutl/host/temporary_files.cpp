/*
 * Makes, recognises and clears away temporary files. Creation and clean-up meet in two places: the
 * name pattern, which random_name builds and is_temporary_name checks, and the flock, which tells
 * a file still being written from an abandoned one.
 */
#include "standutl/host/temporary_files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <vector>

namespace standutl {
namespace {

constexpr std::string_view name_letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Names taken by others are passed over this often before creating gives up.
constexpr int name_tries = 100;

// The prefix takes 4 of the 12 characters, which leaves 8 random ones. Each thread has its own
// generator, so no lock is needed.
std::string random_name() {
    thread_local std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<std::size_t> letter(0, name_letters.size() - 1);
    std::string name(temporary_prefix);
    while (name.size() < temporary_name_length) {
        name += name_letters[letter(random)];
    }
    return name;
}

std::vector<std::string> temporary_names_in(int directory) {
    std::vector<std::string> names;
    // Opened anew because closedir closes the descriptor it was given; the caller's stays open,
    // its read position untouched.
    const int listing = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) {
        return names;
    }
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return names;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (is_temporary_name(entry->d_name)) {
            names.emplace_back(entry->d_name);
        }
    }
    ::closedir(entries);
    return names;
}

} // namespace

bool is_temporary_name(std::string_view name) {
    return name.size() == temporary_name_length && name.starts_with(temporary_prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(temporary_prefix.size()),
                       name.end(),
                       [](char c) { return name_letters.find(c) != std::string_view::npos; });
}

Descriptor create_temporary(int directory, std::string& name) {
    for (int attempt = 0; attempt < name_tries; ++attempt) {
        name = random_name();
        Descriptor created(::openat(directory, name.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (created.is_open()) {
            // Held until the descriptor is closed, by this program or by its end.
            ::flock(created.get(), LOCK_EX);
            return created;
        }
        // Only a taken name is worth another try; other errors would recur, and go back in errno
        // with the closed descriptor.
        if (errno != EEXIST) {
            return created;
        }
    }
    errno = EEXIST;
    return Descriptor();
}

void remove_stale_temporaries_in(int directory) {
    // The names are gathered before the first unlink, so that the directory does not change while
    // it is being listed.
    for (const std::string& name : temporary_names_in(directory)) {
        // O_NONBLOCK keeps a FIFO of such a name from stalling the open, and O_NOFOLLOW makes a
        // symbolic link fail and stay. LOCK_NB fails at once when a writer holds the lock, so its
        // file is left alone.
        const Descriptor left(
            ::openat(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (left.is_open() && ::flock(left.get(), LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(directory, name.c_str(), 0);
        }
    }
}

} // namespace standutl
