/*
 * Turns the text lines of a star-system layout into a world record in three steps.
 * extract_star_system_lines picks out the title, the marked world, its satellites and the zone
 * line; parameters_from cuts these at fixed columns into numbered texts; take_over_parameters
 * stores the texts in the record, converting those that are figures. acceptable_parameter_value
 * judges a text offered for one of the parameters. Labels, check and both conversions share the
 * same parameter numbers, so a change of order has to be made in all of them.
 */
#include "geoscribe/star_system/star_system_layout.h"

#include "geoscribe/code_values.h"
#include "geoscribe/star_system/star_row.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace geoscribe {

using standutl::mid;

namespace {

constexpr std::string_view world_marker = ">";
constexpr std::string_view zone_marker = "PAG";
constexpr std::string_view sheet_marker = "WORLD DETAIL SHEET";
constexpr std::string_view ring_marker = "-Rings -";

constexpr std::size_t star_field_width = 6;
constexpr std::size_t orbit_field_width = 5;
// The zone letter of orbit n stands in column n + 9 of the zone line.
constexpr int zone_column_offset = 9;
// The population multiplier digit stands five places after the "P" of "PAG".
constexpr std::size_t multiplier_offset = 5;

// Columns of the world line, the satellite lines and the ring line.
struct Field {
    // Counted from 1, as mid takes it, while indexes into a line count from 0: line[1] is column
    // 2.
    std::size_t column;
    std::size_t width;
};
constexpr Field starport_field{10, 1};
constexpr std::array<Field, 6> size_to_law_fields{
    {{12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}}};
constexpr Field tech_field{19, 1};
constexpr Field day_field{45, 2};
constexpr Field temperature_field{66, 6};
constexpr Field satellite_orbit_field{3, 3};
constexpr Field satellite_diameter_field{39, 4};
// Exactly as wide as ring_marker, because the field is compared with the marker as a whole.
constexpr Field ring_field{11, 8};

// The satellites shown on the override screen.
constexpr int listed_satellites = 3;

// The blank entry at index 0 lets a parameter number serve as the index without subtracting 1.
constexpr std::array<std::string_view, parameter_count + 1> parameter_labels = {
    "",
    "1  Name",
    "2  Starport",
    "3  Diameter",
    "4  Atmosphere",
    "5  Hydro",
    "6  Population",
    "7  Government",
    "8  Law",
    "9  Tech level",
    "10 Primary orbit",
    "11 Orbit if sat",
    "12 Number of sats",
    "13 Zone",
    "14 Star type",
    "15 Star size",
    "16 Base temp",
    "17 Day in hours",
    "18 Population mult",
    "19 Sat 1 orbit",
    "20 Sat 2 orbit",
    "21 Sat 3 orbit",
    "22 Sat 1 diameter",
    "23 Sat 2 diameter",
    "24 Sat 3 diameter",
};

// Parameters 2-9 are text slots 1-8; parameters 19-21 and 22-24 the first three satellites.
constexpr int first_code_parameter = 2;
constexpr int first_satellite_orbit_parameter = 19;
constexpr int first_satellite_diameter_parameter = 22;

bool contains(std::string_view line, std::string_view marker) {
    return line.find(marker) != std::string_view::npos;
}

std::string field_of(std::string_view line, Field field) {
    return mid(line, field.column, field.width);
}

// A line shorter than two characters has no blank in column 2.
bool blank_in_column_two(std::string_view line) {
    return line.size() >= 2 && line[1] == ' ';
}

// Whose satellite lines the lines being read are.
enum class SatelliteRun { none, marked_world, other_marked_world };

// A line with its index in the file, the key by which in_file_order sorts.
struct KeptLine {
    std::size_t position;
    std::string text;
};

// Needed because the zone line is added last, wherever it stood. Each position occurs once, so the
// sort has no ties to settle.
std::vector<std::string> in_file_order(std::vector<KeptLine> lines) {
    std::sort(lines.begin(), lines.end(),
              [](const KeptLine& a, const KeptLine& b) { return a.position < b.position; });
    std::vector<std::string> texts;
    for (KeptLine& line : lines) {
        texts.push_back(std::move(line.text));
    }
    return texts;
}

// The star field of the title line, leading blanks removed; a title shorter than the field
// names no star.
std::string star_of(std::string_view title) {
    if (title.size() < star_field_width) {
        return {};
    }
    return standutl::trim_leading_blanks(title.substr(title.size() - star_field_width));
}

// Keeps blanks between name and star field. A title of exactly six characters is all star and
// gives an empty name.
std::string name_of(std::string_view title) {
    if (title.size() < star_field_width) {
        return std::string(title);
    }
    return std::string(title.substr(0, title.size() - star_field_width));
}

std::string orbit_of(std::string_view world_line) {
    const std::string field = mid(world_line, 1, orbit_field_width);
    // A field "  3> " gives "  3". Without the marker in these five columns find returns npos, and
    // substr then keeps the whole field.
    return field.substr(0, field.find(world_marker));
}

std::string zone_of(std::string_view zone_line, std::string_view orbit) {
    const long column = std::lround(standutl::numeric_value(orbit)) + zone_column_offset;
    // Stops a column of 0 or less before the cast, which would turn a negative one into a huge
    // unsigned number. Orbit 3 reads column 12; orbit -9 would give column 0 and so no zone.
    if (column < 1) {
        return {};
    }
    return mid(zone_line, static_cast<std::size_t>(column), 1);
}

std::string multiplier_of(std::string_view zone_line) {
    const std::size_t p = zone_line.find(zone_marker);
    if (p == std::string_view::npos) {
        return {};
    }
    // The 1 turns the index from find into a column: with "PAG" at index 20, the "P" is in column
    // 21 and the digit in column 26.
    return mid(zone_line, p + 1 + multiplier_offset, 1);
}

} // namespace

