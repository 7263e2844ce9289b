// One program's context: its console, its library state, the host services and which program
// is running. Routines take it by reference instead of reaching for globals, so that a test can
// build as many as it likes.
#pragma once

#include "console.h"
#include "dice.h"
#include "drives.h"
#include "environment.h"
#include "host_clock.h"
#include "lib_state.h"
#include "outside_program.h"
#include "printer.h"

namespace standutl {

enum class ProgramKind { geoscribe, motpost };

struct Context {
    Console& console;
    Drives& drives;
    Printer& printer;
    Clock& clock;
    ProgramRunner& programs;
    Dice& dice;
    ProgramKind program;
    Environment environment = system_environment();
    LibState lib{};

    bool is_geoscribe() const { return program == ProgramKind::geoscribe; }
};

} // namespace standutl
