/*
 * Loads a text file into memory and shows it in a loop of drawing the screen and acting on one
 * key. The lines are read once, tidied and limited, and then kept in a Viewer together with the
 * top line, the sideways shift and the search state. Key handling mostly changes those numbers and
 * may leave the top line out of range; the next draw brings it back before anything is shown.
 * Searching and printing work on the lines in memory, not on the file.
 */
#include "standutl/dialogs/text_viewer.h"

#include "standutl/dialogs/field_editor.h"
#include "standutl/dialogs/key_wait.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/format/cp437.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"
#include "standutl/screen/keys.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace standutl {
namespace {

constexpr int screen_lines = 21; // lines top..top + 20
constexpr int lines_while_reading = 20;
constexpr int shown_columns = 80;
constexpr int search_width = 30;
constexpr int found_line_offset = 10; // a found line stands ten rows below the top
constexpr int position_column = 60;
constexpr int sideways_jump = 40;
constexpr char form_feed = '\f';

constexpr std::string_view ruler =
    "....5....A....5....B....5....C....5....D....5....E....5....F....5....G....5....H";
constexpr std::string_view key_hints = "PgUp PgDn Home End Esc  P=Print F=Find ";
constexpr std::string_view next_match_hint = "F3=Next";
constexpr std::string_view end_of_file_mark = "[End of file]";
constexpr std::string_view search_prompt = "Search string [ABORT SEARCH] ";

struct Viewer {
    std::vector<std::string> lines; // line n at index n - 1
    int top = 1;
    int shift = 0; // the first column shown; 0 and 1 both mean column 1
    int found = 0; // the line of the last match, 0 for none
    // Blanks stand for no search text; the string is kept at the width of the edit field and
    // trimmed before use.
    std::string search = std::string(search_width, ' ');
    bool ruler = false; // shown once, on the next screen only

    int count() const { return static_cast<int>(lines.size()); }
    // The last line shown: with 50 lines and top 41 it is 50, not 61. An empty file gives 0, so no
    // line is drawn.
    int bottom() const { return std::min(top + screen_lines - 1, count()); }
    const std::string& line(int number) const { return lines[number - 1]; }
};

// The lines of the file, or nothing when there is no such file (or it cannot be read, which the
// user is told).
std::optional<std::vector<std::string>> file_lines(Context& context, std::string_view file_name) {
    if (file_name.empty()) {
        return std::nullopt;
    }
    try {
        const DrivePath path = context.drives.drive_path(file_name);
        std::error_code error;
        // The error code version does not throw, so a failed look-up is treated like a missing
        // file.
        if (!std::filesystem::is_regular_file(path.host(), error)) {
            return std::nullopt;
        }
        return read_text_lines(path).lines;
    } catch (const DiskError& error) {
        // These three mean that there is nothing to open, which is passed over in silence like a
        // name without a file; other disk errors are shown.
        if (error.number != disk_error::file_not_found &&
            error.number != disk_error::path_not_found &&
            error.number != disk_error::drive_not_ready) {
            show_notice(context, "Cannot read " + std::string(file_name) + " (disk error " +
                                     std::to_string(error.number) + ")");
        }
        return std::nullopt;
    }
}

// Takes in the lines one by one, counting them on the status row and showing the first ones.
std::vector<std::string> read_in(Context& context, std::vector<std::string> lines) {
    Console& console = context.console;
    console.set_colour(colour::white, colour::black);
    console.clear_screen();
    if (lines.size() > static_cast<std::size_t>(viewer_line_limit)) {
        lines.resize(viewer_line_limit);
    }
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        console.locate(status_row, 1);
        console.print_text("Read in line: " + number_item(number), LineEnd::none);
        // The stored line itself is changed, so the screen, the search and the printout have the
        // guillemet in place of the form feed.
        std::replace(lines[index].begin(), lines[index].end(), form_feed, cp437::left_guillemet);
        // Only rows 1-20 are filled while reading, which leaves the counter on row 22 undisturbed.
        if (number <= lines_while_reading) {
            console.locate(number, 1);
            console.print_text(lines[index].substr(0, shown_columns), LineEnd::none);
        }
    }
    return lines;
}

void draw_lines(Console& console, const Viewer& viewer) {
    // Columns count from 1, so a shift of 0 is raised to 1.
    const std::size_t first_column = static_cast<std::size_t>(std::max(viewer.shift, 1));
    for (int number = viewer.top; number <= viewer.bottom(); ++number) {
        if (number == viewer.found) {
            console.set_colour(colour::black, colour::cyan);
        } else {
            console.set_colour(colour::white, colour::black);
        }
        // Each line ends with a newline, so 21 lines fill rows 1-21 and the end mark fits on row
        // 22, above the key hints.
        console.print_text(mid(viewer.line(number), first_column, shown_columns));
    }
    // This also holds for an empty file, where both are 0: the mark is then the only text above
    // the hints.
    if (viewer.bottom() == viewer.count()) {
        console.set_colour(colour::green, colour::black);
        console.print_text(end_of_file_mark);
    }
}

void draw_ruler(Console& console, const Viewer& viewer) {
    std::string shown(ruler);
    if (viewer.shift > 0) {
        const std::string digits = number_bare(viewer.shift);
        // The shift overwrites the start of the ruler without changing its length: a shift of 12
        // makes it begin "12..5....A".
        shown.replace(0, digits.size(), digits);
    }
    console.locate(1, 1);
    console.set_colour(colour::white, colour::black);
    console.print_text(shown, LineEnd::none);
}