// Goes through the lines once, with run remembering whether the current lines belong to the marked
// world. The title is taken apart from the loop, so a marker in it is not seen.
StarSystemExtract extract_star_system_lines(const std::vector<std::string>& lines) {
    StarSystemExtract extract;
    if (!lines.empty()) {
        extract.title_line = lines.front();
    }
    // The title is kept even when there are no lines, so kept_lines has at least one entry, then
    // an empty one.
    std::vector<KeptLine> kept{{0, extract.title_line}};
    std::optional<KeptLine> zone;
    SatelliteRun run = SatelliteRun::none;
    for (std::size_t position = 1; position < lines.size(); ++position) {
        const std::string& line = lines[position];
        if (contains(line, sheet_marker)) {
            extract.detail_sheet_filed = true;
            // Nothing from the detail sheet on is read, so a ">" or "PAG" there has no effect on
            // the extract.
            break;
        }
        // Must come before the world test: a world line may itself have no blank in column 2, and
        // the run it starts has to survive this reset.
        if (!blank_in_column_two(line)) {
            run = SatelliteRun::none;
        }
        if (contains(line, world_marker)) {
            // The first marked world wins. A later one only raises the flag and starts a run whose
            // satellites are passed over.
            if (extract.world_line.empty()) {
                extract.world_line = line;
                kept.push_back({position, line});
                run = SatelliteRun::marked_world;
            } else {
                extract.further_marked_worlds = true;
                run = SatelliteRun::other_marked_world;
            }
            continue;
        }
        if (contains(line, zone_marker)) {
            // A later zone line replaces an earlier one, which is why it joins the kept lines only
            // after the loop.
            zone = KeptLine{position, line};
            run = SatelliteRun::none;
            continue;
        }
        // The ring line is skipped without ending the run, so satellites after it still count.
        if (run != SatelliteRun::marked_world || field_of(line, ring_field) == ring_marker) {
            continue;
        }
        // Counts before the limit is tested, so satellite_count can exceed the number of lines in
        // satellite_lines.
        ++extract.satellite_count;
        if (static_cast<int>(extract.satellite_lines.size()) < most_kept_satellites) {
            extract.satellite_lines.push_back(line);
            kept.push_back({position, line});
        } else {
            extract.satellites_left_out = true;
        }
    }
    if (zone) {
        extract.zone_line = zone->text;
        kept.push_back(*zone);
    }
    extract.kept_lines = in_file_order(std::move(kept));
    return extract;
}

// Expects the same lines the extract was made from. The result is empty when there is a marked
// world, otherwise the end of a sentence about the file.
std::string no_marked_world_reason(const std::vector<std::string>& lines,
                                   const StarSystemExtract& extract) {
    if (!extract.world_line.empty()) {
        return {};
    }
    const auto holds_marker = [](const std::string& line) { return contains(line, world_marker); };
    // Skipping the title is valid here because the sheet flag is set only by a line after it. With
    // no marked world found, a ">" in this range must stand on the sheet's line or later.
    if (extract.detail_sheet_filed && std::any_of(lines.begin() + 1, lines.end(), holds_marker)) {
        return "has no marked world before its world detail sheet";
    }
    if (!lines.empty() && holds_marker(lines.front())) {
        return "has no marked world: only its first line, the title, holds \">\"";
    }
    return "has no marked world (no line holds \">\")";
}

std::string_view parameter_label(int number) {
    // at throws std::out_of_range for a number outside the table; a negative one becomes a huge
    // index and throws too.
    return parameter_labels.at(static_cast<std::size_t>(number));
}

