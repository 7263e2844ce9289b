/*
 * Supplies the filled world, the two ways of rendering a page and the helpers for expected rows
 * that the page tests share. Both renderers hand a ReportPages to write_report_page: one with a
 * ScreenSink over the host's console, the other with a TextSink whose text is then cut into lines.
 * Row and degrees build expected text in the same one-byte-per-column form, so it can be compared
 * directly with printed lines, or through expect_screen_rows with the screen.
 */
#include "report_test_world.h"

#include "geoscribe/reports/report_sink.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/screen/keys.h"

#include <gtest/gtest.h>

namespace geoscribe::report_testing {

// Builds a new record on each call, so a test may change its copy freely. The page tests spell
// these values out as formatted text, so a change here also changes their expected rows; density
// 5.5, for example, is expected as "  5.50".
WorldRecord sample_world() {
    WorldRecord world;
    const auto text = [&world](TextSlot slot, std::string value) {
        world.text(slot) = std::move(value);
    };
    const auto number = [&world](NumberSlot slot, double value) { world.number(slot) = value; };

    text(TextSlot::world_name, "Regina");
    text(TextSlot::profile_code, "A-788899-C");
    text(TextSlot::star_type, "F7");
    text(TextSlot::star_size, "V");

    text(TextSlot::core_type, "Molten");
    number(NumberSlot::density, 5.5);
    number(NumberSlot::mass, 0.987);
    text(TextSlot::gravity_text, " 1.02g");
    // Shown as 123.46 on page 1, as the mass 0.987 is shown as 0.99, so rounding to two decimals
    // is covered.
    number(NumberSlot::axial_tilt, 123.456);
    number(NumberSlot::eccentricity, 0.02);
    number(NumberSlot::seismic_stress, 4.5);
    text(TextSlot::atmosphere_composition, "Standard, oxygen/nitrogen");
    text(TextSlot::life_present, "Y");
    number(NumberSlot::ecc_temp_plus, 1.5);
    number(NumberSlot::ecc_temp_minus, -1.5);
    number(NumberSlot::latitude_temp_first, 20);
    number(NumberSlot::latitude_temp_step, 5);
    number(NumberSlot::axial_mod_quarter, 3);
    number(NumberSlot::axial_mod_half, 5);
    number(NumberSlot::axial_mod_three_quarters, 7);
    number(NumberSlot::axial_mod_full, 9);
    number(NumberSlot::summer_temp_mod, 12.5);
    number(NumberSlot::winter_temp_mod, -8.25);
    number(NumberSlot::day_rate, 2.5);
    number(NumberSlot::night_rate, -3.75);
    number(NumberSlot::day_increase, 10);
    number(NumberSlot::night_decrease, -15);
    number(NumberSlot::tectonic_plates, 7);
    number(NumberSlot::volcanoes, 12);
    text(TextSlot::weather_control, "N");

    number(NumberSlot::hydro_percent, 45);
    text(TextSlot::hydrosphere_composition, "Water");
    text(TextSlot::surface_layout, "Oceans");
    // The four consecutive slots receive 2, 3, 4 and 5.
    for (int feature = 0; feature < 4; ++feature) {
        number(number_slot_after(NumberSlot::water_feature_first, feature), feature + 2);
    }
    // One letter for each of the 16 resource slots, in slot order; the string's length and the
    // loop's bound have to stay equal.
    const char* ratings = "YNYNNYYNYNYNNYNY";
    for (int resource = 0; resource < 16; ++resource) {
        text(text_slot_after(TextSlot::resource_first, resource),
             std::string(1, ratings[resource]));
    }
    text(TextSlot::nation_government_text_first, "Nation 1: Feudal technocracy");
    text(TextSlot::law_profile_first, "5244536");
    text(TextSlot::religious_profile, "3A5722-4");
    text(TextSlot::tech_profile, "CC-C9A9B-AAB9-AB-C");

    number(NumberSlot::total_population, 345678912);
    text(TextSlot::city_line_first, "3 cities of over 10,000,000");
    text(text_slot_after(TextSlot::city_line_first, 1), "12 cities of over 1,000,000");
    text(TextSlot::city_line_last, "Rest in small towns");
    text(TextSlot::orbital_population, "Orbital population 12,000");
    text(TextSlot::custom_first, "Custom: ritual duels");
    text(text_slot_after(TextSlot::custom_first, 1), "Custom: no meat on holy days");
    text(TextSlot::progressiveness_attitude, "Radical");
    text(TextSlot::progressiveness_action, "Enterprising");
    text(TextSlot::aggressiveness_attitude, "Neutral");
    text(TextSlot::aggressiveness_action, "Peaceable");
    text(TextSlot::extensiveness_global, "Friendly");
    text(TextSlot::extensiveness_interstellar, "Xenophobic");

    // The worksheet is indexed by hex number from 1, so element 0 keeps its defaults.
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        TemperatureRow& row = world.worksheet[static_cast<std::size_t>(hex)];
        row.base = 15;
        row.latitude = 25 - 5 * hex;
        row.summer_plus = 12.5;
        row.axial_factor = hex < 3 ? 0 : 0.25;
        row.daytime_plus = 10;
        row.orbital_plus = 1.5;
        // Maximum and minimum are set directly and not summed from the fields around them. Hex 1
        // gets 45.5 and -6.5, hex 11 gets -4.5 and -56.5.
        row.maximum = 50.5 - 5 * hex;
        row.winter_minus = -8.25;
        row.winter_axial_factor = row.axial_factor;
        row.nighttime_minus = -15;
        row.orbital_minus = -1.5;
        row.minimum = -1.5 - 5 * hex;
        row.summer_day = 60 + hex;
        row.summer_night = 40;
        row.winter_day = 10;
        row.winter_night = -30;
    }
    return world;
}

