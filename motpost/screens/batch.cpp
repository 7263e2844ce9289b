#include "motpost/screens/batch.h"

#include "motpost/files/design_loading.h"
#include "motpost/files/design_saving.h"
#include "motpost/files/help_sources.h"
#include "motpost/model/fit_check.h"
#include "motpost/profile/profile_writer.h"
#include "motpost/screens/calculation_screen.h"
#include "motpost/screens/status_header.h"
#include "standutl/dialogs/dialog_choices.h"
#include "standutl/dialogs/key_wait.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/format/cp437.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/file_steps.h"
#include "standutl/host/ordered_work.h"
#include "standutl/program_flow.h"
#include "text/text_editor.h"
#include "text/text_lines.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace motpost {
namespace {

using namespace std::chrono_literals;
using standutl::LineEnd;

constexpr auto no_files_wait = 2s;
constexpr auto progress_wait = 1s;
constexpr auto complete_wait = 10s;
constexpr int progress_first_row = 5;
constexpr std::size_t progress_width = 79;
constexpr int root_field_width = 31;

constexpr std::string_view feeder_question = "Create QH feeder files/Do not create";
constexpr int create_them = 1;
constexpr int do_not_create = 2;
constexpr std::string_view drive_letters = "A/B/C/D/E/F/G/H/I/J/K/L/M/N/O/P/Q/R/S/T/U/V/W/X/Y/Z";
constexpr std::string_view directory_list_name = "DIRS.MOT";
constexpr int directory_list_lines = 15;
constexpr text::TextWindow directory_list_window{directory_list_lines, 7, 1, 80};

std::string file_name_of(std::string_view file) {
    const std::size_t backslash = file.rfind('\\');
    return std::string(backslash == std::string_view::npos ? file : file.substr(backslash + 1));
}

std::string with_backslash(std::string_view directory) {
    std::string ended = standutl::trim_trailing_blanks(directory);
    if (ended.empty() || ended.back() != '\\') {
        ended += '\\';
    }
    return ended;
}

// Waits the time or until a key comes; "Q" then ends the program, as in every key wait.
void wait_or_key(standutl::Context& context, std::chrono::milliseconds time) {
    if (!context.console.key_within(time)) {
        return;
    }
    if (standutl::upper_key(context.console.read_key()) == "Q") {
        standutl::end_program(context);
    }
}

void clear_with_header(standutl::Context& context, const DesignRecord& design,
                       const Catalogue& catalogue) {
    context.console.set_colour(standutl::colour::white, standutl::colour::black);
    context.console.clear_screen();
    redraw_status_header(context, design, catalogue);
    context.console.set_colour(standutl::colour::white, standutl::colour::black);
}

// The progress list under the header: a line for each design so far, "j of" the directory's
// number of designs. Only the lines that stay on the screen are printed; the screen comes out as
// if every line had scrolled past.
void show_progress(standutl::Context& context, const DesignRecord& design,
                   const Catalogue& catalogue, const std::vector<DesignOutcome>& outcomes,
                   int designs) {
    clear_with_header(context, design, catalogue);
    context.console.locate(progress_first_row, 1);
    // At most the rows above the last one stay: every earlier line scrolls off the screen.
    const int done = static_cast<int>(outcomes.size());
    const int first = std::max(0, done - (standutl::ScreenGrid::rows - 1));
    for (int number = first; number < done; ++number) {
        const DesignOutcome& outcome = outcomes[number];
        std::string line = " " + progress_text(number + 1, designs, outcome.file, outcome);
        // The limit a design exceeds is told as far as the row goes, and not wrapped onto the
        // next one.
        if (outcome.result == DesignResult::does_not_fit) {
            line = line.substr(0, progress_width);
        }
        context.console.print_text(line);
    }
}

// What a directory without designs shows: "No files..." after "5", where the directory was just
// typed; the directory itself in a block batch, which goes through many of them.
enum class NoFilesText { plain, naming_directory };

void show_no_files(standutl::Context& context, NoFilesText text, const std::string& directory) {
    context.console.clear_screen();
    context.console.print_text("");
    context.console.print_text(text == NoFilesText::plain ? "No files..."
                                                          : "No files in " + directory);
    wait_or_key(context, no_files_wait);
}

// The question of the help-source files; their root when they are to be built.
std::optional<std::string> ask_for_help_root(standutl::Context& context) {
    if (!standutl::choose_option(context, feeder_question, {.highlighted = do_not_create})
             .is(create_them)) {
        return std::nullopt;
    }
    standutl::clear_prompt_line(context);
    context.console.print_text("Root for QH files ", LineEnd::none);
    std::string field(root_field_width, ' ');
    return with_backslash(standutl::edit_field(context, field, {}).text);
}

// What a save that went well left out, after the line's "done".
std::string left_out(const DesignOutcome& outcome) {
    return outcome.note.empty() ? std::string() : ", " + outcome.note;
}

bool holds_designs(standutl::Context& context, const std::string& directory) {
    try {
        return !context.drives.list(directory, "*.MTD").empty();
    } catch (const standutl::DiskError&) {
        return false;
    }
}

bool is_directory(standutl::Context& context, const std::string& directory) {
    try {
        std::error_code error;
        return std::filesystem::is_directory(context.drives.host_path(directory), error);
    } catch (const standutl::DiskError&) {
        return false;
    }
}

// The list as the user typed it: the editor pads each line to its width and shows every line of
// its window, but the file keeps no blanks after a line and no empty lines after the last.
text::TextTable typed_lines(const text::TextTable& edited) {
    text::TextTable typed;
    for (const std::string& line : edited) {
        typed.push_back(standutl::trim_trailing_blanks(line));
    }
    while (!typed.empty() && typed.back().empty()) {
        typed.pop_back();
    }
    return typed;
}

void show_help_error(standutl::Context& context, const standutl::DiskError& error) {
    standutl::show_notice(context,
                          "Help-source files not written: " + standutl::shown_message(error));
}

} // namespace

