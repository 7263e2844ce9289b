/*
 * Sends code page 437 text to an outside command as UTF-8 or, when no command is set, appends it
 * to a file; a failure of either way comes out as PrinterError.
 */
#include "standutl/host/printer.h"

#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"

namespace standutl {

HostPrinter::HostPrinter(const Drives& drives, ProgramRunner& programs, Environment environment)
    : drives_(drives), programs_(programs), environment_(std::move(environment)) {}

void HostPrinter::print(std::string_view text) {
    // A command that is set but splits into no words does not fall back to the file:
    // SpawningRunner answers an empty argv with missing, and this throws.
    if (const auto command = environment_("PRINTER_COMMAND")) {
        const auto argv = split_on_blanks(*command);
        const ProgramOutcome outcome = programs_.run_with_input(argv, cp437::to_utf8(text));
        if (!outcome.succeeded()) {
            throw PrinterError("printer: " + outcome.message);
        }
        return;
    }
    try {
        const auto file = environment_("PRINTER_FILE");
        const std::filesystem::path path =
            file ? std::filesystem::path(*file) : drives_.host_path("A:\\PRN.TXT");
        append_in_place(path, text);
    } catch (const DiskError& error) {
        throw PrinterError(std::string("printer: ") + error.what());
    }
}

} // namespace standutl
