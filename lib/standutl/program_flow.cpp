/*
 * Prints one line for each kept message, oldest first; nothing when none was kept.
 */
#include "standutl/program_flow.h"

namespace standutl {

void tell_kept_work(const TerminalSignal& stop, std::string_view program, std::ostream& out) {
    for (const std::string& line : stop.kept) {
        out << program << ": " << line << '\n';
    }
}

} // namespace standutl
