// Starting outside programs: always without a shell, the program and each file name a separate
// argument, so that no name can change what the command does.
#pragma once

#include "standutl/host/environment.h"

#include <string>
#include <string_view>
#include <vector>

namespace standutl {

class Console;

struct ProgramOutcome {
    enum class Status { finished, missing, failed };
    Status status = Status::finished;
    int exit_code = 0;   // for a finished program
    std::string message; // what went wrong, for the screen

    bool succeeded() const { return status == Status::finished && exit_code == 0; }
};

class ProgramRunner {
public:
    virtual ~ProgramRunner() = default;
    // Runs a program on the terminal: the console hands it over and takes it back after.
    virtual ProgramOutcome run_on_terminal(Console& console,
                                           const std::vector<std::string>& argv) = 0;
    // Runs a program with the text on its standard input (a printer command).
    virtual ProgramOutcome run_with_input(const std::vector<std::string>& argv,
                                          std::string_view input) = 0;
    // Replaces this process with the program, the terminal handed over to it (the programs of
    // the vehicle family chain to each other). Returns only when that fails, with the terminal
    // taken back.
    virtual ProgramOutcome replace_process(Console& console,
                                           const std::vector<std::string>& argv) = 0;
};

// The real thing: posix_spawnp, waiting for the program to end; execvp for a replacement.
class SpawningRunner : public ProgramRunner {
public:
    ProgramOutcome run_on_terminal(Console& console, const std::vector<std::string>& argv) override;
    ProgramOutcome run_with_input(const std::vector<std::string>& argv,
                                  std::string_view input) override;
    ProgramOutcome replace_process(Console& console, const std::vector<std::string>& argv) override;
};

// The user's text editor: VISUAL, else EDITOR, else vi, split on blanks ("code -w").
std::vector<std::string> editor_command(const Environment& environment);

} // namespace standutl
