#include "standutl/host/file_replacement.h"

#include "standutl/host/disk_error.h"
#include "standutl/host/file_steps.h"
#include "standutl/host/temporary_files.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace standutl {
namespace fs = std::filesystem;

namespace {

// A link put in the file's place after it was found is followed this often before the write
// gives up.
constexpr int most_changes = 40;

std::string cannot_write(const fs::path& target) {
    return "cannot write " + target.string();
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

// What stands in the file's place now: nothing, a file, or something else. What the finder saw
// there stands still when this run held the directory's lock already as it looked; otherwise the
// place is looked at again, under the lock.
std::optional<struct stat> old_file_of(const FilePlace& place, const DirectoryLock& lock) {
    if (lock.held_before() && place.seen != SeenInPlace::unknown) {
        return place.seen == SeenInPlace::something ? std::optional(place.status) : std::nullopt;
    }
    struct stat old_file {};
    if (::fstatat(place.directory.get(), place.name.c_str(), &old_file, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return old_file;
}

void refuse_what_is_not_a_file(const std::optional<struct stat>& old_file, const fs::path& target) {
    if (old_file && !S_ISREG(old_file->st_mode)) {
        throw DiskError(S_ISDIR(old_file->st_mode) ? disk_error::permission_denied
                                                   : disk_error::not_a_file,
                        target.string() + " is not a file");
    }
}

// The program's own user and group, asked once: it never changes them.
uid_t own_user() {
    static const uid_t user = ::geteuid();
    return user;
}

gid_t own_group() {
    static const gid_t group = ::getegid();
    return group;
}

void take_mode_of(const std::optional<struct stat>& old_file, int descriptor) {
    if (old_file) {
        ::fchmod(descriptor, old_file->st_mode & 07777);
        if (old_file->st_uid != own_user() || old_file->st_gid != own_group()) {
            // Only a privileged program may give the file away; others make it their own.
            [[maybe_unused]] const int ignored =
                ::fchown(descriptor, old_file->st_uid, old_file->st_gid);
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

// No file system takes fewer characters in a name (the shortest limit the host may set), so a name
// as short as that is taken without asking the file system.
constexpr std::size_t shortest_longest_name = _POSIX_NAME_MAX;

// The first bytes of files as they were read, by the file (its device and inode).
struct KnownStart {
    off_t size;
    struct timespec modified;
    struct timespec changed;
    std::string first_bytes;
};

// Enough for the files of a batch between the read of each and its write; beyond, all that is
// known is forgotten, and those files are read again.
constexpr std::size_t most_known_starts = 4096;
constexpr std::size_t known_start_length = 8;

std::mutex known_starts_mutex;

std::map<FileId, KnownStart>& known_starts() {
    static std::map<FileId, KnownStart> known;
    return known;
}

bool same_time(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether the file begins with the bytes, as its read learned it while it stands as it was read;
// nothing when no read learned it.
std::optional<bool> known_start_of(const struct stat& file, std::string_view start) {
    const std::lock_guard guard(known_starts_mutex);
    const auto known = known_starts().find({file.st_dev, file.st_ino});
    if (known == known_starts().end() || known->second.size != file.st_size ||
        !same_time(known->second.modified, file.st_mtim) ||
        !same_time(known->second.changed, file.st_ctim) ||
        start.size() > known->second.first_bytes.size()) {
        return std::nullopt;
    }
    return known->second.first_bytes.starts_with(start);
}

// True when the old file, found in the directory, begins with the bytes: as the file's read
// learned it, or read through the place just found, without finding the file again.
bool old_file_begins_with(const std::optional<struct stat>& old_file, int directory,
                          const std::string& name, std::string_view start) {
    if (start.empty() || !old_file || old_file->st_size < static_cast<off_t>(start.size())) {
        return false;
    }
    if (const std::optional<bool> known = known_start_of(*old_file, start)) {
        return *known;
    }
    const Descriptor file(::openat(directory, name.c_str(),
                                   O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    std::string first(start.size(), '\0');
    return file.is_open() &&
           ::read(file.get(), first.data(), first.size()) == static_cast<ssize_t>(first.size()) &&
           first == start;
}

std::mutex shared_mutex;

std::map<FileId, std::weak_ptr<const Descriptor>>& shared_directories() {
    static std::map<FileId, std::weak_ptr<const Descriptor>> shared;
    return shared;
}

// The directory's descriptor that the pending files there share: the one already open for the
// same directory (its device and inode, which no other directory has while it is open), or the
// one just found. Its entry goes with the last file that holds it.
std::shared_ptr<const Descriptor> shared_directory(Descriptor found, FileId id) {
    const std::lock_guard guard(shared_mutex);
    std::weak_ptr<const Descriptor>& entry = shared_directories()[id];
    if (std::shared_ptr<const Descriptor> open = entry.lock()) {
        return open;
    }
    std::shared_ptr<const Descriptor> opened(
        new Descriptor(std::move(found)), [id](const Descriptor* descriptor) {
            const std::lock_guard guard(shared_mutex);
            auto& shared = shared_directories();
            const auto held = shared.find(id);
            if (held != shared.end() && held->second.expired()) {
                shared.erase(held);
            }
            delete descriptor;
        });
    entry = opened;
    return opened;
}

// The file is gone from its place (renamed over): its inode may come back as another file's.
void forget_file_start(FileId file) {
    const std::lock_guard guard(known_starts_mutex);
    known_starts().erase(file);
}

} // namespace

void remember_file_start(const struct stat& read, std::string_view bytes) {
    if (!S_ISREG(read.st_mode) || static_cast<off_t>(bytes.size()) != read.st_size) {
        return; // changed while it was read: what was read is not the file that stood
    }
    const std::lock_guard guard(known_starts_mutex);
    auto& known = known_starts();
    if (known.size() >= most_known_starts) {
        known.clear();
    }
    known[{read.st_dev, read.st_ino}] = {read.st_size, read.st_mtim, read.st_ctim,
                                         std::string(bytes.substr(0, known_start_length))};
}

PendingFile::PendingFile(const DrivePath& path, std::string_view bytes, Flush flush,
                         std::string_view kept_start)
    : shown_(path.host()) {
    std::optional<struct stat> old_file;
    FilePlace place;
    for (int change = 0;; ++change) {
        place = find_place(path, FinalLink::followed, cannot_write(shown_));
        lock_.emplace(place.directory.get(), shown_.string());
        old_file = old_file_of(place, *lock_);
        if (!old_file || !S_ISLNK(old_file->st_mode)) {
            break;
        }
        if (change == most_changes) {
            throw_disk_error(ELOOP, cannot_write(shown_));
        }
        lock_.reset(); // a link put in the file's place after it was found: find it again
    }
    refuse_what_is_not_a_file(old_file, shown_);
    if (old_file) {
        old_file_id_ = {old_file->st_dev, old_file->st_ino};
    }
    // Every file system takes names of the shortest length that the host may limit names to.
    if (place.name.size() > shortest_longest_name &&
        place.name.size() > longest_name_in(place.directory.get())) {
        throw_disk_error(ENAMETOOLONG, cannot_write(shown_));
    }
    // The temporary file lies in the directory, on its file system.
    directory_ = shared_directory(std::move(place.directory), lock_->directory_id());
    name_ = std::move(place.name);
    const int directory = directory_->get();
    const bool keeps_start = old_file_begins_with(old_file, directory, name_, kept_start);
    if (const int injected = injected_failure(FileStep::create, shown_)) {
        throw_disk_error(injected, cannot_write(shown_));
    }
    Descriptor temporary = create_temporary(directory, temporary_);
    if (!temporary.is_open()) {
        throw_disk_error(errno, cannot_write(shown_));
    }
    try {
        take_mode_of(old_file, temporary.get());
        write_all(temporary.get(),
                  keeps_start ? std::string(kept_start) + std::string(bytes) : bytes, shown_);
        if (flush == Flush::now) {
            take_step(FileStep::flush, shown_, [&temporary] { return ::fsync(temporary.get()); });
        }
        // Closed whatever the outcome, so that nothing keeps the file open.
        take_step(FileStep::close, shown_, [&temporary] { return temporary.close(); });
    } catch (...) {
        temporary = Descriptor();
        ::unlinkat(directory, temporary_.c_str(), 0);
        throw;
    }
}

PendingFile::~PendingFile() {
    if (!in_place_) {
        ::unlinkat(directory_->get(), temporary_.c_str(), 0);
    }
}

void PendingFile::flush_file_system() const {
    const Descriptor temporary(
        ::openat(directory_->get(), temporary_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!temporary.is_open()) {
        throw_disk_error(errno, cannot_write(shown_));
    }
    const int injected = injected_failure(FileStep::flush, shown_);
    const int result = injected != 0 ? -1 : ::syncfs(temporary.get());
    const int error = injected != 0 ? injected : errno;
    if (result != 0) {
        throw_disk_error(error, cannot_write(shown_));
    }
}

void PendingFile::put_in_place() {
    const int directory = directory_->get();
    take_step(FileStep::rename, shown_,
              [&] { return ::renameat(directory, temporary_.c_str(), directory, name_.c_str()); });
    in_place_ = true;
    if (old_file_id_) {
        forget_file_start(*old_file_id_);
    }
}

void PendingFile::flush_directory() const {
    const Descriptor directory(
        ::openat(directory_->get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.is_open()) {
        ::fsync(directory.get());
    }
}

void put_in_place_together(const std::vector<std::unique_ptr<PendingFile>>& files) {
    std::set<dev_t> flushed;
    for (const auto& pending : files) {
        if (flushed.insert(pending->device()).second) {
            pending->flush_file_system();
        }
    }
    for (const auto& pending : files) {
        pending->put_in_place();
    }
    std::set<FileId> directories;
    for (const auto& pending : files) {
        if (directories.insert(pending->directory_id()).second) {
            pending->flush_directory();
        }
    }
}

void replace_file(const DrivePath& path, std::string_view bytes, std::string_view kept_start) {
    PendingFile pending(path, bytes, PendingFile::Flush::now, kept_start);
    pending.put_in_place();
    pending.flush_directory();
}

} // namespace standutl