std::string progress_text(int number, int count, std::string_view shown,
                          const DesignOutcome& outcome) {
    std::string text = standutl::number_bare(number) + " of " + standutl::number_bare(count) + " " +
                       std::string(shown);
    switch (outcome.result) {
    case DesignResult::fits:
        return text + " done " + standutl::cp437::square_root + left_out(outcome);
    case DesignResult::does_not_fit:
        return text + " done No " + file_name_of(outcome.file) + " not ok" +
               (outcome.message.empty() ? "" : ": " + outcome.message) + left_out(outcome);
    case DesignResult::not_loaded:
        return text + " not loaded: " + outcome.message;
    case DesignResult::not_saved:
        break;
    }
    return text + " not saved: " + outcome.message;
}

namespace {

// A listed design as its load and the batch's recalculation left it, not yet saved.
struct LoadedForResave {
    std::string file; // the full DOS name, as listed
    LoadOutcome outcome;
    DesignRecord design;  // when loaded
    std::string excess{}; // the first limit it exceeds, as the recalculation left it
};

// A design's turn in two halves: the load and the batch's recalculation, which change nothing
// but the catalogue given (its panel capacity, as every load corrects it) and may run ahead on
// another thread, starting from the design in memory; and the save, in the batch's order, which
// takes the loaded design into memory. A design that cannot be saved keeps its old file: the
// batch takes back what its save wrote.
LoadedForResave load_for_resave(CalculationProgress& progress, const DesignRecord& in_memory,
                                Catalogue& catalogue, SaveFiles& files, const std::string& file) {
    LoadedForResave result{file, {}, in_memory, {}};
    result.outcome = load_design(progress, result.design, catalogue, file, files);
    if (result.outcome.loaded) {
        correct_and_recalculate(progress, result.design, catalogue);
        result.excess = first_excess_text(result.design);
    }
    return result;
}

DesignOutcome save_loaded(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                          DirectoryBatch& files, LoadedForResave loaded, int index_mode) {
    const std::string& file = loaded.file;
    context.lib.automatic_run = true;
    if (!loaded.outcome.loaded) {
        return {file, DesignResult::not_loaded, loaded.outcome.message, {}};
    }
    design = std::move(loaded.design);
    // The catalogue as the load would have left it, where the load corrected one of its own.
    correct_panel_capacity(catalogue, design);
    const bool fits = design.valid == 1;
    clear_with_header(context, design, catalogue);
    const SaveOutcome saved = save_design(context, design, catalogue, file, index_mode, files);
    if (!saved.saved || !saved.message.empty()) {
        // Whatever the save wrote of the design is taken back: its file is as it was.
        return {file,
                DesignResult::not_saved,
                "Design not saved, " + file + " is as it was: " + saved.error,
                loaded.outcome.warnings,
                saved.error_number == standutl::disk_error::bad_file_name,
                {}};
    }
    return {file,          fits ? DesignResult::fits : DesignResult::does_not_fit,
            loaded.excess, loaded.outcome.warnings,
            false,         saved.note};
}

// A catalogue of its own for each thread loading ahead: a load may correct its catalogue.
class LoadsAhead {
public:
    LoadsAhead(const DesignRecord& in_memory, const Catalogue& catalogue, DirectoryBatch& files)
        : in_memory_(in_memory), catalogue_(catalogue), files_(files),
          catalogues_([this] { return std::make_unique<Catalogue>(catalogue_); }) {}

