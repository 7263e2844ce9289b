// motpost on the terminal. Started by the main design program with a hand-over state file, it
// shows the post-design menu until "Main Menu" hands the state back (the main design program then
// takes this process's place) or "Q" ends it for good, which removes the state file. Started
// without a hand-over, it starts the main design program at once.
#pragma once

#include <filesystem>

namespace motpost {

// The exit status: 0 after "Q", 2 when the state file cannot be read (the message on standard
// error). Does not return once the main design program has taken over.
int run_post_design_program(const std::filesystem::path& state_file);

// No hand-over (program version 0): the main design program at once, which makes its own state.
// Returns 2 with a message when it cannot be started.
int start_main_design_program();

} // namespace motpost
