// Disks and files as the programs' users meet them at their worst, also when the tests run as
// root (as in CI), whom permission bits do not stop:
//
// - ReadOnlyDirectory makes a directory write-protected: by its permission bits for an ordinary
//   user; for root by mounting it again, read-only, in a mount namespace of this process's own.
// - SmallFileSystem mounts a memory file system of a few kilobytes over a directory, in a mount
//   namespace of this process's own (root only), to be filled up.
// - FileSizeLimit lowers the file-size limit (ulimit -f) for the programs started meanwhile;
//   OpenFileLimit the number of files open at once (ulimit -n) for this process too.
// - as_ordinary_user runs work in a child process that, when this one is root, has first given
//   root up for the user and group "nobody", so that permission bits hold for it.
//
// The programs this process starts meanwhile share its mounts. The process leaves its own mount
// namespace again when the object ends. Where the system allows none of it, the reason comes
// back, for the test to skip with.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>

namespace testing_support {

// A mount namespace of this process's own while it lives (root only).
class PrivateMounts {
public:
    PrivateMounts();
    ~PrivateMounts();
    PrivateMounts(const PrivateMounts&) = delete;
    PrivateMounts& operator=(const PrivateMounts&) = delete;

    const std::optional<std::string>& failure() const { return failure_; }

protected:
    std::optional<std::string> failure_;

private:
    int outer_namespace_ = -1; // the mount namespace to go back to
};

class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(const std::filesystem::path& directory);
    ~ReadOnlyDirectory();
    ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
    ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;

    // Why the directory could not be made read-only, or nothing when it is.
    const std::optional<std::string>& failure() const { return failure_; }

private:
    std::filesystem::path directory_;
    std::optional<PrivateMounts> mounts_; // root's
    std::optional<std::string> failure_;
};

class SmallFileSystem : public PrivateMounts {
public:
    SmallFileSystem(const std::filesystem::path& directory, std::size_t bytes);
};

// Fills the file system that holds the directory with one file, until no byte more fits.
void fill_up(const std::filesystem::path& directory);

// A limit of this process lowered while the object lives.
class LoweredLimit {
public:
    LoweredLimit(int resource, rlim_t limit);
    ~LoweredLimit();
    LoweredLimit(const LoweredLimit&) = delete;
    LoweredLimit& operator=(const LoweredLimit&) = delete;

private:
    int resource_;
    rlimit old_{};
};

class FileSizeLimit : public LoweredLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : LoweredLimit(RLIMIT_FSIZE, bytes) {}
};

class OpenFileLimit : public LoweredLimit {
public:
    explicit OpenFileLimit(rlim_t files) : LoweredLimit(RLIMIT_NOFILE, files) {}
};

// The user and group a child gives root up for.
inline constexpr unsigned nobody_id = 65534;

// True when this process runs as root.
bool running_as_root();

// Gives the files below the directory, and the directory, to "nobody" when this process is root,
// so that an ordinary user's child can write them.
void give_to_ordinary_user(const std::filesystem::path& directory);

// Runs the work in a child process, as "nobody" when this process is root, and returns what the
// work returned (0-255), or the reason why it could not run. The child shares nothing with the
// test but the files: it tells its results through them.
struct ChildOutcome {
    int status = -1;
    std::optional<std::string> failure;
};
ChildOutcome as_ordinary_user(const std::function<int()>& work);

} // namespace testing_support
