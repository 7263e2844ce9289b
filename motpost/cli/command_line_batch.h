// motpost without the terminal: the profile of one design to standard output (--profile), and the
// batch re-save of whole directories (--resave), each through the same code as the menu's save
// and batch, on a console that answers every question with its default. File names are host
// paths. The profiles' footers carry the stand-in main design program's version.
#pragma once

#include "standutl/host/host_clock.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace motpost {

namespace exit_status {
inline constexpr int all_fit = 0;
inline constexpr int some_do_not_fit = 1;
inline constexpr int unreadable = 2; // a design, a directory or the catalogue could not be read
} // namespace exit_status

// The profile a save would write for the design file, in UTF-8 with CR LF line ends; no file is
// written. Returns 0, or 2 after a message on `errors` for a design file or catalogue that is
// missing, short or damaged.
int print_profile(const std::filesystem::path& catalogue_file,
                  const std::filesystem::path& design_file, standutl::Clock& clock,
                  std::ostream& output, std::ostream& errors);

// Re-saves every design of each directory as the batch does, without questions or waits: index
// mode 2, or 1 with the help-source files under help_root, started once for the whole run. One
// line per design on `output`. Returns 0 when every design fits, 1 when one does not, 2 when a
// design or a directory could not be read or written (2 wins). The designs are loaded ahead by
// `loaders` threads (0: one a core of the machine) while they are saved in order.
int resave_directories(const std::filesystem::path& catalogue_file,
                       const std::vector<std::filesystem::path>& directories,
                       const std::optional<std::filesystem::path>& help_root,
                       standutl::Clock& clock, std::ostream& output, std::ostream& errors,
                       unsigned loaders = 0);

} // namespace motpost
