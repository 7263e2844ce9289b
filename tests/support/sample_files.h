// The shipped sample files of a directory, for the tests that go through every one of them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The names of the directory's files whose extension is `extension` (".MTD", in that case), in
// the order of their bytes.
std::vector<std::string> sample_files(const std::filesystem::path& directory,
                                      std::string_view extension);

} // namespace testing_support
