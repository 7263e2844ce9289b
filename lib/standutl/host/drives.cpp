/*
 * Turns DOS paths into host paths below a drive's root, and lists, tests and deletes what they
 * name. A path is first split into a drive letter and parts, then each part is matched to an entry
 * on the disk, and the result is checked against the root once links are resolved. The outcome is
 * a DrivePath, which the deletion hands to find_place to be found afresh. Listings go the other
 * way, from host names to code page 437 and then to upper case. The map of roots is the only
 * state, filled by the constructor and by map.
 */
#include "standutl/host/drives.h"

#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace standutl {
namespace fs = std::filesystem;

namespace {

bool is_drive_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Works by recursion on the first pattern character: '?' takes exactly one character, so "A?"
// matches "AB" but not "A".
bool glob_matches(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) {
        return text.empty();
    }
    if (pattern.front() == '*') {
        // The star tries every length from none to the whole rest, hence <= : "*" must also match
        // an empty text.
        for (std::size_t skip = 0; skip <= text.size(); ++skip) {
            if (glob_matches(pattern.substr(1), text.substr(skip))) {
                return true;
            }
        }
        return false;
    }
    if (text.empty()) {
        return false;
    }
    const bool same =
        pattern.front() == '?' || to_upper(pattern.substr(0, 1)) == to_upper(text.substr(0, 1));
    return same && glob_matches(pattern.substr(1), text.substr(1));
}

// Splits at the last dot, so "A.B.C" gives "A.B" and "C". "NAME" and "NAME." both give an empty
// extension, which lets "*." find names without one.
std::pair<std::string_view, std::string_view> split_extension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return {name, {}};
    }
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// Compares whole path components, not characters: "/data/ab" is not inside "/data/a". A path equal
// to the root counts as inside.
bool is_inside(const fs::path& path, const fs::path& root) {
    auto path_part = path.begin();
    for (auto root_part = root.begin(); root_part != root.end(); ++root_part, ++path_part) {
        if (root_part->empty()) {
            break; // a trailing separator
        }
        if (path_part == path.end() || *path_part != *root_part) {
            return false;
        }
    }
    return true;
}

// The entry of a host directory that a name of a DOS path opens: the one spelt the same, else of
// those that differ only in case the first by character code ("LOWER.STM" before "lower.stm"),
// else the name as written (a file to be made).
fs::path matching_entry(const fs::path& directory, const std::string& part) {
    // The name spelt the same is looked up at once, without reading the directory.
    const fs::path as_written(cp437::to_utf8(part));
    std::error_code error;
    // The name must survive the way to UTF-8 and back, or the directory is searched instead.
    // symlink_status does not follow a link, so a link whose target is gone still counts as an
    // entry.
    if (shown_name(as_written) == part &&
        fs::exists(fs::symlink_status(directory / as_written, error))) {
        return as_written;
    }
    std::optional<fs::path> match;
    if (fs::is_directory(directory, error)) {
        for (fs::directory_iterator it(directory, error), end; !error && it != end;
             it.increment(error)) {
            const fs::path name = it->path().filename();
            const std::string shown = shown_name(name);
            if (shown == part) {
                return name;
            }
            // An exact spelling returns at once above, so this candidate stands only if the whole
            // directory holds none. Keeping the smallest makes the choice independent of the order
            // in which the host lists entries.
            if (equal_ignoring_case(shown, part) && (!match || name < *match)) {
                match = name;
            }
        }
    }
    return match ? *match : as_written;
}

} // namespace

std::string shown_name(const fs::path& name) {
    return cp437::from_host_text(name.string());
}

DosPath parse_dos_path(std::string_view path) {
    DosPath parsed;
    // "b:X.STM" gives drive B and the part "X.STM", with or without a backslash after the colon.
    // "1:X" has no drive letter and stays one part on drive A.
    if (path.size() >= 2 && path[1] == ':' && is_drive_letter(path[0])) {
        parsed.drive = to_upper(path.substr(0, 1))[0];
        path.remove_prefix(2);
    }
    std::string part;
    // Runs at each separator and once more at the end for the last name. Empty parts and "." are
    // dropped, so "A:\DIR\\.\X" gives DIR and X, and "A:\" gives no parts, which means the root.
    auto finish_part = [&] {
        if (part == "..") {
            throw DiskError(disk_error::path_not_found, "a path may not leave its drive");
        }
        if (!part.empty() && part != ".") {
            parsed.parts.push_back(part);
        }
        part.clear();
    };
    for (const char c : path) {
        if (c == '\\' || c == '/') {
            finish_part();
        } else if (c == '\0') {
            // The host calls take C strings, which would end at the NUL and so name a different
            // file.
            throw DiskError(disk_error::path_not_found, "a path may not hold a NUL character");
        } else {
            part += c;
        }
    }
    finish_part();
    return parsed;
}

bool dos_pattern_matches(std::string_view pattern, std::string_view name) {
    const auto [pattern_name, pattern_ext] = split_extension(pattern);
    const auto [name_part, ext_part] = split_extension(name);
    // Without a dot the pattern is held against the whole name, so "*" matches "A.STM" too. With
    // one, name and extension are matched apart, so "*.*" also matches "README", whose extension
    // is empty.
    if (pattern.find('.') == std::string_view::npos) {
        return glob_matches(pattern, name);
    }
    return glob_matches(pattern_name, name_part) && glob_matches(pattern_ext, ext_part);
}

