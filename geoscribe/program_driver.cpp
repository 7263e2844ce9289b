#include "geoscribe/program_driver.h"

#include "geoscribe/code_values.h"
#include "geoscribe/generation/world_generation.h"
#include "geoscribe/reports/kept_world.h"
#include "geoscribe/reports/report_page_loop.h"
#include "geoscribe/star_system/manual_input.h"
#include "geoscribe/star_system/star_system_files.h"
#include "geoscribe/star_system/star_system_reader.h"
#include "standutl/context.h"
#include "standutl/dialogs/key_wait.h"
#include "standutl/dialogs/menu_table.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/dialogs/typed_answer.h"
#include "standutl/dialogs/user_editor.h"
#include "standutl/format/cp437.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"
#include "standutl/program_flow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace geoscribe {
namespace {

using standutl::LineEnd;
namespace colour = standutl::colour;

// The DOS file listing puts five names to a row, one to a 14-column print zone.
constexpr std::size_t names_per_row = 5;

// What a menu entry does: the choice it leads to, or nothing when the menu is shown again.
using MenuAction = std::optional<MainMenuChoice> (*)(standutl::Context&, WorldRecord&);

std::optional<MainMenuChoice> view_star_system_file(standutl::Context&, WorldRecord&) {
    return MainMenuChoice::star_system_file;
}

// Names that lead elsewhere than to the manual input when typed as a world's name.
struct TypedPath {
    std::string_view name;
    MainMenuChoice choice;
};

constexpr TypedPath typed_paths[] = {
    {"V", MainMenuChoice::star_system_file},
    {"E", MainMenuChoice::older_editing_path},
};

MainMenuChoice choice_of_typed_name(const std::string& name) {
    const std::string typed = standutl::to_upper(name);
    for (const TypedPath& path : typed_paths) {
        if (typed == path.name) {
            return path.choice;
        }
    }
    return MainMenuChoice::manual_input;
}

// An empty answer shows the menu again.
std::optional<MainMenuChoice> input_by_hand(standutl::Context& context, WorldRecord& world) {
    std::string& name = world.text(TextSlot::world_name);
    name = standutl::ask_text(context.console, "Give planet's name/Subsector/Sector/Co-ord ");
    if (name.empty()) {
        return std::nullopt;
    }
    return choice_of_typed_name(name);
}

std::optional<MainMenuChoice> edit_file(standutl::Context& context, WorldRecord&) {
    edit_star_system_file(context);
    return std::nullopt;
}

// One entry of the menu; one without a key is an empty line. The boss key and "Q" are the key
// wait's own, so they do nothing here.
struct MenuEntry {
    std::string_view key;
    std::string_view label;
    MenuAction act = nullptr;
};

constexpr MenuEntry menu_entries[] = {
    {"1", "View data from .STM file produced by ORRERY", view_star_system_file},
    {"2", "Input data manually", input_by_hand},
    {"3", "Edit a .STM file", edit_file},
    {},
    {"+", "BossKey"},
    {"Q", "Quit"},
};

const std::string menu_keys = standutl::menu_keys<MenuEntry>(menu_entries);

void draw_main_menu(standutl::Context& context) {
    standutl::Console& console = context.console;
    console.set_colour(colour::white, colour::black);
    console.clear_screen();
    const std::string title =
        "Terragraph v" + standutl::number_text(program_version) + " Main Menu";
    standutl::print_centred(context, title, 1, colour::green);
    console.locate(2, 1);
    console.set_colour(colour::white);
    console.print_text(std::string(standutl::ScreenGrid::cols, '-'));
    console.locate(4, 1);
    standutl::print_menu_heads(console);
    console.set_colour(colour::white);
    for (const MenuEntry& entry : menu_entries) {
        if (entry.key.empty()) {
            console.print_text("");
            continue;
        }
        console.print_text("", LineEnd::zone);
        console.print_text(entry.key, LineEnd::zone);
        console.print_text(entry.label);
    }
}

// The names of the .STM files of drive A in alphabetical order, in print zones as the DOS file
// listing shows them.
void list_star_system_files(standutl::Context& context) {
    standutl::Console& console = context.console;
    std::vector<std::string> names;
    try {
        names = context.drives.list("A:\\", "*.STM");
    } catch (const standutl::DiskError& error) {
        console.print_text("Disk error (" + std::to_string(error.number) + ")");
        return;
    }
    if (names.empty()) {
        console.print_text("File not found");
        return;
    }
    std::sort(names.begin(), names.end());
    for (std::size_t index = 0; index < names.size(); ++index) {
        const bool row_full = (index + 1) % names_per_row == 0 || index + 1 == names.size();
        console.print_text(names[index], row_full ? LineEnd::newline : LineEnd::zone);
    }
}

// The older editing path: any .STM file of drive A, named by hand, in the user's editor.
void edit_named_star_system_file(standutl::Context& context) {
    standutl::Console& console = context.console;
    console.clear_screen();
    console.input_line("Place disk in A: and press ENTER ? ");
    list_star_system_files(context);
    const std::string name = standutl::ask_text(console, "File name [ABORT] ");
    if (!name.empty()) {
        standutl::edit_in_user_editor(context, "A:\\" + name + ".STM");
    }
}

// The world's input, by the main menu's choice. False when the choice leads back to the menu.
bool take_world_input(standutl::Context& context, WorldRecord& world) {
    switch (main_menu(context, world)) {
    case MainMenuChoice::star_system_file: {
        context.console.clear_screen();
        const std::string path = choose_star_system_file(context);
        if (path.empty() || !read_world_from_star_system_file(context, world, path)) {
            return false;
        }
        resolve_code_values(context, world);
        return true;
    }
    case MainMenuChoice::older_editing_path:
        edit_named_star_system_file(context);
        return false;
    case MainMenuChoice::manual_input:
        break;
    }
    enter_world_by_hand(context, world);
    return true;
}

} // namespace

