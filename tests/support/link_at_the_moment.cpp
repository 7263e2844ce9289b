/*
 * Swaps the named file for a symbolic link the first time its path is about to be found.
 */
#include "link_at_the_moment.h"

#include <utility>

namespace testing_support {

LinkAtTheMoment::LinkAtTheMoment(std::string file_name, std::filesystem::path target)
    : file_name_(std::move(file_name)), target_(std::move(target)) {}

void LinkAtTheMoment::finding(const std::filesystem::path& path) {
    if (swapped_ || path.filename() != file_name_) {
        return;
    }
    // create_symlink fails where a file already exists, so the file goes first.
    std::filesystem::remove(path);
    std::filesystem::create_symlink(target_, path);
    swapped_ = true;
}

} // namespace testing_support
