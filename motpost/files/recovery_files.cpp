/*
 * Writes unsaved work to recovery files and offers it back later. The keeping functions first
 * compare the work with its saved state and write nothing when the two agree. The offering
 * functions read the recovery file, ask, and on a yes put its contents in memory before they
 * remove it. Both sides get their paths from the same functions, so an offer looks where the work
 * was kept.
 */
#include "motpost/files/recovery_files.h"

#include "motpost/files/design_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/files/unsaved_design.h"
#include "motpost/screens/calculation_screen.h"
#include "motpost/screens/post_design_menu.h"
#include "standutl/dialogs/recovery_offer.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"

#include <string>
#include <system_error>
#include <vector>

namespace motpost {
namespace {

namespace fs = std::filesystem;
namespace cp437 = standutl::cp437;

constexpr int title_row = 5;
constexpr int about_row = 7;

// Host file names are taken as UTF-8, while the screen wants the program's characters.
std::string shown_name(const fs::path& file) {
    return cp437::from_utf8(file.filename().string());
}

// The lines of a recovery file that is there, or nothing (a file that cannot be read is left
// alone).
std::optional<std::vector<std::string>> recovery_lines(const fs::path& file) {
    // With an error code the test does not throw: a missing file, or a directory of that name,
    // simply means that there is nothing to offer.
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    try {
        return standutl::read_text_lines(file).lines;
    } catch (const standutl::DiskError&) {
        return std::nullopt;
    }
}

// Where the design went: beside its file, else (no file, or a directory that cannot be written)
// in the state directory.
fs::path write_design_recovery(standutl::Context& context, const DesignRecord& design) {
    // Only a DiskError leads on to the state directory. A failure there is not caught, so it
    // reaches the caller of keep_unsaved_design.
    if (const auto beside = design_recovery_beside(context, design)) {
        try {
            write_design_file(*beside, design);
            return *beside;
        } catch (const standutl::DiskError&) {
            // The state directory takes it instead.
        }
    }
    const auto unfiled = unfiled_design_recovery_file(context);
    if (!unfiled) {
        throw standutl::DiskError(standutl::disk_error::path_not_found,
                                  "there is no state directory (HOME is not set)");
    }
    std::error_code ignored; // a directory that cannot be made fails the write, which says so
    fs::create_directories(unfiled->parent_path(), ignored);
    write_design_file(*unfiled, design);
    return *unfiled;
}

// Called once the work is back in memory, so a failed removal is only told in a notice. The file
// then stays and can be offered again.
void take_removing(standutl::Context& context, const fs::path& file) {
    try {
        standutl::remove_recovery_file(file);
    } catch (const standutl::DiskError& error) {
        standutl::show_notice(context, cp437::from_utf8(error.what()));
    }
}

// A design not yet named is told as such, not with a gap where its name would stand.
std::string named(const std::string& name) {
    return name.empty() ? "(no name)" : name;
}

// The design file's name is a copy of its own: taking the kept design replaces the record.
void offer_design_recovery(standutl::Context& context, PostDesignRun& run, const fs::path& file,
                           std::string design_file) {
    // Read once, before the question: the lines whose name is shown are the very lines that are
    // loaded if the user takes them.
    const std::optional<std::vector<std::string>> lines = recovery_lines(file);
    if (!lines) {
        return;
    }
    // The name is the file's first line without its blanks; an empty file or a blank first line
    // shows as "(no name)".
    const std::string name = named(lines->empty() ? "" : standutl::trim_blanks(lines->front()));
    clear_under_header(context, run);
    standutl::print_centred(context, "A design kept from the last run", title_row,
                            standutl::colour::green);
    const std::vector<std::string> about = {
        shown_name(file) + " holds the design " + name + ", not saved when the program",
        "was last stopped.",
        "",
        design_file.empty()
            ? "Take it to work on it, or set it aside."
            : "Take it to work on it in place of " + design_file + ", or set it aside.",
    };
    if (standutl::offer_recovery(context, about, file, about_row) !=
        standutl::RecoveryAnswer::take) {
        return;
    }
    const LoadOutcome outcome =
        load_design_lines(context.console, run.design, run.catalogue, *lines, shown_name(file));
    // Returning here leaves the recovery file in place, so a design that could not be loaded is
    // not lost.
    if (!outcome.loaded) {
        standutl::show_notice(context, "Not taken: " + outcome.message);
        return;
    }
    // The design is its file's again, changed since the file was saved; the snapshot stays
    // that of the file, so that the design counts as unsaved.
    run.design.design_file = design_file;
    run.design.changed = 1;
    take_removing(context, file);
}

// The notes as their file would keep them: no blanks at the ends of lines, no empty last lines.
std::vector<std::string> kept_form(const text::TextTable& table) {
    std::vector<std::string> lines;
    for (const std::string& line : table) {
        lines.push_back(standutl::trim_trailing_blanks(line));
    }
    // Runs after the trimming, so a last line of blanks alone counts as empty: "a  ", "", "   "
    // comes down to the single line "a".
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

} // namespace

// The DiskError of an unmapped drive becomes an empty result here. write_design_recovery then
// turns to the state directory, and offer_design_recoveries passes over this file.
std::optional<fs::path> design_recovery_beside(standutl::Context& context,
                                               const DesignRecord& design) {
    if (design.design_file.empty()) {
        return std::nullopt;
    }
    try {
        return standutl::recovery_file_beside(context.drives.host_path(design.design_file),
                                              design_recovery_extension);
    } catch (const standutl::DiskError&) {
        return std::nullopt;
    }
}

// Gives the path only; the directory may not exist yet, and write_design_recovery makes it before
// writing.
std::optional<fs::path> unfiled_design_recovery_file(standutl::Context& context) {
    const auto directory = standutl::user_state_directory(context.environment);
    if (!directory) {
        return std::nullopt;
    }
    return *directory / unfiled_design_recovery;
}

// An empty result means that there was nothing to keep. The name is turned into UTF-8 to match the
// host path in the same line, whereas the offers turn host names into the program's characters for
// the screen.
standutl::KeptWork keep_unsaved_design(standutl::Context& context, const PostDesignRun& run) {
    if (!design_is_unsaved(run.design, run.saved_design)) {
        return std::nullopt;
    }
    const fs::path file = write_design_recovery(context, run.design);
    return "the unsaved design " + named(cp437::to_utf8(standutl::trim_blanks(run.design.name))) +
           " is kept in " + file.string();
}

void offer_design_recoveries(standutl::Context& context, PostDesignRun& run,
                             DesignRecoveries which) {
    if (const auto beside = design_recovery_beside(context, run.design)) {
        offer_design_recovery(context, run, *beside, run.design.design_file);
    }
    if (which == DesignRecoveries::beside_design_and_unfiled_one) {
        if (const auto unfiled = unfiled_design_recovery_file(context)) {
            // The empty name stands for a design without a file: the question then names no file
            // to be replaced, and a design that is taken has an empty design_file.
            offer_design_recovery(context, run, *unfiled, "");
        }
    }
}

fs::path notes_recovery_file(standutl::Context& context, std::string_view notes) {
    return standutl::recovery_file_beside(context.drives.host_path(notes),
                                          notes_recovery_extension);
}

standutl::KeptWork keep_unsaved_notes(standutl::Context& context, std::string_view notes,
                                      const text::TextTable& edited,
                                      const text::TextTable& as_loaded) {
    const std::vector<std::string> lines = kept_form(edited);
    // Both sides are compared in their kept form, and that form is also what is written. Notes
    // from which everything was deleted still differ from loaded ones that had text, and give a
    // recovery file without lines.
    if (lines == kept_form(as_loaded)) {
        return std::nullopt;
    }
    const fs::path file = notes_recovery_file(context, notes);
    standutl::write_text_lines(file, lines);
    return "the notes being edited are kept in " + file.string();
}

void offer_notes_recovery(standutl::Context& context, const PostDesignRun& run,
                          std::string_view notes, text::TextTable& table) {
    fs::path file;
    // A drive that is not mapped has no recovery file to offer, so the editor simply goes on with
    // the table it has.
    try {
        file = notes_recovery_file(context, notes);
    } catch (const standutl::DiskError&) {
        return;
    }
    const std::optional<std::vector<std::string>> lines = recovery_lines(file);
    if (!lines) {
        return;
    }
    clear_under_header(context, run);
    standutl::print_centred(context, "Notes kept from the last run", title_row,
                            standutl::colour::green);
    const std::vector<std::string> about = {
        shown_name(file) + " holds notes that were being edited when the program was last",
        "stopped.",
        "",
        "Take them to edit them in place of " + std::string(notes) + ", or set them aside.",
    };
    if (standutl::offer_recovery(context, about, file, about_row) !=
        standutl::RecoveryAnswer::take) {
        return;
    }
    // The old size must be taken before the assignment replaces it. The table never shrinks: with
    // 100 lines in the table and 12 kept, it ends with 100, the last 88 empty; with 120 kept it
    // grows to 120.
    const std::size_t kept_lines = std::max(table.size(), lines->size());
    table = *lines;
    table.resize(kept_lines);
    take_removing(context, file);
}

} // namespace motpost
