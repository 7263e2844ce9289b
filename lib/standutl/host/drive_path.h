// A host file as a drive names it: the drive's root directory and the path below it. The file
// layer finds it anew at every read and write, from the root's descriptor, one name at a time
// and without following a link blindly (O_NOFOLLOW), so that a link put anywhere on the way, at
// any moment (after the listing, just before the write), leads no further than the root. A link
// that stays below the root, absolute or relative, is followed as the host would follow it; one
// that leads off the drive is refused with a message that names the file.
//
// Where the kernel offers it, openat2 with RESOLVE_BENEATH finds the way in one call and refuses
// every way out of the root. RESOLVE_BENEATH rather than RESOLVE_IN_ROOT: the latter would read
// an absolute link as a path below the root (breaking an absolute link that stays inside) and
// would turn a link out of the drive into another file inside it instead of refusing it. Where
// the kernel refuses the call (an older kernel, a container that filters it) and for a link in
// the file's own place, the walk is done here, one name at a time, with the same outcome.
//
// A host path given on the command line, outside any drive, has no root: the user named it, and
// it is followed wherever its links lead.
#pragma once

#include "standutl/host/descriptor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace standutl {

struct DrivePath {
    // A file below a drive's root (relative holds no "..").
    DrivePath(std::filesystem::path drive_root, std::filesystem::path below_root)
        : root(std::move(drive_root)), relative(std::move(below_root)) {}
    // A host path named outside any drive: no root.
    DrivePath(const std::filesystem::path& host_path) : relative(host_path) {} // NOLINT
    DrivePath(const std::string& host_path) : relative(host_path) {}           // NOLINT
    DrivePath(const char* host_path) : relative(host_path) {}                  // NOLINT

    // The host path, as messages name the file.
    std::filesystem::path host() const {
        return root.empty() ? relative : relative.empty() ? root : root / relative;
    }
    // The directory that holds the file.
    DrivePath directory() const;

    std::filesystem::path root; // empty: the path is a host path, not below a drive
    std::filesystem::path relative;
};

// What the finder saw in a file's place as it looked there, without following a link: it may
// not have looked (unknown), found nothing there, or found something (its status).
enum class SeenInPlace { unknown, nothing, something };

// The place of a file: the directory that holds it, open (O_PATH), and its name there.
struct FilePlace {
    Descriptor directory;
    std::string name;
    SeenInPlace seen = SeenInPlace::unknown;
    struct stat status {}; // what stands there, when something does
};

enum class FinalLink {
    followed, // a link in the file's place leads to the file that is read or made new
    kept,     // the link itself is the file (removing it)
    // Followed too, but the kernel's finder does not look at the place first: a link there is
    // left to the caller's O_NOFOLLOW open, which refuses it (ELOOP), and the caller finds the
    // place again with `followed`.
    refused_by_open,
};

// Finds the file's place now. A link in the file's place that stays on the drive is followed
// (with FinalLink::followed), so that the place is that of the file it leads to, made new where
// it lies. Throws DiskError: a directory on the way is missing (path not found) or cannot be
// entered; a link leads off the drive (permission denied); the path names a directory.
// `what` begins the messages ("cannot write /d/X.MTP").
FilePlace find_place(const DrivePath& path, FinalLink final_link, const std::string& what);

// The directory that the path names, opened for reading (for a listing, a lock or a flush).
// Throws DiskError as find_place does.
Descriptor open_directory(const DrivePath& directory);

// The file, opened for reading (O_NONBLOCK, so that a FIFO's writer is not waited for), with
// O_NOFOLLOW in its place: a link put there after the place was found is found again. Throws
// DiskError (file not found, permission denied, a link off the drive).
Descriptor open_for_reading(const DrivePath& path);

// The longest name the directory takes.
std::size_t longest_name_in(int directory);

} // namespace standutl
