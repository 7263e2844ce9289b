#include "motpost/screens/post_design_menu.h"

#include "motpost/files/recovery_files.h"
#include "motpost/profile/profile_writer.h"
#include "motpost/screens/calculation_screen.h"
#include "motpost/screens/design_file_menu.h"
#include "motpost/screens/features_screen.h"
#include "motpost/screens/notes_and_profile.h"
#include "motpost/screens/status_header.h"
#include "motpost/screens/working_directory.h"
#include "standutl/dialogs/dialog_choices.h"
#include "standutl/dialogs/key_wait.h"
#include "standutl/dialogs/menu_table.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/host/work_recovery.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"

#include <string_view>
#include <utility>

namespace motpost {
namespace {

using standutl::LineEnd;
namespace colour = standutl::colour;

constexpr int title_row = 5;
constexpr int question_row = 6;
constexpr int message_row = 6;

constexpr std::string_view quit_question = "The design is not saved. Quit anyway?";
// "No" first, so that Enter alone keeps the design.
constexpr std::string_view quit_answers = "No/Yes";
constexpr int keep_design = 1;
constexpr int quit_anyway = 2;

// What a menu row adds in brackets, when it is there.
enum class RowNote { none, profile, notes, design_file, working_directory };

using MenuAction = void (*)(standutl::Context&, PostDesignRun&);

void recalculate_design(standutl::Context& context, PostDesignRun& run) {
    recalculate(context, run.design, run.catalogue);
}

void show_design_features(standutl::Context& context, PostDesignRun& run) {
    show_features(context.console, run.design, run.catalogue);
}

// One entry of the menu: the key that chooses it, its row and what it does. An entry without a
// shown key has no row of its own (a second key of the row above); one without a key either is
// an empty line. "Q" is the key wait's own (it ends the program), so its entry has no key.
struct MenuEntry {
    std::string key;
    std::string_view shown_key;
    std::string_view label;
    RowNote note = RowNote::none;
    std::string_view opening = ""; // what stands between the label and its note
    MenuAction act = nullptr;      // nullptr: the entry leaves the menu ("Main Menu")
};

bool is_empty_line(const MenuEntry& entry) {
    return entry.key.empty() && entry.shown_key.empty();
}
bool has_row(const MenuEntry& entry) {
    return !entry.shown_key.empty() || is_empty_line(entry);
}

// Made on first use, after the library's key names.
const std::vector<MenuEntry>& menu_entries() {
    // clang-format off
    static const std::vector<MenuEntry> entries = {
        {"1", "1", "Save design & profile", RowNote::none, "", save_design_from_menu},
        {"2", "2", "Load design", RowNote::none, "", load_design_from_menu},
        {"3", "3", "VIEW profile ", RowNote::profile, "(", view_profile},
        {"4", "4", "Edit notes (S-4=SEDT) ", RowNote::notes, "(", edit_notes},
        {"$", "", "", RowNote::none, "", edit_notes_outside},
        {"5", "5", "Load-Calc-Save all in directory (%=block", RowNote::none, "", batch_from_menu},
        {"%", "", "", RowNote::none, "", block_batch_from_menu},
        {},
        {"R", "R", "Auto Resave", RowNote::design_file, " (", auto_resave},
        {"S", "S", "Standard spec", RowNote::working_directory, " (", ask_working_directory},
        {"F", "F", "SEE FEATURES", RowNote::none, "", show_design_features},
        {" ", "SPACE", "Recalculate", RowNote::none, "", recalculate_design},
        {},
        {standutl::keys::enter, "RETURN", "Main Menu"},
        {"", "Q", "Quit"},
    };
    // clang-format on
    return entries;
}

// Every key that chooses an entry, as the key wait takes them.
const std::string& menu_keys() {
    static const std::string keys = standutl::menu_keys<MenuEntry>(menu_entries());
    return keys;
}

std::string note_of(const PostDesignRun& run, RowNote note) {
    switch (note) {
    case RowNote::none:
        return {};
    case RowNote::profile:
        return profile_file_name(run.design);
    case RowNote::notes:
        return notes_file_name(run.design);
    case RowNote::design_file:
        return run.design.design_file;
    case RowNote::working_directory:
        return run.working_directory;
    }
    return {};
}

void print_name_row(standutl::Console& console, const DesignRecord& design) {
    console.set_colour(colour::white);
    console.print_text("Name: ", LineEnd::none);
    console.set_colour(colour::cyan);
    console.print_text(design.name, LineEnd::none);
    if (design.changed == 1) {
        console.set_colour(colour::red);
        console.print_text("(Changed)");
    } else {
        console.set_colour(colour::green);
        console.print_text("(Not changed)");
    }
}

void print_menu_row(standutl::Console& console, const PostDesignRun& run, const MenuEntry& row) {
    console.set_colour(colour::white);
    if (is_empty_line(row)) {
        console.print_text("");
        return;
    }
    console.print_text("", LineEnd::zone);
    console.print_text(row.shown_key, LineEnd::zone);
    const std::string note = note_of(run, row.note);
    // Without a design file there is nothing to re-save: the row stands in grey.
    const bool unusable = row.note == RowNote::design_file && note.empty();
    console.set_colour(unusable ? colour::grey : colour::white);
    console.print_text(row.label, LineEnd::none);
    if (!note.empty()) {
        console.set_colour(colour::white);
        console.print_text(row.opening, LineEnd::none);
        console.set_colour(colour::cyan);
        console.print_text(note, LineEnd::none);
        console.set_colour(colour::white);
        console.print_text(")", LineEnd::none);
    }
    console.print_text("");
}

// After "Q": true when the program may end, at once for a saved design, otherwise when the user
// answers "Yes" to the question.
bool quit_confirmed(standutl::Context& context, const PostDesignRun& run) {
    if (!design_is_unsaved(run.design, run.saved_design)) {
        return true;
    }
    clear_under_header(context, run);
    return ask_quit_unsaved(context, question_row);
}

// One choice of the menu; false for "Main Menu".
bool run_menu_choice(standutl::Context& context, PostDesignRun& run) {
    draw_post_design_menu(context, run);
    const MenuEntry* entry = standutl::entry_of_key<MenuEntry>(
        menu_entries(), standutl::wait_choice_key(context, menu_keys()));
    if (entry == nullptr) {
        return true;
    }
    if (entry->act == nullptr) {
        return false;
    }
    entry->act(context, run);
    return true;
}

} // namespace

std::string notes_file_name(const DesignRecord& design) {
    return design.design_file.empty() ? "" : notes_name_of(design.design_file);
}

std::string profile_file_name(const DesignRecord& design) {
    return design.design_file.empty() ? "" : profile_name_of(design.design_file);
}

void clear_under_header(standutl::Context& context, const PostDesignRun& run) {
    standutl::Console& console = context.console;
    console.set_window();
    console.set_colour(colour::white, colour::black);
    console.clear_screen();
    draw_status_header(console, run.design, run.catalogue);
}

void show_under_header(standutl::Context& context, const PostDesignRun& run,
                       const std::vector<std::string>& lines) {
    standutl::Console& console = context.console;
    clear_under_header(context, run);
    console.locate(message_row, 1);
    console.set_colour(colour::red);
    for (const std::string& line : lines) {
        console.print_text(line);
    }
    console.print_text("");
    console.set_colour(colour::cyan);
    console.print_text("Press a key to return to the menu");
    console.set_colour(colour::white);
    console.next_key();
}

bool ask_quit_unsaved(standutl::Context& context, int row) {
    context.console.locate(row, 1);
    context.console.set_colour(colour::red);
    context.console.print_text(quit_question, LineEnd::none);
    context.console.set_colour(colour::white);
    return standutl::choose_option(context, quit_answers, {.highlighted = keep_design})
        .is(quit_anyway);
}

void draw_post_design_menu(standutl::Context& context, const PostDesignRun& run) {
    standutl::Console& console = context.console;
    clear_under_header(context, run);
    standutl::print_centred(context, "Vehicle Design Post-Design Menu", title_row, colour::green);
    console.print_text("");
    print_name_row(console, run.design);
    console.print_text("");
    standutl::print_menu_heads(console);
    for (const MenuEntry& entry : menu_entries()) {
        if (has_row(entry)) {
            print_menu_row(console, run, entry);
        }
    }
    console.set_colour(colour::white);
}

namespace {

void run_menu_loop(standutl::Context& context, PostDesignRun& run) {
    if (!run.warnings.empty()) {
        // Told once, however the wait for the key ends.
        const std::vector<std::string> warnings = std::move(run.warnings);
        run.warnings.clear();
        show_under_header(context, run, warnings);
    }
    if (!run.recoveries_offered) {
        run.recoveries_offered = true;
        offer_design_recoveries(context, run, DesignRecoveries::beside_design_and_unfiled_one);
    }
    for (;;) {
        try {
            if (!run_menu_choice(context, run)) {
                return;
            }
        } catch (const standutl::ProgramEnd&) {
            // "Q" in whatever the choice led to: the work it left is kept, and the design is not
            // given up unsaved without a question.
            if (quit_confirmed(context, run)) {
                standutl::end_program(context);
            }
        }
    }
}

} // namespace

void run_post_design_menu(standutl::Context& context, PostDesignRun& run) {
    try {
        run_menu_loop(context, run);
    } catch (standutl::TerminalSignal& stop) {
        // Told to stop, from any screen of the menu: an unsaved design is kept first.
        standutl::keep_unsaved_work(stop, [&] { return keep_unsaved_design(context, run); });
        throw;
    }
}

} // namespace motpost
