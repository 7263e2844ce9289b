/*
 * Writes a world, the seed it was made from and the input parameters as one JSON text. world_json
 * builds a tree of TOML tables and arrays, with one helper for each group of the record, and has
 * the library's JSON formatter print it. Texts of the record are mostly converted to UTF-8 on the
 * way in, and numbers go through json_number, which picks an integer, a decimal or a marked
 * string. The marked strings make the order binding: unmark_whole_digits has to run last, on the
 * formatted text.
 */
#include "geoscribe/world_json.h"

#include "geoscribe/generation/government_religion_law.h"
#include "geoscribe/generation/resource_generation.h"
#include "geoscribe/reports/hydrosphere_government_page.h"
#include "standutl/format/cp437.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"
#include "standutl/format/toml.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace geoscribe {
namespace {

// Ties a JSON key to the slot that supplies its text. The key is a view, so it must refer to text
// that outlives the table, as the string literals below do.
struct TextField {
    std::string_view name;
    TextSlot slot;
};

struct NumberField {
    std::string_view name;
    NumberSlot slot;
};

// The order here is for the reader only, since a TOML table keeps its keys sorted. The keys must
// differ from one another and from those of number_fields, because both lists go into one table
// and insert leaves an existing key unchanged.
constexpr TextField text_fields[] = {
    {"starport_code", TextSlot::starport_code},
    {"size_code", TextSlot::size_code},
    {"atmosphere_code", TextSlot::atmosphere_code},
    {"hydrographics_code", TextSlot::hydrographics_code},
    {"population_code", TextSlot::population_code},
    {"government_code", TextSlot::government_code},
    {"law_code", TextSlot::law_code},
    {"tech_code", TextSlot::tech_code},
    {"world_name", TextSlot::world_name},
    {"core_type", TextSlot::core_type},
    {"orbit_zone", TextSlot::orbit_zone},
    {"gravity_text", TextSlot::gravity_text},
    {"star_type", TextSlot::star_type},
    {"star_size", TextSlot::star_size},
    {"star_row", TextSlot::star_row},
    {"atmosphere_composition", TextSlot::atmosphere_composition},
    {"life_present", TextSlot::life_present},
    {"terraform_atmosphere", TextSlot::terraform_atmosphere},
    {"terraform_greenhouse", TextSlot::terraform_greenhouse},
    {"terraform_albedo", TextSlot::terraform_albedo},
    {"hydrosphere_composition", TextSlot::hydrosphere_composition},
    {"terraform_hydrographic", TextSlot::terraform_hydrographic},
    {"terraform_terrain", TextSlot::terraform_terrain},
    {"surface_layout", TextSlot::surface_layout},
    {"weather_control", TextSlot::weather_control},
    {"orbital_population", TextSlot::orbital_population},
    {"progressiveness_attitude", TextSlot::progressiveness_attitude},
    {"progressiveness_action", TextSlot::progressiveness_action},
    {"aggressiveness_attitude", TextSlot::aggressiveness_attitude},
    {"aggressiveness_action", TextSlot::aggressiveness_action},
    {"extensiveness_global", TextSlot::extensiveness_global},
    {"extensiveness_interstellar", TextSlot::extensiveness_interstellar},
    {"religious_profile", TextSlot::religious_profile},
    {"novelty_digit", TextSlot::novelty_digit},
    {"tech_profile", TextSlot::tech_profile},
    {"profile_code", TextSlot::profile_code},
};

// The value decides the JSON type, not the field: a gravity of 1 is written as an integer and one
// of 0.98 as a decimal, so a program reading the file has to accept both for the same key.
constexpr NumberField number_fields[] = {
    {"starport_value", NumberSlot::starport_value},
    {"size_value", NumberSlot::size_value},
    {"atmosphere_value", NumberSlot::atmosphere_value},
    {"hydrographics_value", NumberSlot::hydrographics_value},
    {"population_value", NumberSlot::population_value},
    {"government_value", NumberSlot::government_value},
    {"law_value", NumberSlot::law_value},
    {"tech_value", NumberSlot::tech_value},
    {"main_orbit", NumberSlot::main_orbit},
    {"satellite_orbit", NumberSlot::satellite_orbit},
    {"satellite_count", NumberSlot::satellite_count},
    {"density", NumberSlot::density},
    {"mass", NumberSlot::mass},
    {"gravity", NumberSlot::gravity},
    {"eccentricity", NumberSlot::eccentricity},
    {"star_factor_stress", NumberSlot::star_factor_stress},
    {"orbit_distance", NumberSlot::orbit_distance},
    {"seismic_stress", NumberSlot::seismic_stress},
    {"base_temperature", NumberSlot::base_temperature},
    {"insolation_factor", NumberSlot::insolation_factor},
    {"ecc_temp_plus", NumberSlot::ecc_temp_plus},
    {"ecc_temp_minus", NumberSlot::ecc_temp_minus},
    {"latitude_temp_first", NumberSlot::latitude_temp_first},
    {"latitude_temp_step", NumberSlot::latitude_temp_step},
    {"summer_temp_mod", NumberSlot::summer_temp_mod},
    {"winter_temp_mod", NumberSlot::winter_temp_mod},
    {"axial_tilt", NumberSlot::axial_tilt},
    {"axial_mod_quarter", NumberSlot::axial_mod_quarter},
    {"axial_mod_half", NumberSlot::axial_mod_half},
    {"axial_mod_three_quarters", NumberSlot::axial_mod_three_quarters},
    {"axial_mod_full", NumberSlot::axial_mod_full},
    {"day_length", NumberSlot::day_length},
    {"star_factor", NumberSlot::star_factor},
    {"day_rate", NumberSlot::day_rate},
    {"day_increase", NumberSlot::day_increase},
    {"night_rate", NumberSlot::night_rate},
    {"night_decrease", NumberSlot::night_decrease},
    {"hydro_percent", NumberSlot::hydro_percent},
    {"tectonic_plates", NumberSlot::tectonic_plates},
    {"volcanoes", NumberSlot::volcanoes},
    {"population_multiplier", NumberSlot::population_multiplier},
    {"total_population", NumberSlot::total_population},
};

// The technology areas by the code summary's names, in slot order.
constexpr std::array<std::string_view, 13> tech_area_names = {
    "High Common",     "Low Common",    "Energy",          "Computer / robotic",
    "Communications",  "Medical",       "Environment",     "Land Transport",
    "Water Transport", "Air Transport", "Space Transport", "Personal Military",
    "Heavy Military"};

// The largest int64_t is 2^63 - 1, which a double cannot hold exactly. Comparing with "less than
// 2^63" therefore admits just the values whose cast is defined.
constexpr double first_beyond_int64 = 9223372036854775808.0; // 2^63

// The record holds its texts in code page 437, while TOML and JSON texts are UTF-8, so a byte
// above 127 would be invalid or read as another character if it went in unconverted.
std::string utf8(std::string_view text) {
    return standutl::cp437::to_utf8(text);
}

// A whole number too large for a JSON integer of the formatter travels as a marked string, whose
// quotes are taken off after formatting, so that it is written with all its digits. No text of
// the world holds the mark: every text is converted from code page 437, where byte 1 is a glyph.
constexpr std::string_view whole_digits_mark = "\x01whole:";
constexpr std::string_view formatted_whole_digits_mark = "\"\\u0001whole:";

// A whole number as an integer with all its digits, the exact integer value of the double (as
// a picture mask prints it); any other as the decimal of its seven digits.
std::variant<int64_t, double, std::string> json_number(double value) {
    // The finite test is needed because infinity equals its own floor and would otherwise count as
    // a whole number. So 3.0 becomes the integer 3, 1e20 becomes the mark followed by
    // "100000000000000000000", and 2.5 goes on to the rounding.
    if (std::isfinite(value) && value == std::floor(value)) {
        if (std::fabs(value) < first_beyond_int64) {
            return static_cast<int64_t>(value);
        }
        // A minus sign and the closing zero byte bring the longest text to 311 characters, which
        // still fits.
        char digits[320]; // the largest double has 309 digits
        std::snprintf(digits, sizeof digits, "%.0f", value);
        return std::string(whole_digits_mark) + digits;
    }
    return standutl::round7(value);
}

// Takes the quotes and the mark off every marked whole number of the formatted text.
std::string unmark_whole_digits(std::string json) {
    // The search resumes at the same place, where the bare digits now stand; everything before it
    // is already done.
    for (std::size_t at = json.find(formatted_whole_digits_mark); at != std::string::npos;
         at = json.find(formatted_whole_digits_mark, at)) {
        const std::size_t digits = at + formatted_whole_digits_mark.size();
        const std::size_t close = json.find('"', digits);
        json = json.substr(0, at) + json.substr(digits, close - digits) + json.substr(close + 1);
    }
    return json;
}

// The lambda is compiled once for each alternative of the variant, so the table receives a true
// integer, double or string node and the formatter writes it accordingly.
void insert_number(toml::table& table, std::string_view key, double value) {
    std::visit([&](auto number) { table.insert(key, number); }, json_number(value));
}

void push_number(toml::array& array, double value) {
    std::visit([&](auto number) { array.push_back(number); }, json_number(value));
}

// The seed exactly as it was used, so that it reads back to the same world.
void insert_seed(toml::table& table, double seed) {
    // Unlike insert_number, this does not round to seven digits, which could turn the seed into
    // another one. A seed that is whole and below 2^63 in size goes in as an integer; any other
    // stays the double it is.
    if (seed == std::floor(seed) && std::fabs(seed) < first_beyond_int64) {
        table.insert("seed", static_cast<int64_t>(seed));
    } else {
        table.insert("seed", seed);
    }
}

// Both ends count, so slots 10 to 14 give 5. The enumerators between the two must be consecutive.
constexpr int slots_in(TextSlot first, TextSlot last) {
    return static_cast<int>(last) - static_cast<int>(first) + 1;
}

// A count of 0 gives an empty array. The slots are read in order from the first, so an entry's
// index is its offset from that slot.
toml::array text_range(const WorldRecord& world, TextSlot first, int count) {
    toml::array texts;
    for (int offset = 0; offset < count; ++offset) {
        texts.push_back(utf8(world.text(text_slot_after(first, offset))));
    }
    // Trailing empty entries are not there to show.
    while (!texts.empty() && texts.back().value_or(std::string_view{}).empty()) {
        texts.pop_back();
    }
    return texts;
}

// Writes the parameters as the texts they are, without reading numbers out of them. Element 0 is
// unused, so the count runs from 1 to parameter_count.
toml::table input_parameters(const StarSystemParameters& parameters) {
    toml::table input;
    for (int number = 1; number <= parameter_count; ++number) {
        // The label without its number: "10 Primary orbit" gives "Primary orbit".
        const std::string label = standutl::trim_blanks(parameter_label(number).substr(3));
        input.insert(label, utf8(parameters[static_cast<std::size_t>(number)]));
    }
    return input;
}

toml::table named_fields(const WorldRecord& world) {
    toml::table fields;
    for (const TextField& field : text_fields) {
        fields.insert(field.name, utf8(world.text(field.slot)));
    }
    // The numbers join the texts in the same table, so a reader of the JSON finds both kinds side
    // by side under "world".
    for (const NumberField& field : number_fields) {
        insert_number(fields, field.name, world.number(field.slot));
    }
    return fields;
}

// A resource's place in resource_names is also its offset from resource_first, so the names and
// the slots have to keep the same order.
toml::table resources(const WorldRecord& world) {
    toml::table flags;
    for (std::size_t index = 0; index < std::size(resource_names); ++index) {
        flags.insert(resource_names[index], world.text(text_slot_after(TextSlot::resource_first,
                                                                       static_cast<int>(index))));
    }
    return flags;
}

toml::table water_features(const WorldRecord& world) {
    // The names depend on the world, while the slots are fixed; name number index belongs to the
    // slot at the same offset.
    const WaterFeatureNames& names = water_feature_names(world);
    toml::table features;
    for (std::size_t index = 0; index < names.size(); ++index) {
        insert_number(features, names[index],
                      world.number(number_slot_after(NumberSlot::water_feature_first,
                                                     static_cast<int>(index))));
    }
    return features;
}

// Each area becomes a small table with its number and its digit, both read at the offset of the
// area's name. Reordering the names without the slots would put values under the wrong area.
toml::table technology_areas(const WorldRecord& world) {
    toml::table areas;
    for (std::size_t index = 0; index < tech_area_names.size(); ++index) {
        const int offset = static_cast<int>(index);
        toml::table area;
        insert_number(area, "value",
                      world.number(number_slot_after(NumberSlot::tech_area_value_first, offset)));
        area.insert("digit", world.text(text_slot_after(TextSlot::tech_area_digit_first, offset)));
        areas.insert(tech_area_names[index], std::move(area));
    }
    return areas;
}

toml::array nation_governments(const WorldRecord& world) {
    toml::array governments;
    // A world with a single nation, or none, gets an empty array here; the key is still written.
    if (nation_count(world) > 1) {
        for (int offset = 0; offset < nation_count(world); ++offset) {
            push_number(governments, world.number(number_slot_after(
                                         NumberSlot::nation_government_first, offset)));
        }
    }
    return governments;
}

toml::array satellites(const WorldRecord& world) {
    toml::array list;
    const int count = static_cast<int>(world.number(NumberSlot::satellite_count));
    // The satellite tables count from 1, so element 0 is skipped. The smaller of the two limits
    // keeps the index inside the tables when the count is larger, and a count of zero or less
    // gives an empty list. The cast drops any fraction: 2.7 lists 2 satellites.
    for (int index = 1; index <= std::min(count, satellite_table_size); ++index) {
        toml::table satellite;
        insert_number(satellite, "orbit", world.satellite_orbits[static_cast<std::size_t>(index)]);
        insert_number(satellite, "diameter_miles",
                      world.satellite_diameters[static_cast<std::size_t>(index)]);
        list.push_back(std::move(satellite));
    }
    return list;
}

std::string port_letters(const WorldRecord& world) {
    std::string letters;
    for (int entry = 1; entry <= port_row_size; ++entry) {
        // A zero byte is an empty entry and is passed over, so the letters close up: 'A', zero,
        // 'C' gives "AC". The place of a letter in the result is thus not its place in the row.
        if (const char letter = world.port_row[static_cast<std::size_t>(entry)]; letter != '\0') {
            letters += letter;
        }
    }
    return letters;
}

// Gives one table for each hex row, counted from 1 as in the record. Every cell goes through
// insert_number, so the hex number comes out as an integer although it is passed as a double.
toml::array worksheet(const WorldRecord& world) {
    toml::array rows;
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        const TemperatureRow& row = world.worksheet[static_cast<std::size_t>(hex)];
        toml::table entry;
        insert_number(entry, "hex", hex);
        // Pairs each key with its value in this row. A new column of TemperatureRow appears in the
        // JSON only once it is added here.
        const std::pair<std::string_view, double> columns[] = {
            {"base", row.base},
            {"latitude", row.latitude},
            {"summer_plus", row.summer_plus},
            {"axial_factor", row.axial_factor},
            {"daytime_plus", row.daytime_plus},
            {"orbital_plus", row.orbital_plus},
            {"maximum", row.maximum},
            {"winter_minus", row.winter_minus},
            {"winter_axial_factor", row.winter_axial_factor},
            {"nighttime_minus", row.nighttime_minus},
            {"orbital_minus", row.orbital_minus},
            {"minimum", row.minimum},
            {"summer_day", row.summer_day},
            {"summer_night", row.summer_night},
            {"winter_day", row.winter_day},
            {"winter_night", row.winter_night},
        };
        for (const auto& [name, value] : columns) {
            insert_number(entry, name, value);
        }
        rows.push_back(std::move(entry));
    }
    return rows;
}

} // namespace

