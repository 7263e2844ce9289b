// Drives a real program in tmux as a user would: a tmux server of the test's own (its own
// socket), one 80 x 25 window, keys typed with send-keys, the screen read with capture-pane.
#pragma once

#include "temp_dir.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

// The built programs (build/bin).
std::filesystem::path program_path(const std::string& name);

struct SessionOptions {
    std::string term = "tmux-256color";
    int width = 80;
    int height = 25;
    std::filesystem::path directory; // where the command starts; a temp dir by default
    std::map<std::string, std::string> environment;
};

class TmuxSession {
public:
    // Starts `command` (run by sh -c inside the window).
    TmuxSession(const std::string& command, SessionOptions options = {});
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Keys by tmux's names ("Enter", "Tab", "BTab", "F3", "C-F3", "PPage", "C-Left", "q").
    void send_keys(const std::vector<std::string>& keys);
    // Text typed literally, character by character.
    void type(const std::string& text);
    // Raw bytes, given in hexadecimal ("e9", "71"), sent to the program at once as they are.
    void send_bytes(const std::vector<std::string>& hex_bytes);
    void resize(int width, int height);

    // The screen as the user sees it, one line per row (UTF-8).
    std::string screen() const;
    std::vector<std::string> rows() const;
    // The rows with the escape sequences of their colours and attributes, as tmux gives them.
    std::vector<std::string> rows_with_colours() const;
    // Waits until the screen shows the text; false after the timeout.
    bool wait_for(const std::string& text,
                  std::chrono::milliseconds timeout = default_timeout) const;
    // Waits until the screen no longer shows the text.
    bool wait_for_absence(const std::string& text,
                          std::chrono::milliseconds timeout = default_timeout) const;
    // Waits until the command has ended; its exit status then, or -1 on timeout.
    int wait_for_exit(std::chrono::milliseconds timeout = default_timeout) const;
    // The pid of the program in the window (the shell's child when the command is a script).
    long pane_pid() const;

    const std::filesystem::path& directory() const { return directory_; }

    static constexpr std::chrono::milliseconds default_timeout = 20s;

private:
    std::filesystem::path exit_status_file() const;
    std::vector<std::string> tmux(std::vector<std::string> arguments) const;
    std::string tmux_output(std::vector<std::string> arguments) const;

    testing_support::TempDir scratch_;
    std::filesystem::path directory_;
    std::string socket_;
};

// A shell command that runs a program between two markers and says whether the terminal
// settings came back: "BEFORE-PROGRAM", then the program (its pid noted for program_pid), then
// "TERMINAL-RESTORED" when the settings are as before, and "EXIT-STATUS n". The shell stays on
// after it, so that the screen keeps what the program left behind.
std::string terminal_checked_command(const std::filesystem::path& program,
                                     const std::string& arguments = "");
// The pid of the program that terminal_checked_command started, or -1 when it did not start.
long program_pid(const TmuxSession& session);

// Runs a program with arguments (no shell) and returns what it wrote to standard output; what
// it wrote to standard error goes to the file `error_file` when one is given.
std::string run_capture(const std::vector<std::string>& argv, int* exit_status = nullptr,
                        const std::filesystem::path& error_file = {});

// What a built program run without the terminal gave: its exit status and both outputs.
struct ProgramRun {
    int status = -1;
    std::string output;
    std::string errors;
};

// Runs a built program with arguments; its standard error passes through a file in `scratch`.
ProgramRun run_program(const std::string& name, std::vector<std::string> arguments,
                       const std::filesystem::path& scratch);

} // namespace e2e
