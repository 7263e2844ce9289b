// One listing of a DOS directory, kept while a run works through many of its files (a batch
// re-saves every design of a directory): the names in the directory's order, and the host path
// of any name without listing the directory again, as Drives finds it (the exact name first,
// else of those that differ only in case the first by character code). Files that the run creates
// are added as it goes. A path is found again from the drive's root whenever the file layer
// reads or writes it, so that a link put in a listed name's place leads nothing off the drive.
#pragma once

#include "standutl/host/drives.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace standutl {

class DirectoryIndex {
public:
    // Lists the directory once. Throws DiskError: drive not ready, path not found, permission.
    DirectoryIndex(const Drives& drives, std::string_view dos_directory);

    std::filesystem::path host_directory() const { return directory_.host(); }

    // The file names (not directories) that match the DOS pattern, in upper case (names that
    // differ only in case in their own spelling) and in the order the directory holds them, as
    // Drives::list gives them.
    std::vector<std::string> files_matching(std::string_view pattern) const;

    // The path of a name in the directory below the drive's root: an existing entry found
    // without regard to case, else the name as written.
    DrivePath drive_path(std::string_view name) const;
    bool contains(std::string_view name) const;

    // A file the run has just created under this name.
    void add(std::string_view name);

private:
    struct Entry {
        std::string shown; // as the programs show it (code page 437)
        std::filesystem::path host_name;
        bool is_file = false;
    };
    const Entry* find(std::string_view name) const;
    void index(Entry entry);

    DrivePath directory_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> exact_;    // shown name -> entry
    std::unordered_map<std::string, std::size_t> any_case_; // upper-case name -> first entry
};

} // namespace standutl
