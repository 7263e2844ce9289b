// The world record: everything geoscribe knows of the one world of a run. Two parallel tables of
// 126 slots, texts and numbers, indexed 0-125; a field is identified by its slot number, and
// several steps walk slot ranges (number slots 57-60, text slots 48-50 and 54-55), so the
// numbering is the system's own. Beside them stand the further tables of the run: satellites,
// the lines kept from the star-system file, the port row, the temperature worksheet and the
// terraforming list.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace geoscribe {

inline constexpr int slot_count = 126;

enum class TextSlot : int {
    starport_code = 1,
    size_code = 2,
    atmosphere_code = 3,
    hydrographics_code = 4,
    population_code = 5,
    government_code = 6,
    law_code = 7,
    tech_code = 8,
    world_name = 9,
    core_type = 13,
    orbit_zone = 14,
    gravity_text = 17,
    star_type = 19,
    star_size = 20,
    star_row = 21,
    atmosphere_composition = 25,
    life_present = 47,
    terraform_atmosphere = 48,
    terraform_greenhouse = 49,
    terraform_albedo = 50,
    hydrosphere_composition = 52,
    terraform_hydrographic = 54,
    terraform_terrain = 55,
    surface_layout = 56,
    resource_first = 62, // Agricultural .. Documents: 62-77
    resource_last = 77,
    weather_control = 78,
    city_line_first = 81, // the three city group lines: 81-83
    city_line_last = 83,
    orbital_population = 84,
    progressiveness_attitude = 85,
    progressiveness_action = 86,
    aggressiveness_attitude = 87,
    aggressiveness_action = 88,
    extensiveness_global = 89,
    extensiveness_interstellar = 90,
    custom_first = 91, // customs 1-6: 91-96
    custom_last = 96,
    nation_government_text_first = 97, // nations 1-4: 97-100
    nation_government_text_last = 100,
    religious_profile = 101,
    law_profile_first = 102, // nations 1-4: 102-105
    law_profile_last = 105,
    tech_area_digit_first = 106, // the thirteen areas: 106-118
    tech_area_digit_last = 118,
    novelty_digit = 119,
    tech_profile = 120,
    profile_code = 121,
};

enum class NumberSlot : int {
    starport_value = 1,
    size_value = 2,
    atmosphere_value = 3,
    hydrographics_value = 4,
    population_value = 5,
    government_value = 6,
    law_value = 7,
    tech_value = 8,
    main_orbit = 10,
    satellite_orbit = 11,
    satellite_count = 12,
    density = 15,
    mass = 16,
    gravity = 17,
    eccentricity = 18,
    star_factor_stress = 22,
    orbit_distance = 23,
    seismic_stress = 24,
    base_temperature = 26,
    insolation_factor = 27,
    ecc_temp_plus = 28,
    ecc_temp_minus = 29,
    latitude_temp_first = 30,
    latitude_temp_step = 31,
    summer_temp_mod = 32,
    winter_temp_mod = 33,
    axial_tilt = 34,
    axial_mod_quarter = 35,
    axial_mod_half = 36,
    axial_mod_three_quarters = 37,
    axial_mod_full = 38,
    day_length = 39,
    star_factor = 40,
    day_rate = 41,
    day_ceiling = 42,
    day_increase = 43,
    night_rate = 44,
    night_floor = 45,
    night_decrease = 46,
    hydro_percent = 51,
    tectonic_plates = 53,
    water_feature_first = 57, // major, minor, seas or lakes, islands or archipelagos: 57-60
    water_feature_last = 60,
    volcanoes = 61,
    population_multiplier = 79,
    total_population = 80,
    nation_government_first = 97, // nations 1-4: 97-100
    nation_government_last = 100,
    tech_area_value_first = 106, // the thirteen areas: 106-118
    tech_area_value_last = 118,
};

// The slot `offset` places after `first` (slot ranges: resources, customs, nations, ...).
constexpr TextSlot text_slot_after(TextSlot first, int offset) {
    return static_cast<TextSlot>(static_cast<int>(first) + offset);
}
constexpr NumberSlot number_slot_after(NumberSlot first, int offset) {
    return static_cast<NumberSlot>(static_cast<int>(first) + offset);
}

// The eight code characters: text slots 1-8 and number slots 1-8 hold starport .. tech level.
inline constexpr int code_count = 8;
constexpr TextSlot code_text_slot(int code) {
    return static_cast<TextSlot>(code);
}
constexpr NumberSlot code_number_slot(int code) {
    return static_cast<NumberSlot>(code);
}

// The names of the eight codes, in slot order.
inline constexpr std::array<std::string_view, code_count> code_labels = {
    "Starport",   "Diameter",   "Atmosphere", "Hydrographics",
    "Population", "Government", "Law Level",  "Technology Level"};

inline constexpr int satellite_table_size = 12;
inline constexpr int kept_line_table_size = 10;
inline constexpr int port_row_size = 8;
inline constexpr int worksheet_rows = 11;

// The human survival range of the temperature reports, in degrees Celsius.
inline constexpr double survival_low = -20;
inline constexpr double survival_high = 50;

// The program version shown in the main menu title.
inline constexpr double program_version = 8.8;

// One latitude hex row of the temperature worksheet.
struct TemperatureRow {
    double base = 0;
    double latitude = 0;
    double summer_plus = 0;
    double axial_factor = 0;
    double daytime_plus = 0;
    double orbital_plus = 0;
    double maximum = 0;
    double winter_minus = 0;
    double winter_axial_factor = 0;
    double nighttime_minus = 0;
    double orbital_minus = 0;
    double minimum = 0;
    double summer_day = 0;
    double summer_night = 0;
    double winter_day = 0;
    double winter_night = 0;
};

class WorldRecord {
public:
    std::string& text(TextSlot slot) { return texts_[index(slot)]; }
    const std::string& text(TextSlot slot) const { return texts_[index(slot)]; }
    double& number(NumberSlot slot) { return numbers_[index(slot)]; }
    double number(NumberSlot slot) const { return numbers_[index(slot)]; }

    // Satellites 1-12: orbit around the world and diameter in miles.
    std::array<double, satellite_table_size + 1> satellite_orbits{};
    std::array<double, satellite_table_size + 1> satellite_diameters{};

    // Lines taken from the star-system file, 1-10.
    std::array<std::string, kept_line_table_size + 1> kept_lines{};
    int kept_line_count = 0;

    // Eight starport letters chosen by the world's starport, 1-8.
    std::array<char, port_row_size + 1> port_row{};

    // Set while the report pages go to the printer or into a file.
    bool output_to_printer = false;

    // Hex rows 1-11 of the temperature worksheet.
    std::array<TemperatureRow, worksheet_rows + 1> worksheet{};
    std::string terraforming_list;

private:
    template <class Slot>
    static std::size_t index(Slot slot) {
        return static_cast<std::size_t>(static_cast<int>(slot));
    }

    std::array<std::string, slot_count> texts_{};
    std::array<double, slot_count> numbers_{};
};

} // namespace geoscribe
