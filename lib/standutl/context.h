// One program's context: its console, its library state, the host services and which program
// is running. Routines take it by reference instead of reaching for globals, so that a test can
// build as many as it likes.
#pragma once

#include "standutl/host/dice.h"
#include "standutl/host/drives.h"
#include "standutl/host/environment.h"
#include "standutl/host/host_clock.h"
#include "standutl/host/outside_program.h"
#include "standutl/host/printer.h"
#include "standutl/lib_state.h"
#include "standutl/screen/console.h"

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
