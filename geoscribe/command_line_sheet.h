// geoscribe without the terminal: one star-system file's marked world, generated from a seed and
// written as the printed sheet, as JSON or as a web page to standard output, or filed into the
// file itself. Any other world line of the file can be made instead, as if it alone were marked,
// and every world line of it in turn, each with a seed of its own (geoscribe/world_seeds.h).
// The run goes through the same code as the interactive program, on a console that answers
// every question with its default: the parameters as read, the rolled axial tilt kept.
#pragma once

#include "standutl/host/host_clock.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace geoscribe {

enum class SheetOutput { sheet, append, json, html, markdown };

struct SheetRequest {
    std::filesystem::path file; // a host path, read directly
    std::optional<double> seed; // the time of day's seed when not given
    SheetOutput output = SheetOutput::sheet;
    bool force = false;         // file a sheet even into a file that holds one already
    bool all = false;           // every world line of the file, in file order
    std::optional<int> world{}; // this world line (from 1) instead of the marked world
    // With every world line as web pages or Markdown: the directory that takes one page a world.
    std::filesystem::path pages{};
    unsigned jobs = 0;           // with `all`: workers; 0 for one a core of the machine
    bool progress_shown = false; // with `all`: a progress bar on `errors`, where it is a terminal
};

// Returns the exit status: 0, or 2 after a message on `errors` for a file that is missing,
// unreadable or has no marked world, that cannot take the filed sheet, or that holds a sheet
// already when one is to be filed without `force`. The seed used, the codes that had no value
// and what the reading left out (further marked worlds, the part after a filed sheet, satellite
// lines after the seventh) go to `errors` as warnings.
//
// With `all`, the worlds come one after another: the printed sheets in turn, the JSON as one
// array, the web pages or Markdown pages as files in `pages` ("VELTRANE-4.html" or
// "VELTRANE-4.md" for the fourth world line, each written only when it changed); the run's seed
// and then each world's line and seed go to `errors`. The worlds are made by `jobs` workers at
// once, and what is written is the same whatever their number. Filing is refused with `all`, and
// web pages need `pages`. A `world` beyond the file's world lines, or a file without any, gives
// status 2.
int run_command_line_sheet(const SheetRequest& request, standutl::Clock& clock,
                           std::ostream& output, std::ostream& errors);

} // namespace geoscribe
