#include "geoscribe/star_system/world_lines.h"

#include "standutl/format/text_util.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace geoscribe {
namespace {

constexpr char world_marker = '>';
constexpr std::string_view sheet_marker = "WORLD DETAIL SHEET";
constexpr std::string_view starports = "ABCDEFGHXY";

// Columns of a world line, counted from 1.
constexpr std::size_t orbit_width = 5;
constexpr std::size_t starport_column = 10;
constexpr std::size_t first_code_column = 12;
constexpr std::size_t last_code_column = 17;
constexpr std::size_t tech_column = 19;

// Each marker gives way to one blank, so the length of the line and the column of every other
// character stay the same; the column tests rely on this.
std::string without_markers(std::string_view line) {
    std::string text(line);
    std::replace(text.begin(), text.end(), world_marker, ' ');
    return text;
}

// The character in a column (from 1); a blank past the end of the line.
char at_column(std::string_view line, std::size_t column) {
    // Columns start at 1: column 0 would pass this test and index before the text.
    return column <= line.size() ? line[column - 1] : ' ';
}

bool is_code_character(char c) {
    // isalnum is undefined for a negative char, so a byte above 127 has to become unsigned first.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// An orbit: digits with at most one decimal point, some digit among them.
bool is_orbit_number(std::string_view text) {
    const auto points = std::count(text.begin(), text.end(), '.');
    const bool digits_only = std::all_of(text.begin(), text.end(), [](char c) {
        return c == '.' || std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    // all_of holds for an empty text, so emptiness is tested separately: "3", "0.5" and ".5" pass,
    // while "", "." and "1.2.3" do not.
    return !text.empty() && digits_only && points <= 1 && text != ".";
}

bool blanks_between(std::string_view line, std::size_t first, std::size_t last) {
    for (std::size_t column = first; column <= last; ++column) {
        if (at_column(line, column) != ' ') {
            return false;
        }
    }
    return true;
}

// The orbit of an orbit-table line, whatever its body: its first five columns, trimmed.
std::string orbit_field(std::string_view unmarked) {
    return standutl::trim_blanks(standutl::mid(unmarked, 1, orbit_width));
}

bool carries_world_code(std::string_view unmarked) {
    if (!is_orbit_number(orbit_field(unmarked)) ||
        !blanks_between(unmarked, orbit_width + 1, starport_column - 1)) {
        return false;
    }
    // From column 10 on, "A 867974 C" passes; "a 867974 C" fails because the starport letters are
    // capitals, and "A 867974-C" fails because column 18 must be blank.
    if (starports.find(at_column(unmarked, starport_column)) == std::string_view::npos ||
        at_column(unmarked, starport_column + 1) != ' ' ||
        at_column(unmarked, last_code_column + 1) != ' ' ||
        !is_code_character(at_column(unmarked, tech_column))) {
        return false;
    }
    for (std::size_t column = first_code_column; column <= last_code_column; ++column) {
        if (!is_code_character(at_column(unmarked, column))) {
            return false;
        }
    }
    return true;
}

bool is_satellite_line(std::string_view line) {
    return line.size() >= 2 && line[1] == ' ';
}

bool holds_marker(std::string_view line) {
    return line.find(world_marker) != std::string_view::npos;
}

} // namespace

std::vector<WorldLine> world_lines_of(const std::vector<std::string>& lines) {
    std::vector<WorldLine> found;
    std::string primary_orbit;
    for (std::size_t position = 1; position < lines.size(); ++position) {
        const std::string& line = lines[position];
        if (line.find(sheet_marker) != std::string::npos) {
            break;
        }
        const std::string unmarked = without_markers(line);
        const bool satellite = is_satellite_line(unmarked);
        // This comes before the test for a world code, so that a body without one, such as a gas
        // giant, still gives its orbit to the satellites listed under it. Satellite lines leave
        // the orbit as it is.
        if (!satellite && is_orbit_number(orbit_field(unmarked))) {
            primary_orbit = orbit_field(unmarked);
        }
        if (!carries_world_code(unmarked)) {
            continue;
        }
        WorldLine world;
        world.number = static_cast<int>(found.size()) + 1;
        world.position = position;
        world.orbit = orbit_field(unmarked);
        world.satellite = satellite;
        world.primary_orbit = satellite ? primary_orbit : std::string();
        world.marked = holds_marker(line);
        found.push_back(std::move(world));
    }
    return found;
}

std::optional<WorldLine> marked_world_line(const std::vector<std::string>& lines,
                                           const std::vector<WorldLine>& world_lines) {
    for (std::size_t position = 1; position < lines.size(); ++position) {
        if (lines[position].find(sheet_marker) != std::string::npos) {
            return std::nullopt;
        }
        if (!holds_marker(lines[position])) {
            continue;
        }
        const auto world =
            std::find_if(world_lines.begin(), world_lines.end(),
                         [position](const WorldLine& line) { return line.position == position; });
        // A first marker on a line without a world code ends the search; a world marked further
        // down is not taken in its place.
        if (world == world_lines.end()) {
            return std::nullopt;
        }
        return *world;
    }
    return std::nullopt;
}

std::vector<std::string> lines_marking(const std::vector<std::string>& lines,
                                       const WorldLine& world_line) {
    std::vector<std::string> marked = lines;
    for (std::size_t position = 1; position < marked.size(); ++position) {
        marked[position] = without_markers(marked[position]);
    }
    // at() throws std::out_of_range for a position past the last line.
    std::string& line = marked.at(world_line.position);
    // A world line's orbit number stands in its first five columns with blanks after it, up to
    // the starport in column 10.
    const std::size_t orbit_start = line.find_first_not_of(' ');
    // The old markers are already blanks, so the first blank after the number is the cell right
    // behind it: "3" in column 2 puts the marker in column 3, and a number filling columns 1-5
    // puts it in column 6.
    line[line.find(' ', orbit_start)] = world_marker;
    return marked;
}

std::string orbit_designation(const WorldLine& world_line) {
    if (!world_line.satellite) {
        return world_line.orbit;
    }
    // The primary orbit is empty when no planet's orbit number came before the satellite's line.
    return world_line.primary_orbit.empty()
               ? "satellite " + world_line.orbit
               : world_line.primary_orbit + ", satellite " + world_line.orbit;
}

} // namespace geoscribe
