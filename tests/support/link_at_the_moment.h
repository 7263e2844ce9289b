// Another user of a shared directory, at the worst moment: just before the file layer finds the
// path of the named file, the file is replaced by a link to a file elsewhere, as it could be after
// a listing had shown it a plain file. Once, on this thread, while the object lives.
#pragma once

#include "standutl/host/file_steps.h"

#include <filesystem>
#include <string>

namespace testing_support {

class LinkAtTheMoment : public standutl::FileStepWatcher {
public:
    LinkAtTheMoment(std::string file_name, std::filesystem::path target);
    int before(standutl::FileStep, const std::filesystem::path&) override { return 0; }
    void finding(const std::filesystem::path& path) override;

    bool swapped() const { return swapped_; }

private:
    std::string file_name_;
    std::filesystem::path target_;
    bool swapped_ = false;
    standutl::WatchedFileSteps watched_{*this};
};

} // namespace testing_support