// Counts the spellings first, then names them in the order given: "a.stm", "A.STM", "b.stm" become
// "a.stm", "A.STM", "B.STM".
std::vector<std::string> listed_names(const std::vector<std::string>& shown_names) {
    std::map<std::string, int> spellings;
    for (const std::string& name : shown_names) {
        ++spellings[to_upper(name)];
    }
    std::vector<std::string> names;
    for (const std::string& name : shown_names) {
        const std::string upper = to_upper(name);
        names.push_back(spellings[upper] > 1 ? name : upper);
    }
    return names;
}

Drives::Drives(fs::path start_directory, Environment environment) {
    const fs::path start = fs::absolute(start_directory);
    roots_['A'] = start;
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
        if (const auto directory = environment(std::string("DRIVE_") + drive)) {
            // A relative setting is taken from the start directory; an absolute one replaces it,
            // as the path operator / does.
            map(drive, start / *directory);
        }
    }
}

void Drives::map(char drive, fs::path directory) {
    // Normalising works on the text alone and may leave a trailing separator, which is_inside
    // passes over.
    roots_[to_upper(std::string(1, drive))[0]] = fs::absolute(directory).lexically_normal();
}

std::optional<fs::path> Drives::root(char drive) const {
    const auto found = roots_.find(to_upper(std::string(1, drive))[0]);
    if (found == roots_.end()) {
        return std::nullopt;
    }
    return found->second;
}

DrivePath Drives::resolve(const DosPath& path) const {
    const auto drive_root = root(path.drive);
    if (!drive_root) {
        throw DiskError(disk_error::drive_not_ready, std::string("drive ") + path.drive +
                                                         ": is not mapped (set DRIVE_" +
                                                         path.drive + ")");
    }
    fs::path below_root;
    for (const std::string& part : path.parts) {
        // Each part is looked up in the directory matched so far, so the host's spelling of a
        // parent is settled before its children are searched. Below a directory that does not
        // exist, the parts stay as written.
        below_root /= matching_entry(*drive_root / below_root, part);
    }
    // A link that leads off the drive now is refused now; one put there later is refused by the
    // file layer when it reads or writes.
    std::error_code error;
    // Both sides are resolved, so a root that is itself reached through a link still compares
    // equal. weakly_canonical accepts a missing tail, which a file yet to be made needs.
    const fs::path real_root = fs::weakly_canonical(*drive_root, error);
    const fs::path real_path = fs::weakly_canonical(*drive_root / below_root, error);
    if (!error && !is_inside(real_path, real_root)) {
        throw DiskError(disk_error::path_not_found, "a path may not leave its drive");
    }
    return DrivePath(*drive_root, below_root);
}

fs::path Drives::host_path(std::string_view dos_path) const {
    return drive_path(dos_path).host();
}

DrivePath Drives::drive_path(std::string_view dos_path) const {
    return resolve(parse_dos_path(dos_path));
}

std::vector<std::string> Drives::list(std::string_view dos_directory, std::string_view pattern,
                                      Listing what) const {
    std::vector<std::string> shown_names;
    for_each_directory_entry(
        host_path(dos_directory), dos_directory, [&](const fs::directory_entry& entry) {
            const std::string name = shown_name(entry.path().filename());
            if (name.empty() || name.front() == '.') {
                return;
            }
            std::error_code kind_error;
            // These tests follow links: a link to a file is listed as a file, while a link without
            // a target, or a device, is neither kind and is left out.
            const bool is_file = entry.is_regular_file(kind_error);
            const bool is_directory = entry.is_directory(kind_error);
            const bool wanted = what == Listing::directories ? is_directory
                                : what == Listing::files     ? is_file
                                                             : is_file || is_directory;
            if (wanted && dos_pattern_matches(pattern, name)) {
                shown_names.push_back(name);
            }
        });
    return listed_names(shown_names);
}

void for_each_directory_entry(const fs::path& directory, std::string_view dos_directory,
                              const std::function<void(const fs::directory_entry&)>& visit) {
    std::error_code error;
    if (!fs::is_directory(directory, error)) {
        throw DiskError(disk_error::path_not_found,
                        "no such directory: " + std::string(dos_directory));
    }
    fs::directory_iterator it(directory, error);
    if (error) {
        // Only a refusal keeps its own number. Any other failure becomes path not found: too many
        // open files (EMFILE) would be 57 by from_errno, but is told as 76.
        throw DiskError(disk_error::from_errno(error.value()) == disk_error::permission_denied
                            ? disk_error::permission_denied
                            : disk_error::path_not_found,
                        "cannot read " + std::string(dos_directory) + ": " + error.message());
    }
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) {
            break;
        }
        visit(*it);
    }
}

// A host error reads as false, but an unmapped drive or a ".." still throws from host_path.
bool Drives::exists(std::string_view dos_path) const {
    std::error_code error;
    return fs::exists(host_path(dos_path), error);
}

void Drives::remove(std::string_view dos_path) const {
    const std::string what = "cannot delete " + std::string(dos_path);
    const FilePlace place = find_place(drive_path(dos_path), FinalLink::kept, what);
    struct stat status {};
    // Looks again because find_place may return without having looked when the link is kept. The
    // open directory descriptor ties this look and the unlink to the same directory, even if it is
    // renamed between them.
    if (::fstatat(place.directory.get(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        throw DiskError(disk_error::file_not_found, "no such file: " + std::string(dos_path));
    }
    // The root of a drive ends here too: "A:\" is found as "." and refused as a directory.
    if (S_ISDIR(status.st_mode)) {
        throw DiskError(disk_error::permission_denied, "is a directory: " + std::string(dos_path));
    }
    if (::unlinkat(place.directory.get(), place.name.c_str(), 0) != 0) {
        throw_disk_error(errno, what);
    }
}

std::string Drives::current_directory(char drive) {
    return std::string(1, drive) + ":\\";
}

} // namespace standutl
