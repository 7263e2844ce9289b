// The file selector: the full-screen dialogue through which both programs pick every file they
// load, save, edit or view. It asks for a drive, lists the files of one extension in the
// directory, sorted and fourteen to a page with their descriptions, and lets the user pick one by
// number, type a new name, change the directory or delete a file.
#pragma once

#include "standutl/context.h"

#include <string>
#include <string_view>

namespace standutl {

// What the caller does with a chosen file that is there already, so that the confirmation asks
// the right question: "Overwrite file " or "Append to file ".
enum class ExistingFile { overwritten, appended };

// The chosen file as directory plus name (the name alone when menu_word is "FILEONLY" at
// entry), or the empty string when the user abandons. ext is the extension without its dot. dir
// is the caller's directory: last_dir replaces it when set, and it follows every directory the
// user moves to. confirm "Y" (any case) asks before a file is created or overwritten; it becomes
// "Y" when the user deletes a file. A successful choice leaves its directory in last_dir.
std::string select_file(Context& context, std::string_view title, std::string& dir,
                        std::string_view ext, std::string& confirm,
                        ExistingFile existing = ExistingFile::overwritten);

} // namespace standutl
