/*
 * Carries a design from one program to the other by way of a state file and a process replacement.
 * A hand-over stores the library state, writes the file, then replaces the process; each step
 * returns a reason only when it fails, and run_on_handed_over_state shows that reason and runs the
 * screens again. After a successful replacement nothing here runs any more, so the file stays for
 * the partner to read. Quitting, a terminal signal or a missing terminal removes it.
 */
#include "motpost/screens/program_chain.h"

#include "motpost/motpost_options.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/host.h"
#include "standutl/program_flow.h"
#include "standutl/screen/terminal_console.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace motpost {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view state_file_pattern = "motoria-state-XXXXXX.toml";
// mkstemps skips this many characters from the end to find the XXXXXX, so the length must change
// together with the pattern's ending.
constexpr int state_file_suffix_length = 5; // ".toml"

} // namespace

fs::path executable_directory() {
    // The error code keeps an unreadable link from throwing; the empty path then makes
    // program_command fall back to the bare file name.
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable.parent_path();
}

std::string program_command(const ChainedProgram& program,
                            const standutl::Environment& environment) {
    if (const auto named = environment(program.setting)) {
        return *named;
    }
    const fs::path directory = executable_directory();
    // Without our own directory the name is looked up on the PATH.
    return directory.empty() ? std::string(program.file_name)
                             : (directory / program.file_name).string();
}

bool on_a_terminal() {
    return ::isatty(STDIN_FILENO) != 0 && ::isatty(STDOUT_FILENO) != 0;
}

fs::path state_directory(const standutl::Environment& environment) {
    if (const auto runtime = environment("XDG_RUNTIME_DIR")) {
        return *runtime;
    }
    return fs::temp_directory_path();
}

fs::path create_state_file(const standutl::Environment& environment) {
    // mkstemps writes the generated name over the XXXXXX in this string, so it must be modifiable
    // and afterwards holds the real path.
    std::string path = (state_directory(environment) / state_file_pattern).string();
    // mkstemps creates the file for the user alone (mode 0600).
    const int descriptor = ::mkstemps(path.data(), state_file_suffix_length);
    if (descriptor < 0) {
        throw std::runtime_error("cannot create a state file in " +
                                 state_directory(environment).string() + ": " +
                                 std::strerror(errno));
    }
    ::close(descriptor);
    return path;
}

void remove_state_file(const fs::path& state_file) {
    // A file that cannot be removed is passed over in silence, so quitting is not held up by it.
    std::error_code ignored;
    fs::remove(state_file, ignored);
}

std::string start_in_place(standutl::Context& context, const ChainedProgram& program,
                           const std::vector<std::string>& arguments) {
    // The command comes first, as argv[0]: from /usr/bin without a setting, hand_over builds
    // "/usr/bin/motoria", "--state" and the file's path.
    std::vector<std::string> argv{program_command(program, context.environment)};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const standutl::ProgramOutcome outcome =
        context.programs.replace_process(context.console, argv);
    return outcome.message.empty() ? "cannot start " + argv.front() : outcome.message;
}

std::string hand_over(standutl::Context& context, const ChainedProgram& program,
                      const fs::path& state_file) {
    return start_in_place(context, program, {"--state", state_file.string()});
}

std::string hand_over_state(standutl::Context& context, const ChainedProgram& program,
                            HandOverState& state, const fs::path& state_file) {
    // The screens may have changed the context's library state, which run_on_handed_over_state
    // took from here at the start; it goes back before the write.
    state.library = context.lib;
    try {
        write_state_file(state_file, state);
    } catch (const standutl::DiskError& error) {
        return "The design could not be handed over: " + standutl::shown_message(error);
    }
    return hand_over(context, program, state_file);
}

int run_on_handed_over_state(std::string_view program_name, HandOverState& state,
                             const fs::path& state_file, const ChainedProgram& partner,
                             const StateScreens& screens) {
    if (!on_a_terminal()) {
        remove_state_file(state_file);
        std::cerr << program_name << ": the screens need a terminal\n";
        return 2;
    }
    standutl::Host host;
    standutl::TerminalConsole console;
    standutl::RandomDice dice(host.clock().seconds_since_midnight());
    standutl::Context context = host.context(console, dice, program_options);
    context.lib = state.library;
    try {
        // False from the screens ends the loop and falls through to the removal below, the same
        // way out as ProgramEnd.
        while (screens(context, state)) {
            // Only a failed hand-over comes back here: the screens again, with the reason.
            standutl::show_notice(context, hand_over_state(context, partner, state, state_file));
        }
    } catch (const standutl::ProgramEnd&) {
    } catch (const standutl::TerminalSignal&) {
        // The signal is passed on to the caller, so the removal below is not reached and has to
        // happen here.
        remove_state_file(state_file);
        throw;
    }
    remove_state_file(state_file);
    return 0;
}

} // namespace motpost
