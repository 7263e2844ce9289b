// The worlds of a star-system file: every line of its orbit table that carries a world code, a
// satellite's line among them. The reading takes one world, the line marked with ">"; any world
// line can be read as if it alone were marked, so that every world of a system can be made.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace geoscribe {

struct WorldLine {
    int number = 0;            // 1 for the file's first world line
    std::size_t position = 0;  // its place among the file's lines, the title line 0
    std::string orbit;         // as its orbit column holds it, blanks and ">" left out
    bool satellite = false;    // a blank in column 2: a satellite of the line above it
    std::string primary_orbit; // a satellite's: the orbit of the body it circles
    bool marked = false;       // the line holds ">"
};

// The world lines in file order, up to a world detail sheet. A world line has an orbit number in
// its first five columns (a ">" beside it counts as a blank), blanks up to column 9, a starport
// in column 10 and the codes in columns 12-17 and 19, blanks between; a gas giant's line, a
// ring's line and the column heading have none.
std::vector<WorldLine> world_lines_of(const std::vector<std::string>& lines);

// Why a file has no world line, in words that follow its name.
inline constexpr std::string_view no_world_line_reason =
    "has no world line (no line of its orbit table carries a world code)";

// The world line that the reading takes: the first line marked with ">", when it is a world line
// (a marked gas giant is none).
std::optional<WorldLine> marked_world_line(const std::vector<std::string>& lines,
                                           const std::vector<WorldLine>& world_lines);

// The file's lines with only this world line marked: every other ">" is made a blank (the title
// line aside), and the world line's ">" stands right after its orbit number.
std::vector<std::string> lines_marking(const std::vector<std::string>& lines,
                                       const WorldLine& world_line);

// How the index and the seed lines name a world line: "3" for a planet, "5, satellite 28" for a
// satellite of the body in orbit 5.
std::string orbit_designation(const WorldLine& world_line);

} // namespace geoscribe
