/*
 * Answers a command-line request for world sheets: it reads a star-system file, chooses the marked
 * world, the K-th world or all of them, generates them and writes the result. The one-world and
 * the all-worlds paths both hand the generation lines in which the wanted world is the marked one.
 * Sheets and JSON go to the output stream, while seeds, warnings and progress go to the error
 * stream, so the output can be redirected by itself. With --all, workers make the worlds and the
 * calling thread alone writes to the streams and keeps the counts.
 */
#include "geoscribe/command_line_sheet.h"

#include "geoscribe/program_driver.h"
#include "geoscribe/quiet_generation.h"
#include "geoscribe/reports/html_sheet.h"
#include "geoscribe/reports/markdown_sheet.h"
#include "geoscribe/reports/printing_and_filing.h"
#include "geoscribe/reports/web_page_files.h"
#include "geoscribe/star_system/star_system_layout.h"
#include "geoscribe/star_system/world_lines.h"
#include "geoscribe/world_json.h"
#include "geoscribe/world_seeds.h"
#include "standutl/format/cp437.h"
#include "standutl/format/progress_bar.h"
#include "standutl/host/directory_lock.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/host.h"
#include "standutl/host/ordered_work.h"
#include "standutl/host/text_file.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace geoscribe {
namespace {

namespace fs = std::filesystem;

// Covers more than an unreadable file: a refused request, a missing world, and a sheet or page
// that could not be written also end with it.
constexpr int exit_bad_file = 2;
// Returned when the output stream itself has failed by the end of the run.
constexpr int exit_output_failed = 1;

// What the menu's reading notes under the listing, told here as warnings.
void warn_of_what_was_left_out(const StarSystemExtract& extract, const std::string& file,
                               std::ostream& errors) {
    if (extract.detail_sheet_filed) {
        errors << "geoscribe: warning: " << file
               << " already holds a world detail sheet; it is read up to the sheet\n";
    }
    if (extract.further_marked_worlds) {
        errors << "geoscribe: warning: " << file
               << ": only the first world marked with \">\" is generated; the others are "
                  "ignored\n";
    }
    if (extract.satellites_left_out) {
        errors << "geoscribe: warning: " << file << ": satellite lines after the "
               << most_kept_satellites << "th are not taken\n";
    }
}

double run_seed(const SheetRequest& request, standutl::Clock& clock) {
    // The test is whether a seed was given, not its value, so a given seed of 0 is used and the
    // clock is left alone.
    return request.seed ? *request.seed : seed_from_clock(clock.seconds_since_midnight());
}

// One world from lines in which it is the marked one, written as the request asks.
int write_one_world(const SheetRequest& request, const std::vector<std::string>& lines, double seed,
                    standutl::Clock& clock, std::ostream& output, std::ostream& errors) {
    const std::string file = request.file.string();
    const StarSystemExtract extract = extract_star_system_lines(lines);
    // This comes before the generation and the filing, so a refused file is left as it was. With
    // --force the run goes on and the warning below still tells of the earlier sheet.
    if (request.output == SheetOutput::append && extract.detail_sheet_filed && !request.force) {
        errors << "geoscribe: " << file
               << " already holds a world detail sheet: nothing filed (--force files another)\n";
        return exit_bad_file;
    }
    warn_of_what_was_left_out(extract, file, errors);
    // Told even when the clock supplied the seed, since the user could not otherwise ask for the
    // same world again.
    errors << "seed: " << seed_text(seed) << '\n';

    // The seed is used as it stands, whereas make_world derives one from the run's seed. To make
    // world 3 of an --all run again by itself, give --world 3 the seed printed beside that world,
    // not the run's.
    QuietGeneration generation(standutl::directory_of(request.file), clock, seed);
    WorldRecord world = generation.generate(lines, errors);
    switch (request.output) {
    case SheetOutput::sheet:
        // The pages are held in code page 437 and converted on their way out.
        output << standutl::cp437::to_utf8(printed_pages_text(generation.context(), world));
        break;
    case SheetOutput::json:
        output << world_json(world, seed, parameters_from(extract));
        break;
    case SheetOutput::html:
        output << world_sheet_html(world, {clock.date_text(), seed_text(seed)});
        break;
    case SheetOutput::markdown:
        output << world_sheet_markdown(world, {clock.date_text(), seed_text(seed)});
        break;
    case SheetOutput::append:
        // Filing writes to the star-system file and not to the output stream, so its failure has
        // to be caught here; the stream test at the end would not show it.
        try {
            standutl::append_text(request.file, filing_block(generation.context(), world));
        } catch (const standutl::DiskError& error) {
            errors << "geoscribe: the sheet was not filed: " << error.what() << '\n';
            return exit_bad_file;
        }
        break;
    }
    // A stream keeps its failed state, so one test here also notices a write that failed earlier.
    return output ? 0 : exit_output_failed;
}

// Why --all cannot run as asked; empty when it can.
std::string refusal_of_all(const SheetRequest& request) {
    if (request.output == SheetOutput::append) {
        return "--append files the sheet of one world: it does not go with --all (--world K "
               "files the K-th)";
    }
    // A single HTML page can go to the output stream, but several need files of their own. The
    // plain sheets and the JSON array share one stream and pass without a directory.
    if (request.output == SheetOutput::html && request.pages.empty()) {
        return "--html --all writes one page a world: give their directory with -o DIR";
    }
    if (request.output == SheetOutput::markdown && request.pages.empty()) {
        return "--markdown --all writes one page a world: give their directory with -o DIR";
    }
    return {};
}

std::string json_array(const std::vector<std::string>& objects) {
    std::string array = "[\n";
    for (std::size_t index = 0; index < objects.size(); ++index) {
        std::string object = objects[index];
        // The closing newlines are dropped so that the comma follows the object directly: "{1}\n"
        // and "{2}\n" become the lines "[", "{1},", "{2}" and "]".
        while (!object.empty() && object.back() == '\n') {
            object.pop_back();
        }
        array += (index == 0 ? "" : ",\n") + object;
    }
    return array + "\n]\n";
}

// Changed by the thread that takes the finished worlds and not by the workers, so it needs no
// lock.
struct PageTally {
    int written = 0;
    int unchanged = 0;
};

// What every world of the run shares; the workers only read it.
struct EveryWorldRun {
    // Borrowed, as are the lines and the clock: the caller's objects must outlive the workers that
    // use them.
    const SheetRequest& request;
    const std::vector<std::string>& lines;
    standutl::Clock& clock;
    double seed;
    std::string date; // one date for every page, though the run go past midnight
};

// One world made by a worker: what it tells standard error, and its sheet, its JSON object or
// whether its page was written.
struct MadeWorld {
    // Kept as text because several workers run at once and their lines would mix if they wrote to
    // the error stream themselves.
    std::string messages;
    std::string text;
    PageWrite written = PageWrite::unchanged;
    std::optional<std::string> failure; // the page could not be written
};

bool writes_pages(SheetOutput output) {
    return output == SheetOutput::html || output == SheetOutput::markdown;
}

// Runs on a worker thread, so it writes to no shared stream or counter; what it has to tell goes
// back in the MadeWorld.
MadeWorld make_world(const EveryWorldRun& run, const WorldLine& world_line) {
    const SheetRequest& request = run.request;
    const std::string name = request.file.filename().string();
    // The seed depends on the run's seed, the bare file name and the world's number. Neither the
    // number of workers nor the order in which they finish changes it, nor does moving the file to
    // another directory; renaming the file may.
    const double world_seed_value = world_seed(run.seed, seed_key(name), world_line.number);
    const std::string whose = name + " world " + std::to_string(world_line.number);
    std::ostringstream messages;
    messages << whose << " (orbit " << orbit_designation(world_line)
             << ")  seed: " << seed_text(world_seed_value) << '\n';
    const std::vector<std::string> marked = lines_marking(run.lines, world_line);
    QuietGeneration generation(standutl::directory_of(request.file), run.clock, world_seed_value);
    WorldRecord world = generation.generate(marked, messages, whose + ": ");
    MadeWorld made;
    if (request.output == SheetOutput::sheet) {
        made.text = standutl::cp437::to_utf8(printed_pages_text(generation.context(), world));
    } else if (request.output == SheetOutput::json) {
        // The parameters come from the marked copy, because the file's own lines may mark another
        // world or none.
        made.text =
            world_json(world, world_seed_value, parameters_from(extract_star_system_lines(marked)));
    } else {
        const bool markdown = request.output == SheetOutput::markdown;
        const fs::path page =
            request.pages / world_page_name(request.file, world_line.number,
                                            markdown ? PageFormat::markdown : PageFormat::html);
        const SheetNotes notes{run.date, seed_text(world_seed_value), std::nullopt};
        // A disk error is carried back as text, so that it is told in the world's turn and after
        // its messages.
        try {
            made.written = write_web_page(page, markdown ? world_sheet_markdown(world, notes)
                                                         : world_sheet_html(world, notes));
        } catch (const standutl::DiskError& error) {
            made.failure = error.what();
        }
    }
    made.messages = messages.str();
    return made;
}

int write_every_world(const SheetRequest& request, const std::vector<std::string>& lines,
                      const std::vector<WorldLine>& world_lines, standutl::Clock& clock,
                      std::ostream& output, std::ostream& errors) {
    // The clock is asked for the seed and the date once, before the workers start, so that all
    // worlds share both.
    const EveryWorldRun run{request, lines, clock, run_seed(request, clock), clock.date_text()};
    errors << "seed: " << seed_text(run.seed) << '\n';
    // Told once for the file here, since make_world would repeat it for each world.
    if (extract_star_system_lines(lines).detail_sheet_filed) {
        errors << "geoscribe: warning: " << request.file.string()
               << " already holds a world detail sheet; its worlds are read up to the sheet\n";
    }
    std::vector<std::string> json_objects;
    PageTally pages;
    {
        // The workers make the worlds; they are taken, written and told in file order.
        standutl::OrderedWork<MadeWorld> work(
            world_lines.size(), standutl::worker_count(request.jobs),
            [&run, &world_lines](std::size_t at) { return make_world(run, world_lines[at]); });
        // The bar and the workers both end with this block, before the JSON array and the count of
        // pages are written.
        standutl::ProgressBar bar(errors, world_lines.size(), "worlds", request.progress_shown);
        for (std::size_t at = 0; at < world_lines.size(); ++at) {
            MadeWorld made = work.next();
            // The bar is drawn on the same error stream, so the messages go through it instead of
            // straight to the stream.
            bar.write_above(made.messages);
            // The first failure in file order ends the run without the count of pages. Pages
            // already written stay in place, and these may include pages of later worlds that
            // workers had finished ahead.
            if (made.failure) {
                bar.finish();
                errors << "geoscribe: " << *made.failure << '\n';
                return exit_bad_file;
            }
            // A sheet is written as soon as its turn comes, so a long run need not hold them all.
            // The JSON objects are gathered, as json_array sets the commas between them.
            if (request.output == SheetOutput::sheet) {
                output << made.text;
            } else if (request.output == SheetOutput::json) {
                json_objects.push_back(std::move(made.text));
            } else {
                // The conditional yields the counter itself and not a copy, so the increment
                // reaches the tally.
                ++(made.written == PageWrite::written ? pages.written : pages.unchanged);
            }
            bar.advance();
        }
    }
    if (request.output == SheetOutput::json) {
        output << json_array(json_objects);
    }
    if (writes_pages(request.output)) {
        errors << "pages: " << pages.written << " written, " << pages.unchanged << " unchanged, in "
               << request.pages.string() << '\n';
    }
    return output ? 0 : exit_output_failed;
}

} // namespace

