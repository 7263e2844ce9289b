// What the fuzz targets share: the fuzz input cut into parts, a scratch directory that lives as
// long as the process (on a memory file system where there is one, so that the thousands of
// files written there cost no disk), and a program context over it.
//
// A fuzz target is one file NAME_fuzz.cpp that defines LLVMFuzzerTestOneInput; its seed corpus,
// our own small files, is the folder NAME beside it. `make fuzz` runs every target with libFuzzer;
// every build also runs each target once over its seed corpus (ctest label fuzz_seeds).
#pragma once

#include "geoscribe/geoscribe_options.h"
#include "standutl/context.h"
#include "standutl/host/dice.h"
#include "standutl/host/host.h"
#include "standutl/testing/memory_console.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

// The input as text.
inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The text up to the first newline, and the rest after it.
struct FirstLine {
    std::string_view line;
    std::string_view rest;
};
FirstLine split_first_line(std::string_view text);

// The lines of a text cut at each newline (a last line without one counts too).
std::vector<std::string> lines_of(std::string_view text);

// The keys of a screen driven by the fuzz input: each byte presses one key, one of the screen's
// own keys (byte 0x80 + n the n-th of the table) or else the byte as a typed character, control
// characters included.
inline constexpr unsigned char first_own_key = 0x80;
std::vector<std::string> keys_of(std::string_view bytes, std::span<const std::string> own_keys);

// The directory of this process's scratch files, made on first use, empty of nothing in
// particular: each target names its own files.
const std::filesystem::path& scratch_directory();

// A file of the scratch directory holding the bytes.
std::filesystem::path scratch_file(std::string_view name, std::string_view bytes);

// A property that the input broke: told on standard error, then the process aborts, which
// libFuzzer keeps as a crash with its input.
void require(bool holds, std::string_view what);

// A program context whose drive A is the scratch directory, on the in-memory console, with dice
// from a fixed seed; the world generator's library behaviour unless another program's is given.
class ScratchProgram {
public:
    explicit ScratchProgram(const standutl::ProgramOptions& options = geoscribe::program_options);
    standutl::MemoryConsole console;
    standutl::Host host;
    standutl::RandomDice dice{2025};
    standutl::Context context;
};

} // namespace fuzzing
