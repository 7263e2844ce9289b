// The two programs of the vehicle family chain to each other: the main design program (the
// stand-in `motoria`) starts the post-design program (`motpost`) with a hand-over state file,
// and "Main Menu" starts it again with the same file. Each replaces itself with the other
// (exec), started without a shell. Each finds the other beside its own executable unless the
// setting MOTORIA or MOTPOST names another. The state file lives in the user's runtime directory
// (XDG_RUNTIME_DIR, else the temporary directory), readable by the user alone, and is removed
// when either program quits for good.
#pragma once

#include "motpost/files/state_file.h"
#include "standutl/context.h"
#include "standutl/host/environment.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace motpost {

// The version of the stand-in main design program, handed over as the design record's program
// version (the status header's "v", the profile's footer).
inline constexpr float stand_in_version = 3.2f;

struct ChainedProgram {
    std::string_view setting;   // the setting that names another program
    std::string_view file_name; // otherwise the program of this name beside our own
};

inline constexpr ChainedProgram main_design_program{"MOTORIA", "motoria"};
inline constexpr ChainedProgram post_design_program{"MOTPOST", "motpost"};

// The directory of the running executable, or an empty path when the system does not say.
std::filesystem::path executable_directory();

// What to start for the program: the setting's value when set, else the file beside the running
// executable.
std::string program_command(const ChainedProgram& program,
                            const standutl::Environment& environment);

// True when standard input and output are a terminal, which the programs' screens need.
bool on_a_terminal();

// Where state files live: XDG_RUNTIME_DIR when set, else the temporary directory.
std::filesystem::path state_directory(const standutl::Environment& environment);

// A new, empty state file there, readable and writable by the user alone. Rewriting it whole
// (through a temporary file and a rename) keeps those rights. Throws std::runtime_error.
std::filesystem::path create_state_file(const standutl::Environment& environment);

// Removes the state file; nothing when it is already gone.
void remove_state_file(const std::filesystem::path& state_file);

// Replaces this process with the program, started with the arguments. Returns only when that
// fails, with the reason for the screen; the terminal is then taken back.
std::string start_in_place(standutl::Context& context, const ChainedProgram& program,
                           const std::vector<std::string>& arguments);

// The same with `--state FILE`: the state file handed over.
std::string hand_over(standutl::Context& context, const ChainedProgram& program,
                      const std::filesystem::path& state_file);

// Writes the state, with the context's library state, to its file and hands it to the program.
// Returns only when either fails, with the reason.
std::string hand_over_state(standutl::Context& context, const ChainedProgram& program,
                            HandOverState& state, const std::filesystem::path& state_file);

// What a program shows on a handed-over state: true when the user hands it to the other
// program, false when the user quits. "Q" (ProgramEnd) quits as well.
using StateScreens = std::function<bool(standutl::Context& context, HandOverState& state)>;

// Runs a program's screens on the terminal with the state read from its state file (and its
// library state). When the screens hand the state over, it goes to `partner`, which takes this
// process's place; when that fails, the reason is shown and the screens run again. Quitting for
// good removes the state file. Returns the exit status: 0 after quitting, 2 without a terminal
// (the state file is then given up too).
int run_on_handed_over_state(std::string_view program_name, HandOverState& state,
                             const std::filesystem::path& state_file, const ChainedProgram& partner,
                             const StateScreens& screens);

} // namespace motpost
