// The design program's starts. The first, on a new design or on a design file, builds the state
// (the catalogue, the design, the program's version), keeps it in a new state file and opens the
// design menu on it. The return from the post-design program (`--state FILE`) opens the design
// menu on the state as it was handed back. "Post-design" hands the state to the post-design
// program through the file, which takes this process's place; quitting removes the file.
#pragma once

#include "motpost/files/state_file.h"
#include "standutl/context.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace motoria {

struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The DOS name of a host file that lies on drive A ("A:\DESIGNS\TANK.MTD"), or nothing.
std::optional<std::string> name_on_drive_a(const standutl::Drives& drives,
                                           const std::filesystem::path& file);

// The state of a first start: the catalogue of the file (its unknown keys as the state's
// warnings, for the menu to tell), and the design of the design file (a host path; its design
// file name is its name on drive A, none elsewhere) loaded and recalculated, which counts as
// saved (its snapshot is taken; the load's warnings, choices outside their tables or figures
// still moving, follow the catalogue's), else a new vehicle with its figures settled, which is in
// no file yet and so unsaved. Throws StartError with the reason.
motpost::HandOverState first_state(standutl::Context& context,
                                   const std::filesystem::path& catalogue_file,
                                   const std::optional<std::filesystem::path>& design_file);

// The first start, on the terminal. The exit status: 0 after "Quit", 2 when the state cannot be
// made (the message on standard error). Does not return once the post-design program has taken
// over.
int run_design_program(const std::filesystem::path& catalogue_file,
                       const std::optional<std::filesystem::path>& design_file);

// The return from the post-design program, on the terminal: 0 after "Quit", 2 when the state file
// cannot be read.
int return_to_design_program(const std::filesystem::path& state_file);

} // namespace motoria
