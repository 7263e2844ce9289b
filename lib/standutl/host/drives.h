// Drives A to Z on the host: a DOS path "A:\DIR\NAME.EXT" names a file below the host directory
// of its drive. Drive X is the directory of the environment variable DRIVE_X; drive A is the
// directory the program started in unless DRIVE_A names another; other drives are unmapped and
// behave as drives without a disk. Names match without regard to case, listings give them in
// upper case, and no path resolves outside its drive's directory.
//
// Host files whose names differ only in case ("lower.stm" and "LOWER.STM") are listed once each,
// in their own spelling, so that each entry opens its own file. A name opens the file spelt
// exactly so; when none is, of those that match without case the first by character code (the
// one whose spelling has more capitals early on: "LOWER.STM" before "Lower.stm", "lower.stm").
#pragma once

#include "standutl/host/drive_path.h"
#include "standutl/host/environment.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standutl {

struct DosPath {
    char drive = 'A';
    std::vector<std::string> parts; // the directories and the name, without backslashes
};

// Splits a DOS path; a path without a drive is on drive A. Throws DiskError (path not found)
// for a path that steps outside its drive ("..").
DosPath parse_dos_path(std::string_view path);

// A host file name as the programs show it: code page 437, '?' for what it cannot show.
std::string shown_name(const std::filesystem::path& name);

// Host names as a listing gives them: in upper case, as DOS lists them, except names that
// differ only in case, which keep their own spelling, so that each file is listed once and its
// entry opens that very file.
std::vector<std::string> listed_names(const std::vector<std::string>& shown_names);

// True when a DOS wildcard pattern ("*.STM", "*.", "*.*") matches a name, ignoring case.
bool dos_pattern_matches(std::string_view pattern, std::string_view name);

// Calls visit for every entry of a host directory (dos_directory names it in messages), in the
// order the directory gives them. Throws DiskError when it is no directory or cannot be read.
void for_each_directory_entry(
    const std::filesystem::path& directory, std::string_view dos_directory,
    const std::function<void(const std::filesystem::directory_entry&)>& visit);

class Drives {
public:
    explicit Drives(std::filesystem::path start_directory,
                    Environment environment = system_environment());

    // Maps a drive to a host directory (tests, and DRIVE_X settings read at start).
    void map(char drive, std::filesystem::path directory);
    std::optional<std::filesystem::path> root(char drive) const;

    // The host path of a DOS path: existing entries are found without regard to case, the rest
    // is taken as written. Throws DiskError for an unmapped drive or a path leaving its drive.
    std::filesystem::path host_path(std::string_view dos_path) const;
    // The same below its drive's root, for the file layer to find it again whenever it reads or
    // writes it.
    DrivePath drive_path(std::string_view dos_path) const;

    enum class Listing { files, files_and_directories, directories };
    // The names in a DOS directory that match the pattern, in upper case (names that differ only
    // in case in their own spelling) and in the order the directory holds them. Throws DiskError:
    // drive not ready, path not found, permission.
    std::vector<std::string> list(std::string_view dos_directory, std::string_view pattern,
                                  Listing what = Listing::files) const;

    bool exists(std::string_view dos_path) const;
    // Deletes a file of a drive (a link itself, not the file it leads to). Throws DiskError (file
    // not found, permission denied).
    void remove(std::string_view dos_path) const;

    // The current directory of a drive, which is its root: "A:\".
    static std::string current_directory(char drive);

private:
    DrivePath resolve(const DosPath& path) const;

    std::map<char, std::filesystem::path> roots_;
};

} // namespace standutl
