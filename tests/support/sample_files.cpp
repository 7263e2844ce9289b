/*
 * Lists one directory, without going into those below it, and sorts the names because
 * directory_iterator promises no order; the extension has to match exactly, dot included.
 */
#include "sample_files.h"

#include <algorithm>

namespace testing_support {

std::vector<std::string> sample_files(const std::filesystem::path& directory,
                                      std::string_view extension) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().extension() == extension) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace testing_support
