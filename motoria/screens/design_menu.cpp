/*
 * Runs the main menu of the design program: draws it, waits for a key and carries out the entry
 * the key belongs to, until the user quits or goes on to the post-design program. One table,
 * menu_entries, drives the drawing, the keys and the actions. An action returns true to come back
 * to the menu and false to hand over, while quitting travels as a ProgramEnd exception to the menu
 * loop, which asks first when the design is unsaved. The actions work on one shared session, and
 * the menu is redrawn from it before each key.
 */
#include "motoria/screens/design_menu.h"

#include "motoria/model/design_choices.h"
#include "motoria/screens/custom_features_screen.h"
#include "motoria/screens/group_screen.h"
#include "motoria/screens/new_design_screen.h"
#include "motoria/screens/screen_frame.h"
#include "motoria/screens/weapons_screen.h"
#include "motpost/files/recovery_files.h"
#include "motpost/model/fit_check.h"
#include "motpost/screens/design_file_menu.h"
#include "motpost/screens/post_design_menu.h"
#include "motpost/screens/program_chain.h"
#include "standutl/dialogs/key_wait.h"
#include "standutl/dialogs/menu_table.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/format/number_text.h"
#include "standutl/format/tl_digits.h"
#include "standutl/host/work_recovery.h"
#include "standutl/program_flow.h"

#include <string>
#include <string_view>

