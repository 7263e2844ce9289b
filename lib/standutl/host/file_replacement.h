// Making a file new all at once. The new bytes go to a temporary file beside it, which is
// flushed to the disk and renamed over the old one, so that an error, a full disk or a kill at
// any moment leaves either the whole old file or the whole new one. The new file keeps the old
// one's permissions (and its owner where the program may give it); a symbolic link that stays on
// its drive keeps pointing at the file, which is made new where it lies.
//
// The file's place is found from its drive's root at the moment of the write (drive_path.h),
// and the temporary file is made and renamed by the descriptor of the directory found then, so
// that a link put in the file's place or on the way to it (after a listing, just before the
// write) leads no write off the drive. The writer holds that directory's lock
// (directory_lock.h) from the making of its temporary file until it is renamed or removed;
// temporary files are named as temporary_files.h says.
//
// Pending files that wait in one directory share one descriptor of it: a batch of thousands of
// files in a directory holds one descriptor there, not one a file, so that it stays far below the
// host's limit of open files. Each file's place is still found anew from the root; a file whose
// way leads to another directory (one put in the old one's place meanwhile) keeps its own.
#pragma once

#include "standutl/host/directory_lock.h"
#include "standutl/host/drive_path.h"
#include "standutl/host/file_id.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace standutl {

// The new bytes of a file, in a temporary file beside it until they are put in place.
class PendingFile {
public:
    enum class Flush { now, later };
    // Writes the bytes, with the old file's permissions; with Flush::now they are on the disk
    // when this returns, with Flush::later once flush_file_system() has run. Throws DiskError,
    // leaving no temporary file; a device, a FIFO or a directory in the file's place is refused,
    // and a name longer than the directory takes (bad file name).
    // A `kept_start` (a byte-order mark) goes before the bytes when the old file begins with it.
    PendingFile(const DrivePath& path, std::string_view bytes, Flush flush,
                std::string_view kept_start = {});
    // Removes the temporary file unless it was put in place.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Flushes the whole file system that holds the temporary file: one call makes every pending
    // file on it lasting. Throws DiskError.
    void flush_file_system() const;
    // The file system the temporary file is on.
    dev_t device() const { return lock_->directory_id().first; }
    // Renames the temporary file over the file. Throws DiskError; the old file then stands.
    void put_in_place();
    // After the rename: flushes the directory that holds the file, so that the rename lasts too.
    // A failure here is ignored: the new file is in place, and nothing is left to put right.
    void flush_directory() const;
    // The directory the file lies in (its device and inode), to flush each directory once.
    FileId directory_id() const { return lock_->directory_id(); }
    // The file as messages name it (its host path).
    const std::filesystem::path& shown() const { return shown_; }

private:
    std::filesystem::path shown_;
    std::shared_ptr<const Descriptor> directory_; // the directory found, shared by its files
    std::string name_;                            // the file's name there
    std::optional<DirectoryLock> lock_;
    std::string temporary_;
    std::optional<FileId> old_file_id_; // the file renamed over, if one stood
    bool in_place_ = false;
};

// Puts pending files in place together: one flush of each file system they lie on, so that every
// one is on the disk before the first rename, then the renames in their order, then one flush of
// each directory. Throws DiskError; the files not yet renamed then keep their old text.
void put_in_place_together(const std::vector<std::unique_ptr<PendingFile>>& files);

// What a read learned of a file: its status as it was read (the fstat of the open file) and its
// bytes, of which the first few are kept (by the file's device and inode) so that making it new
// need not read its start again while it stands as it was read: the same inode, size and times.
void remember_file_start(const struct stat& read, std::string_view bytes);

// A whole file made new: written, flushed, renamed over the old one, its directory flushed.
// Throws DiskError; the old file then stands as it was, and no temporary file is left.
void replace_file(const DrivePath& path, std::string_view bytes, std::string_view kept_start = {});

} // namespace standutl
