// The ways out of a program from deep inside a routine. main() catches them after the terminal
// has been restored; nothing below main calls exit().
#pragma once

#include <stdexcept>

namespace standutl {

// "Q" in a menu or key wait: the program ends.
struct ProgramEnd {};

// The program starts again from its beginning ("Restart" in the world reports).
struct ProgramRestart {};

// A signal (SIGTERM, SIGHUP, SIGINT, SIGQUIT) asked the program to stop while it waited.
struct TerminalSignal {
    int number;
};

} // namespace standutl