// The request is checked before the file is touched, then the file is read, then the world is
// chosen. When both --all and a world number are given, --all wins.
int run_command_line_sheet(const SheetRequest& request, standutl::Clock& clock,
                           std::ostream& output, std::ostream& errors) {
    const std::string file = request.file.string();
    if (request.all) {
        const std::string refusal = refusal_of_all(request);
        if (!refusal.empty()) {
            errors << "geoscribe: " << refusal << '\n';
            return exit_bad_file;
        }
    }
    // An append holds the file's directory from the reading of the file to the filing of the
    // sheet: a second run at once waits, and then reads what the first filed.
    std::optional<standutl::DirectoryLock> held;
    std::vector<std::string> lines;
    try {
        // The other outputs leave the star-system file unchanged and take no lock. Taking it
        // inside the try lets a disk error from the lock end like one from the reading.
        if (request.output == SheetOutput::append) {
            held.emplace(standutl::DrivePath(request.file).directory(), file);
        }
        lines = standutl::read_text_lines(request.file).lines;
    } catch (const standutl::DiskError& error) {
        errors << "geoscribe: " << error.what() << '\n';
        return exit_bad_file;
    }
    // With neither --all nor a number, the file's own mark chooses the world, and a file without
    // one is refused.
    if (!request.all && !request.world) {
        const StarSystemExtract extract = extract_star_system_lines(lines);
        if (extract.world_line.empty()) {
            errors << "geoscribe: " << file << " " << no_marked_world_reason(lines, extract)
                   << '\n';
            return exit_bad_file;
        }
        return write_one_world(request, lines, run_seed(request, clock), clock, output, errors);
    }
    // From here the worlds are counted by their lines in the file, wherever its own mark stands.
    const std::vector<WorldLine> world_lines = world_lines_of(lines);
    if (world_lines.empty()) {
        errors << "geoscribe: " << file << " " << no_world_line_reason << '\n';
        return exit_bad_file;
    }
    if (request.all) {
        return write_every_world(request, lines, world_lines, clock, output, errors);
    }
    const int wanted = *request.world;
    // The number counts from 1: with three world lines, 1 to 3 pass while 0 and 4 are refused. The
    // test must come before the subtraction below, where 0 would turn into a huge unsigned index.
    if (wanted < 1 || wanted > static_cast<int>(world_lines.size())) {
        errors << "geoscribe: " << file << " has " << world_lines.size()
               << (world_lines.size() == 1 ? " world line" : " world lines")
               << ": there is no world " << wanted << '\n';
        return exit_bad_file;
    }
    const WorldLine& world_line = world_lines[static_cast<std::size_t>(wanted - 1)];
    // The mark is set in a copy of the lines in memory. An append still adds its sheet to the file
    // itself, whose own mark stays where it was.
    return write_one_world(request, lines_marking(lines, world_line), run_seed(request, clock),
                           clock, output, errors);
}

} // namespace geoscribe
