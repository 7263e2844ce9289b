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
    bool force = false; // file a sheet even into a file that holds one already
};

// Returns the exit status: 0, or 2 after a message on `errors` for a file that is missing,
// unreadable or has no marked world, that cannot take the filed sheet, or that holds a sheet
// already when one is to be filed without `force`. The seed used, the codes that had no value
// and what the reading left out (further marked worlds, the part after a filed sheet, satellite
// lines after the seventh) go to `errors` as warnings.
int run_command_line_sheet(const SheetRequest& request, standutl::Clock& clock,
                           std::ostream& output, std::ostream& errors);

} // namespace geoscribe
