// Text files on the host. Lines end in CR LF when written, and in CR LF, LF or CR alone when read.
// A file is read as UTF-8 when it is valid UTF-8 and as code page 437 otherwise, and its lines
// come back in code page 437, the programs' own characters: a UTF-8 byte-order mark is skipped,
// an end-of-file mark (^Z) at the end is dropped, and a NUL byte becomes a blank. Only a regular
// file up to largest_text_file bytes is read; a device, a FIFO or a larger file is refused.
//
// A file is made new all at once (standutl/host/file_replacement.h): a whole rewrite, and an
// append too, which goes in the file's own encoding and before its end-of-file mark, so that an
// error or a kill leaves the old file or the new one, never a part. Every file is read and
// written by its place found from its drive's root at that moment (standutl/host/drive_path.h).
#pragma once

#include "standutl/host/file_replacement.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standutl {

enum class FileEncoding { utf8, cp437 };

struct TextLines {
    std::vector<std::string> lines;
    FileEncoding encoding = FileEncoding::utf8;
};

// Far beyond any star-system, design, notes or description file.
inline constexpr std::size_t largest_text_file = 16 * 1024 * 1024;

// Throws DiskError when the file cannot be read or is refused.
TextLines read_text_lines(const DrivePath& path);

// The bytes of a regular file of at most largest_text_file bytes; nothing for a file that is not
// there, cannot be read, or is not such a file (a page that a run makes anew is then written over
// it).
std::optional<std::string> existing_file_bytes(const std::filesystem::path& path);

// The lines of a file's bytes, by the rules above.
TextLines text_lines_from_bytes(std::string_view bytes);

// The file's lines as read_text_lines reads them, back in UTF-8 and each ended by '\n': the text
// for a reader of UTF-8 (a TOML file), made in one pass. Throws DiskError.
std::string read_utf8_text(const DrivePath& path);
std::string utf8_text_from_bytes(std::string bytes);

// Writes the lines, each ended by CR LF, in UTF-8; a byte-order mark that the old file began
// with is kept. Throws DiskError; the old file then stands.
void write_text_lines(const DrivePath& path, const std::vector<std::string>& lines);

// Files written whole as one group (a batch rewrites hundreds): each is written to a temporary
// file beside it at once, and commit() puts them all in place with one flush to the disk and then
// one rename each, instead of a flush for every file. Until commit the old files stand; what is
// not committed is taken back when the group ends. The group holds the lock of every directory
// it has staged a file in until then.
class StagedTextFiles {
public:
    StagedTextFiles() = default;
    ~StagedTextFiles() = default;
    StagedTextFiles(const StagedTextFiles&) = delete;
    StagedTextFiles& operator=(const StagedTextFiles&) = delete;

    // Writes the lines as write_text_lines would, to a temporary file; staging a path again
    // replaces its earlier text. Throws DiskError; the file then is not staged.
    void stage(const DrivePath& path, const std::vector<std::string>& lines);
    // Flushes every staged file and renames each over its file. Throws DiskError; the files not
    // yet renamed then keep their old text.
    void commit();
    // Removes the temporary files; every old file stands.
    void discard();
    std::size_t size() const { return staged_.size(); }

    // The files staged so far, to take back what is staged after it (one file of a batch that
    // could not be written whole).
    std::size_t mark() const { return stages_.size(); }
    // Takes back every staging since the mark: a file staged again has its earlier text again.
    void take_back_to(std::size_t mark);

private:
    // One staging, with the file it replaced when its path was staged before.
    struct Staging {
        std::size_t place;
        std::unique_ptr<PendingFile> earlier;
    };

    std::vector<std::unique_ptr<PendingFile>> staged_;
    std::map<std::string, std::size_t> index_; // host path -> its place in staged_
    std::vector<Staging> stages_;
};

// Appends text (code page 437, line ends included) in the file's own encoding, before an
// end-of-file mark that ends the file, creating the file when it does not exist. Throws
// DiskError; the file then is as it was before.
// The file's directory is locked from the read to the rename.
void append_text(const DrivePath& path, std::string_view text);

// Appends text where the file ends, without rewriting it: for printouts, whose file only grows
// and may be a device. Throws DiskError; a regular file is then cut back to its old end.
void append_in_place(const std::filesystem::path& path, std::string_view text);

// The encoding a file's bytes are read in.
FileEncoding encoding_of(std::string_view bytes);

} // namespace standutl
