// motpost without the terminal: one design file loaded as the program loads it (reset, read,
// recalculated until its figures settle) against a catalogue file, and written as JSON to
// standard output, with every limit the design exceeds.
#pragma once

#include <filesystem>
#include <ostream>

namespace motpost {

struct JsonRequest {
    std::filesystem::path design_file; // a host path, read directly
    std::filesystem::path catalogue;   // the catalogue file
};

// Returns the exit status: 0, or 2 after a message on `errors` for a design file that is
// missing, unreadable or no whole design, or a catalogue that cannot be read or is refused.
// Choices outside their tables, and figures that did not settle, are reported on `errors` as
// warnings.
int run_command_line_json(const JsonRequest& request, std::ostream& output, std::ostream& errors);

} // namespace motpost
