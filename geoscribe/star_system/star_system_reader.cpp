#include "geoscribe/star_system/star_system_reader.h"

#include "geoscribe/star_system/orbit_column_header.h"
#include "geoscribe/star_system/star_system_layout.h"
#include "standutl/context.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/dialogs/typed_answer.h"
#include "standutl/format/cp437.h"
#include "standutl/format/number_text.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"

#include <optional>
#include <string_view>
#include <vector>

namespace geoscribe {
namespace {

using standutl::Console;
using standutl::LineEnd;
namespace colour = standutl::colour;

constexpr std::string_view sheet_note = "** NOTE - WORLD DETAIL SHEET ALREADY FILED IN STM **";
constexpr std::string_view further_worlds_note =
    "** NOTE - FURTHER WORLDS MARKED WITH > IGNORED **";
constexpr std::string_view satellites_note =
    "** NOTE - SATELLITE LINES AFTER THE 7TH NOT LISTED **";
constexpr std::string_view override_prompt = "Enter number of parameter to override [ACCEPT] ";
constexpr std::string_view fill_in_hint =
    "Type the parameters in below, or mark a world with \">\" in its orbit column.";

// The override screen: two columns of twelve, label and value.
constexpr int rows_per_column = 12;
constexpr int left_label_column = 1;
constexpr int left_value_column = 20;
constexpr int right_label_column = 40;
constexpr int right_value_column = 60;

std::optional<std::vector<std::string>> read_layout_file(standutl::Context& context,
                                                         const std::string& dos_path) {
    try {
        return standutl::read_text_lines(context.drives.drive_path(dos_path)).lines;
    } catch (const standutl::DiskError& error) {
        standutl::show_notice(context, "Cannot read " + dos_path + ": Disk error (" +
                                           std::to_string(error.number) + "). Press a key.");
        return std::nullopt;
    }
}

// What the reading shows as it goes; the listing replaces it.
void show_reading(Console& console, const StarSystemExtract& extract) {
    console.print_text(extract.title_line);
    if (!extract.zone_line.empty()) {
        console.print_text(extract.zone_line);
    }
    if (extract.detail_sheet_filed) {
        console.print_text(sheet_note);
    }
}

// A file without a marked world gives empty parameters; the screen says so first, in the words of
// the command line's message, and keeps saying it while the user fills them in.
void show_missing_world(Console& console, const std::string& reason) {
    if (reason.empty()) {
        return;
    }
    console.set_colour(colour::red);
    console.print_text("This file " + reason + ".");
    console.set_colour(colour::white);
    console.print_text(fill_in_hint);
}

void show_kept_lines(Console& console, const std::vector<std::string>& kept_lines) {
    console.set_colour(colour::white);
    for (std::size_t index = 0; index < kept_lines.size(); ++index) {
        if (index == 1) {
            console.set_colour(colour::green);
            console.print_text(orbit_column_header());
            console.set_colour(colour::white);
        }
        console.print_text(kept_lines[index]);
    }
    console.print_text(zone_ruler);
}

// The notes stay under the listing, where the user checks the parameters.
void show_notes(Console& console, const StarSystemExtract& extract) {
    console.set_colour(colour::red);
    if (extract.detail_sheet_filed) {
        console.print_text(sheet_note);
    }
    if (extract.further_marked_worlds) {
        console.print_text(further_worlds_note);
    }
    if (extract.satellites_left_out) {
        console.print_text(satellites_note);
    }
    console.set_colour(colour::white);
}

// A value longer than its column keeps to its row: it is cut to the column's width, its last
// cell marked, so that a long typed name pushes no row off the screen.
std::string shown_value(std::string_view value, std::size_t width) {
    if (value.size() <= width) {
        return std::string(value);
    }
    return std::string(value.substr(0, width - 1)) + standutl::cp437::right_guillemet;
}

struct ParameterColumn {
    int label_column;
    int value_column;
    std::size_t value_width; // up to a blank before the next column, or to the screen's edge
};
constexpr ParameterColumn left_column{left_label_column, left_value_column,
                                      right_label_column - left_value_column - 1};
constexpr ParameterColumn right_column{right_label_column, right_value_column,
                                       standutl::ScreenGrid::cols - right_value_column + 1};

void show_parameter(Console& console, const StarSystemParameters& parameters, int number,
                    const ParameterColumn& column) {
    console.tab_to(column.label_column);
    console.set_colour(colour::white);
    console.print_text(parameter_label(number), LineEnd::none);
    console.tab_to(column.value_column);
    console.set_colour(colour::cyan);
    console.print_text(
        shown_value(parameters[static_cast<std::size_t>(number)], column.value_width),
        LineEnd::none);
}

void show_parameters(Console& console, const StarSystemParameters& parameters) {
    for (int k = 1; k <= rows_per_column; ++k) {
        show_parameter(console, parameters, k, left_column);
        show_parameter(console, parameters, k + rows_per_column, right_column);
        console.print_text("");
    }
    console.set_colour(colour::white);
}

// The parameter to override, or 0 to accept; a number that names no parameter is asked again.
int ask_parameter_number(Console& console) {
    const double number = standutl::ask_number(console, override_prompt, [](double typed) {
        return typed <= 0 || standutl::is_whole_number_within(typed, 1, parameter_count);
    });
    return number <= 0 ? 0 : static_cast<int>(number);
}

// The new value of a parameter; a satellite count must fit the satellite tables and a
// population multiplier must be a digit.
std::string ask_parameter_value(Console& console, int number) {
    return standutl::ask_text(console, "", [number](const std::string& value) {
        return acceptable_parameter_value(number, value);
    });
}

void review_parameters(Console& console, StarSystemParameters& parameters,
                       const std::string& missing_world) {
    for (;;) {
        show_parameters(console, parameters);
        console.print_text("");
        const int number = ask_parameter_number(console);
        if (number == 0) {
            return;
        }
        console.print_text("");
        console.print_text(standutl::number_item(number), LineEnd::zone);
        console.print_text(parameters[static_cast<std::size_t>(number)]);
        parameters[static_cast<std::size_t>(number)] = ask_parameter_value(console, number);
        console.clear_screen();
        show_missing_world(console, missing_world);
    }
}

void keep_lines(WorldRecord& world, const std::vector<std::string>& kept_lines) {
    world.kept_lines = {};
    world.kept_line_count = static_cast<int>(kept_lines.size());
    for (std::size_t index = 0; index < kept_lines.size(); ++index) {
        world.kept_lines[index + 1] = kept_lines[index];
    }
}

} // namespace

bool read_world_from_star_system_file(standutl::Context& context, WorldRecord& world,
                                      const std::string& dos_path) {
    context.console.set_colour(colour::white);
    context.console.clear_screen();
    const auto lines = read_layout_file(context, dos_path);
    if (!lines) {
        return false;
    }
    read_world_from_star_system_lines(context, world, *lines);
    return true;
}

void read_world_from_star_system_lines(standutl::Context& context, WorldRecord& world,
                                       const std::vector<std::string>& lines) {
    Console& console = context.console;
    console.set_colour(colour::white);
    console.clear_screen();
    const StarSystemExtract extract = extract_star_system_lines(lines);
    show_reading(console, extract);
    console.clear_screen();
    const std::string missing_world = no_marked_world_reason(lines, extract);
    show_missing_world(console, missing_world);
    show_kept_lines(console, extract.kept_lines);
    show_notes(console, extract);
    keep_lines(world, extract.kept_lines);
    StarSystemParameters parameters = parameters_from(extract);
    review_parameters(console, parameters, missing_world);
    take_over_parameters(parameters, world);
}

} // namespace geoscribe
