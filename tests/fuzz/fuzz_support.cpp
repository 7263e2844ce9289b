/*
 * Cuts fuzz input into lines and key presses, and gives the targets files and a program context to
 * run on. The scratch directory is made once per process and shared by scratch_file and each
 * ScratchProgram, so a file written by the one is found on the other's drive A.
 */
#include "fuzz_support.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

namespace fuzzing {
namespace fs = std::filesystem;

FirstLine split_first_line(std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, end), text.substr(end + 1)};
}

std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    // "a\n\nb" gives "a", "" and "b", while "a\n" gives just "a", since the empty rest ends the
    // loop.
    while (!text.empty()) {
        const FirstLine first = split_first_line(text);
        lines.emplace_back(first.line);
        text = first.rest;
    }
    return lines;
}

std::vector<std::string> keys_of(std::string_view bytes, std::span<const std::string> own_keys) {
    std::vector<std::string> keys;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        const std::size_t own = code - first_own_key;
        // With 18 own keys, 0x81 presses own_keys[1], but 0x92 is past the table and is typed as
        // itself.
        keys.push_back(code >= first_own_key && own < own_keys.size() ? own_keys[own]
                                                                      : std::string(1, byte));
    }
    return keys;
}

namespace {

fs::path make_scratch_directory() {
    const fs::path memory = "/dev/shm";
    std::error_code error;
    const fs::path base = fs::is_directory(memory, error) ? memory : fs::temp_directory_path();
    std::string pattern = (base / "terragraph-fuzz-XXXXXX").string();
    // mkdtemp writes the real name over the X's in pattern, so the remover below must be built
    // after it.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch directory");
    }
    // Removed at the process's end, however many inputs it ran.
    static const struct Remover {
        fs::path path;
        ~Remover() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } remover{pattern};
    return pattern;
}

} // namespace

const fs::path& scratch_directory() {
    static const fs::path directory = make_scratch_directory();
    return directory;
}

fs::path scratch_file(std::string_view name, std::string_view bytes) {
    const fs::path path = scratch_directory() / std::string(name);
    // Truncating drops what an earlier input left under the same name.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

void require(bool holds, std::string_view what) {
    if (!holds) {
        std::cerr << "broken: " << what << std::endl;
        std::abort();
    }
}

// Members are built in header order, so console, host and dice exist before context uses them.
ScratchProgram::ScratchProgram(const standutl::ProgramOptions& options)
    : host(scratch_directory(), [](std::string_view) { return std::nullopt; }),
      context(host.context(console, dice, options)) {}

} // namespace fuzzing
