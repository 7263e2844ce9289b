#include "geoscribe/command_line_sheet.h"

#include "geoscribe/code_values.h"
#include "geoscribe/generation/world_generation.h"
#include "geoscribe/geoscribe_options.h"
#include "geoscribe/program_driver.h"
#include "geoscribe/reports/html_sheet.h"
#include "geoscribe/reports/printing_and_filing.h"
#include "geoscribe/star_system/star_system_layout.h"
#include "geoscribe/star_system/star_system_reader.h"
#include "geoscribe/world_json.h"
#include "standutl/format/cp437.h"
#include "standutl/host/directory_lock.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/host.h"
#include "standutl/host/text_file.h"
#include "standutl/screen/answering_console.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace geoscribe {
namespace {

constexpr int exit_bad_file = 2;

// A code without a value of its own would be asked for; here it counts as 0, and the user is
// told which.
void warn_of_codes_without_value(const WorldRecord& world, std::ostream& errors) {
    for (int code = 1; code <= code_count; ++code) {
        const std::string& text = world.text(code_text_slot(code));
        if (code_needs_question(text)) {
            errors << "geoscribe: warning: " << code_labels[code - 1] << "="
                   << standutl::cp437::to_utf8(text) << " has no numeric value; it counts as 0\n";
        }
    }
}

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

// The world of the file's lines, generated as the interactive program does it.
WorldRecord generate_from(standutl::Context& context, const std::vector<std::string>& lines,
                          std::ostream& errors) {
    WorldRecord world;
    read_world_from_star_system_lines(context, world, lines);
    warn_of_codes_without_value(world, errors);
    resolve_code_values(context, world);
    build_profile_code(world);
    generate_world(context, world);
    return world;
}

} // namespace

int run_command_line_sheet(const SheetRequest& request, standutl::Clock& clock,
                           std::ostream& output, std::ostream& errors) {
    const std::string file = request.file.string();
    // An append holds the file's directory from the reading of the file to the filing of the
    // sheet: a second run at once waits, and then reads what the first filed.
    std::optional<standutl::DirectoryLock> held;
    std::vector<std::string> lines;
    try {
        if (request.output == SheetOutput::append) {
            held.emplace(standutl::DrivePath(request.file).directory(), file);
        }
        lines = standutl::read_text_lines(request.file).lines;
    } catch (const standutl::DiskError& error) {
        errors << "geoscribe: " << error.what() << '\n';
        return exit_bad_file;
    }
    const StarSystemExtract extract = extract_star_system_lines(lines);
    if (extract.world_line.empty()) {
        errors << "geoscribe: " << file << " " << no_marked_world_reason(lines, extract) << '\n';
        return exit_bad_file;
    }
    if (request.output == SheetOutput::append && extract.detail_sheet_filed && !request.force) {
        errors << "geoscribe: " << file
               << " already holds a world detail sheet: nothing filed (--force files another)\n";
        return exit_bad_file;
    }
    warn_of_what_was_left_out(extract, file, errors);
    const double seed =
        request.seed ? *request.seed : seed_from_clock(clock.seconds_since_midnight());
    errors << "seed: " << seed_text(seed) << '\n';

    standutl::AnsweringConsole console;
    standutl::Host host(request.file.has_parent_path() ? request.file.parent_path() : ".");
    host.use_clock(clock);
    standutl::RandomDice dice(seed);
    // Nobody sees the rules' progress: the axial tilt is kept as rolled, as an empty answer
    // would keep it.
    standutl::SilentProgress silent;
    standutl::Context context = host.context(console, dice, program_options, &silent);
    WorldRecord world = generate_from(context, lines, errors);

    switch (request.output) {
    case SheetOutput::sheet:
        output << standutl::cp437::to_utf8(printed_pages_text(context, world));
        break;
    case SheetOutput::json:
        output << world_json(world, seed, parameters_from(extract));
        break;
    case SheetOutput::html:
        output << world_sheet_html(world, {clock.date_text(), seed_text(seed)});
        break;
    case SheetOutput::append:
        try {
            standutl::append_text(request.file, filing_block(context, world));
        } catch (const standutl::DiskError& error) {
            errors << "geoscribe: the sheet was not filed: " << error.what() << '\n';
            return exit_bad_file;
        }
        break;
    }
    return output ? 0 : 1;
}

} // namespace geoscribe