    LoadedForResave load(const std::string& file) {
        return catalogues_.with_own([&](Catalogue& own) {
            SilentCalculation silent;
            return load_for_resave(silent, in_memory_, own, files_, file);
        });
    }

private:
    // Every load starts from the design in memory at the start, as each in turn would: a load
    // takes only its version and template, which no load or save changes.
    const DesignRecord in_memory_;
    // The catalogue as the batch began, copied for each thread, so that no thread copies the
    // batch's own while its saves correct it.
    const Catalogue catalogue_;
    DirectoryBatch& files_;
    standutl::KeptPerWorker<Catalogue> catalogues_;
};

} // namespace

DirectoryResult resave_directory(standutl::Context& context, DesignRecord& design,
                                 Catalogue& catalogue, DirectoryBatch& files, int index_mode,
                                 const std::function<void(int, const DesignOutcome&)>& after_each,
                                 unsigned loaders) {
    const std::vector<std::string> designs = files.design_files();
    // A test watching the file steps sees every read, on this thread.
    const bool ahead = loaders > 1 && designs.size() > 1 && !standutl::file_steps_watched();
    try {
        std::optional<LoadsAhead> loads_ahead;
        if (ahead) {
            loads_ahead.emplace(design, catalogue, files);
        }
        // The work lives within the try: its threads end before the files are put in place.
        standutl::OrderedWork<LoadedForResave> loads(
            designs.size(), ahead ? loaders : 1, [&](std::size_t k) {
                if (loads_ahead) {
                    return loads_ahead->load(designs[k]);
                }
                ContextCalculation progress(context);
                return load_for_resave(progress, design, catalogue, files, designs[k]);
            });
        standutl::StopsBetweenSteps stops(context.console);
        for (std::size_t k = 0; k < designs.size(); ++k) {
            stops.check();
            const DirectoryBatch::Mark before = files.mark();
            const DesignOutcome outcome =
                save_loaded(context, design, catalogue, files, loads.next(), index_mode);
            if (outcome.result == DesignResult::not_saved) {
                files.take_back_to(before);
            }
            if (outcome.result == DesignResult::not_saved && !outcome.name_refused) {
                // The disk takes no more: the designs saved before it are taken back too.
                files.discard();
                after_each(static_cast<int>(k) + 1, outcome);
                return DirectoryResult::unchanged;
            }
            after_each(static_cast<int>(k) + 1, outcome);
        }
    } catch (...) {
        // The program ends or the batch breaks off: what was saved is put in place all the same.
        try {
            files.finish();
        } catch (const standutl::DiskError&) {
        }
        throw;
    }
    files.finish();
    return DirectoryResult::saved;
}