void draw_status(Console& console, const Viewer& viewer) {
    console.locate(prompt_row, 1);
    console.set_colour(colour::white, colour::black);
    console.print_text(key_hints, LineEnd::none);
    // Only the first character is tested, so a search text that begins with a blank is used but
    // not shown here.
    if (viewer.search.front() != ' ') {
        console.set_colour(colour::cyan);
        console.print_text("(" + trim_trailing_blanks(viewer.search) + ") ", LineEnd::none);
        console.set_colour(colour::white);
        console.print_text(next_match_hint, LineEnd::none);
    }
    console.set_colour(colour::cyan);
    console.locate(prompt_row, position_column);
    // With top 22 in a file of 50 lines this reads "22-42 of 50".
    std::string position = std::to_string(viewer.top) + "-" + std::to_string(viewer.bottom()) +
                           " of " + std::to_string(viewer.count());
    if (viewer.shift > 0) {
        position += " R:" + std::to_string(viewer.shift);
    }
    console.print_text(position, LineEnd::none);
    console.set_colour(colour::white);
}

void draw(Context& context, Viewer& viewer) {
    Console& console = context.console;
    if (viewer.top > viewer.count() || viewer.top < 1) {
        viewer.top = 1;
    }
    console.set_colour(colour::white, colour::black);
    console.clear_screen();
    draw_lines(console, viewer);
    if (viewer.ruler) {
        draw_ruler(console, viewer);
        // Cleared after one drawing, so the ruler goes with the next key.
        viewer.ruler = false;
    }
    draw_status(console, viewer);
}

// An empty search text is found in every line that is not empty.
bool contains(const std::string& line, const std::string& text) {
    return !line.empty() && line.find(text) != std::string::npos;
}

// The first line from `start` on that holds the search text (case counts) becomes the found
// line, ten rows below the top; without one nothing is found and the view stays.
void find_from(Viewer& viewer, int start) {
    viewer.found = 0;
    const std::string text = trim_trailing_blanks(viewer.search);
    for (int number = std::max(start, 1); number <= viewer.count(); ++number) {
        if (contains(viewer.line(number), text)) {
            viewer.found = number;
            viewer.top = number - found_line_offset;
            return;
        }
    }
}

void new_search(Context& context, Viewer& viewer) {
    context.console.set_colour(colour::white, colour::black);
    clear_prompt_line(context);
    context.console.print_text(search_prompt, LineEnd::none);
    // The last search text is offered again for editing, brought to the width of the field.
    viewer.search = fit_width(viewer.search, search_width);
    context.lib.menu_word.clear(); // no stale "SECRET" hides the search text
    int row = 0;
    int col = 0;
    edit_field(context, viewer.search, row, col);
    // After a match the search goes on below it, so entering the same text again finds the next
    // one. Otherwise it begins at the top line on the screen.
    find_from(viewer, viewer.found > 0 ? viewer.found + 1 : viewer.top);
}

// Every line in order, each ended by CR LF, and nothing else.
void print_file(Context& context, const Viewer& viewer) {
    if (viewer.lines.empty()) {
        return;
    }
    std::string text;
    for (const std::string& line : viewer.lines) {
        text += line;
        text += "\r\n";
    }
    try {
        // The text is handed over in one call, after it has been put together completely.
        context.printer.print(text);
    } catch (const PrinterError& error) {
        show_notice(context, std::string("The file was not printed (") + error.what() + ")");
    }
}

// Acts on one key; false when the viewer is left.
bool act_on(Context& context, Viewer& viewer, const std::string& key) {
    if (key == "Q") {
        end_program(context);
    } else if (key == "F") {
        new_search(context, viewer);
    } else if (key == keys::f3 || key == keys::ctrl_f3) {
        find_from(viewer, viewer.found + 1);
    } else if (key == keys::page_down) {
        viewer.top = viewer.bottom() + 1;
    } else if (key == keys::page_up) {
        viewer.top -= screen_lines;
    } else if (key == keys::down) {
        ++viewer.top;
    } else if (key == keys::up) {
        --viewer.top;
    } else if (key == keys::home) {
        viewer.top = 1;
        viewer.shift = 0;
    } else if (key == keys::end) {
        viewer.top = viewer.count() - (screen_lines - 1);
        viewer.shift = 0;
    } else if (key == keys::right) {
        // The step from 0 to 1 does not move the text, but it makes the position show "R:1".
        ++viewer.shift;
    } else if (key == keys::left) {
        viewer.shift = std::max(viewer.shift - 1, 0);
    } else if (key == keys::ctrl_right) {
        viewer.shift += sideways_jump;
    } else if (key == keys::ctrl_left) {
        viewer.shift = std::max(viewer.shift - sideways_jump, 0);
    } else if (key == "P") {
        print_file(context, viewer);
    } else if (key == "R") {
        viewer.ruler = true;
    } else if (key == keys::escape) {
        return false;
    }
    // Keys without a meaning end here too and merely cause a redraw.
    return true;
}

} // namespace

void view_text_file(Context& context, std::string_view file_name) {
    // Set before the file is looked for, so it also holds on the early return.
    context.lib.menu_choice = 1;
    std::optional<std::vector<std::string>> lines = file_lines(context, file_name);
    if (!lines) {
        return;
    }
    Viewer viewer;
    viewer.lines = read_in(context, std::move(*lines));
    do {
        // Drawing comes first, so the file is on the screen before the first key is awaited.
        draw(context, viewer);
    } while (act_on(context, viewer, upper_key(context.console.next_key())));
    context.console.set_colour(colour::white, colour::black);
}

} // namespace standutl
