/*
 * Carries out the menu's save, load and batch commands on the design of the run. Both kinds of
 * save go through save_to, which differs only in where the file name comes from. A save or load
 * that succeeds renews run.saved_design, while the batches are given a copied record and leave
 * that snapshot untouched.
 */
#include "motpost/screens/design_file_menu.h"

#include "motpost/files/design_loading.h"
#include "motpost/files/design_saving.h"
#include "motpost/files/recovery_files.h"
#include "motpost/files/save_files.h"
#include "motpost/profile/profile_writer.h"
#include "motpost/screens/batch.h"
#include "motpost/screens/calculation_screen.h"
#include "motpost/screens/post_design_menu.h"
#include "standutl/dialogs/dialog_choices.h"
#include "standutl/dialogs/screen_text.h"

#include <string>
#include <vector>

namespace motpost {
namespace {

using standutl::LineEnd;
namespace colour = standutl::colour;

constexpr std::size_t directory_field_width = 50;

// Asking before a file is created or overwritten only when saving.
enum class Confirm { no, yes };

// Leaving the selector without a choice is folded into an empty name, so the callers have a single
// case to test before they touch a file.
std::string select_design_file(standutl::Context& context, std::string_view title,
                               Confirm confirm) {
    return standutl::choose_file(context, title, "MTD", {.confirm = confirm == Confirm::yes})
        .value_or("");
}

void save_to(standutl::Context& context, PostDesignRun& run, const std::string& file) {
    DirectSaveFiles files(context);
    const SaveOutcome outcome =
        save_design(context, run.design, run.catalogue, file, index_mode::menu_save, files);
    // After a failed save the old snapshot stays, so changes made since the last good save still
    // show as a difference from it.
    if (outcome.saved) {
        run.saved_design = design_snapshot(run.design);
    }
    // This is tested apart from outcome.saved, so a message is shown whatever became of the save.
    // It takes precedence over the note, and at most one of the two appears.
    if (!outcome.message.empty()) {
        show_under_header(context, run, {outcome.message});
    } else if (!outcome.note.empty()) {
        show_under_header(context, run, {"Design saved; " + outcome.note});
    }
}

} // namespace

void save_design_from_menu(standutl::Context& context, PostDesignRun& run) {
    const std::string file =
        select_design_file(context, "Select save file for " + run.design.name, Confirm::yes);
    if (!file.empty()) {
        save_to(context, run, file);
    }
}

void auto_resave(standutl::Context& context, PostDesignRun& run) {
    // A design without a file of its own has nowhere to be saved to; the command then does nothing
    // and asks nothing.
    if (!run.design.design_file.empty()) {
        save_to(context, run, run.design.design_file);
    }
}

void load_design_from_menu(standutl::Context& context, PostDesignRun& run) {
    const std::string file = select_design_file(context, "Select load file", Confirm::no);
    if (file.empty()) {
        return;
    }
    DirectSaveFiles files(context);
    const LoadOutcome outcome = load_design(context, run.design, run.catalogue, file, files);
    if (!outcome.loaded) {
        show_under_header(context, run, {outcome.message});
        return;
    }
    // Taken before the recoveries are offered, so it holds the design as it came from the file.
    // The early return above keeps a failed load from replacing the snapshot.
    run.saved_design = design_snapshot(run.design);
    if (!outcome.warnings.empty()) {
        show_under_header(context, run, outcome.warnings);
    }
    offer_design_recoveries(context, run, DesignRecoveries::beside_design);
}

void batch_from_menu(standutl::Context& context, PostDesignRun& run) {
    standutl::clear_prompt_line(context);
    context.console.print_text("Give directory spec ", LineEnd::none);
    std::string field = run.working_directory;
    // Blanks give the user room to type: a directory of 6 characters gets 44 of them. The test
    // matters because resize would cut a directory longer than 50 characters.
    if (field.size() < directory_field_width) {
        field.resize(directory_field_width, ' ');
    }
    const std::string directory = standutl::edit_field(context, field, {}).text;
    // Only the record is copied. The catalogue and the help root are the run's own, so a root
    // entered during this batch is there for the next one.
    DesignRecord batch_design = run.design;
    batch(context, batch_design, run.catalogue, directory, run.help_root);
}

void block_batch_from_menu(standutl::Context& context, PostDesignRun& run) {
    DesignRecord batch_design = run.design;
    block_batch(context, batch_design, run.catalogue, run.working_directory, run.help_root);
}

} // namespace motpost