// Pads the row with blanks up to the column before the wanted one, then appends the text. After
// "Density", at(18, ":") pads from 7 to 17 characters and the colon lands in column 18. Calls have
// to run from left to right: a column already filled fails the expectation, and the resize then
// cuts the earlier text back. Columns are counted in bytes, so degree signs have to go through
// degrees first.
Row& Row::at(int column, std::string_view text) {
    const auto start = static_cast<std::size_t>(column - 1);
    EXPECT_LE(text_.size(), start) << "\"" << text << "\" would overlap at column " << column;
    text_.resize(start, ' ');
    text_ += text;
    return *this;
}

// Cuts at each CR LF and keeps empty lines: "a\r\n\r\n" gives "a" and "". Empty input gives no
// lines. Text after the last CR LF fails the expectation and is left out of the result.
std::vector<std::string> printed_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

void expect_screen_rows(const testing_support::TestHost& host, int first_row,
                        std::span<const std::string> lines) {
    // Rows below the last given line are not looked at, so a test that needs them empty has to
    // check that itself.
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const int row = first_row + static_cast<int>(index);
        EXPECT_EQ(host.row(row), standutl::trim_trailing_blanks(lines[index])) << "row " << row;
    }
}

void render_on_screen(testing_support::TestHost& host, WorldRecord& world, int page) {
    // Queued before the page is written, because the page waits for a key at its menu line and the
    // script would otherwise run out there.
    host.console.key(standutl::keys::enter);
    ReportPages report{host.context, world};
    ScreenSink screen(host.console);
    write_report_page(report, screen, page);
}

std::vector<std::string> render_printed(testing_support::TestHost& host, WorldRecord& world,
                                        int page) {
    // Set for the length of the writing and cleared afterwards, so the same world can next be
    // drawn on the screen, as the worksheet tests do.
    world.output_to_printer = true;
    ReportPages report{host.context, world};
    TextSink sink;
    write_report_page(report, sink, page);
    world.output_to_printer = false;
    return printed_lines(sink.collected());
}

std::string degrees(std::string_view text) {
    std::string converted;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // The sign takes two bytes in UTF-8 but one cell on the screen, so "+20°" shrinks from
        // five bytes to four. At the last byte substr returns a single character, which cannot
        // match, so nothing is read past the end.
        if (text.substr(index, 2) == "\xC2\xB0") {
            converted += standutl::cp437::degree;
            ++index;
        } else {
            converted += text[index];
        }
    }
    return converted;
}

} // namespace geoscribe::report_testing
