/*
 * Makes the HTML card of one design, or the cards and index of a whole fleet. A fleet run lists
 * the design files, gives each a card name, and lets workers load the designs and build the pages
 * in memory. One thread then takes the results in order, tells the failures, puts the changed
 * pages in place and removes stale cards last. Files, card names and results are matched by their
 * index, so their order must stay the same throughout. A design that fails does not stop the
 * others; it is listed as a failure and makes the status 2.
 */
#include "motpost/cli/command_line_pages.h"

#include "motpost/cli/command_line_support.h"
#include "motpost/files/design_loading.h"
#include "motpost/files/save_files.h"
#include "motpost/model/calculation_progress.h"
#include "motpost/motpost_options.h"
#include "motpost/pages/design_card.h"
#include "motpost/pages/fleet_pages.h"
#include "motpost/profile/profile_writer.h"
#include "standutl/format/cp437.h"
#include "standutl/format/date_text.h"
#include "standutl/format/progress_bar.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/drives.h"
#include "standutl/host/file_replacement.h"
#include "standutl/host/ordered_work.h"
#include "standutl/host/text_file.h"
#include "standutl/quiet_run.h"
#include "standutl/web/page_date.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace motpost {
namespace {

namespace fs = std::filesystem;

// A console, dice and drives of its own for loading designs: one for each worker of a run.
class DesignLoader {
public:
    // The current directory is only a starting point for the run; load() maps drive A anew for
    // each design.
    explicit DesignLoader(const Catalogue& catalogue, standutl::Clock& clock)
        : catalogue_(catalogue), run_(fs::current_path(), no_settings(), clock, program_options) {}

    // An empty design is the sign of failure, and message then tells why. Warnings may be there in
    // either case.
    struct Loaded {
        std::optional<DesignRecord> design;
        Catalogue catalogue; // as the load left it
        std::vector<std::string> notes;
        std::string message; // why it was not loaded, in UTF-8
        std::vector<std::string> warnings;
    };

    // The design of a file, recalculated as a load leaves it, with the notes beside it. Every
    // design starts from the catalogue as it was read.
    Loaded load(const fs::path& design_file) {
        // The load may change the catalogue it is given, so it works on a copy; otherwise one
        // design's load would affect the next one of the same worker.
        Loaded result{std::nullopt, catalogue_, {}, {}, {}};
        DesignRecord design = stand_in_design();
        const LoadOutcome loaded =
            load_host_design(calculation_, design, result.catalogue, design_file);
        result.warnings = loaded.warnings;
        if (!loaded.loaded) {
            result.message = loaded.message;
            return result;
        }
        // Done for each design, since one loader may get files from several directories and the
        // notes are looked up on drive A.
        run_.host().drives().map('A', standutl::directory_of(design_file));
        try {
            DirectSaveFiles beside(run_.context());
            const std::optional<std::vector<std::string>> notes = beside.read_if_present(
                "A:\\" + notes_name_of(standutl::shown_name(design_file.filename())));
            if (notes) {
                result.notes = copied_notes(*notes);
            }
        } catch (const standutl::DiskError& error) {
            // Notes that are there but cannot be read make the whole design count as not loaded,
            // while missing notes just leave the list empty.
            result.message = error.what();
            return result;
        }
        // Set last, so that no earlier return hands out a design.
        result.design = std::move(design);
        return result;
    }

    standutl::Context& context() { return run_.context(); }

private:
    // Held by reference: the catalogue must outlive the loader, and load() only copies from it.
    const Catalogue& catalogue_;
    // Nothing of a load is drawn: the pages are the output.
    SilentCalculation calculation_;
    standutl::QuietRun run_;
};

// The warnings of a design's load, each naming its file: the fleet tells those of many designs.
void tell_file_warnings(std::ostream& errors, const std::string& file,
                        const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings) {
        errors << program_prefix << "warning: " << file << ": " << standutl::cp437::to_utf8(warning)
               << '\n';
    }
}

