#include "standutl/format/file_descriptions.h"

#include "standutl/dialogs/field_editor.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/format/text_util.h"
#include "standutl/host/directory_lock.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace standutl {
namespace {

struct ListPlace {
    std::string dir; // ends in a backslash
    std::string name;
};

// The directory and the name; an empty dir takes the name's directory part.
ListPlace place_of(std::string_view dir, std::string_view name) {
    ListPlace place{std::string(dir), std::string(name)};
    if (place.dir.empty()) {
        const std::size_t last_backslash = name.rfind('\\');
        if (last_backslash != std::string_view::npos) {
            place.dir = name.substr(0, last_backslash + 1);
            place.name = name.substr(last_backslash + 1);
        }
    }
    if (place.dir.empty() || place.dir.back() != '\\') {
        place.dir += '\\';
    }
    return place;
}

std::string list_path(const ListPlace& place) {
    return place.dir + std::string(description_list_name);
}

bool describes(std::string_view line, std::string_view name) {
    if (line.size() < name.size() || !equal_ignoring_case(line.substr(0, name.size()), name)) {
        return false;
    }
    return line.size() == name.size() || line[name.size()] == ' ';
}

// What a line begins with up to its first blank: the name of the file it describes.
std::string_view first_word(std::string_view line) {
    return line.substr(0, line.find(' '));
}

std::string description_in(std::string_view line, std::string_view name) {
    return mid(line, name.size() + 2);
}

std::string not_saved(std::string_view action, const std::string& path, const DiskError& error) {
    if (error.number == disk_error::in_use) {
        return "Description not saved: " + std::string(error.what());
    }
    return "Description not saved: cannot " + std::string(action) + " " + path + " (disk error " +
           std::to_string(error.number) + ")";
}

// The list of a DOS path, read under its directory's lock, which the caller holds until it has
// written the list back: no other run's description is lost between the read and the write.
struct LockedList {
    LockedList(Context& context, const std::string& path)
        : file(context.drives.drive_path(path)), held(file.directory(), path), list(file) {}
    DrivePath file;
    DirectoryLock held;
    DescriptionList list;
};

} // namespace

bool can_be_described(std::string_view name) {
    return name.find_first_of("\r\n") == std::string_view::npos;
}

std::string file_description(Context& context, std::string_view dir, std::string_view name) {
    const ListPlace place = place_of(dir, name);
    std::vector<std::string> lines;
    try {
        lines = read_text_lines(context.drives.drive_path(list_path(place))).lines;
    } catch (const DiskError&) {
        return {};
    }
    for (const std::string& line : lines) {
        if (describes(line, place.name)) {
            return description_in(line, place.name);
        }
    }
    return {};
}

void set_file_description(Context& context, std::string_view dir, std::string_view name,
                          std::string_view text, std::string_view ask, std::size_t width) {
    const ListPlace place = place_of(dir, name);
    const std::string path = list_path(place);
    std::string description = fit_width(text, width);
    if (ask == "Y") {
        // A list that cannot be read is told before the question; the lock waits for the answer.
        try {
            const DescriptionList readable(context.drives.drive_path(path));
        } catch (const DiskError& error) {
            show_notice(context, not_saved("read", path, error));
            return;
        }
        int row = 0;
        int col = 0;
        description = edit_field(context, description, row, col);
    }
    if (!can_be_described(place.name)) {
        return;
    }
    std::optional<LockedList> locked;
    try {
        locked.emplace(context, path);
    } catch (const DiskError& error) {
        show_notice(context, not_saved("read", path, error));
        return;
    }
    locked->list.set(place.name, description);
    try {
        write_text_lines(locked->file, locked->list.lines());
    } catch (const DiskError& error) {
        show_notice(context, not_saved("write", path, error));
    }
}

void set_file_descriptions(Context& context, const std::vector<FileDescription>& descriptions) {
    std::vector<std::string> lists; // in the order the files first name them
    for (const FileDescription& description : descriptions) {
        const std::string path = list_path(place_of("", description.file));
        if (std::find(lists.begin(), lists.end(), path) == lists.end()) {
            lists.push_back(path);
        }
    }
    for (const std::string& path : lists) {
        LockedList locked(context, path);
        for (const FileDescription& description : descriptions) {
            const ListPlace place = place_of("", description.file);
            if (list_path(place) == path) {
                locked.list.set(place.name, fit_width(description.text, description.width));
            }
        }
        write_text_lines(locked.file, locked.list.lines());
    }
}

DescriptionList::DescriptionList(DrivePath list_file) : list_file_(std::move(list_file)) {
    try {
        lines_ = read_text_lines(list_file_).lines;
    } catch (const DiskError& error) {
        // Only a missing list starts empty: rewriting one that could not be read would lose it.
        if (error.number != disk_error::file_not_found &&
            error.number != disk_error::path_not_found) {
            throw;
        }
    }
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        last_line_of_[to_upper(first_word(lines_[index]))] = index;
    }
}

bool DescriptionList::set(std::string_view name, std::string_view description) {
    if (!can_be_described(name)) {
        return false;
    }
    std::string line = std::string(name) + " " + std::string(description);
    std::optional<std::size_t> replaced;
    if (name.find(' ') == std::string_view::npos) {
        if (const auto found = last_line_of_.find(to_upper(name)); found != last_line_of_.end()) {
            replaced = found->second;
        }
    } else {
        // A host name with a blank in it: no first word to look it up by.
        for (std::size_t index = 0; index < lines_.size(); ++index) {
            if (describes(lines_[index], name)) {
                replaced = index;
            }
        }
    }
    if (replaced) {
        lines_[*replaced] = std::move(line);
        return true;
    }
    last_line_of_[to_upper(first_word(line))] = lines_.size();
    lines_.push_back(std::move(line));
    return true;
}

} // namespace standutl
