// The printer ("PRN", "LPT1:"). PRINTER_COMMAND, when set, is a command line (split on blanks,
// no quoting, run without a shell) that gets the text on its standard input, "lpr -P office" for
// example. Otherwise the text is appended to the file PRINTER_FILE, by default PRN.TXT on drive A.
#pragma once

#include "standutl/host/drives.h"
#include "standutl/host/environment.h"
#include "standutl/host/outside_program.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace standutl {

struct PrinterError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Prints text in code page 437 with its line ends. Throws PrinterError when it cannot.
    virtual void print(std::string_view text) = 0;
};

class HostPrinter : public Printer {
public:
    HostPrinter(const Drives& drives, ProgramRunner& programs,
                Environment environment = system_environment());
    void print(std::string_view text) override;

private:
    const Drives& drives_;
    ProgramRunner& programs_;
    Environment environment_;
};

} // namespace standutl
