/*
 * Starts another program and reports what became of it as a ProgramOutcome. For a spawned program,
 * SpawnSettings resets the signals, argument_vector lends it the caller's strings, and wait_for
 * collects its end; spawn_failure answers when it never began. On the terminal, the console is
 * suspended before the start and resumed after the wait, while input goes through a pipe that must
 * be closed before the wait. Replacing the process spawns nothing and comes back only with a
 * failure.
 */
#include "standutl/host/outside_program.h"

#include "standutl/format/text_util.h"
#include "standutl/host/descriptor.h"
#include "standutl/screen/console.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace standutl {
namespace {

// While a program runs, Ctrl+C and Ctrl+\ belong to it, not to us.
class IgnoredInterrupts {
public:
    IgnoredInterrupts() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, &old_interrupt_);
        sigaction(SIGQUIT, &ignore, &old_quit_);
    }
    ~IgnoredInterrupts() {
        sigaction(SIGINT, &old_interrupt_, nullptr);
        sigaction(SIGQUIT, &old_quit_, nullptr);
    }
    IgnoredInterrupts(const IgnoredInterrupts&) = delete;
    IgnoredInterrupts& operator=(const IgnoredInterrupts&) = delete;

private:
    struct sigaction old_interrupt_ {};
    struct sigaction old_quit_ {};
};

// Owns the two spawn objects, each to be destroyed once, hence no copying. Ignored and blocked
// signals are inherited through exec; the attributes undo both, so that the SIGINT ignored by
// IgnoredInterrupts still reaches the program.
class SpawnSettings {
public:
    SpawnSettings() {
        posix_spawnattr_init(&attributes_);
        posix_spawn_file_actions_init(&actions_);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE}) {
            sigaddset(&defaults, number);
        }
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes_, &defaults);
        posix_spawnattr_setsigmask(&attributes_, &none);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnSettings() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    posix_spawn_file_actions_t* actions() { return &actions_; }
    const posix_spawnattr_t* attributes() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
    posix_spawn_file_actions_t actions_{};
};

// The pointers lead into the strings of argv, which must outlive the result unchanged. {"lpr",
// "-P", "office"} gives four entries, the last being the null that marks the end for exec.
std::vector<char*> argument_vector(const std::vector<std::string>& argv) {
    std::vector<char*> pointers;
    for (const std::string& argument : argv) {
        pointers.push_back(const_cast<char*>(argument.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

// The error is passed in because posix_spawnp returns it, while execvp leaves it in errno. Only
// ENOENT counts as missing; EACCES, for one, is failed with the system's text.
ProgramOutcome spawn_failure(int error, const std::string& program) {
    ProgramOutcome outcome;
    if (error == ENOENT) {
        outcome.status = ProgramOutcome::Status::missing;
        outcome.message = "program not found: " + program;
    } else {
        outcome.status = ProgramOutcome::Status::failed;
        outcome.message = "cannot start " + program + ": " + std::strerror(error);
    }
    return outcome;
}

// Blocks until the child ends, and reaps it. A nonzero exit still counts as finished: exit 2 gives
// exit_code 2 and a message, and succeeded() is false because of the code.
ProgramOutcome wait_for(pid_t child, const std::string& program) {
    int status = 0;
    // EINTR means a signal broke off the wait, not that the child ended, so the wait starts again.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return {ProgramOutcome::Status::failed, 0, "lost track of " + program};
        }
    }
    ProgramOutcome outcome;
    if (WIFEXITED(status)) {
        outcome.exit_code = WEXITSTATUS(status);
        // posix_spawnp reports a program it could not execute as exit status 127.
        if (outcome.exit_code == 127) {
            return {ProgramOutcome::Status::missing, 127, "program not found: " + program};
        }
        if (outcome.exit_code != 0) {
            outcome.message = program + " ended with status " + std::to_string(outcome.exit_code);
        }
    } else {
        outcome.status = ProgramOutcome::Status::failed;
        outcome.message = program + " was stopped by signal " + std::to_string(WTERMSIG(status));
    }
    return outcome;
}

} // namespace

ProgramOutcome SpawningRunner::run_on_terminal(Console& console,
                                               const std::vector<std::string>& argv) {
    if (argv.empty()) {
        return {ProgramOutcome::Status::missing, 0, "no program given"};
    }
    SpawnSettings settings;
    // Lasts until the return, past console.resume(), so that Ctrl+C cannot end this process while
    // the terminal is handed over.
    IgnoredInterrupts interrupts;
    console.suspend();
    pid_t child = 0;
    auto pointers = argument_vector(argv);
    const int error = posix_spawnp(&child, argv[0].c_str(), nullptr, settings.attributes(),
                                   pointers.data(), environ);
    ProgramOutcome outcome = error != 0 ? spawn_failure(error, argv[0]) : wait_for(child, argv[0]);
    console.resume();
    return outcome;
}

ProgramOutcome SpawningRunner::run_with_input(const std::vector<std::string>& argv,
                                              std::string_view input) {
    if (argv.empty()) {
        return {ProgramOutcome::Status::missing, 0, "no program given"};
    }
    int pipe_ends[2];
    // Both ends close on exec, but the duplicate on standard input does not inherit that flag. If
    // the program kept the write end too, it would never see its input end.
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
        return {ProgramOutcome::Status::failed, 0,
                std::string("cannot make a pipe: ") + std::strerror(errno)};
    }
    SpawnSettings settings;
    posix_spawn_file_actions_adddup2(settings.actions(), pipe_ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(settings.actions(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(settings.actions(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    auto pointers = argument_vector(argv);
    const int error = posix_spawnp(&child, argv[0].c_str(), settings.actions(),
                                   settings.attributes(), pointers.data(), environ);
    ::close(pipe_ends[0]);
    if (error != 0) {
        ::close(pipe_ends[1]);
        return spawn_failure(error, argv[0]);
    }
    // A program that stops reading early must not kill us with SIGPIPE.
    struct sigaction ignore {};
    struct sigaction old_pipe {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &old_pipe);
    // Write and close come before the wait: a program that reads to the end of its input ends only
    // after the close, so waiting first could hang both.
    const bool written = write_whole(pipe_ends[1], input);
    ::close(pipe_ends[1]);
    sigaction(SIGPIPE, &old_pipe, nullptr);
    ProgramOutcome outcome = wait_for(child, argv[0]);
    // The program's own failure takes precedence; a short write counts only when it exits with 0.
    if (outcome.succeeded() && !written) {
        outcome.status = ProgramOutcome::Status::failed;
        outcome.message = argv[0] + " did not take the whole text";
    }
    return outcome;
}

ProgramOutcome SpawningRunner::replace_process(Console& console,
                                               const std::vector<std::string>& argv) {
    if (argv.empty()) {
        return {ProgramOutcome::Status::missing, 0, "no program given"};
    }
    console.suspend();
    // A successful exec discards the stdio buffers with the rest of the memory, so unflushed
    // output would be lost.
    std::fflush(nullptr);
    auto pointers = argument_vector(argv);
    ::execvp(argv[0].c_str(), pointers.data());
    // Saved first, since the calls inside resume() may overwrite errno.
    const int error = errno;
    console.resume();
    return spawn_failure(error, argv[0]);
}

// A value that splits into no words is passed over like an unset one, so the result always holds
// at least the program.
std::vector<std::string> editor_command(const Environment& environment) {
    for (const char* name : {"VISUAL", "EDITOR"}) {
        if (const auto value = environment(name)) {
            auto words = split_on_blanks(*value);
            if (!words.empty()) {
                return words;
            }
        }
    }
    return {"vi"};
}

} // namespace standutl
