#include "program_driver.h"

#include "context.h"
#include "key_wait.h"
#include "number_text.h"
#include "screen_text.h"
#include "star_system_files.h"
#include "text_util.h"
#include "typed_answer.h"

#include <cmath>
#include <string>

namespace geoscribe {
namespace {

using standutl::LineEnd;
namespace colour = standutl::colour;

struct MenuEntry {
    const char* key;
    const char* action;
};

constexpr MenuEntry menu_entries[] = {
    {"1", "View data from .STM file produced by ORRERY"},
    {"2", "Input data manually"},
    {"3", "Edit a .STM file"},
    {nullptr, nullptr},
    {"+", "BossKey"},
    {"Q", "Quit"},
};

void draw_main_menu(standutl::Context& context) {
    standutl::Console& console = context.console;
    console.set_colour(colour::white, colour::black);
    console.clear_screen();
    const std::string title = "Terragraph v" + standutl::number_text(program_version) + " Main Menu";
    standutl::print_centred(context, title, 1, colour::green);
    console.locate(2, 1);
    console.set_colour(colour::white);
    console.print_text(std::string(standutl::ScreenGrid::cols, '-'));
    console.locate(4, 1);
    console.set_colour(colour::cyan);
    console.print_text("", LineEnd::zone);
    console.print_text("Press", LineEnd::zone);
    console.print_text("Action");
    console.set_colour(colour::white);
    for (const MenuEntry& entry : menu_entries) {
        if (entry.key == nullptr) {
            console.print_text("");
            continue;
        }
        console.print_text("", LineEnd::zone);
        console.print_text(entry.key, LineEnd::zone);
        console.print_text(entry.action);
    }
}

} // namespace

double seed_from_clock(double seconds_since_midnight) {
    const double seconds = std::floor(seconds_since_midnight * 100 + 0.5) / 100;
    const std::string text = standutl::number_text(seconds);
    const std::string first = text.substr(0, 3);
    const std::string last = text.size() >= 2 ? text.substr(text.size() - 2) : text;
    return standutl::numeric_value(first) * standutl::numeric_value(last);
}

void main_menu(standutl::Context& context, WorldRecord& world) {
    std::string& result = world.text(TextSlot::world_name);
    for (;;) {
        draw_main_menu(context);
        result.clear();
        const std::string key = standutl::wait_choice_key(context, "123+Q");
        if (key == "1") {
            result = "V";
            return;
        }
        if (key == "2") {
            result = standutl::ask_text(context.console, "Give planet's name/Subsector/Sector/Co-ord ");
            if (!result.empty()) {
                return;
            }
        }
        if (key == "3") {
            edit_star_system_file(context);
        }
        // "3", the boss key and an empty answer show the menu again.
    }
}

void run_program(standutl::Context& context) {
    context.console.set_window();
    context.console.clear_screen();
    WorldRecord world;
    for (;;) {
        main_menu(context, world);
        // The file path, manual input and the generation steps come with their own parts of the
        // program; until then every choice leads back to the menu.
    }
}

} // namespace geoscribe
