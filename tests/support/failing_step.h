// A disk that fails one step of the file layer for one file, as a full disk, a lost device or a
// host that refuses a name would: every step of that file (by its name) fails with the error
// while the object lives, on this thread. The other files are written as usual.
#pragma once

#include "standutl/host/file_steps.h"

#include <filesystem>
#include <string>

namespace testing_support {

class FailingStep : public standutl::FileStepWatcher {
public:
    FailingStep(standutl::FileStep step, std::string file_name, int error);
    int before(standutl::FileStep step, const std::filesystem::path& target) override;

    int failures() const { return failures_; }

private:
    standutl::FileStep step_;
    std::string file_name_;
    int error_;
    int failures_ = 0;
    standutl::WatchedFileSteps watched_{*this};
};

} // namespace testing_support