std::string page_date(DesignLoader& loader) {
    standutl::Context& context = loader.context();
    return standutl::format_date(context, context.clock.date_text());
}

// ---- The fleet ----

struct FleetDesign {
    fs::path file;
    std::string card;
};

// The extension is compared in lower case, so PUMP.MTD and pump.mtd both count.
bool is_design_file(const fs::directory_entry& entry) {
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // An error code of its own, so that a failed look at one entry does not end the caller's
    // listing; such an entry counts as no design file.
    std::error_code error;
    return extension == ".mtd" && entry.is_regular_file(error);
}

// The design files of the directories, each directory's in the order of their names; a
// directory that cannot be listed is a failure.
std::vector<fs::path> design_files(const std::vector<fs::path>& directories,
                                   std::vector<FleetFailure>& failures) {
    std::vector<fs::path> files;
    for (const fs::path& directory : directories) {
        std::error_code error;
        if (!fs::is_directory(directory, error)) {
            failures.push_back({directory.string(), "no such directory"});
            continue;
        }
        std::vector<fs::path> found;
        // An error ends the loop and stays in the code, which tells a broken listing from a
        // finished one below.
        for (fs::directory_iterator it(directory, error), end; !error && it != end;
             it.increment(error)) {
            if (is_design_file(*it)) {
                found.push_back(it->path());
            }
        }
        // What was found before the error is dropped with the directory, so a directory gives its
        // full list or a failure.
        if (error) {
            failures.push_back({directory.string(), "cannot be read: " + error.message()});
            continue;
        }
        // The file system lists entries in no set order; sorting makes the cards and the index
        // come out in the same order on each run.
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

// Whether the page differs from the file there in more than its date.
bool page_changed(const fs::path& path, const std::string& page) {
    // A missing file counts as changed, so a new card gets written.
    const std::optional<std::string> old = standutl::existing_file_bytes(path);
    return !old || !standutl::same_page_apart_from_date(*old, page);
}

// What a worker made of one design.
struct MadeCard {
    // Empty when the design was not loaded; failure then holds the reason.
    std::optional<FleetEntry> entry;
    std::optional<std::string> page; // only when it changed
    std::string failure;
    std::vector<std::string> warnings;
};

// Runs on a worker: loads, builds the page and compares it with the file on disk, but writes
// nothing. The caller does the writing after all the cards are made.
MadeCard make_card(DesignLoader& loader, const FleetDesign& design, const fs::path& output,
                   const std::string& date) {
    DesignLoader::Loaded loaded = loader.load(design.file);
    MadeCard made;
    made.warnings = std::move(loaded.warnings);
    if (!loaded.design) {
        made.failure = std::move(loaded.message);
        return made;
    }
    std::string page =
        design_card_html({*loaded.design, loaded.catalogue, std::move(loaded.notes), date});
    // Made for an unchanged page too, because the index is built anew from the entries of every
    // loaded design.
    made.entry = fleet_entry(*loaded.design, loaded.catalogue, design.card);
    if (page_changed(output / design.card, page)) {
        made.page = std::move(page);
    }
    return made;
}

// A load's message without the file's name that it starts with, for a line that names the file
// first.
std::string without_file_name(const std::string& message, const std::string& file) {
    // The message must be longer than the name, so one that is nothing but the name is kept whole.
    // With the file a.mtd, "a.mtd: no file" matches in its first 5 characters, the search from
    // there skips the colon and blank to position 7, and "no file" is left.
    const bool named = message.size() > file.size() && message.compare(0, file.size(), file) == 0;
    if (!named) {
        return message;
    }
    const std::size_t rest = message.find_first_not_of(": ", file.size());
    return rest == std::string::npos ? message : message.substr(rest);
}

// The card of every design, made by the workers and taken in the designs' order.
std::vector<MadeCard> make_cards(const FleetRequest& request, const Catalogue& catalogue,
                                 standutl::Clock& clock, const std::vector<FleetDesign>& designs,
                                 const std::string& date, std::ostream& errors) {
    // Declared before the work that uses it by reference, and so destroyed after it. Each worker
    // gets a loader of its own, as a loader's drives and calculation change with each load.
    standutl::KeptPerWorker<DesignLoader> loaders(
        [&] { return std::make_unique<DesignLoader>(catalogue, clock); });
    standutl::OrderedWork<MadeCard> work(
        designs.size(), standutl::worker_count(request.workers), [&](std::size_t index) {
            return loaders.with_own([&](DesignLoader& loader) {
                return make_card(loader, designs[index], request.output_directory, date);
            });
        });
    standutl::ProgressBar bar(errors, designs.size(), "designs", request.progress_bar);
    std::vector<MadeCard> made;
    made.reserve(designs.size());
    // Results are taken in the order of the designs, whichever worker finishes first, so
    // made[index] belongs to designs[index]. The bar can pause on a slow design while later ones
    // are already done.
    for (std::size_t index = 0; index < designs.size(); ++index) {
        made.push_back(work.next());
        bar.advance();
    }
    return made;
}

// The cards a former run left in the directory for designs no longer there: its pages with the
// card's mark, other than the ones this run made.
std::vector<fs::path> stale_cards(const fs::path& directory, const std::set<std::string>& kept) {
    std::vector<fs::path> stale;
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The index and the cards of this run are passed over by name, before any file is opened.
        if (it->path().extension() != ".html" || name == "index.html" || kept.contains(name) ||
            !it->is_regular_file(error)) {
            continue;
        }
        const std::optional<std::string> bytes = standutl::existing_file_bytes(it->path());
        // Only a page that carries the card's mark is listed for removal, so other HTML files that
        // a user keeps in the directory stay.
        if (bytes &&
            bytes->find("data-page=\"" + std::string(card_mark) + "\"") != std::string::npos) {
            stale.push_back(it->path());
        }
    }
    std::sort(stale.begin(), stale.end());
    return stale;
}

// Figures for the summary line. The index has its own flag, so written and unchanged count cards
// alone.
struct WrittenCounts {
    std::size_t written = 0;
    std::size_t unchanged = 0;
    std::size_t removed = 0;
    bool index_written = false;
};

// Puts the changed pages in place: each page written beside its file, one flush for them all,
// then the renames. Throws DiskError; the pages not yet renamed keep their old text, each page
// whole.
void put_pages_in_place(const std::vector<std::pair<fs::path, const std::string*>>& pages) {
    std::vector<std::unique_ptr<standutl::PendingFile>> pending;
    pending.reserve(pages.size());
    for (const auto& [path, bytes] : pages) {
        pending.push_back(std::make_unique<standutl::PendingFile>(
            standutl::DrivePath(path), *bytes, standutl::PendingFile::Flush::later));
    }
    // An exception while the list above is being built leaves this call unreached, and with it the
    // renames.
    standutl::put_in_place_together(pending);
}

} // namespace

