#include "standutl/host/drive_path.h"

#include "standutl/host/disk_error.h"
#include "standutl/host/file_steps.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <vector>

namespace standutl {
namespace fs = std::filesystem;

namespace {

// As many links as the host follows on one path before it gives up (ELOOP); a name that changes
// under the walk is looked at again as often.
constexpr int most_links = 40;
constexpr int directory_flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
constexpr std::string_view the_directory_itself = ".";

// Cleared once the kernel has refused openat2 (ENOSYS, or EPERM from a container's filter): the
// walk is then done here for the rest of the run.
std::atomic<bool> kernel_finds_ways{true};

[[noreturn]] void throw_off_the_drive(const std::string& what) {
    throw DiskError(disk_error::permission_denied, what + ": a link leads off the drive");
}

[[noreturn]] void throw_no_directory(const std::string& what) {
    throw DiskError(disk_error::path_not_found, what + ": no such directory");
}

Descriptor open_start(const fs::path& directory, const std::string& what) {
    Descriptor start(::open(directory.c_str(), directory_flags));
    if (!start.is_open()) {
        if (errno == ENOENT || errno == ENOTDIR) {
            throw_no_directory(what);
        }
        throw_disk_error(errno, what);
    }
    return start;
}

std::vector<std::string> parts_of(const fs::path& path) {
    std::vector<std::string> parts;
    for (const fs::path& part : path.relative_path()) {
        if (!part.empty()) {
            parts.push_back(part.string());
        }
    }
    return parts;
}

std::string link_target(int directory, const std::string& name, const std::string& what) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(directory, name.c_str(), target.data(), target.size());
    if (length < 0) {
        throw_disk_error(errno, what);
    }
    target.resize(static_cast<std::size_t>(length));
    return target;
}

// What an absolute link's target names below the root, if it lies there: the root as the drive
// maps it, or as the host finally names it (without the links on its own way).
std::optional<fs::path> below_root(const fs::path& target, const fs::path& root) {
    std::error_code error;
    const fs::path spellings[] = {fs::absolute(root, error).lexically_normal(),
                                  fs::canonical(root, error)};
    for (const fs::path& spelling : spellings) {
        if (spelling.empty()) {
            continue;
        }
        auto part = target.begin();
        bool inside = true;
        for (const fs::path& root_part : spelling) {
            if (root_part.empty()) {
                break; // a trailing separator
            }
            if (part == target.end() || *part != root_part) {
                inside = false;
                break;
            }
            ++part;
        }
        if (inside) {
            fs::path rest;
            for (; part != target.end(); ++part) {
                rest /= *part;
            }
            return rest;
        }
    }
    return std::nullopt;
}

// The walk from the root, one name at a time: each name is looked at without following it; a
// link is read and its target walked in its place, from the root for an absolute one.
class Walk {
public:
    Walk(const DrivePath& path, std::string what) : path_(path), what_(std::move(what)) {}

