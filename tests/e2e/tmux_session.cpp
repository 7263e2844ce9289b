/*
 * Starts command-line programs from the tests and drives one of them inside a private tmux server.
 * The spawning helpers at the top serve both run_capture, which collects a program's output
 * through a pipe, and run_quiet, which the session uses only to start its server. After that the
 * session's input, resizing, screen reading and shutdown go through TmuxSession::tmux, one
 * short-lived tmux client per request, addressed by the session's socket name. Nothing signals
 * when the screen or a status file changes, so the waiting functions poll every 50 ms until a
 * deadline. The exit status and the program's pid come back through files that the shell scripts
 * write.
 */
#include "tmux_session.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace e2e {
namespace fs = std::filesystem;

namespace {

// Joined with the process id in the socket name, so two sessions in one process, or in two test
// processes running side by side, get different tmux servers.
std::atomic<int> session_counter{0};

// Makes the text one shell word. Within single quotes only the quote itself is special, so each
// one closes the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An
// empty text gives '', still a word.
std::string shell_quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

} // namespace

fs::path program_path(const std::string& name) {
    return fs::path(BIN_DIR) / name;
}

namespace {

// Starts the program with the file actions (which it then destroys); throws when it cannot.
pid_t spawn(const std::vector<std::string>& argv, posix_spawn_file_actions_t& actions) {
    // The pointers borrow the strings of argv, so argv must stay unchanged until the spawn
    // returns. It needs at least one element, since argv[0] names the program.
    std::vector<char*> pointers;
    for (const auto& argument : argv) {
        pointers.push_back(const_cast<char*>(argument.c_str()));
    }
    pointers.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp returns the error number itself, and it searches PATH for a name without a
    // slash, which is how plain "tmux" is found.
    const int error =
        posix_spawnp(&child, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
    // Destroyed before the error check, so that the throwing path releases it as well.
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start " + argv[0]);
    }
    return child;
}

// The exit status of the program, or 128 + the signal that ended it, as a shell gives it.
int wait_for_status(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs a program with its output thrown away. The first tmux command starts the server, which
// keeps the standard output it was given: a pipe there would never reach its end.
int run_quiet(const std::vector<std::string>& argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    return wait_for_status(spawn(argv, actions));
}

} // namespace

std::string run_capture(const std::vector<std::string>& argv, int* exit_status,
                        const fs::path& error_file) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    if (!error_file.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, error_file.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    pid_t child = 0;
    // When the spawn throws, nothing further down would close the pipe, so both ends are closed
    // here.
    try {
        child = spawn(argv, actions);
    } catch (...) {
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        throw;
    }
    ::close(pipe_ends[1]);
    std::string output;
    char buffer[4096];
    // End of file comes only once every copy of the write end is closed, which is why the parent
    // gave up its own just above; otherwise this loop would never finish.
    for (;;) {
        const ssize_t count = ::read(pipe_ends[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        output.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(pipe_ends[0]);
    // Reaped only after the pipe is drained: a child with more output than the pipe holds blocks
    // in its write, and waiting for it first would hang both sides.
    const int status = wait_for_status(child);
    if (exit_status != nullptr) {
        *exit_status = status;
    }
    return output;
}

ProgramRun run_program(const std::string& name, std::vector<std::string> arguments,
                       const fs::path& scratch) {
    arguments.insert(arguments.begin(), program_path(name).string());
    ProgramRun run;
    const fs::path errors = scratch / "stderr.txt";
    run.output = run_capture(arguments, &run.status, errors);
    // Read only now, when the program has ended and its error output is complete.
    run.errors = testing_support::read_file(errors);
    return run;
}

// directory_ may take its value from scratch_, so scratch_ has to stay declared before it in the
// class.
TmuxSession::TmuxSession(const std::string& command, SessionOptions options)
    : directory_(options.directory.empty() ? scratch_.path() : options.directory),
      socket_("terragraph-e2e-" + std::to_string(::getpid()) + "-" +
              std::to_string(session_counter++)) {
    // remain-on-exit keeps the pane readable after the command ends, status off leaves every row
    // to the program, and escape-time 0 passes a lone Escape on without delay.
    const fs::path config =
        scratch_.write("tmux.conf", "set -g default-terminal \"" + options.term +
                                        "\"\n"
                                        "set -g remain-on-exit on\n"
                                        "set -g status off\n"
                                        "set -g escape-time 0\n"
                                        "set -g history-limit 0\n");
    std::string script = "cd " + shell_quote(directory_.string()) + " && ";
    // A design kept on a stop goes to the user's state directory: each session has its own, so
    // that no run finds what another left, and the tester's own is never touched.
    if (!options.environment.contains("XDG_STATE_HOME")) {
        options.environment["XDG_STATE_HOME"] = (scratch_.path() / "state").string();
    }
    // Only the values are quoted, so the names must be valid shell variable names.
    for (const auto& [name, value] : options.environment) {
        script += "export " + name + "=" + shell_quote(value) + "; ";
    }
    // The shell notes the command's exit status in a file: tmux's own record of a dead pane's
    // status can stay empty when the pane's end and the process's end race.
    script += command + "\necho $? > " + shell_quote(exit_status_file().string());
    // The session starts detached, with no terminal to take a size from, so width and height are
    // given here.
    const int status = run_quiet({"tmux", "-L", socket_, "-f", config.string(), "new-session", "-d",
                                  "-x", std::to_string(options.width), "-y",
                                  std::to_string(options.height), "sh", "-c", script});
    if (status != 0) {
        throw std::runtime_error("tmux could not start the session");
    }
}

// Runs while scratch_ still exists, as members are destroyed after this body. An exception leaving
// a destructor would end the test process, hence the catch.
TmuxSession::~TmuxSession() {
    try {
        tmux({"kill-server"});
    } catch (...) {
        // The server may be gone already.
    }
}

std::vector<std::string> TmuxSession::tmux(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"tmux", "-L", socket_});
    int status = 0;
    const std::string output = run_capture(arguments, &status);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits at newlines and keeps blank lines, so "a\n\nb\n" gives "a", "" and "b". The final
    // newline adds no extra line, and empty output gives none.
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        lines.push_back(
            output.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

std::string TmuxSession::tmux_output(std::vector<std::string> arguments) const {
    std::string text;
    for (const auto& line : tmux(std::move(arguments))) {
        text += line + "\n";
    }
    return text;
}

void TmuxSession::send_keys(const std::vector<std::string>& keys) {
    std::vector<std::string> arguments = {"send-keys", "-t", "0"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    tmux(arguments);
}

// With -l tmux does not look the text up as a key name: "Enter" arrives as five letters here, but
// as the key through send_keys.
void TmuxSession::type(const std::string& text) {
    tmux({"send-keys", "-t", "0", "-l", text});
}

void TmuxSession::send_bytes(const std::vector<std::string>& hex_bytes) {
    std::vector<std::string> arguments = {"send-keys", "-t", "0", "-H"};
    arguments.insert(arguments.end(), hex_bytes.begin(), hex_bytes.end());
    tmux(arguments);
}

void TmuxSession::resize(int width, int height) {
    tmux({"resize-window", "-t", "0", "-x", std::to_string(width), "-y", std::to_string(height)});
}

std::string TmuxSession::screen() const {
    return tmux_output({"capture-pane", "-p", "-t", "0"});
}

// Blank rows are kept, so an index into the result is the row on the screen, counted from 0.
std::vector<std::string> TmuxSession::rows() const {
    return tmux({"capture-pane", "-p", "-t", "0"});
}

std::vector<std::string> TmuxSession::rows_with_colours() const {
    return tmux({"capture-pane", "-p", "-e", "-t", "0"});
}

bool TmuxSession::wait_for(const std::string& text, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The screen is looked at before the clock, so even a zero timeout gets one check. Rows are
    // joined by newlines, so a text that wraps onto the next row is not found.
    do {
        if (screen().find(text) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

bool TmuxSession::wait_for_absence(const std::string& text,
                                   std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Succeeds at the first look if the text has not appeared yet, so a caller that expects it to
    // come and go must wait for it to appear first.
    do {
        if (screen().find(text) == std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

fs::path TmuxSession::exit_status_file() const {
    return scratch_.path() / "exit-status";
}

int TmuxSession::wait_for_exit(std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        const std::string status = testing_support::read_file(exit_status_file());
        // The shell creates the file before echo fills it; the closing newline shows that the
        // whole number is there. stoi stops at that newline.
        if (!status.empty() && status.back() == '\n') {
            return std::stoi(status);
        }
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return -1;
}

long TmuxSession::pane_pid() const {
    const auto lines = tmux({"display-message", "-p", "-t", "0", "#{pane_pid}"});
    return lines.empty() ? -1 : std::stol(lines.front());
}

std::string terminal_checked_command(const fs::path& program, const std::string& arguments) {
    // The inner shell writes its own pid and then execs the program, which keeps that pid. $? is
    // saved before the settings test overwrites it. Program and arguments are inserted unquoted
    // inside single quotes, so spaces separate words and neither may contain a single quote.
    return "echo BEFORE-PROGRAM; saved=$(stty -g); sh -c 'echo $$ > program.pid; exec " +
           program.string() + " " + arguments +
           "'; status=$?; [ \"$saved\" = \"$(stty -g)\" ] && echo TERMINAL-RESTORED; "
           "echo \"EXIT-STATUS $status\"; exec sleep 600";
}

long program_pid(const TmuxSession& session) {
    // At most 100 tries 50 ms apart, about 5 seconds. A file that is missing or still empty fails
    // the extraction and is tried again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::ifstream in(session.directory() / "program.pid");
        long pid = 0;
        if (in >> pid) {
            return pid;
        }
        std::this_thread::sleep_for(50ms);
    }
    return -1;
}

} // namespace e2e