int print_card(const fs::path& catalogue_file, const fs::path& design_file, standutl::Clock& clock,
               std::ostream& output, std::ostream& errors) {
    std::optional<Catalogue> catalogue = read_catalogue(catalogue_file, errors);
    if (!catalogue) {
        return 2;
    }
    DesignLoader loader(*catalogue, clock);
    DesignLoader::Loaded loaded = loader.load(design_file);
    // Told before the result is looked at, so the warnings of a design that failed show too.
    tell_file_warnings(errors, design_file.string(), loaded.warnings);
    if (!loaded.design) {
        errors << program_prefix << loaded.message << '\n';
        return 2;
    }
    output << design_card_html(
        {*loaded.design, loaded.catalogue, std::move(loaded.notes), page_date(loader)});
    // Pushes out what is still buffered, so that a write error shows in the stream's state before
    // the status is chosen.
    output.flush();
    return output ? 0 : 2;
}

int write_fleet(const FleetRequest& request, standutl::Clock& clock, std::ostream& output,
                std::ostream& errors) {
    const fs::path& directory = request.output_directory;
    std::error_code error;
    if (fs::exists(directory, error) && !fs::is_directory(directory, error)) {
        errors << program_prefix << directory.string() << " is a file, not a directory\n";
        return 2;
    }
    std::optional<Catalogue> catalogue = read_catalogue(request.catalogue_file, errors);
    if (!catalogue) {
        return 2;
    }
    // Made before any design is loaded, so a run that has nowhere to write stops early. A
    // directory already there is no error.
    fs::create_directories(directory, error);
    if (error) {
        errors << program_prefix << directory.string() << ": " << error.message() << '\n';
        return 2;
    }
    std::vector<FleetFailure> failures;
    const std::vector<fs::path> files = design_files(request.directories, failures);
    // Must give one name for each file, in the same order, as the loop below pairs them by index.
    const std::vector<std::string> names = card_names(files);
    std::vector<FleetDesign> designs;
    for (std::size_t index = 0; index < files.size(); ++index) {
        designs.push_back({files[index], names[index]});
    }
    DesignLoader dating(*catalogue, clock);
    // Taken once for the whole run, so that the cards and the index bear the same date even when
    // the run passes midnight.
    const std::string date = page_date(dating);
    std::vector<MadeCard> made = make_cards(request, *catalogue, clock, designs, date, errors);

    std::vector<FleetEntry> entries;
    // Points into the pages held by made, and later at the index text; neither may be changed or
    // destroyed before the pages are in place.
    std::vector<std::pair<fs::path, const std::string*>> changed;
    std::set<std::string> kept;
    WrittenCounts counts;
    for (std::size_t index = 0; index < made.size(); ++index) {
        const std::string shown = designs[index].file.string();
        tell_file_warnings(errors, shown, made[index].warnings);
        if (!made[index].entry) {
            const std::string reason = without_file_name(made[index].failure, shown);
            errors << program_prefix << shown << ": " << reason << '\n';
            failures.push_back({shown, reason});
            continue;
        }
        entries.push_back(*made[index].entry);
        // Done for unchanged cards as well, or the removal below would take them for stale ones.
        kept.insert(designs[index].card);
        if (made[index].page) {
            changed.emplace_back(directory / designs[index].card, &*made[index].page);
        } else {
            ++counts.unchanged;
        }
    }
    // Counted before the index joins the list. Of 10 designs with 1 not loaded and 3 pages
    // changed, the line tells 9 cards, 3 written and 6 unchanged.
    counts.written = changed.size();
    const std::string index = fleet_index_html(entries, failures, date);
    if (page_changed(directory / "index.html", index)) {
        changed.emplace_back(directory / "index.html", &index);
        counts.index_written = true;
    }
    // Failed designs set the status here, but the pages of the others are still written.
    int status = failures.empty() ? 0 : 2;
    try {
        put_pages_in_place(changed);
    } catch (const standutl::DiskError& failure) {
        errors << program_prefix << failure.what() << '\n';
        return 2;
    }
    // Comes after the new pages are in place: a failed write has returned by then, with no old
    // card removed.
    for (const fs::path& stale : stale_cards(directory, kept)) {
        if (fs::remove(stale, error)) {
            ++counts.removed;
        } else {
            errors << program_prefix << stale.string() << ": not removed: " << error.message()
                   << '\n';
            // A card that cannot be removed changes the status, and the loop goes on with the
            // rest.
            status = 2;
        }
    }
    output << entries.size() << " cards in " << directory.string() << ": " << counts.written
           << " written, " << counts.unchanged << " unchanged, " << counts.removed
           << " removed; index.html " << (counts.index_written ? "written" : "unchanged");
    if (!failures.empty()) {
        output << "; " << failures.size() << " not loaded";
    }
    output << '\n';
    return output ? status : 2;
}

} // namespace motpost
