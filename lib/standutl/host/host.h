// The host services of one program run (drives, printer, outside programs, clock, environment)
// built in one place, and the context a program's routines work in. Every program, command-line
// mode, benchmark and stand-in starts through a Host; tests and the command-line modes put in
// their own console and dice, and a clock of their own where they need one.
#pragma once

#include "standutl/context.h"
#include "standutl/host/drives.h"
#include "standutl/host/environment.h"
#include "standutl/host/host_clock.h"
#include "standutl/host/outside_program.h"
#include "standutl/host/printer.h"
#include "standutl/program_options.h"

#include <filesystem>

namespace standutl {

// The directory a host file is in ("." for a bare name): where a run on that file starts.
std::filesystem::path directory_of(const std::filesystem::path& file);

class Host {
public:
    // Drive A is start_directory unless DRIVE_A says otherwise. The process then ignores SIGXFSZ,
    // so that a file-size limit makes a write fail instead of ending the program.
    explicit Host(std::filesystem::path start_directory = std::filesystem::current_path(),
                  Environment environment = system_environment());
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The clock the contexts get; the system clock unless one is put in.
    void use_clock(Clock& clock) { clock_ = &clock; }

    // A context on the console; the rules' progress goes there too unless another is given.
    Context context(Console& console, Dice& dice, const ProgramOptions& options,
                    RuleProgress* progress = nullptr);

    Drives& drives() { return drives_; }
    Printer& printer() { return printer_; }
    ProgramRunner& programs() { return programs_; }
    Clock& clock() { return *clock_; }
    const Environment& environment() const { return environment_; }

private:
    Environment environment_;
    Drives drives_;
    SpawningRunner programs_;
    HostPrinter printer_;
    SystemClock system_clock_;
    Clock* clock_ = &system_clock_;
};

} // namespace standutl