double seed_from_clock(double seconds_since_midnight) {
    const double seconds = std::floor(seconds_since_midnight * 100 + 0.5) / 100;
    const std::string text = standutl::number_text(seconds);
    const std::string first = text.substr(0, 3);
    const std::string last = text.size() >= 2 ? text.substr(text.size() - 2) : text;
    return standutl::numeric_value(first) * standutl::numeric_value(last);
}

std::string seed_text(double seed) {
    char buffer[64];
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), seed);
    return std::string(std::begin(buffer), written.ptr);
}

MainMenuChoice main_menu(standutl::Context& context, WorldRecord& world) {
    for (;;) {
        draw_main_menu(context);
        world.text(TextSlot::world_name).clear();
        const MenuEntry* entry = standutl::entry_of_key<MenuEntry>(
            menu_entries, standutl::wait_choice_key(context, menu_keys));
        if (entry != nullptr && entry->act != nullptr) {
            if (const std::optional<MainMenuChoice> choice = entry->act(context, world)) {
                return *choice;
            }
        }
    }
}

void run_program(standutl::Context& context, const WorldMade& world_made) {
    context.console.set_window();
    context.console.clear_screen();
    offer_kept_world(context);
    for (;;) {
        WorldRecord world;
        if (!take_world_input(context, world)) {
            continue;
        }
        context.console.clear_screen();
        build_profile_code(world);
        generate_world(context, world);
        if (world_made) {
            world_made(world);
        }
        // The report pages end the run: by ending the program or by restarting it.
        run_report_pages(context, world);
    }
}

void run_interactive(const ContextFor& context_for, standutl::Clock& clock,
                     std::optional<double> first_seed, std::vector<SeededWorld>& worlds) {
    for (bool first_run = true;; first_run = false) {
        // A restart takes a fresh seed from the clock, whatever the command line said.
        const double run_seed =
            first_run && first_seed ? *first_seed : seed_from_clock(clock.seconds_since_midnight());
        standutl::RandomDice dice(run_seed);
        standutl::Context context = context_for(dice);
        try {
            run_program(context, [&worlds, run_seed](const WorldRecord& world) {
                worlds.push_back({world.text(TextSlot::world_name), run_seed});
            });
        } catch (const standutl::ProgramRestart&) {
        }
    }
}

void write_seeded_worlds(const std::vector<SeededWorld>& worlds, std::ostream& errors) {
    for (const SeededWorld& world : worlds) {
        errors << standutl::cp437::to_utf8(world.name) << "  seed: " << seed_text(world.seed)
               << '\n';
    }
}

} // namespace geoscribe
