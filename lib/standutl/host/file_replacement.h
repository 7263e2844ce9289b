// Making a file new all at once. The new bytes go to a temporary file beside it, which is
// flushed to the disk and renamed over the old one, so that an error, a full disk or a kill at
// any moment leaves either the whole old file or the whole new one. The new file keeps the old
// one's permissions (and its owner where the program may give it); a symbolic link keeps
// pointing at the file, which is made new where it lies.
//
// A temporary file is named "." + the file's name + "." + six characters: hidden, so that no
// listing shows it, and locked while it is written, so that the next replacement of the same
// file can tell the ones a killed program left behind and remove them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace standutl {

// The temporary files a directory holds, listed once for a run that makes many of its files new
// (a batch rewrites hundreds): each file's stale ones are then removed without listing the
// directory again for every file.
class StaleTemporaries {
public:
    explicit StaleTemporaries(const std::filesystem::path& directory);
    // Removes the temporary files of the file that were there when the directory was listed and
    // that no running program is writing.
    void remove_for(const std::filesystem::path& target);

private:
    std::filesystem::path directory_;
    std::map<std::string, std::vector<std::string>> by_prefix_; // "." + file name + "." -> names
};

// The new bytes of a file, in a temporary file beside it until they are put in place.
class PendingFile {
public:
    enum class Flush { now, later };
    // Writes the bytes, with the old file's permissions; with Flush::now they are on the disk
    // when this returns, with Flush::later once flush_file_system() has run. Throws DiskError,
    // leaving no temporary file; a device, a FIFO or a directory in the file's place is refused.
    // The file's stale temporary files are removed first, found in `listed` when it is given.
    PendingFile(const std::filesystem::path& path, std::string_view bytes, Flush flush,
                StaleTemporaries* listed = nullptr);
    // Removes the temporary file unless it was put in place.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Flushes the whole file system that holds the temporary file: one call makes every pending
    // file on it lasting. Throws DiskError.
    void flush_file_system() const;
    // The file system the temporary file is on.
    dev_t device() const { return device_; }
    // Renames the temporary file over the file. Throws DiskError; the old file then stands.
    void put_in_place();
    // The file made new (behind a link, the file the link points to).
    const std::filesystem::path& target() const { return target_; }

private:
    std::filesystem::path target_;
    std::string temporary_;
    dev_t device_ = 0;
    bool in_place_ = false;
};

// A whole file made new: written, flushed, renamed over the old one, its directory flushed.
// Throws DiskError; the old file then stands as it was, and no temporary file is left.
void replace_file(const std::filesystem::path& path, std::string_view bytes);

// After renames: flushes the directory that holds the file, so that the rename lasts too. A
// failure here is ignored: the new file is in place, and nothing is left to put right.
void flush_directory_of(const std::filesystem::path& target);

// Removes the temporary files of `path` that no running program is writing.
void remove_stale_temporaries(const std::filesystem::path& path);

} // namespace standutl