namespace motoria {
namespace {

namespace colour = standutl::colour;
using standutl::LineEnd;

constexpr int name_row = 6;
constexpr int status_row = 7;
constexpr int heads_row = 9;
constexpr int first_entry_row = 10;
// The groups of choices stand in the left column, what is done with the design in the right.
constexpr int column_cols[] = {3, 39};
// Used for the heads as well as the entries, so that "Choices" and "Action" stand over the labels:
// columns 7 and 43.
constexpr int label_offset = 4;
constexpr std::string_view menu_title_prefix = "MOTORIA v";
constexpr std::string_view menu_title_suffix = " Vehicle Design Menu";
constexpr std::string_view keys_line = "Press the key of an entry   +: boss key";

// What an entry does; false leaves the menu for the post-design program.
using MenuAction = bool (*)(standutl::Context&, DesignSession&);

// What an entry adds to its label.
enum class MenuNote { none, changes_to_undo, design_file };

// The values serve as indexes into column_cols and into the row counters of draw_design_menu, so
// their order must match: groups is 0 (column 3), actions is 1 (column 39).
enum class MenuColumn { groups, actions };

struct MenuEntry {
    std::string_view key;
    std::string_view label;
    MenuNote note;
    MenuAction act;
    MenuColumn column;
};

namespace menu_key {
inline constexpr std::string_view identity = "1";
inline constexpr std::string_view chassis = "2";
inline constexpr std::string_view power = "3";
inline constexpr std::string_view drive = "4";
inline constexpr std::string_view control = "5";
inline constexpr std::string_view crew = "6";
inline constexpr std::string_view electronics = "7";
inline constexpr std::string_view weapons = "8";
inline constexpr std::string_view defences = "9";
inline constexpr std::string_view capabilities = "C";
inline constexpr std::string_view custom_features = "F";
inline constexpr std::string_view new_design = "N";
inline constexpr std::string_view undo = "U";
inline constexpr std::string_view save = "S";
inline constexpr std::string_view load = "L";
inline constexpr std::string_view post_design = "P";
inline constexpr std::string_view quit = "Q";
} // namespace menu_key

// The group is a template argument, not a parameter, so that each group gets a plain function of
// the MenuAction type, which the constexpr table can point to.
template <const ChoiceGroup& (*Group)()>
bool show_group(standutl::Context& context, DesignSession& session) {
    show_group_screen(context, session, Group());
    return true;
}

bool show_weapons(standutl::Context& context, DesignSession& session) {
    show_weapons_screen(context, session);
    return true;
}

bool show_custom_features(standutl::Context& context, DesignSession& session) {
    show_custom_features_screen(context, session);
    return true;
}

bool new_design(standutl::Context& context, DesignSession& session) {
    ask_new_design(context, session);
    return true;
}

// With an empty history undo() returns false and changes nothing; the result is dropped and the
// menu is simply drawn again.
bool undo_change(standutl::Context&, DesignSession& session) {
    session.undo();
    return true;
}

// The post-design program's own run over the session's state: its save and load, with the same
// file selector, files and descriptions.
motpost::PostDesignRun post_design_run(DesignSession& session) {
    return {session.design(), session.catalogue(), session.saved_design()};
}

// A save does not go through DesignSession::change, so it adds no step to the undo history.
bool save_design(standutl::Context& context, DesignSession& session) {
    motpost::PostDesignRun run = post_design_run(session);
    motpost::save_design_from_menu(context, run);
    return true;
}

bool load_design(standutl::Context& context, DesignSession& session) {
    // A full copy, taken before the load writes into the session's design through the run.
    // Comparing with it afterwards tells whether another design came in: if so, undo must not lead
    // back to the earlier one; if the design is as it was, its history is kept.
    const motpost::DesignRecord before = session.design();
    motpost::PostDesignRun run = post_design_run(session);
    motpost::load_design_from_menu(context, run);
    if (session.design() != before) {
        session.start_history();
    }
    return true;
}

// Nothing has to be copied for the post-design program, since the session works on the handed-over
// state in place. The false makes run_menu_loop return MenuExit::post_design.
bool hand_over(standutl::Context&, DesignSession&) {
    return false;
}

// Never returns; the bool is there only to fit MenuAction. The question about unsaved work is left
// to the loop that catches the end of the program, so that quitting from a deeper screen gets it
// too.
[[noreturn]] bool quit(standutl::Context& context, DesignSession&) {
    standutl::end_program(context);
}

// clang-format off
constexpr MenuColumn groups = MenuColumn::groups;
constexpr MenuColumn actions = MenuColumn::actions;
// Within a column, entries appear from top to bottom in the order given here: eleven groups in
// rows 10 to 20 and six actions in rows 10 to 15. Keys must differ, as an entry is found by its
// key. Labels of the groups start at column 7 and have to end before column 39; the longest, 29
// characters, ends at 35.
constexpr MenuEntry menu_entries[] = {
    {menu_key::identity,        "Name, TL and class",            MenuNote::none, show_group<identity_group>,     groups},
    {menu_key::chassis,         "Chassis",                       MenuNote::none, show_group<chassis_group>,      groups},
    {menu_key::power,           "Power plant and fuel",          MenuNote::none, show_group<power_group>,        groups},
    {menu_key::drive,           "Drive",                         MenuNote::none, show_group<drive_group>,        groups},
    {menu_key::control,         "Control and environment",       MenuNote::none, show_group<control_group>,      groups},
    {menu_key::crew,            "Crew, seats and accommodation", MenuNote::none, show_group<crew_group>,         groups},
    {menu_key::electronics,     "Sensors, comms and EM mask",    MenuNote::none, show_group<electronics_group>,  groups},
    {menu_key::weapons,         "Weapons",                       MenuNote::none, show_weapons,                   groups},
    {menu_key::defences,        "Defences",                      MenuNote::none, show_group<defences_group>,     groups},
    {menu_key::capabilities,    "Capabilities and endurance",    MenuNote::none, show_group<capabilities_group>, groups},
    {menu_key::custom_features, "Custom features",               MenuNote::none, show_custom_features,           groups},
    {menu_key::new_design,      "New design",                    MenuNote::none, new_design,                     actions},
    {menu_key::undo,            "Undo",                          MenuNote::changes_to_undo, undo_change,         actions},
    {menu_key::save,            "Save design & profile",         MenuNote::design_file, save_design,             actions},
    {menu_key::load,            "Load design",                   MenuNote::none, load_design,                    actions},
    {menu_key::post_design,     "Post-design",                   MenuNote::none, hand_over,                      actions},
    {menu_key::quit,            "Quit",                          MenuNote::none, quit,                           actions},
};
// clang-format on

const std::string menu_keys = standutl::menu_keys<MenuEntry>(menu_entries);

// An empty text means no note, and print_entry then leaves out the brackets as well.
std::string note_of(const MenuEntry& entry, const DesignSession& session) {
    switch (entry.note) {
    case MenuNote::none:
        return {};
    case MenuNote::changes_to_undo: {
        // The history is bounded, so the count shown goes no higher than undo_depth; 1 gives "1
        // change" and 3 gives "3 changes".
        const std::size_t count = session.changes_to_undo();
        if (count == 0) {
            return {};
        }
        return count == 1 ? "1 change" : std::to_string(count) + " changes";
    }
    case MenuNote::design_file:
        return session.design().design_file;
    }
    return {};
}

int column_col(MenuColumn column) {
    return column_cols[static_cast<std::size_t>(column)];
}

void print_entry(standutl::Console& console, const MenuEntry& entry, const DesignSession& session,
                 int row) {
    const int col = column_col(entry.column);
    console.set_colour(colour::white);
    console.locate(row, col);
    console.print_text(entry.key, LineEnd::none);
    console.locate(row, col + label_offset);
    // Nothing to undo: the entry stands in grey.
    const bool unusable = entry.note == MenuNote::changes_to_undo && session.changes_to_undo() == 0;
    // Only the label turns grey; the key before it stays white.
    console.set_colour(unusable ? colour::grey : colour::white);
    console.print_text(entry.label, LineEnd::none);
    const std::string note = note_of(entry, session);
    if (!note.empty()) {
        console.set_colour(colour::white);
        console.print_text(" (", LineEnd::none);
        console.set_colour(colour::cyan);
        console.print_text(note, LineEnd::none);
        console.set_colour(colour::white);
        console.print_text(")", LineEnd::none);
    }
}

void print_name_row(standutl::Console& console, const DesignSession& session) {
    console.locate(name_row, 1);
    console.set_colour(colour::white);
    console.print_text("Name: ", LineEnd::none);
    console.set_colour(colour::cyan);
    console.print_text(session.design().name, LineEnd::none);
    if (session.unsaved()) {
        console.set_colour(colour::red);
        console.print_text("(Not saved)", LineEnd::none);
    } else {
        console.set_colour(colour::green);
        console.print_text("(Saved)", LineEnd::none);
    }
}

// Whether the design fits, and how many choices stand above its TL.
void print_status_row(standutl::Console& console, const DesignSession& session) {
    console.locate(status_row, 1);
    // An empty text is the sign that nothing is exceeded; otherwise it names the excess and is
    // shown as it comes.
    const std::string excess = motpost::first_excess_text(session.design());
    if (excess.empty()) {
        console.set_colour(colour::green);
        console.print_text("The design fits", LineEnd::none);
    } else {
        console.set_colour(colour::red);
        console.print_text("Does not fit: " + excess, LineEnd::none);
    }
    // Counted apart from the fit: a design may fit and still have choices above its TL, which are
    // allowed, so they get their own colour and not the red of a design that does not fit.
    const int above = choices_above_tl(session.design(), session.catalogue());
    if (above > 0) {
        console.set_colour(above_tl_colour);
        console.print_text("   " + std::to_string(above) + (above == 1 ? " choice" : " choices") +
                               " above TL " + standutl::tl_to_digit(session.design().tl),
                           LineEnd::none);
    }
}

bool run_menu_choice(standutl::Context& context, DesignSession& session) {
    // Drawn before each key, because the last action may have changed the name, the fit, the undo
    // count or the file shown.
    draw_design_menu(context, session);
    const MenuEntry* entry = standutl::entry_of_key<MenuEntry>(
        menu_entries, standutl::wait_choice_key(context, menu_keys));
    return entry == nullptr || entry->act(context, session); // nullptr: the boss key
}

// After "Q": true when the program may end.
bool quit_confirmed(standutl::Context& context, DesignSession& session) {
    if (!session.unsaved()) {
        return true;
    }
    // The end may have been asked for on another screen, so a bare frame replaces what stands
    // there before the question is put.
    draw_frame(context, session, "");
    return motpost::ask_quit_unsaved(context, standutl::status_row);
}

void show_warnings(standutl::Context& context, DesignSession& session,
                   const std::vector<std::string>& warnings) {
    motpost::PostDesignRun run = post_design_run(session);
    motpost::show_under_header(context, run, warnings);
}

MenuExit run_menu_loop(standutl::Context& context, DesignSession& session,
                       const std::vector<std::string>& warnings) {
    if (!warnings.empty()) {
        // Shown once, before the menu is first drawn, and not again on later rounds.
        show_warnings(context, session, warnings);
    }
    for (;;) {
        // The try stands inside the loop, so a refused quit goes round again and draws the menu. A
        // ProgramEnd from a screen below the menu unwinds to this point too, which means that
        // after a refusal the user is at the menu, not at the screen they left.
        try {
            if (!run_menu_choice(context, session)) {
                return MenuExit::post_design;
            }
        } catch (const standutl::ProgramEnd&) {
            if (quit_confirmed(context, session)) {
                return MenuExit::quit;
            }
        }
    }
}

} // namespace

// The frame comes first and the rows are written into it. It is public beside run_design_menu, and
// draws without waiting for a key.
void draw_design_menu(standutl::Context& context, DesignSession& session) {
    const std::string title = std::string(menu_title_prefix) +
                              standutl::number_bare(motpost::stand_in_version) +
                              std::string(menu_title_suffix);
    draw_frame(context, session, title);
    standutl::Console& console = context.console;
    print_name_row(console, session);
    print_status_row(console, session);
    console.set_colour(colour::cyan);
    for (const MenuColumn column : {MenuColumn::groups, MenuColumn::actions}) {
        console.locate(heads_row, column_col(column));
        console.print_text("Key", LineEnd::none);
        console.locate(heads_row, column_col(column) + label_offset);
        console.print_text(column == MenuColumn::groups ? "Choices" : "Action", LineEnd::none);
    }
    // One running row for each column, both starting at first_entry_row: entries of the two
    // columns could be mixed in the table without leaving gaps on the screen.
    int rows[] = {first_entry_row, first_entry_row};
    for (const MenuEntry& entry : menu_entries) {
        int& row = rows[static_cast<std::size_t>(entry.column)];
        print_entry(console, entry, session, row++);
    }
    show_keys(context, keys_line);
}

// Adds to the menu loop what must happen when the program is told to stop. The two normal ways out
// come back as a MenuExit, while a TerminalSignal leaves as an exception after the unsaved design
// has been dealt with.
MenuExit run_design_menu(standutl::Context& context, DesignSession& session,
                         std::vector<std::string> warnings) {
    try {
        return run_menu_loop(context, session, warnings);
    } catch (standutl::TerminalSignal& stop) {
        // Told to stop, from any screen: an unsaved design is kept first.
        standutl::keep_unsaved_work(
            stop, [&] { return motpost::keep_unsaved_design(context, post_design_run(session)); });
        // Throws the same exception object on, with anything keep_unsaved_work set in it, so that
        // the caller still learns of the stop.
        throw;
    }
}

} // namespace motoria
