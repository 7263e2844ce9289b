// What geoscribe takes from a star-system layout file (.STM): the title line with the star in
// its last six characters, the one world the user marked with ">", the satellite lines under it
// (a blank in column 2), and the zone line ("PAG") whose column orbit + 9 holds the zone letter
// of each orbit. From these come the 24 parameters of the override screen, and from those the
// world record's input fields. Nothing here touches the screen.
#pragma once

#include "geoscribe/world_record.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace geoscribe {

// The ruler shown under the kept lines: its "0" stands over column 9, the zone of orbit 0.
inline constexpr std::string_view zone_ruler = "        0123456789ABCDEFGH";

// The most satellite lines kept: the table of kept lines also holds the title, the world line
// and the zone line.
inline constexpr int most_kept_satellites = kept_line_table_size - 3;

struct StarSystemExtract {
    // Title, world line, satellite lines and zone line, in file order; at most 10.
    std::vector<std::string> kept_lines;
    std::string title_line;
    std::string world_line;                   // empty when no line is marked
    std::vector<std::string> satellite_lines; // the kept ones, rings left out
    int satellite_count = 0;                  // satellite lines met, also those not kept
    std::string zone_line;                    // the last zone line before the end or the sheet
    bool detail_sheet_filed = false;          // reading stopped at a world detail sheet
    bool further_marked_worlds = false;       // later lines with ">" were left out
    bool satellites_left_out = false;         // more satellite lines than the table holds
};

// Sorts the lines of a file into what the reader keeps. Only the first marked world counts: a
// later line with ">" ends its satellite lines and is left out with its own satellites. A zone
// line also ends the satellite lines. Reading stops at a line with "WORLD DETAIL SHEET".
StarSystemExtract extract_star_system_lines(const std::vector<std::string>& lines);

// Why the lines hold no marked world, in words that follow the file's name ("has no marked world
// (no line holds ">")"); empty when a world is marked.
std::string no_marked_world_reason(const std::vector<std::string>& lines,
                                   const StarSystemExtract& extract);

// The 24 parameters, 1-24 (element 0 unused), as texts the way the file has them.
inline constexpr int parameter_count = 24;
using StarSystemParameters = std::array<std::string, parameter_count + 1>;

// The label of parameter 1-24 on the override screen ("1  Name" .. "24 Sat 3 diameter").
std::string_view parameter_label(int number);

StarSystemParameters parameters_from(const StarSystemExtract& extract);

// Parameter 12 is a satellite count: it must be held within the satellite tables.
inline constexpr int satellite_count_parameter = 12;

// The parameters into the world record: codes, name, orbit, satellites, zone, star (type and
// size without blanks, so that "V " reads as class V), star row, temperature, day, multiplier.
void take_over_parameters(const StarSystemParameters& parameters, WorldRecord& world);

// The number of satellites held within the satellite tables (0-12).
double held_satellite_count(double count);

// True for a whole number of satellites that the satellite tables hold; a typed count must be.
bool fits_satellite_tables(double count);

// Parameter 18 is the population multiplier: one digit, 0 to 9.
inline constexpr int population_multiplier_parameter = 18;

// True for a whole number from 0 to 9. A larger multiplier would make the city rolls of the
// population step run for ever, so a typed one must be a digit.
bool is_multiplier_digit(double multiplier);

// Whether a typed value may stand for a parameter: the satellite count must fit the satellite
// tables, the population multiplier must be a digit and the population code must fit the
// population rules; any other parameter takes any text.
bool acceptable_parameter_value(int number, std::string_view value);

} // namespace geoscribe
