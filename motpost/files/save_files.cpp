/*
 * Carries out the file work of a save: reading, testing, locking, writing and describing.
 * SaveFiles supplies general forms built on read_if_present and describe, while DirectSaveFiles
 * goes to the host's files through the drives of its context.
 */
#include "motpost/files/save_files.h"

#include "standutl/format/file_descriptions.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/drives.h"
#include "standutl/host/text_file.h"

#include <algorithm>
#include <filesystem>

namespace motpost {

// The usual width is a minimum; a longer text gets a width equal to its own length.
std::size_t description_width_of(std::string_view description) {
    return std::max(standutl::description_width, description.size());
}

std::optional<std::vector<std::string>> DirectSaveFiles::read_if_present(std::string_view file) {
    const standutl::DrivePath path = context_.drives.drive_path(file);
    std::error_code error;
    if (!std::filesystem::exists(path.host(), error)) {
        return std::nullopt;
    }
    return standutl::read_text_lines(path).lines;
}

// A file that cannot be read counts as existing, so a DiskError is not mistaken for a free name.
// DirectSaveFiles::exists answers the other way and returns false on a DiskError.
bool SaveFiles::exists(std::string_view file) {
    try {
        return read_if_present(file).has_value();
    } catch (const standutl::DiskError&) {
        return true;
    }
}

std::optional<standutl::DirectoryLock> SaveFiles::hold_directory_of(std::string_view) {
    return std::nullopt;
}

bool DirectSaveFiles::exists(std::string_view file) {
    try {
        return context_.drives.exists(file);
    } catch (const standutl::DiskError&) {
        return false;
    }
}

// The lock is built inside the optional, so it need not be moved there.
std::optional<standutl::DirectoryLock> DirectSaveFiles::hold_directory_of(std::string_view file) {
    return std::optional<standutl::DirectoryLock>(
        std::in_place, context_.drives.drive_path(file).directory(), std::string(file));
}

// Keeps everything up to the last backslash or colon: "A:X.TXT" with "x.txt" gives "A:x.txt".
// Without either, the result is the name alone.
std::string with_own_name(std::string_view file, std::string_view name) {
    const std::size_t last_part = file.find_last_of("\\:");
    return std::string(file.substr(0, last_part == std::string_view::npos ? 0 : last_part + 1)) +
           std::string(name);
}

// The name comes back unchanged when the file is not there or its drive cannot be resolved.
std::string DirectSaveFiles::as_spelt_on_host(std::string_view file) {
    try {
        const std::filesystem::path path = context_.drives.host_path(file);
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            return with_own_name(file, standutl::shown_name(path.filename()));
        }
    } catch (const standutl::DiskError&) {
    }
    return std::string(file);
}

void DirectSaveFiles::write(std::string_view file, const std::vector<std::string>& lines) {
    standutl::write_text_lines(context_.drives.drive_path(file), lines);
}

void SaveFiles::describe_all(const std::vector<standutl::FileDescription>& descriptions) {
    for (const standutl::FileDescription& description : descriptions) {
        describe(description.file, description.text);
    }
}

void DirectSaveFiles::describe(std::string_view file, std::string_view description) {
    describe_all({{std::string(file), std::string(description)}});
}

// Works on a copy, as the widths have to be filled in. The whole list goes out in one call, and
// describe comes through here with a list of one.
void DirectSaveFiles::describe_all(const std::vector<standutl::FileDescription>& descriptions) {
    std::vector<standutl::FileDescription> widths = descriptions;
    for (standutl::FileDescription& description : widths) {
        description.width = description_width_of(description.text);
    }
    standutl::set_file_descriptions(context_, widths);
}

} // namespace motpost