std::string world_json(const WorldRecord& world, double seed,
                       const StarSystemParameters& parameters) {
    toml::table root;
    insert_seed(root, seed);
    root.insert("input", input_parameters(parameters));
    // The groups below are added to the same table as the plain fields, so their keys must not
    // match a name in text_fields or number_fields; insert would then drop the group.
    toml::table fields = named_fields(world);
    fields.insert("satellites", satellites(world));
    fields.insert("resources", resources(world));
    fields.insert("water_features", water_features(world));
    fields.insert("city_lines",
                  text_range(world, TextSlot::city_line_first,
                             slots_in(TextSlot::city_line_first, TextSlot::city_line_last)));
    fields.insert("customs", text_range(world, TextSlot::custom_first,
                                        slots_in(TextSlot::custom_first, TextSlot::custom_last)));
    // The count comes from the world's number of nations and not from a slot range, but empty
    // texts at the end are still trimmed, so the array can be shorter than that number.
    fields.insert("nation_government_texts",
                  text_range(world, TextSlot::nation_government_text_first, nation_count(world)));
    fields.insert("nation_governments", nation_governments(world));
    fields.insert("law_profiles",
                  text_range(world, TextSlot::law_profile_first, nation_count(world)));
    fields.insert("technology_areas", technology_areas(world));
    fields.insert("port_row", port_letters(world));
    // The table is moved into the root, so every insert into it has to come before this line.
    root.insert("world", std::move(fields));
    root.insert("temperature_worksheet", worksheet(world));
    root.insert("terraforming_list", utf8(world.terraforming_list));
    std::ostringstream out;
    out << toml::json_formatter{root} << '\n';
    // The marks can come off only now: the tree has no integer type beyond 64 bits, so the longer
    // numbers must stay strings until they are text.
    return unmark_whole_digits(out.str());
}

} // namespace geoscribe
