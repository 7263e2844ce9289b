/*
 * Replaces the running program with another one of the chain and passes it the path of a state
 * file. The command comes from the environment or from the directory of the running executable.
 * The state file is created empty under a unique name before the hand-over, which gives its path
 * after "--state". A start that comes back yields a message to show, and the state file is then
 * still there to be removed.
 */
#include "motpost/program_chain.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace motpost {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view state_file_pattern = "motoria-state-XXXXXX.toml";
// mkstemps needs the six X's directly before a suffix of this length, so it changes with the
// pattern's ending.
constexpr int state_file_suffix_length = 5; // ".toml"

} // namespace

fs::path executable_directory() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable.parent_path();
}

std::string program_command(const ChainedProgram& program,
                            const standutl::Environment& environment) {
    // A value set in the environment is taken as it stands, without joining it to a directory.
    if (const auto named = environment(program.setting)) {
        return *named;
    }
    const fs::path directory = executable_directory();
    // Without our own directory the name is looked up on the PATH.
    return directory.empty() ? std::string(program.file_name)
                             : (directory / program.file_name).string();
}

fs::path state_directory(const standutl::Environment& environment) {
    if (const auto runtime = environment("XDG_RUNTIME_DIR")) {
        return *runtime;
    }
    return fs::temp_directory_path();
}

fs::path create_state_file(const standutl::Environment& environment) {
    // A string of its own, because mkstemps writes the chosen name over the X's.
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
    // With an error code, a file already gone does not throw.
    std::error_code ignored;
    fs::remove(state_file, ignored);
}

std::string start_in_place(standutl::Context& context, const ChainedProgram& program,
                           const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{program_command(program, context.environment)};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const standutl::ProgramOutcome outcome =
        context.programs.replace_process(context.console, argv);
    // Reached only when the replacement returns; the text is never empty.
    return outcome.message.empty() ? "cannot start " + argv.front() : outcome.message;
}

std::string hand_over(standutl::Context& context, const ChainedProgram& program,
                      const fs::path& state_file) {
    return start_in_place(context, program, {"--state", state_file.string()});
}

} // namespace motpost
