// A directory of its own for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes a file below the directory (its bytes as given), making directories on the way.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;

private:
    std::filesystem::path path_;
};

// The bytes of a file.
std::string read_file(const std::filesystem::path& path);

// Lines joined with CR LF after each, as the programs write text files.
std::string crlf_lines(const std::vector<std::string>& lines);

} // namespace testing_support
