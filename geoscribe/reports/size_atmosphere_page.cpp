/*
 * Writes report page 1 as rows of labels and values, often two to a row at the left_half and
 * right_half columns. The page function opens the page, writes title and rows, hands the
 * temperature rows to a helper midway and closes the page. Figures and texts are read from the
 * world record and none is worked out here; what is chosen here is the mask a figure goes under
 * and its place. A row ends where newline() is called, so an item has to be written before the
 * newline of its row.
 */
#include "geoscribe/reports/size_atmosphere_page.h"

#include "geoscribe/reports/page_header.h"
#include "geoscribe/reports/page_layout.h"
#include "standutl/screen/console.h"

#include <array>
#include <string>

namespace geoscribe {
namespace {

namespace colour = standutl::colour;

constexpr std::string_view two_places = masks::two_places;

// One axial modifier of row 7: its label and where its threshold stands.
struct AxialItem {
    LabelColumns columns;
    const char* label;
    NumberSlot threshold;
};

// The items are written in this order on one line, so their columns rise from 18 to 57. The first
// label brings the colon that sets the items off from the row's title.
constexpr std::array<AxialItem, 4> axial_items = {{
    {{18, 0, 27}, ": .25 hx", NumberSlot::axial_mod_quarter},
    {{31, 0, 37}, ".5 hx", NumberSlot::axial_mod_half},
    {{41, 0, 48}, ".75 hx", NumberSlot::axial_mod_three_quarters},
    {{52, 0, 57}, "1 hx", NumberSlot::axial_mod_full},
}};

constexpr LabelColumns life_item{70, 0, 77};
constexpr int eccentricity_minus_column = 28;
constexpr LabelColumns each_hex_item{66, 0, 76};

void write_temperature_rows(const WorldRecord& world, ReportSink& sink) {
    const std::string signed_degrees = degree_mask(masks::signed_two_places);
    const std::string small_degrees = degree_mask(masks::signed_whole);
    // The hourly rates take the signed degree mask with the hour ending added, so a change to the
    // signed mask reaches them as well.
    const std::string per_hour = signed_degrees + std::string(masks::per_hour);

    labelled_masked(sink, left_half, "OrbEcc temp mods", signed_degrees,
                    world.number(NumberSlot::ecc_temp_plus));
    // One label serves both eccentricity figures: the plus stands after it, and the minus is
    // placed by column alone, under the same mask so that the pair reads alike.
    sink.move_to(eccentricity_minus_column);
    sink.masked(signed_degrees, world.number(NumberSlot::ecc_temp_minus));
    labelled_masked(sink, right_half, "Lattitude tmp hx 1", small_degrees,
                    world.number(NumberSlot::latitude_temp_first));
    labelled_masked(sink, each_hex_item, "Each hex:", small_degrees,
                    world.number(NumberSlot::latitude_temp_step));
    sink.newline();

    label_at(sink, 1, "Axial mods");
    for (const AxialItem& item : axial_items) {
        labelled_number(sink, item.columns, item.label, world.number(item.threshold));
    }
    sink.newline();

    labelled_masked(sink, left_half, "Summer temp mod", signed_degrees,
                    world.number(NumberSlot::summer_temp_mod));
    labelled_masked(sink, right_half, "Winter temp mod", signed_degrees,
                    world.number(NumberSlot::winter_temp_mod));
    sink.newline();
    labelled_masked(sink, left_half, "Daytime temp mod", per_hour,
                    world.number(NumberSlot::day_rate));
    labelled_masked(sink, right_half, "Nighttime temp mod", per_hour,
                    world.number(NumberSlot::night_rate));
    sink.newline();
    labelled_masked(sink, left_half, "Day max increase", signed_degrees,
                    world.number(NumberSlot::day_increase));
    labelled_masked(sink, right_half, "Night max decrease", signed_degrees,
                    world.number(NumberSlot::night_decrease));
    sink.newline();
}

} // namespace

void write_size_atmosphere_page(ReportPages& report, ReportSink& sink) {
    const WorldRecord& world = report.world;
    begin_page(report, sink, 1);
    section_title(sink, "SIZE AND ATMOSPHERE RELATED");

    labelled_text(sink, left_half, "World Profile", world.text(TextSlot::profile_code));
    labelled_text(sink, right_half, "Core type", world.text(TextSlot::core_type));
    sink.newline();
    labelled_masked(sink, left_half, "Density", two_places, world.number(NumberSlot::density));
    labelled_masked(sink, right_half, "Mass in Earths", two_places, world.number(NumberSlot::mass));
    sink.newline();
    labelled_text(sink, left_half, "Gravity", world.text(TextSlot::gravity_text));
    // The tilt is an angle, so its mask gains the degree sign; density and mass go under the bare
    // two-place mask.
    labelled_masked(sink, right_half, "Axial tilt", degree_mask(two_places),
                    world.number(NumberSlot::axial_tilt));
    sink.newline();
    labelled_masked(sink, left_half, "Orbital Eccen.", two_places,
                    world.number(NumberSlot::eccentricity));
    labelled_masked(sink, right_half, "Seismic stress", two_places,
                    world.number(NumberSlot::seismic_stress));
    sink.newline();
    labelled_text(sink, left_half, "Atmospheric comp.",
                  world.text(TextSlot::atmosphere_composition));
    labelled_text(sink, life_item, "Life:", world.text(TextSlot::life_present));
    sink.newline();

    // Ends the last of its five rows itself, so the terraforming item begins on a fresh row.
    write_temperature_rows(world, sink);

    labelled_text(sink, left_half, "Terraforming", world.terraforming_list);
    sink.newline();
    labelled_number(sink, left_half, "Tectonic plates", world.number(NumberSlot::tectonic_plates));
    labelled_number(sink, right_half, "Volcanoes", world.number(NumberSlot::volcanoes));
    sink.newline();
    labelled_text(sink, left_half, "Weather control", world.text(TextSlot::weather_control));
    sink.newline();
    end_page(report, sink);
}

} // namespace geoscribe
