// One advisory lock per directory, held by every writer of the directory's files from its first
// read to its last rename, so that two runs never lose each other's update: two sheets filed
// into one star-system file, a save from the menu during a batch re-save of its directory, two
// saves of one design. A lock on a file would be lost at its rename (the rename brings a new
// file); the directory is never renamed, and its lock (flock on its descriptor) lasts.
//
// A run that finds the lock held by another waits for it, at most lock_patience_of_a_run (5 s),
// and then gives up: "VELTRANE.STM is being written by another run". Within one run the lock is
// taken once and counted, so that a batch that holds its directory's lock writes its files, each
// of which takes the lock too, without waiting for itself. The first time a run takes a
// directory's lock it removes the temporary files that killed writers left there: with the lock
// held no other writer can be making one. A directory that this run may not read cannot be
// locked; its files are then written without the lock.
#pragma once

#include "standutl/host/drive_path.h"
#include "standutl/host/file_id.h"

#include <string>

namespace standutl {

class DirectoryLock {
public:
    // Locks the directory that the path names; `shown` names what the writer writes, in the
    // message of a lock that another run holds. A directory that cannot be found or read is not
    // locked (what is then read or written there says what is wrong). Throws DiskError (in use)
    // when another run holds the lock beyond the patience.
    DirectoryLock(const DrivePath& directory, const std::string& shown);
    // Locks the directory of a descriptor (one opened with O_PATH too).
    DirectoryLock(int directory, const std::string& shown);
    ~DirectoryLock();
    DirectoryLock(DirectoryLock&& other) noexcept;
    DirectoryLock& operator=(DirectoryLock&& other) noexcept;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // The directory locked (its device and inode).
    FileId directory_id() const { return directory_; }
    // True when this run held the lock already as this holder took it: what was looked at in
    // the directory just before was looked at under the lock.
    bool held_before() const { return held_before_; }

private:
    void take(int directory, const std::string& shown);
    void give_up();

    FileId directory_{};
    bool held_ = false;
    bool held_before_ = false;
};

// Removes the temporary files in the directory that killed writers left there, under its lock
// (nothing when this run holds the lock already: the files there are its own). Throws DiskError
// (in use) as DirectoryLock does.
void remove_stale_temporaries(const DrivePath& directory);

} // namespace standutl
