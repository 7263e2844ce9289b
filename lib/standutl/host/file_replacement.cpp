#include "standutl/host/file_replacement.h"

#include "standutl/host/disk_error.h"
#include "standutl/host/file_steps.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standutl {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view temporary_suffix = "XXXXXX";

std::string temporary_prefix(const fs::path& target) {
    return "." + target.filename().string() + ".";
}

fs::path directory_of(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

bool is_temporary_of(const std::string& name, const std::string& prefix) {
    return name.size() == prefix.size() + temporary_suffix.size() && name.starts_with(prefix);
}

// A link is followed to its file, so that the link is kept and the file made new.
fs::path file_behind(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) {
        return path;
    }
    const fs::path target = fs::weakly_canonical(path, error);
    return error ? path : target;
}

std::string cannot_write(const fs::path& target) {
    return "cannot write " + target.string();
}

// A file that cannot be made because its directory is missing: path not found.
[[noreturn]] void throw_creation_error(int error, const fs::path& target) {
    std::error_code status_error;
    if (error == ENOENT && !fs::is_directory(directory_of(target), status_error)) {
        throw DiskError(disk_error::path_not_found, cannot_write(target) + ": no such directory");
    }
    throw_disk_error(error, cannot_write(target));
}

// One step of the writing: the watcher's failure, or the call's own.
template <typename Call>
void take_step(FileStep step, const fs::path& target, Call call) {
    if (const int injected = injected_failure(step, target)) {
        throw_disk_error(injected, cannot_write(target));
    }
    if (call() != 0) {
        throw_disk_error(errno, cannot_write(target));
    }
}

void refuse_what_is_not_a_file(const fs::path& target) {
    struct stat old_file {};
    if (::stat(target.c_str(), &old_file) == 0 && !S_ISREG(old_file.st_mode)) {
        throw DiskError(S_ISDIR(old_file.st_mode) ? disk_error::permission_denied
                                                  : disk_error::not_a_file,
                        target.string() + " is not a file");
    }
}

void take_mode_of(const fs::path& target, int descriptor) {
    struct stat old_file {};
    if (::stat(target.c_str(), &old_file) == 0) {
        ::fchmod(descriptor, old_file.st_mode & 07777);
        if (old_file.st_uid != ::geteuid() || old_file.st_gid != ::getegid()) {
            // Only a privileged program may give the file away; others make it their own.
            [[maybe_unused]] const int ignored =
                ::fchown(descriptor, old_file.st_uid, old_file.st_gid);
        }
        return;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
}

void write_all(int descriptor, std::string_view bytes, const fs::path& target) {
    while (!bytes.empty()) {
        if (const int injected = injected_failure(FileStep::write, target)) {
            // A disk that fills up takes part of a write before it fails.
            [[maybe_unused]] const ssize_t part =
                ::write(descriptor, bytes.data(), bytes.size() / 2);
            throw_disk_error(injected, cannot_write(target));
        }
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            throw_disk_error(errno, cannot_write(target));
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Removes a temporary file whose lock can be had: it belongs to no running writer. (The file of
// a writer between creating and locking it, or of one that closed it and is about to rename it,
// could go here: that writer's rename then fails and says so, and its file stays as it was.)
void remove_if_stale(const fs::path& candidate) {
    const int descriptor =
        ::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(candidate.c_str());
    }
    ::close(descriptor);
}

} // namespace

PendingFile::PendingFile(const fs::path& path, std::string_view bytes, Flush flush,
                         StaleTemporaries* listed)
    : target_(file_behind(path)),
      temporary_(
          (directory_of(target_) / (temporary_prefix(target_) + std::string(temporary_suffix)))
              .string()) {
    refuse_what_is_not_a_file(target_);
    if (listed != nullptr && directory_of(target_) == directory_of(path)) {
        listed->remove_for(target_);
    } else {
        remove_stale_temporaries(target_);
    }
    if (const int injected = injected_failure(FileStep::create, target_)) {
        throw_creation_error(injected, target_);
    }
    int descriptor = ::mkstemp(temporary_.data());
    if (descriptor < 0) {
        throw_creation_error(errno, target_);
    }
    // Held until the descriptor is closed, by this program or by its end: the temporary file of a
    // killed program is the one whose lock can be had.
    ::flock(descriptor, LOCK_EX);
    try {
        take_mode_of(target_, descriptor);
        write_all(descriptor, bytes, target_);
        if (flush == Flush::now) {
            take_step(FileStep::flush, target_, [descriptor] { return ::fsync(descriptor); });
        }
        struct stat status {};
        ::fstat(descriptor, &status);
        device_ = status.st_dev;
        // Closed whatever the outcome, so that nothing keeps the file open.
        take_step(FileStep::close, target_, [&descriptor] {
            const int closed = ::close(descriptor);
            descriptor = -1;
            return closed;
        });
    } catch (...) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        ::unlink(temporary_.c_str());
        throw;
    }
}

PendingFile::~PendingFile() {
    if (!in_place_) {
        ::unlink(temporary_.c_str());
    }
}

void PendingFile::flush_file_system() const {
    const int descriptor = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        throw_disk_error(errno, cannot_write(target_));
    }
    const int injected = injected_failure(FileStep::flush, target_);
    const int result = injected != 0 ? -1 : ::syncfs(descriptor);
    const int error = injected != 0 ? injected : errno;
    ::close(descriptor);
    if (result != 0) {
        throw_disk_error(error, cannot_write(target_));
    }
}

void PendingFile::put_in_place() {
    take_step(FileStep::rename, target_,
              [this] { return ::rename(temporary_.c_str(), target_.c_str()); });
    in_place_ = true;
}

void replace_file(const fs::path& path, std::string_view bytes) {
    PendingFile pending(path, bytes, PendingFile::Flush::now);
    pending.put_in_place();
    flush_directory_of(pending.target());
}

void flush_directory_of(const fs::path& target) {
    const int descriptor = ::open(directory_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

void remove_stale_temporaries(const fs::path& path) {
    const fs::path target = file_behind(path);
    const std::string prefix = temporary_prefix(target);
    std::error_code error;
    for (fs::directory_iterator it(directory_of(target), error), end; !error && it != end;
         it.increment(error)) {
        const fs::path candidate = it->path();
        if (is_temporary_of(candidate.filename().string(), prefix)) {
            remove_if_stale(candidate);
        }
    }
}

StaleTemporaries::StaleTemporaries(const fs::path& directory) : directory_(directory) {
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // "." + a file's name + "." + six characters.
        if (name.size() > temporary_suffix.size() + 2 && name.front() == '.' &&
            name[name.size() - temporary_suffix.size() - 1] == '.') {
            by_prefix_[name.substr(0, name.size() - temporary_suffix.size())].push_back(name);
        }
    }
}

void StaleTemporaries::remove_for(const fs::path& target) {
    const auto found = by_prefix_.find(temporary_prefix(target));
    if (found == by_prefix_.end()) {
        return;
    }
    for (const std::string& name : found->second) {
        remove_if_stale(directory_ / name);
    }
    by_prefix_.erase(found);
}

} // namespace standutl
