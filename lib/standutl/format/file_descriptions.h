// The description list of a directory: a text file DESCRIPT.ION in it, one line a file, the file
// name, one blank and its description (40 characters as this library writes it). Lines that
// name no file are kept as they stand when the list is rewritten.
#pragma once

#include "standutl/context.h"
#include "standutl/host/drive_path.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace standutl {

inline constexpr std::string_view description_list_name = "DESCRIPT.ION";
inline constexpr std::size_t description_width = 40;

// Whether a file's name can have a line in a list: a name that holds a line end (CR or LF) would
// be read back as two lines, and gets none.
bool can_be_described(std::string_view name);

// The description of a file in dir's list, or the empty string (also when there is no list or
// it cannot be read). With an empty dir the name may carry its directory ("A:\SOL\X.STM").
// A line belongs to a file when it begins with its name (compared without case) followed by a
// blank or the line's end; the first such line counts.
std::string file_description(Context& context, std::string_view dir, std::string_view name);

// Sets the description of a file in dir's list to the text, made `width` characters wide (the
// library's 40 unless the caller's descriptions need more); with ask "Y" the user first edits it
// at the cursor. The last line of the file is replaced, or a line
// added. The list is read and rewritten whole under its directory's lock (after the user's
// editing, so that no one waits for the user); when that fails, or an existing list cannot be
// read, the old list stays and row 22 says so until a key is pressed. A name that cannot be
// described is left out.
void set_file_description(Context& context, std::string_view dir, std::string_view name,
                          std::string_view text, std::string_view ask,
                          std::size_t width = description_width);

// A description for a file named with its directory ("A:\SOL\X.STM"), made `width` characters
// wide.
struct FileDescription {
    std::string file;
    std::string text;
    std::size_t width = description_width;
};

// Sets the descriptions without asking, as set_file_description places them: each directory's
// list is read and rewritten once under its directory's lock, in the order the files first name
// the directories; a name that cannot be described is left out. Throws DiskError when a list
// cannot be read or written; that list and those after it then stay as they were.
void set_file_descriptions(Context& context, const std::vector<FileDescription>& descriptions);

// One directory's list held in memory while many of its files are described, so that a run over
// a directory (a batch re-saving every design) reads and writes the list once instead of once a
// file. The lines are kept as they stand; a description goes where set_file_description puts it.
class DescriptionList {
public:
    // Reads the list file; a missing one starts empty. Throws DiskError when an existing list
    // cannot be read (writing it back would lose it).
    explicit DescriptionList(DrivePath list_file);

    // Replaces the last line that describes the name with name + " " + description, or adds
    // that line at the end; false (and nothing set) for a name that cannot be described.
    bool set(std::string_view name, std::string_view description);

    const DrivePath& list_file() const { return list_file_; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    DrivePath list_file_;
    std::vector<std::string> lines_;
    // The last line of each name, by the line's first word in upper case.
    std::unordered_map<std::string, std::size_t> last_line_of_;
};

} // namespace standutl
