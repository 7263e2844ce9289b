/*
 * Builds the restrictions out of Linux system calls, which the classes undo in their destructors.
 * Root's way goes through PrivateMounts: it enters a new mount namespace, ReadOnlyDirectory or
 * SmallFileSystem mounts inside it, and going back to the outer namespace drops those mounts. A
 * mount or namespace call that fails leaves its reason in failure_ and does not throw.
 */
#include "restricted_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to run right after the failed call, before another one such as close can
// change it.
std::string reason(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

} // namespace

bool running_as_root() {
    return ::geteuid() == 0;
}

PrivateMounts::PrivateMounts() {
    if (!running_as_root()) {
        failure_ = "only root may mount file systems here";
        return;
    }
    // Opened before unshare, because afterwards this path names the new namespace and the way back
    // would be lost.
    const int outer = ::open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
    if (outer < 0) {
        failure_ = reason("the mount namespace cannot be kept");
        return;
    }
    if (::unshare(CLONE_NEWNS) != 0) {
        failure_ = reason("no mount namespace of our own");
        ::close(outer);
        return;
    }
    outer_namespace_ = outer;
    // The mounts made from here on stay in the new namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        // outer_namespace_ is already set here, so the destructor still leaves the new namespace
        // after this failure.
        failure_ = reason("the mounts cannot be made private");
    }
}

PrivateMounts::~PrivateMounts() {
    if (outer_namespace_ >= 0) {
        // Back in the namespace of before, the mounts go with the one left.
        [[maybe_unused]] const int back = ::setns(outer_namespace_, CLONE_NEWNS);
        ::close(outer_namespace_);
    }
}

ReadOnlyDirectory::ReadOnlyDirectory(const fs::path& directory) : directory_(directory) {
    if (!running_as_root()) {
        fs::permissions(directory_,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        return;
    }
    mounts_.emplace();
    if (mounts_->failure()) {
        failure_ = "root ignores permission bits, and " + *mounts_->failure();
        return;
    }
    const char* path = directory_.c_str();
    // The bind mount makes the directory a mount point of its own; the remount is what makes it
    // read-only, as a plain bind ignores MS_RDONLY.
    if (::mount(path, path, nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        failure_ = reason("root ignores permission bits, and cannot mount a read-only directory");
    }
}

ReadOnlyDirectory::~ReadOnlyDirectory() {
    if (!mounts_) {
        std::error_code ignored;
        fs::permissions(directory_, fs::perms::owner_write, fs::perm_options::add, ignored);
    }
}

SmallFileSystem::SmallFileSystem(const fs::path& directory, std::size_t bytes) {
    // The base constructor has run by now; without a private namespace the mount could reach the
    // whole system.
    if (failure_) {
        return;
    }
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", directory.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        failure_ = reason("no memory file system can be mounted");
    }
}

void fill_up(const fs::path& directory) {
    const int file = ::open((directory / "FILLER").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string block(512, 'x');
    // A full disk makes write return -1, which ends the loop; the single bytes below then fill
    // what a block of 512 could not.
    while (file >= 0 && ::write(file, block.data(), block.size()) > 0) {
    }
    // The last few bytes of a block.
    while (file >= 0 && ::write(file, "x", 1) > 0) {
    }
    ::close(file);
}

LoweredLimit::LoweredLimit(int resource, rlim_t limit) : resource_(resource) {
    ::getrlimit(resource_, &old_);
    rlimit lower = old_;
    // Only the soft limit goes down; the hard one stays, so the destructor may raise it again
    // without root.
    lower.rlim_cur = limit;
    ::setrlimit(resource_, &lower);
}

LoweredLimit::~LoweredLimit() {
    ::setrlimit(resource_, &old_);
}

void give_to_ordinary_user(const fs::path& directory) {
    if (!running_as_root()) {
        return;
    }
    [[maybe_unused]] int ignored = ::lchown(directory.c_str(), nobody_id, nobody_id);
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        ignored = ::lchown(entry.path().c_str(), nobody_id, nobody_id);
    }
}

ChildOutcome as_ordinary_user(const std::function<int()>& work) {
    int report[2];
    if (::pipe(report) != 0) {
        return {-1, reason("no pipe to the child")};
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return {-1, reason("no child process")};
    }
    if (child == 0) {
        ::close(report[0]);
        // Groups go first: after setuid the process is no longer root and could not change them.
        if (running_as_root() && (::setgroups(0, nullptr) != 0 || ::setgid(nobody_id) != 0 ||
                                  ::setuid(nobody_id) != 0)) {
            const std::string failure = reason("root cannot become an ordinary user");
            [[maybe_unused]] const ssize_t told =
                ::write(report[1], failure.data(), failure.size());
            ::_exit(255);
        }
        ::close(report[1]);
        ::_exit(work() & 0xFF);
    }
    ::close(report[1]);
    std::string failure;
    char buffer[256];
    // Ends when the child's writing end is closed, which happens before the work starts. The
    // parent had to close its own copy first, or read would wait for ever.
    for (ssize_t count; (count = ::read(report[0], buffer, sizeof buffer)) > 0;) {
        failure.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(report[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Text in the pipe is checked before the status, since 255 can also be a result of the work.
    if (!failure.empty()) {
        return {-1, failure};
    }
    if (!WIFEXITED(status)) {
        return {-1, "the child ended by signal " + std::to_string(WTERMSIG(status))};
    }
    return {WEXITSTATUS(status), std::nullopt};
}

} // namespace testing_support
