// The stand-in main design program's two starts. The first builds a state (the catalogue, a new
// design or one loaded from a design file, the stand-in's version), writes it to a new state file
// and starts motpost on it. The second, by motpost's "Main Menu", shows the handed-back design and
// either returns it to the post-design menu or quits, which removes the state file.
#pragma once

#include "motpost/files/state_file.h"
#include "standutl/context.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace motoria {

struct StandInError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The DOS name of a host file that lies on drive A ("A:\DESIGNS\TANK.MTD"), or nothing.
std::optional<std::string> name_on_drive_a(const standutl::Drives& drives,
                                           const std::filesystem::path& file);

// The state of a first start: the catalogue of the file (its unknown keys as the state's
// warnings, for the menu to tell), and the design of the design file (a
// host path; its design file name is its name on drive A, none elsewhere) loaded and
// recalculated, which counts as saved (its snapshot is taken), else a new design, which is in no
// file yet and so unsaved. Throws StandInError with the reason.
motpost::HandOverState first_state(standutl::Context& context,
                                   const std::filesystem::path& catalogue_file,
                                   const std::optional<std::filesystem::path>& design_file);

// The first start: builds the state, writes it to a new state file and starts motpost on it.
// Returns only when something fails: the exit status 2, with the message on standard error.
int start_post_design_program(const std::filesystem::path& catalogue_file,
                              const std::optional<std::filesystem::path>& design_file);

// The second start, on the terminal. The exit status: 0 after "Quit", 2 when the state file
// cannot be read. Does not return once motpost has taken over.
int run_stand_in(const std::filesystem::path& state_file);

} // namespace motoria
