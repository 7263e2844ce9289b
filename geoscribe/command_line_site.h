// geoscribe without the terminal over directories of star-system files: every file's marked
// world (or every world line of it) as a web page, and an index page that lists them all, into
// one directory of pages that link to each other.
#pragma once

#include "geoscribe/reports/web_page_files.h"
#include "standutl/host/host_clock.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace geoscribe {

struct SiteRequest {
    std::vector<std::filesystem::path> directories; // searched for .STM files, their subfolders too
    std::filesystem::path pages;                    // the site: index.html and the world pages
    std::optional<double> seed;                     // the time of day's seed when not given
    bool all = false;                               // every world line, not only the marked one
    PageFormat format = PageFormat::html;           // or Markdown pages and index.md
    unsigned jobs = 0;                              // workers; 0 for one a core of the machine
    bool progress_shown = false; // a progress bar on `errors`: where that is a terminal
};

// Each world's seed comes from the run's seed, the file's path below its directory (upper-cased)
// and its world line (geoscribe/world_seeds.h). A world's page lies where its file lies below its
// directory ("spinward/VELTRANE-4.html"); with several directories each has a folder of its own,
// named after it. The table of the index is ordered by system (the directories in the order
// given, each by the paths of its files) and world line. A file that cannot
// be read, or (without `all`) holds no marked world, is listed on the index with the reason. A
// page whose content did not change, the date aside, is not written again.
//
// The worlds are made by `jobs` workers at once; the files and what `errors` is told are the same
// whatever their number, in the order of the index. The run's seed, each world's seed and the
// warnings go to `errors`, then what was written; with `progress_shown` a progress bar stands
// under them while the worlds are made, wiped at the end.
// The changed pages are put in place a batch at a time, in the order of the index
// (write_web_pages). Returns 0; or 2 after a message when a directory is missing, a page cannot
// be written (the batches written by then stand, the index as it was) or a file could not be read
// (the site is written all the same).
int run_command_line_site(const SiteRequest& request, standutl::Clock& clock, std::ostream& errors);

} // namespace geoscribe
