// The steps by which the file layer makes a file new: each is a system call that can fail. A
// test puts a watcher in to count the steps and to make any one of them fail as a full disk, a
// lost device or a denied rename would, and then checks that the old file still stands whole.
#pragma once

#include <filesystem>

namespace standutl {

enum class FileStep {
    create, // the temporary file beside the target
    write,  // bytes into it (a failed write has written half of them first)
    flush,  // to the disk
    close,
    rename, // over the target
};

class FileStepWatcher {
public:
    virtual ~FileStepWatcher() = default;
    // Called before each step on the file being made new; returns 0 to let the step run, or the
    // system error number (errno) that the step then fails with.
    virtual int before(FileStep step, const std::filesystem::path& target) = 0;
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

// The error number the watcher gives the step, or 0 (also when no watcher is in).
int injected_failure(FileStep step, const std::filesystem::path& target);

} // namespace standutl
