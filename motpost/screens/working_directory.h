// The standard working directory of a run of motpost: the default directory of the batch runs,
// shown on the menu. "S" on the menu asks for it; "?" picks one of the current directory's
// subdirectories from a list instead.
#pragma once

#include "motpost/post_design_run.h"
#include "standutl/context.h"

#include <string>
#include <vector>

namespace motpost {

// Asks for the run's standard working directory on rows 22-23 and sets it, always ending in "\".
void ask_working_directory(standutl::Context& context, PostDesignRun& run);

// The subdirectories of a directory in the order the directory holds them; none when the
// directory cannot be read.
std::vector<std::string> subdirectories(const standutl::Context& context,
                                        const std::string& directory);

// The directory with a final backslash.
std::string with_final_backslash(std::string directory);

} // namespace motpost
