// The description list of a directory: a text file DESCRIPT.ION in it, one line a file, the file
// name, one blank and its description (40 characters as this library writes it). Lines that
// name no file are kept as they stand when the list is rewritten.
#pragma once

#include "standutl/context.h"

#include <string>
#include <string_view>

namespace standutl {

inline constexpr std::string_view description_list_name = "DESCRIPT.ION";
inline constexpr std::size_t description_width = 40;

// The description of a file in dir's list, or the empty string (also when there is no list or
// it cannot be read). With an empty dir the name may carry its directory ("A:\SOL\X.STM").
// A line belongs to a file when it begins with its name (compared without case) followed by a
// blank or the line's end; the first such line counts.
std::string file_description(Context& context, std::string_view dir, std::string_view name);

// Sets the description of a file in dir's list to the text, made 40 characters wide; with ask
// "Y" the user first edits it at the cursor. The last line of the file is replaced, or a line
// added. The list is rewritten whole; when that fails, or an existing list cannot be read, the
// old list stays and row 22 says so until a key is pressed.
void set_file_description(Context& context, std::string_view dir, std::string_view name,
                          std::string_view text, std::string_view ask);

} // namespace standutl
