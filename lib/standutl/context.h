// One program's context: its console, its library state, the host services and the program's
// options (what the library does differently for it). Routines take it by reference instead of
// reaching for globals, so that a test can build as many as it likes. standutl::Host builds one.
#pragma once

#include "standutl/host/dice.h"
#include "standutl/host/drives.h"
#include "standutl/host/environment.h"
#include "standutl/host/host_clock.h"
#include "standutl/host/outside_program.h"
#include "standutl/host/printer.h"
#include "standutl/lib_state.h"
#include "standutl/program_options.h"
#include "standutl/screen/console.h"

namespace standutl {

struct Context {
    Console& console;
    Drives& drives;
    Printer& printer;
    Clock& clock;
    ProgramRunner& programs;
    Dice& dice;
    const ProgramOptions& options;
    Environment environment = system_environment();
    LibState lib{};
};

} // namespace standutl
