// The steps by which the file layer makes a file new: each is a system call that can fail. A
// test puts a watcher in to count the steps and to make any one of them fail as a full disk, a
// lost device or a denied rename would, and then checks that the old file still stands whole.
//
// The watcher also sees the moments between the steps that a test of two runs at once needs:
// when a path is about to be found from its drive's root (a test puts a link in a file's place
// there, at that very moment), and when a directory's lock is held by another run (a test lets
// the other run go on there). It may shorten the wait for a lock, and make the kernel's own walk
// of a path (openat2) fail as an older kernel or a container would.
#pragma once

#include <chrono>
#include <filesystem>

namespace standutl {

enum class FileStep {
    create, // the temporary file beside the target
    write,  // bytes into it (a failed write has written half of them first)
    flush,  // to the disk
    close,
    rename, // over the target
};

// How long a writer waits for a directory that another run is writing before it gives up.
inline constexpr std::chrono::milliseconds lock_patience_of_a_run{5000};

class FileStepWatcher {
public:
    virtual ~FileStepWatcher() = default;
    // Called before each step on the file being made new; returns 0 to let the step run, or the
    // system error number (errno) that the step then fails with.
    virtual int before(FileStep step, const std::filesystem::path& target) = 0;
    // Called just before a path of a read or a write is found from its root.
    virtual void finding(const std::filesystem::path& /*path*/) {}
    // Called once when a directory's lock is held by another run, before the wait for it.
    virtual void waiting_for_lock(const std::filesystem::path& /*directory*/) {}
    virtual std::chrono::milliseconds lock_patience() const { return lock_patience_of_a_run; }
    // The error number that openat2 fails with (ENOSYS, EPERM), or 0 to let it run.
    virtual int kernel_lookup_refusal() { return 0; }
};

// Puts a watcher in for the steps this thread takes, while it lives.
class WatchedFileSteps {
public:
    explicit WatchedFileSteps(FileStepWatcher& watcher);
    ~WatchedFileSteps();
    WatchedFileSteps(const WatchedFileSteps&) = delete;
    WatchedFileSteps& operator=(const WatchedFileSteps&) = delete;

private:
    FileStepWatcher* outer_;
};

// Whether a watcher is in for this thread's steps: work that could go to other threads, where it
// would not be watched, then stays on this one.
bool file_steps_watched();
// The error number the watcher gives the step, or 0 (also when no watcher is in).
int injected_failure(FileStep step, const std::filesystem::path& target);
// The watcher's part at the other moments, or what happens without one.
void announce_finding(const std::filesystem::path& path);
void announce_waiting_for_lock(const std::filesystem::path& directory);
std::chrono::milliseconds lock_patience();
int kernel_lookup_refusal();

} // namespace standutl
