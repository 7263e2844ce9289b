// Text files on the host. Lines end in CR LF when written and in CR LF or LF when read. A file
// is read as UTF-8 when it is valid UTF-8 and as code page 437 otherwise, and its lines come back
// in code page 437, the programs' own characters. A file is written whole through a temporary
// file and a rename, so that an error never leaves half a file; an append goes in the file's own
// encoding and is taken back when it fails.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace standutl {

enum class FileEncoding { utf8, cp437 };

struct TextLines {
    std::vector<std::string> lines;
    FileEncoding encoding = FileEncoding::utf8;
};

// Throws DiskError when the file cannot be read.
TextLines read_text_lines(const std::filesystem::path& path);

// Writes the lines, each ended by CR LF, in UTF-8. Throws DiskError; the old file then stands.
void write_text_lines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Appends text (code page 437, line ends included) in the file's own encoding, creating the
// file when it does not exist. Throws DiskError; the file then is as it was before.
void append_text(const std::filesystem::path& path, std::string_view text);

// The encoding a file's bytes are read in.
FileEncoding encoding_of(std::string_view bytes);

} // namespace standutl
