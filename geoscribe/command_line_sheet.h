// geoscribe without the terminal: one star-system file's marked world, generated from a seed and
// written as the printed sheet, as JSON or as a web page to standard output, or filed into the
// file itself.
// The run goes through the same code as the interactive program, on a console that answers
// every question with its default: the parameters as read, the rolled axial tilt kept.
#pragma once

#include "standutl/host/host_clock.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace geoscribe {

enum class SheetOutput { sheet, append, json, html };

struct SheetRequest {
    std::filesystem::path file; // a host path, read directly
    std::optional<double> seed; // the time of day's seed when not given
    SheetOutput output = SheetOutput::sheet;
};

// Returns the exit status: 0, or 2 after a message on `errors` for a file that is missing,
// unreadable or has no marked world, or that cannot take the filed sheet. The seed used and
// the codes that had no value go to `errors` too.
int run_command_line_sheet(const SheetRequest& request, standutl::Clock& clock,
                           std::ostream& output, std::ostream& errors);

} // namespace geoscribe
