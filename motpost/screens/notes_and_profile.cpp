/*
 * Lets the user view a design's profile and edit its notes. Each command first settles on a file,
 * the design's own or one from the selector, and keeps two answers apart: no value means the user
 * backed out, and an empty name means the design has no file yet. Notes that fit the window are
 * edited in memory and written back only when the user keeps them; longer ones go to the outside
 * editor.
 */
#include "motpost/screens/notes_and_profile.h"

#include "motpost/files/recovery_files.h"
#include "motpost/screens/post_design_menu.h"
#include "standutl/dialogs/dialog_choices.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/dialogs/text_viewer.h"
#include "standutl/dialogs/user_editor.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/work_recovery.h"
#include "text/text_editor.h"
#include "text/text_lines.h"

#include <vector>

namespace motpost {
namespace {

constexpr std::string_view select_new_file = "Select new file";
// Holds for both options together with the slash between them.
constexpr std::size_t longest_option_string = 79;
constexpr int own_file_choice = 1;
constexpr int new_file_choice = 2;

// The design's own file as the first option. A name too long for the option row is shown by its
// end; the choice still takes the whole name.
std::string own_file_option(const std::string& own_file) {
    // 79 less the 15 characters of the second option and the slash leaves 63. A name of 70
    // characters is shown as two dots and its last 61.
    const std::size_t room = longest_option_string - select_new_file.size() - 1;
    if (own_file.size() <= room) {
        return own_file;
    }
    return ".." + own_file.substr(own_file.size() - (room - 2));
}

bool file_exists(const standutl::Context& context, const std::string& file) {
    // The empty name is ruled out before the drives are asked. A disk error counts as "not there",
    // so the caller shows its notice instead of being left by an exception.
    try {
        return !file.empty() && context.drives.exists(file);
    } catch (const standutl::DiskError&) {
        return false;
    }
}

// The user's editor on the notes and the profile, each named file an argument of its own (without
// a design file there is no profile).
void edit_outside(standutl::Context& context, const PostDesignRun& run, const std::string& notes) {
    std::vector<std::string> files;
    // Either name may be empty. A notes file picked in the selector for a design without a file,
    // for example, is opened alone, and the notice appears only when neither name is left.
    for (const std::string& file : {notes, profile_file_name(run.design)}) {
        if (!file.empty()) {
            files.push_back(file);
        }
    }
    if (files.empty()) {
        standutl::show_notice(context, "There is no notes file and no profile to edit");
        return;
    }
    standutl::edit_in_user_editor(context, files);
}

std::optional<std::string> choose_notes_file(standutl::Context& context, const PostDesignRun& run) {
    return choose_own_or_other_file(context, notes_file_name(run.design),
                                    "Select notes file for " + run.design.name, "MTN");
}

} // namespace

std::optional<std::string> choose_own_or_other_file(standutl::Context& context,
                                                    const std::string& own_file,
                                                    std::string_view selector_title,
                                                    std::string_view ext) {
    const standutl::Choice choice = standutl::choose_option(
        context, own_file_option(own_file) + "/" + std::string(select_new_file));
    if (choice.is(own_file_choice)) {
        return own_file;
    }
    if (!choice.is(new_file_choice)) {
        return std::nullopt; // PgUp or PgDn
    }
    // Leaving the selector without a choice gives no value, which callers treat just like backing
    // out of the option row.
    return standutl::choose_file(context, selector_title, ext);
}

void view_profile(standutl::Context& context, PostDesignRun& run) {
    const auto profile = choose_own_or_other_file(context, profile_file_name(run.design),
                                                  "Select profile file to view", "MTP");
    // Only backing out ends quietly here. An empty name goes on to the existence test, fails it
    // and gets a notice of its own.
    if (!profile) {
        return;
    }
    if (!file_exists(context, *profile)) {
        standutl::show_notice(context, profile->empty()
                                           ? "There is no profile: the design has no file yet"
                                           : "There is no profile " + *profile + " yet");
        return;
    }
    standutl::view_text_file(context, *profile);
}

void edit_notes(standutl::Context& context, PostDesignRun& run) {
    const auto notes = choose_notes_file(context, run);
    if (!notes) {
        return;
    }
    if (notes->empty()) {
        standutl::show_notice(context, "There are no notes: the design has no file yet");
        return;
    }
    text::TextTable table;
    text::TextLoad loaded{};
    try {
        loaded = text::load_text(context, table, *notes, notes_lines);
    } catch (const standutl::DiskError& error) {
        standutl::show_notice(context, "Cannot read " + *notes + " (disk error " +
                                           std::to_string(error.number) + ")");
        return;
    }
    // Notes longer than the window go to the user's editor.
    if (loaded == text::TextLoad::overflow) {
        // Returning here keeps a table that could not take all the notes from ever reaching
        // save_text, which would write it over the longer file.
        edit_outside(context, run, *notes);
        return;
    }
    // Copied before the recovery offer is given the table, so that any text changed there also
    // counts as different from the file if the program is told to stop.
    const text::TextTable as_loaded = table;
    offer_notes_recovery(context, run, *notes, table);
    clear_under_header(context, run);
    text::TextEditEnd edited{};
    try {
        edited = text::edit_text(context, table, {notes_lines, notes_top_row, 1, notes_width});
    } catch (standutl::TerminalSignal& stop) {
        // Told to stop while editing: notes that differ from their file are kept first.
        standutl::keep_unsaved_work(
            stop, [&] { return keep_unsaved_notes(context, *notes, table, as_loaded); });
        // Rethrown so that the stop still ends the program's work; keeping the notes only delays
        // it. The save below is skipped on this way out.
        throw;
    }
    // Any other end of the editing leaves both the file and the design's changed mark alone. The
    // mark is set after save_text returns, so an exception from the save leaves it as it was.
    if (edited == text::TextEditEnd::kept) {
        text::save_text(context, table, *notes, notes_lines);
        run.design.changed = 1;
    }
}

void edit_notes_outside(standutl::Context& context, PostDesignRun& run) {
    // An empty name is passed on as well, since edit_outside drops it and gives the notice when no
    // file remains.
    if (const auto notes = choose_notes_file(context, run)) {
        edit_outside(context, run, *notes);
    }
}

} // namespace motpost
