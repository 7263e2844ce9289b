/*
 * Makes a uniquely named directory below the system's temporary one, writes and reads files in it
 * as raw bytes, and deletes it at the end. Binary mode keeps line ends from being changed on the
 * way.
 */
#include "temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {
namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "terragraph-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern then holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a test directory");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code error;
    // A test may have taken rights away; the directory gets them back first, since an ordinary
    // user could not list or empty it otherwise.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    for (const auto& entry : fs::recursive_directory_iterator(path_, error)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(path_, error);
}

fs::path TempDir::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = path_ / fs::path(std::string(name));
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    return file;
}

std::string TempDir::read(std::string_view name) const {
    return read_file(path_ / fs::path(std::string(name)));
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // An empty file sets failbit on bytes, but str() still returns the empty text.
    bytes << in.rdbuf();
    return bytes.str();
}

std::string crlf_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

} // namespace testing_support
