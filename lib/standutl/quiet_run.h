// A program's context without the terminal, for the command-line modes: a console that answers
// every question with its default, the rules' progress silent, dice of a given seed, and drive A
// at a directory of the host (as DRIVE_A of the environment may say otherwise).
#pragma once

#include "standutl/context.h"
#include "standutl/host/dice.h"
#include "standutl/host/environment.h"
#include "standutl/host/host.h"
#include "standutl/program_options.h"
#include "standutl/rules/rule_progress.h"
#include "standutl/screen/answering_console.h"

#include <filesystem>

namespace standutl {

class QuietRun {
public:
    QuietRun(const std::filesystem::path& drive_a, Environment environment, Clock& clock,
             const ProgramOptions& options, double seed = 0);
    QuietRun(const QuietRun&) = delete;
    QuietRun& operator=(const QuietRun&) = delete;

    Context& context() { return context_; }
    Host& host() { return host_; }

private:
    AnsweringConsole console_;
    SilentProgress silent_;
    RandomDice dice_;
    Host host_;
    Context context_;
};

} // namespace standutl
