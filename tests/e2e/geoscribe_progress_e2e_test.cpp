// geoscribe's progress bar as a user sees it: the site made with standard error on a
// pseudo-terminal shows the bar, drawn in place and wiped at the end; the same run with standard
// error in a file shows none.
#include "tmux_session.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

struct TerminalRun {
    int status = -1;
    std::string terminal; // all that the program wrote on its terminal
};

// Runs the program with standard error (and standard input) on a new pseudo-terminal and
// standard output into /dev/null, and reads the terminal until the program ends.
TerminalRun run_on_terminal(const std::string& name, const std::vector<std::string>& arguments) {
    const std::string program = program_path(name).string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    TerminalRun run;
    if (child < 0) {
        return run;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(terminal, buffer, sizeof buffer);
        if (got > 0) {
            run.terminal.append(buffer, static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            break; // EIO once the program has closed its side
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(terminal);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(GeoscribeProgress, TheBarOnATerminalAndNothingOnAFile) {
    TempDir dir;
    const fs::path systems = fs::path(SAMPLE_DATA_DIR) / "systems";
    const std::vector<std::string> site = {"--site", systems.string(), "--all",
                                           "--seed", "2025",           "-o"};
    std::vector<std::string> on_terminal = site;
    on_terminal.push_back((dir.path() / "terminal").string());
    const TerminalRun shown = run_on_terminal("geoscribe", on_terminal);
    EXPECT_EQ(shown.status, 0) << shown.terminal;
    const std::size_t first = shown.terminal.find("\r[--------------------]");
    EXPECT_NE(first, std::string::npos) << shown.terminal;
    EXPECT_NE(shown.terminal.find(" worlds  time left not known yet", first), std::string::npos);
    const std::size_t full = shown.terminal.rfind("\r[####################] ");
    ASSERT_NE(full, std::string::npos) << shown.terminal;
    // Wiped before the last line, which stands alone on the terminal.
    const std::size_t last_line = shown.terminal.rfind("site: ");
    EXPECT_GT(last_line, full);
    EXPECT_EQ(shown.terminal.substr(last_line - 1, 1), "\r");

    std::vector<std::string> on_file = site;
    on_file.push_back((dir.path() / "file").string());
    const ProgramRun plain = run_program("geoscribe", on_file, dir.path());
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.errors.find('\r'), std::string::npos);
    EXPECT_EQ(plain.errors.find("[--"), std::string::npos);
    EXPECT_NE(plain.errors.find("site: "), std::string::npos);
}

} // namespace
} // namespace e2e
