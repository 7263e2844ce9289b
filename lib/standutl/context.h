// One program's context: its console, its library state, the host services and the program's
// options (what the library does differently for it). Routines take it by reference instead of
// reaching for globals, so that a test can build as many as it likes. standutl::Host builds one.
// It is the rules' context too: their dice, and their progress on its console unless it is given
// another (the command-line modes give the silent one).
#pragma once

#include "standutl/dialogs/screen_progress.h"
#include "standutl/host/dice.h"
#include "standutl/host/drives.h"
#include "standutl/host/environment.h"
#include "standutl/host/host_clock.h"
#include "standutl/host/outside_program.h"
#include "standutl/host/printer.h"
#include "standutl/lib_state.h"
#include "standutl/program_options.h"
#include "standutl/rules/rule_progress.h"
#include "standutl/screen/console.h"
#include "standutl/screen/screen_layer.h"

#include <utility>

namespace standutl {

struct Context : RuleContext {
    Context(Console& console, Drives& drives, Printer& printer, Clock& clock,
            ProgramRunner& programs, Dice& dice, const ProgramOptions& options,
            Environment environment = system_environment(), RuleProgress* progress = nullptr)
        : RuleContext{dice, progress ? *progress : screen_progress_}, console(console),
          drives(drives), printer(printer), clock(clock), programs(programs), options(options),
          environment(std::move(environment)), screen_progress_(console) {}
    // The rules' progress may be the context's own: a copy would tell through the original's.
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Console& console;
    Drives& drives;
    Printer& printer;
    Clock& clock;
    ProgramRunner& programs;
    const ProgramOptions& options;
    Environment environment;
    LibState lib{};

private:
    ScreenProgress screen_progress_;
};

} // namespace standutl