StarSystemParameters parameters_from(const StarSystemExtract& extract) {
    StarSystemParameters parameters;
    const std::string& world = extract.world_line;
    parameters[1] = name_of(extract.title_line);
    parameters[2] = field_of(world, starport_field);
    for (std::size_t code = 0; code < size_to_law_fields.size(); ++code) {
        // Index 0 fills parameter 3, the diameter, and index 5 fills parameter 8, the law.
        parameters[3 + code] = field_of(world, size_to_law_fields[code]);
    }
    parameters[9] = field_of(world, tech_field);
    parameters[10] = orbit_of(world);
    parameters[11] = "0";
    // The count is limited first, so the text shown is one that fits_satellite_tables accepts.
    parameters[12] = standutl::number_text(held_satellite_count(extract.satellite_count));
    parameters[13] = zone_of(extract.zone_line, parameters[10]);
    // A field " G2V  " loses its leading blank and gives type "G2" and size "V  ";
    // take_over_parameters removes the blanks left at the end.
    const std::string star = star_of(extract.title_line);
    parameters[14] = mid(star, 1, 2);
    parameters[15] = mid(star, 3, 3);
    parameters[16] = field_of(world, temperature_field);
    parameters[17] = field_of(world, day_field);
    parameters[18] = multiplier_of(extract.zone_line);
    const int listed =
        std::min(listed_satellites, static_cast<int>(extract.satellite_lines.size()));
    // The second satellite (j = 1) fills parameters 20 and 23. With fewer than three satellites
    // the remaining entries are not assigned.
    for (int j = 0; j < listed; ++j) {
        const std::string& satellite = extract.satellite_lines[static_cast<std::size_t>(j)];
        parameters[first_satellite_orbit_parameter + j] =
            field_of(satellite, satellite_orbit_field);
        parameters[first_satellite_diameter_parameter + j] =
            field_of(satellite, satellite_diameter_field);
    }
    return parameters;
}

// Brings a count into range without complaint, a negative one to 0 and one too large to the table
// size, where fits_satellite_tables refuses it.
double held_satellite_count(double count) {
    return std::clamp(count, 0.0, static_cast<double>(satellite_table_size));
}

bool fits_satellite_tables(double count) {
    return standutl::is_whole_number_within(count, 0, satellite_table_size);
}

bool is_multiplier_digit(double multiplier) {
    return standutl::is_whole_number_within(multiplier, 0, 9);
}

// Codes are judged by acceptable_code_text, the satellite count and multiplier by their number
// ranges; other parameters accept whatever is typed.
bool acceptable_parameter_value(int number, std::string_view value) {
    if (number >= first_code_parameter && number < first_code_parameter + code_count) {
        // Parameter 2 is code 1, the starport, and parameter 9 is code 8, the tech level.
        return acceptable_code_text(number - first_code_parameter + 1, value);
    }
    bool (*fits)(double) = nullptr;
    if (number == satellite_count_parameter) {
        fits = fits_satellite_tables;
    } else if (number == population_multiplier_parameter) {
        fits = is_multiplier_digit;
    } else {
        return true;
    }
    const auto typed = standutl::parse_typed_number(value);
    // Text that does not parse as a number is refused before the range test reads it.
    return typed && fits(*typed);
}

// Does not check the texts itself; apart from the satellite count, which is limited again, figures
// go into the record as numeric_value reads them.
void take_over_parameters(const StarSystemParameters& parameters, WorldRecord& world) {
    const auto value = [&parameters](int number) {
        return standutl::numeric_value(parameters[number]);
    };
    // Sets the texts of the codes only; unlike typing by hand, no code value is resolved here.
    for (int code = 1; code <= code_count; ++code) {
        world.text(code_text_slot(code)) = parameters[first_code_parameter + code - 1];
    }
    world.text(TextSlot::world_name) = parameters[1];
    world.number(NumberSlot::main_orbit) = value(10);
    world.number(NumberSlot::satellite_count) =
        held_satellite_count(value(satellite_count_parameter));
    // The record's satellite tables are filled from index 1: satellite 1 takes parameters 19 and
    // 22, satellite 3 takes 21 and 24.
    for (int j = 1; j <= listed_satellites; ++j) {
        world.satellite_orbits[j] = value(first_satellite_orbit_parameter + j - 1);
        world.satellite_diameters[j] = value(first_satellite_diameter_parameter + j - 1);
    }
    world.text(TextSlot::orbit_zone) = parameters[13];
    // The title line pads the class to two characters ("G2V "); a class with its blank would
    // match no row of the stellar table.
    world.text(TextSlot::star_type) = standutl::trim_blanks(parameters[14]);
    world.text(TextSlot::star_size) = standutl::trim_blanks(parameters[15]);
    // Reads the trimmed type stored above, because star_row_of takes the subtype from the last
    // character, which must not be a padding blank.
    world.text(TextSlot::star_row) = star_row_of(world.text(TextSlot::star_type));
    world.number(NumberSlot::base_temperature) = value(16);
    world.number(NumberSlot::day_length) = value(17);
    world.number(NumberSlot::population_multiplier) = value(18);
}

} // namespace geoscribe
