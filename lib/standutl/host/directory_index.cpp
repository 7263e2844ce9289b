/*
 * Lists a directory once and then answers questions about names from memory. The entries stay in
 * listing order, and two maps, by exact and by upper-case name, hold positions in that list. Both
 * the constructor and add go through index, which keeps the three in step.
 */
#include "standutl/host/directory_index.h"

#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"

#include <system_error>

namespace standutl {
namespace fs = std::filesystem;

DirectoryIndex::DirectoryIndex(const Drives& drives, std::string_view dos_directory)
    : directory_(drives.drive_path(dos_directory)) {
    for_each_directory_entry(
        directory_.host(), dos_directory, [this](const fs::directory_entry& entry) {
            // With an error code given, an entry whose kind cannot be read counts as no file
            // instead of ending the listing with an exception.
            std::error_code kind_error;
            index({shown_name(entry.path().filename()), entry.path().filename(),
                   entry.is_regular_file(kind_error)});
        });
}

void DirectoryIndex::index(Entry entry) {
    // The position the entry gets from the push_back at the end. The maps keep positions, not
    // pointers, because the vector moves its entries as it grows.
    const std::size_t place = entries_.size();
    exact_.try_emplace(entry.shown, place);
    // Of names that differ only in case, the first by character code, as Drives takes it.
    const auto [any, added] = any_case_.try_emplace(to_upper(entry.shown), place);
    // "Ship.txt" and "SHIP.TXT" share one key; the second takes the place whichever was listed
    // first, as 'H' comes before 'h'.
    if (!added && entry.host_name < entries_[any->second].host_name) {
        any->second = place;
    }
    entries_.push_back(std::move(entry));
}

std::vector<std::string> DirectoryIndex::files_matching(std::string_view pattern) const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) {
        // Names that start with a dot are left out here, though find still knows them.
        if (entry.is_file && !entry.shown.empty() && entry.shown.front() != '.' &&
            dos_pattern_matches(pattern, entry.shown)) {
            names.push_back(entry.shown);
        }
    }
    return listed_names(names);
}

// The pointer holds only until the next index call, which may move the entries.
const DirectoryIndex::Entry* DirectoryIndex::find(std::string_view name) const {
    if (const auto exact = exact_.find(std::string(name)); exact != exact_.end()) {
        return &entries_[exact->second];
    }
    if (const auto any = any_case_.find(to_upper(name)); any != any_case_.end()) {
        return &entries_[any->second];
    }
    return nullptr;
}

// A name not in the listing still gets a path, turned from code page 437 to UTF-8, so that a file
// can be created there.
DrivePath DirectoryIndex::drive_path(std::string_view name) const {
    const Entry* entry = find(name);
    return DrivePath(directory_.root,
                     directory_.relative /
                         (entry ? entry->host_name : fs::path(cp437::to_utf8(name))));
}

bool DirectoryIndex::contains(std::string_view name) const {
    return find(name) != nullptr;
}

void DirectoryIndex::add(std::string_view name) {
    // The check ignores case, so a name already listed in another spelling gets no second entry.
    if (!contains(name)) {
        index({std::string(name), fs::path(cp437::to_utf8(name)), true});
    }
}

} // namespace standutl
