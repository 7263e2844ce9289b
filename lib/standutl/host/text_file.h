// Text files on the host. Lines end in CR LF when written and in CR LF or LF when read. A file
// is read as UTF-8 when it is valid UTF-8 and as code page 437 otherwise, and its lines come back
// in code page 437, the programs' own characters. A file is written whole through a temporary
// file and a rename, so that an error never leaves half a file; an append goes in the file's own
// encoding and is taken back when it fails.
#pragma once

#include <filesystem>
#include <map>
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

// Files written whole as one group (a batch rewrites hundreds): each is written to a temporary
// file beside it at once, and commit() puts them all in place with one flush to the disk and then
// one rename each, instead of a flush for every file. Until commit the old files stand; what is
// not committed is taken back when the group ends.
class StagedTextFiles {
public:
    StagedTextFiles() = default;
    ~StagedTextFiles();
    StagedTextFiles(const StagedTextFiles&) = delete;
    StagedTextFiles& operator=(const StagedTextFiles&) = delete;

    // Writes the lines as write_text_lines would, to a temporary file; staging a path again
    // replaces its earlier text. Throws DiskError; the file then is not staged.
    void stage(const std::filesystem::path& path, const std::vector<std::string>& lines);
    // Flushes every staged file and renames each over its file. Throws DiskError; the files not
    // yet renamed then keep their old text.
    void commit();
    // Removes the temporary files; every old file stands.
    void discard();
    std::size_t size() const { return staged_.size(); }

private:
    struct Staged {
        std::filesystem::path path;
        std::string temporary;
    };
    static void sync_file_systems(const std::vector<Staged>& staged);
    static void sync_directories(const std::vector<Staged>& staged);

    std::vector<Staged> staged_;
    std::map<std::string, std::size_t> index_; // path -> its place in staged_
};

// Appends text (code page 437, line ends included) in the file's own encoding, creating the
// file when it does not exist. Throws DiskError; the file then is as it was before.
void append_text(const std::filesystem::path& path, std::string_view text);

// The encoding a file's bytes are read in.
FileEncoding encoding_of(std::string_view bytes);

} // namespace standutl