    FilePlace run(FinalLink final_link) {
        restart_at_top(path_.relative);
        const std::vector<std::string> parts = parts_of(path_.relative);
        left_.assign(parts.begin(), parts.end());
        while (!left_.empty()) {
            const std::string name = left_.front();
            left_.pop_front();
            if (name == the_directory_itself) {
                continue;
            }
            if (name == "..") {
                step_up();
                continue;
            }
            const bool last = left_.empty();
            struct stat status {};
            if (::fstatat(top(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT && last) {
                    return seen_place(name, SeenInPlace::nothing, status); // a file to be made
                }
                if (errno == ENOENT || errno == ENOTDIR) {
                    throw_no_directory(what_);
                }
                throw_disk_error(errno, what_);
            }
            if (S_ISLNK(status.st_mode) && (!last || final_link != FinalLink::kept)) {
                follow(name);
                continue;
            }
            if (last) {
                return seen_place(name, SeenInPlace::something, status);
            }
            if (!S_ISDIR(status.st_mode)) {
                throw_no_directory(what_);
            }
            enter(name);
        }
        return place(std::string(the_directory_itself));
    }

private:
    int top() const { return entered_.back().get(); }

    void restart_at_top(const fs::path& path) {
        entered_.clear();
        if (!path_.root.empty()) {
            entered_.push_back(open_start(path_.root, what_));
        } else {
            entered_.push_back(open_start(path.is_absolute() ? "/" : ".", what_));
        }
    }

    void count_turn() {
        if (++turns_ > most_links) {
            throw_disk_error(ELOOP, what_);
        }
    }

    void step_up() {
        if (entered_.size() > 1) {
            entered_.pop_back();
            return;
        }
        if (!path_.root.empty()) {
            throw_off_the_drive(what_);
        }
        // A host path outside the drives goes where the host's ".." goes.
        Descriptor parent(::openat(top(), "..", directory_flags));
        if (!parent.is_open()) {
            throw_disk_error(errno, what_);
        }
        entered_.back() = std::move(parent);
    }

    void follow(const std::string& name) {
        count_turn();
        fs::path target = link_target(top(), name, what_);
        if (target.is_absolute()) {
            if (!path_.root.empty()) {
                const std::optional<fs::path> inside = below_root(target, path_.root);
                if (!inside) {
                    throw_off_the_drive(what_);
                }
                target = *inside;
            }
            restart_at_top(target);
        }
        const std::vector<std::string> parts = parts_of(target);
        left_.insert(left_.begin(), parts.begin(), parts.end());
    }

    void enter(const std::string& name) {
        Descriptor directory(::openat(top(), name.c_str(), directory_flags | O_NOFOLLOW));
        if (directory.is_open()) {
            entered_.push_back(std::move(directory));
            return;
        }
        if (errno != ENOTDIR && errno != ELOOP && errno != ENOENT) {
            throw_disk_error(errno, what_);
        }
        // The name changed since it was looked at (a link put in its place): look again.
        count_turn();
        left_.push_front(name);
    }

    FilePlace place(std::string name) { return {std::move(entered_.back()), std::move(name)}; }

    FilePlace seen_place(std::string name, SeenInPlace seen, const struct stat& status) {
        FilePlace found = place(std::move(name));
        found.seen = seen;
        found.status = status;
        return found;
    }

    const DrivePath& path_;
    std::string what_;
    std::vector<Descriptor> entered_; // the root first
    std::deque<std::string> left_;
    int turns_ = 0;
};

long kernel_openat2(int directory, const char* path, int flags, unsigned long long resolve) {
    open_how how{};
    how.flags = static_cast<unsigned long long>(flags);
    how.resolve = resolve;
    return ::syscall(SYS_openat2, directory, path, &how, sizeof how);
}

// The kernel's walk to the file's directory, when it offers one and the file's own place holds no
// link to follow; nothing when the walk here must decide (a link in the file's place, an absolute
// link on the way, a way that leads off the drive, a kernel without the call).
std::optional<FilePlace> find_in_kernel(const DrivePath& path, FinalLink final_link,
                                        const std::string& what) {
    const fs::path name = path.relative.filename();
    if (path.root.empty() || !kernel_finds_ways || name.empty() || name == the_directory_itself ||
        name == "..") {
        return std::nullopt;
    }
    Descriptor directory = open_start(path.root, what);
    const fs::path parent = path.relative.parent_path();
    if (!parent.empty()) {
        const int refused = kernel_lookup_refusal();
        const long found = refused != 0
                               ? -1
                               : kernel_openat2(directory.get(), parent.c_str(), directory_flags,
                                                RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS);
        const int error = refused != 0 ? refused : errno;
        if (found < 0) {
            if ((error == ENOSYS || error == EPERM) && refused == 0) {
                kernel_finds_ways = false;
            }
            return std::nullopt;
        }
        directory = Descriptor(static_cast<int>(found));
    }
    FilePlace found{std::move(directory), name.string()};
    if (final_link != FinalLink::followed) {
        return found;
    }
    if (::fstatat(found.directory.get(), found.name.c_str(), &found.status, AT_SYMLINK_NOFOLLOW) !=
        0) {
        found.seen = errno == ENOENT ? SeenInPlace::nothing : SeenInPlace::unknown;
        return found;
    }
    if (S_ISLNK(found.status.st_mode)) {
        return std::nullopt;
    }
    found.seen = SeenInPlace::something;
    return found;
}

bool changed_under_us(int error) {
    return error == ELOOP || error == ENOTDIR;
}

} // namespace

DrivePath DrivePath::directory() const {
    const fs::path parent = relative.parent_path();
    if (root.empty() && parent.empty()) {
        return DrivePath(fs::path(the_directory_itself));
    }
    return root.empty() ? DrivePath(parent) : DrivePath(root, parent);
}

FilePlace find_place(const DrivePath& path, FinalLink final_link, const std::string& what) {
    announce_finding(path.host());
    if (std::optional<FilePlace> found = find_in_kernel(path, final_link, what)) {
        return std::move(*found);
    }
    return Walk(path, what).run(final_link);
}

Descriptor open_directory(const DrivePath& directory) {
    const std::string what = "cannot read " + directory.host().string();
    for (int turn = 0; turn <= most_links; ++turn) {
        const FilePlace place = find_place(directory, FinalLink::followed, what);
        Descriptor opened(::openat(place.directory.get(), place.name.c_str(),
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (opened.is_open()) {
            return opened;
        }
        if (errno == ENOENT) {
            throw_no_directory(what);
        }
        if (!changed_under_us(errno) || place.name == the_directory_itself) {
            throw_disk_error(errno, what);
        }
    }
    throw_disk_error(ELOOP, what);
}

Descriptor open_for_reading(const DrivePath& path) {
    const std::string what = "cannot open " + path.host().string();
    for (int turn = 0; turn <= most_links; ++turn) {
        // The open itself refuses a link in the file's place, at first: nearly every file is no
        // link, and is opened without a look at its place before.
        const FilePlace place =
            find_place(path, turn == 0 ? FinalLink::refused_by_open : FinalLink::followed, what);
        Descriptor opened(::openat(place.directory.get(), place.name.c_str(),
                                   O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
        if (opened.is_open()) {
            return opened;
        }
        if (errno != ELOOP) {
            throw_disk_error(errno, what);
        }
    }
    throw_disk_error(ELOOP, what);
}

std::size_t longest_name_in(int directory) {
    const long longest = ::fpathconf(directory, _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

} // namespace standutl
