/*
 * Prompts for the run's working directory and stores the reply with a final backslash. A reply
 * starting with "?" leads to a list of the subdirectories below the stored directory, and the
 * entry chosen there becomes the reply. The stored value changes only at the end, so the list is
 * built from the old one.
 */
#include "motpost/screens/working_directory.h"

#include "motpost/screens/post_design_menu.h"
#include "standutl/dialogs/dialog_choices.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/host/disk_error.h"

#include <algorithm>

namespace motpost {
namespace {

using standutl::LineEnd;

constexpr std::string_view keep_current = "Keep current";
constexpr int title_row = 6;
constexpr int list_row = 8;
constexpr int list_col = 20;
// The list stands from its row to the screen's last; "Keep current" takes the last place.
constexpr std::size_t most_subdirectories = standutl::ScreenGrid::rows - list_row;

// The directory the user picks below `current` (which ends in "\"), or `current` itself.
std::string pick_subdirectory(standutl::Context& context, const PostDesignRun& run,
                              const std::string& current) {
    std::vector<std::string> names = subdirectories(context, current);
    // Names past the limit are dropped, keeping the first ones: on a 25-row screen rows 8 to 24
    // hold 17 names and row 25 "Keep current".
    names.resize(std::min(names.size(), most_subdirectories));
    std::string options;
    for (const std::string& name : names) {
        options += name + "/";
    }
    // Each name brought its own "/", so this last option needs none after it.
    options += keep_current;

    standutl::Console& console = context.console;
    clear_under_header(context, run);
    console.locate(title_row, list_col);
    console.set_colour(standutl::colour::cyan);
    console.print_text("Select subdirectory");
    console.set_colour(standutl::colour::white);
    // PgUp and PgDn take the highlighted entry too.
    const std::string chosen =
        standutl::choose_listed_option(context, options, list_row, list_col,
                                       {.highlighted = static_cast<int>(names.size() + 1)})
            .text;
    return chosen == keep_current ? current : current + chosen + "\\";
}

} // namespace

std::string with_final_backslash(std::string directory) {
    // The empty test must come first, since back() on an empty string is undefined; an empty
    // directory becomes "\".
    if (directory.empty() || directory.back() != '\\') {
        directory += '\\';
    }
    return directory;
}

std::vector<std::string> subdirectories(const standutl::Context& context,
                                        const std::string& directory) {
    try {
        return context.drives.list(directory, "*", standutl::Drives::Listing::directories);
    } catch (const standutl::DiskError&) {
        // An unreadable directory leaves "Keep current" as the sole choice in the list.
        return {};
    }
}

void ask_working_directory(standutl::Context& context, PostDesignRun& run) {
    standutl::Console& console = context.console;
    console.set_colour(standutl::colour::white, standutl::colour::black);
    console.locate(standutl::status_row, 1);
    console.print_text(std::string(standutl::ScreenGrid::cols, ' '), LineEnd::none);
    console.locate(standutl::status_row, 1);
    console.print_text("Enter ? to list directories below current", LineEnd::none);
    standutl::clear_prompt_line(context);
    console.print_text("Standard working directory: ", LineEnd::none);
    std::string& working_directory = run.working_directory;
    std::string field = working_directory + std::string(25, ' ');
    std::string answer = standutl::edit_field(context, field, {}).text;
    // Only the first character counts; whatever follows the "?" is ignored.
    if (answer.starts_with('?')) {
        answer = pick_subdirectory(context, run, with_final_backslash(working_directory));
    }
    // A picked directory already ends in a backslash and passes unchanged; a typed "A:\DESIGNS"
    // becomes "A:\DESIGNS\".
    working_directory = with_final_backslash(answer);
}

} // namespace motpost
