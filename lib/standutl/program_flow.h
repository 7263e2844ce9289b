// The ways out of a program from deep inside a routine. main() catches them after the terminal
// has been restored; nothing below main calls exit().
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace standutl {

// "Q" in a menu or key wait: the program ends.
struct ProgramEnd {};

// The program starts again from its beginning ("Restart" in the world reports).
struct ProgramRestart {};

// A signal (SIGTERM, SIGHUP, SIGINT, SIGQUIT) asked the program to stop while it waited. On the
// way out, the routines that held unsaved work add a line each about where they kept it, which
// main() writes to standard error once the terminal is restored.
struct TerminalSignal {
    int number;
    std::vector<std::string> kept{};
};

// While one lives, a stop signal that comes is only noted: the work in hand (keeping what would
// otherwise be lost) is not cut short, and the program ends on its way out as it was told.
class StopSignalsHeld {
public:
    StopSignalsHeld();
    ~StopSignalsHeld();
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;
};

// Writes the lines of what was kept, each after the program's name, to the stream.
void tell_kept_work(const TerminalSignal& stop, std::string_view program, std::ostream& out);

} // namespace standutl
