/*
 * Saves a stopped run's finished report pages in a recovery file and offers them in a later run.
 * keep_world renders the pages and writes them below a heading, the world's name and its seed;
 * offer_kept_world reads them back, lets the user print or append them, and removes the file only
 * once that has worked. kept_world_lines and kept_world_from_lines are each other's reverse and
 * have to change together. The pages are kept as text, so the world is not generated again.
 */
#include "geoscribe/reports/kept_world.h"

#include "geoscribe/program_driver.h"
#include "geoscribe/reports/printing_and_filing.h"
#include "standutl/context.h"
#include "standutl/dialogs/dialog_choices.h"
#include "standutl/dialogs/recovery_offer.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/format/cp437.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"

#include <system_error>

namespace geoscribe {
namespace {

namespace fs = std::filesystem;

// Also the mark by which a file is recognised: kept_world_from_lines compares the first line with
// it exactly, so after a rewording, files already written would no longer be offered.
constexpr std::string_view heading =
    "geoscribe kept this world when it was stopped: it was neither printed nor filed.";
constexpr std::string_view world_label = "World: ";
constexpr std::string_view seed_label = "Seed: ";
constexpr std::string_view line_end = "\r\n";
constexpr int about_row = 5;
constexpr std::size_t longest_shown_name = 30;
// The choices are numbered by their place in this text, so print_choice and file_choice have to
// follow its order.
constexpr std::string_view destinations = "Print it/Append it to a .STM file";
constexpr int print_choice = 1;
constexpr int file_choice = 2;

// A line end at the very end adds no empty line: "a\r\n\r\nb\r\n" gives "a", "" and "b". A last
// piece without a line end is kept as a line.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(line_end, start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + line_end.size();
    }
    return lines;
}

// A line without its label gives an empty text, so a damaged name or seed line does not cause the
// whole file to be refused.
std::string labelled(const std::string& line, std::string_view label) {
    return line.starts_with(label) ? line.substr(label.size()) : std::string();
}

fs::path kept_world_path(standutl::Context& context) {
    return context.drives.host_path(kept_world_file);
}

std::string world_and_seed(const KeptWorld& world) {
    return world.seed.empty() ? world.world_name : world.world_name + " (seed " + world.seed + ")";
}

// A long name keeps the offer's line: cut, its last character marked.
std::string shown_name(const std::string& name) {
    // The name is in code page 437, one byte to a character, so the cut cannot split one. A name
    // of 31 characters keeps 29 and the mark, 30 in all; one of 30 is shown whole.
    if (name.size() <= longest_shown_name) {
        return name;
    }
    return name.substr(0, longest_shown_name - 1) + standutl::cp437::right_guillemet;
}

// The sheet where the report would have sent it: true when it was printed or filed.
bool send_kept_sheet(standutl::Context& context, const KeptWorld& world) {
    standutl::clear_prompt_line(context);
    const standutl::Choice destination =
        standutl::choose_option(context, destinations, {.highlighted = print_choice});
    if (destination.is(print_choice)) {
        // An empty result counts as not printed, and the same holds for filing below; the caller
        // then keeps the file.
        return !print_sheet_text(context, world.pages).empty();
    }
    if (destination.is(file_choice)) {
        // Only the filed copy gets a line end in front, ahead of the first line of the pages.
        return !file_sheet_text(context, world.world_name, std::string(line_end) + world.pages)
                    .empty();
    }
    // Leaving the question without a choice is no delivery either.
    return false;
}

} // namespace

// Puts exactly four lines before the pages, the last of them empty; the reader counts on the pages
// starting at index 4.
std::vector<std::string> kept_world_lines(const KeptWorld& world) {
    std::vector<std::string> lines = {std::string(heading),
                                      std::string(world_label) + world.world_name,
                                      std::string(seed_label) + world.seed, ""};
    for (std::string& line : lines_of(world.pages)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<KeptWorld> kept_world_from_lines(const std::vector<std::string>& lines) {
    constexpr std::size_t first_page_line = 4;
    if (lines.size() < first_page_line || lines[0] != heading || !lines[3].empty()) {
        return std::nullopt;
    }
    KeptWorld world{labelled(lines[1], world_label), labelled(lines[2], seed_label), {}};
    // Restores the line ends taken off by lines_of; pages that ended without one come back with
    // one added.
    for (std::size_t index = first_page_line; index < lines.size(); ++index) {
        world.pages += lines[index];
        world.pages += line_end;
    }
    return world;
}

// Dice without a seed value leave the seed empty, and the texts then leave it out. Nothing is
// caught here, so an exception from rendering or writing reaches the caller in place of the
// returned sentence. The name is turned from the code page into UTF-8 for that sentence only; the
// file gets it as it is.
standutl::KeptWork keep_world(standutl::Context& context, WorldRecord& world) {
    const std::optional<double> seed = context.dice.seed_value();
    const KeptWorld kept{world.text(TextSlot::world_name), seed ? seed_text(*seed) : "",
                         printed_pages_text(context, world)};
    const fs::path file = kept_world_path(context);
    standutl::write_text_lines(file, kept_world_lines(kept));
    return "the world " + standutl::cp437::to_utf8(world_and_seed(kept)) +
           ", neither printed nor filed, is kept in " + file.string();
}

void offer_kept_world(standutl::Context& context) {
    fs::path file;
    std::optional<KeptWorld> world;
    // Finding the path stands inside the block as well, so a disk error there ends the offer as
    // quietly as one from reading.
    try {
        file = kept_world_path(context);
        std::error_code error;
        // The form with an error code does not throw: a missing file, or one whose state cannot be
        // read, counts as no kept world.
        if (!fs::is_regular_file(file, error)) {
            return;
        }
        world = kept_world_from_lines(standutl::read_text_lines(file).lines);
    } catch (const standutl::DiskError&) {
        return; // an unreadable file is left alone
    }
    // A file by this name that is not in the kept form is neither offered nor removed.
    if (!world) {
        return;
    }
    context.console.set_window();
    context.console.set_colour(standutl::colour::white, standutl::colour::black);
    context.console.clear_screen();
    standutl::print_centred(context, "A world kept from the last run", 2, standutl::colour::green);
    // Brings its own comma and blank, so that the second line reads on from the first with or
    // without a seed.
    const std::string seed = world->seed.empty() ? "" : "seed " + world->seed + ", ";
    const std::vector<std::string> about = {
        standutl::cp437::from_utf8(file.filename().string()) + " holds the sheet of the world " +
            shown_name(world->world_name) + ",",
        seed + "which was neither printed nor filed when geoscribe was stopped.",
        "",
        "Take it to print it or to append it to a star-system file, or set it aside.",
    };
    // On any other answer nothing more is done here with the file.
    if (standutl::offer_recovery(context, about, file, about_row) !=
        standutl::RecoveryAnswer::take) {
        return;
    }
    if (!send_kept_sheet(context, *world)) {
        return; // the file stays, and is offered again
    }
    // Comes after the sheet was sent, because removing the file earlier would lose the world if
    // printing or filing failed. A failed removal is only reported, as the sheet has already
    // reached its destination; the message is turned into the console's code page first.
    try {
        standutl::remove_recovery_file(file);
    } catch (const standutl::DiskError& error) {
        standutl::show_notice(context, standutl::cp437::from_utf8(error.what()));
    }
}

} // namespace geoscribe
