#include "motpost/screens/post_design_menu.h"

#include "motpost/files/recovery_files.h"
#include "motpost/profile/profile_writer.h"
#include "motpost/screens/calculation_screen.h"
#include "motpost/screens/design_file_menu.h"
#include "motpost/screens/features_screen.h"
#include "motpost/screens/notes_and_profile.h"
#include "motpost/screens/status_header.h"
#include "motpost/screens/working_directory.h"
#include "standutl/dialogs/key_wait.h"
#include "standutl/dialogs/option_line.h"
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
constexpr double keep_design = 1;
constexpr double quit_anyway = 2;

// What a menu row adds in brackets, when it is there.
enum class RowNote { none, profile, notes, design_file, working_directory };

struct MenuRow {
    const char* key; // nullptr: an empty line
    const char* action;
    RowNote note = RowNote::none;
    const char* opening = ""; // what stands between the action and its note
};

constexpr MenuRow menu_rows[] = {
    {"1", "Save design & profile"},
    {"2", "Load design"},
    {"3", "VIEW profile ", RowNote::profile, "("},
    {"4", "Edit notes (S-4=SEDT) ", RowNote::notes, "("},
    {"5", "Load-Calc-Save all in directory (%=block"},
    {nullptr, nullptr},
    {"R", "Auto Resave", RowNote::design_file, " ("},
    {"S", "Standard spec", RowNote::working_directory, " ("},
    {"F", "SEE FEATURES"},
    {"SPACE", "Recalculate"},
    {nullptr, nullptr},
    {"RETURN", "Main Menu"},
    {"Q", "Quit"},
};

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

void print_menu_row(standutl::Console& console, const PostDesignRun& run, const MenuRow& row) {
    console.set_colour(colour::white);
    if (row.key == nullptr) {
        console.print_text("");
        return;
    }
    console.print_text("", LineEnd::zone);
    console.print_text(row.key, LineEnd::zone);
    const std::string note = note_of(run, row.note);
    // Without a design file there is nothing to re-save: the row stands in grey.
    const bool unusable = row.note == RowNote::design_file && note.empty();
    console.set_colour(unusable ? colour::grey : colour::white);
    console.print_text(row.action, LineEnd::none);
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

// The keys of the menu; Enter is "Main Menu".
const std::string menu_keys = "124$35%FRS " + standutl::keys::enter;

void recalculate_design(standutl::Context& context, PostDesignRun& run) {
    recalculate(context, run.design, run.catalogue);
}

void show_design_features(standutl::Context& context, PostDesignRun& run) {
    show_features(context.console, run.design, run.catalogue);
}

struct MenuAction {
    std::string_view key;
    void (*act)(standutl::Context&, PostDesignRun&);
};

// clang-format off
const MenuAction menu_actions[] = {
    {"1", save_design_from_menu},
    {"2", load_design_from_menu},
    {"3", view_profile},
    {"4", edit_notes},
    {"$", edit_notes_outside},
    {"5", batch_from_menu},
    {"%", block_batch_from_menu},
    {"F", show_design_features},
    {"R", auto_resave},
    {"S", ask_working_directory},
    {" ", recalculate_design},
};
// clang-format on

// After "Q": true when the program may end, at once for a saved design, otherwise when the user
// answers "Yes" to the question.
bool quit_confirmed(standutl::Context& context, const PostDesignRun& run) {
    if (!design_is_unsaved(run.design, run.saved_design)) {
        return true;
    }
    clear_under_header(context, run);
    context.console.locate(question_row, 1);
    context.console.set_colour(colour::red);
    context.console.print_text(quit_question);
    context.console.set_colour(colour::white);
    context.lib.menu_choice = keep_design;
    context.lib.menu_word.clear();
    standutl::option_line(context, quit_answers);
    return context.lib.menu_choice == quit_anyway;
}

// One choice of the menu; false for "Main Menu".
bool run_menu_choice(standutl::Context& context, PostDesignRun& run) {
    draw_post_design_menu(context, run);
    const std::string key = standutl::wait_choice_key(context, menu_keys);
    if (key == standutl::keys::enter) {
        return false;
    }
    for (const MenuAction& action : menu_actions) {
        if (key == action.key) {
            action.act(context, run);
        }
    }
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

void draw_post_design_menu(standutl::Context& context, const PostDesignRun& run) {
    standutl::Console& console = context.console;
    clear_under_header(context, run);
    standutl::print_centred(context, "Vehicle Design Post-Design Menu", title_row, colour::green);
    console.print_text("");
    print_name_row(console, run.design);
    console.print_text("");
    console.set_colour(colour::cyan);
    console.print_text("", LineEnd::zone);
    console.print_text("Press", LineEnd::zone);
    console.print_text("Action");
    for (const MenuRow& row : menu_rows) {
        print_menu_row(console, run, row);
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