namespace {

// The batch over one directory, with its screens.
void batch_of_directory(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                        std::string_view directory, std::string& help_root,
                        NoFilesText no_files_text) {
    const std::string listed = with_backslash(directory);
    std::optional<DirectoryBatch> files;
    try {
        files.emplace(context, listed);
    } catch (const standutl::DiskError& error) {
        // A drive without a disk, a directory that is not there or cannot be read: no files. A
        // directory of designs whose description list cannot be read is not run: its saves
        // could not describe what they write.
        if (holds_designs(context, listed)) {
            standutl::show_notice(context, "Batch not run: " + standutl::shown_message(error));
            return;
        }
    }
    if (!files || files->design_files().empty()) {
        show_no_files(context, no_files_text, listed);
        return;
    }
    const int designs = static_cast<int>(files->design_files().size());
    std::optional<HelpSources> help;
    if (std::optional<std::string> root = ask_for_help_root(context)) {
        help_root = *root;
        if (!is_directory(context, help_root)) {
            // Refused before any design is saved, so that the index and the designs agree.
            standutl::show_notice(context, "No such directory for the QH files: " + help_root);
            return;
        }
        help.emplace(context.drives, help_root);
        files->gather_help_into(&*help);
    }
    const int index_mode = help ? index_mode::help_source : index_mode::batch_save;
    std::vector<DesignOutcome> outcomes;
    DirectoryResult result = DirectoryResult::saved;
    try {
        result = resave_directory(context, design, catalogue, *files, index_mode,
                                  [&](int, const DesignOutcome& outcome) {
                                      outcomes.push_back(outcome);
                                      show_progress(context, design, catalogue, outcomes, designs);
                                      wait_or_key(context, progress_wait);
                                  });
    } catch (const standutl::DiskError& error) {
        // Some files may be in place and some not: no help-source files to match neither.
        standutl::show_notice(context, "Designs not saved: " + standutl::shown_message(error));
        return;
    }
    if (result == DirectoryResult::unchanged) {
        context.console.print_text("    Stopped: no file of " + listed +
                                   " is changed. Press any key");
        wait_or_key(context, complete_wait);
        return;
    }
    if (help) {
        try {
            help->write();
        } catch (const standutl::DiskError& error) {
            show_help_error(context, error);
        }
    }
    context.console.print_text("    Complete. Press any key");
    wait_or_key(context, complete_wait);
}

} // namespace

void batch(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
           std::string_view directory, std::string& help_root) {
    batch_of_directory(context, design, catalogue, directory, help_root, NoFilesText::plain);
}

std::string listed_directory(char drive, std::string_view line) {
    const std::string directory = standutl::trim_trailing_blanks(line);
    if (directory.size() >= 2 && directory[1] == ':') {
        return directory;
    }
    const std::size_t start = directory.find_first_not_of('\\');
    return std::string(1, drive) + ":\\" +
           (start == std::string::npos ? std::string() : directory.substr(start));
}

void block_batch(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                 std::string_view standard_directory, std::string& help_root) {
    clear_with_header(context, design, catalogue);
    context.console.locate(20, 1);
    context.console.print_text("Select disk drive");
    const char standard_drive = standard_directory.size() >= 2 && standard_directory[1] == ':'
                                    ? standutl::to_upper(standard_directory.substr(0, 1))[0]
                                    : 'A';
    const int highlighted =
        standard_drive >= 'A' && standard_drive <= 'Z' ? standard_drive - 'A' + 1 : 1;
    // PgUp and PgDn take the highlighted drive too.
    const std::string chosen =
        standutl::choose_option(context, drive_letters, {.highlighted = highlighted}).text;
    const char drive = chosen.empty() ? 'A' : chosen[0];
    const std::string list_file = std::string(1, drive) + ":\\" + std::string(directory_list_name);

    text::TextTable lines;
    text::TextLoad loaded{};
    try {
        loaded = text::load_text(context, lines, list_file, directory_list_lines);
    } catch (const standutl::DiskError& error) {
        standutl::show_notice(context,
                              "Cannot read " + list_file + ": " + standutl::shown_message(error));
        return;
    }
    // A list longer or wider than the editor's window is used as edited but not written back:
    // the lines the editor could not show would be lost.
    const bool list_fits = loaded != text::TextLoad::overflow;
    context.console.clear_screen();
    draw_status_header(context.console, design, catalogue);
    standutl::print_centred(context, "Give subdirectories to resave", 5, standutl::colour::green);
    if (text::edit_text(context, lines, directory_list_window) == text::TextEditEnd::abandoned) {
        return;
    }
    if (list_fits) {
        const text::TextTable typed = typed_lines(lines);
        text::save_text(context, typed, list_file, static_cast<int>(typed.size()));
    } else {
        standutl::show_notice(context, list_file + " holds more than the editor shows: it is "
                                                   "left as it was");
    }
    for (int line = 0; line < directory_list_lines && line < static_cast<int>(lines.size());
         ++line) {
        if (!standutl::trim_blanks(lines[static_cast<std::size_t>(line)]).empty()) {
            batch_of_directory(context, design, catalogue,
                               listed_directory(drive, lines[static_cast<std::size_t>(line)]),
                               help_root, NoFilesText::naming_directory);
        }
    }
}

} // namespace motpost
