// motpost's web pages on the command line: the card of one design to standard output (--html),
// and the cards of every design of whole directories with the fleet's index into a directory
// (--fleet). Each design is loaded as the profile's mode loads it, on a console that answers
// every question with its default; file names are host paths.
//
// A fleet run shares its designs among workers (one per core unless told), each with its own
// copy of the catalogue and its own console and drives, so that the pages are the same for any
// number of workers. A page is written only when it differs from the file there in more than its
// date, the written pages put in place together after one flush to the disk (each page all or
// nothing); the cards that a former run left for designs no longer there (pages that
// carry the card's mark) are removed. A bar on standard error shows how far the run is, when
// standard error is a terminal.
#pragma once

#include "standutl/host/host_clock.h"

#include <filesystem>
#include <ostream>
#include <vector>

namespace motpost {

// The card of the design file. Returns 0, or 2 after a message on `errors` for a design file or
// catalogue that is missing, short or damaged.
int print_card(const std::filesystem::path& catalogue_file,
               const std::filesystem::path& design_file, standutl::Clock& clock,
               std::ostream& output, std::ostream& errors);

struct FleetRequest {
    std::filesystem::path catalogue_file;
    std::vector<std::filesystem::path> directories;
    std::filesystem::path output_directory; // made when missing
    unsigned workers = 0;                   // 0: one per core
    bool progress_bar = false;              // drawn on `errors`
};

// Writes the cards and index.html; one summary line on `output`. Returns 0, or 2 when a design
// or a directory could not be read or a page not written (each told on `errors`), or when the
// output directory is a file.
int write_fleet(const FleetRequest& request, standutl::Clock& clock, std::ostream& output,
                std::ostream& errors);

} // namespace motpost
