/*
 * Draws three SVG charts of a world into a markup writer: temperatures by hex row, resources by
 * target and city groups by people. Each chart function derives its scale from the data, opens the
 * svg element and one group, draws, and closes both, so opens and closes have to stay paired. SVG
 * paints in the order of writing, which is why shadings and grid lines come before the lines and
 * bars. temperature_overlaps() writes no markup: it tells in words where season lines coincide,
 * from the same ticks and scale as the temperature chart, so that text and drawing agree.
 */
#include "geoscribe/reports/world_charts.h"

#include "geoscribe/generation/resource_generation.h"
#include "geoscribe/reports/city_groups.h"
#include "geoscribe/reports/page_layout.h"
#include "geoscribe/reports/temperature_pages.h"
#include "geoscribe/reports/web_figures.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/web/svg_writer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace geoscribe {

using standutl::LinearScale;
using standutl::LogScale;
using standutl::MarkupWriter;
using standutl::open_svg;
using standutl::PowerRange;
using standutl::powers_around;
using standutl::svg_line;
using standutl::svg_number;
using standutl::svg_points;
using standutl::svg_power_of_ten;
using standutl::svg_rect;
using standutl::svg_text;
using standutl::svg_upward_text;
using standutl::SvgPoint;
using standutl::TextAnchor;
using standutl::tick_values;

namespace {

// ---- Temperature chart ----

// Each line's points have a shape of their own, so that a point that lies on another line's
// point still shows: the days hollow and larger, the nights filled and smaller.
enum class MarkerShape { circle, square, triangle_up, triangle_down };

// A null day_figure is what marks a series as a day. drawn() then skips its comparison, and
// write_marker() picks the larger, hollow marker; a night needs the pointer to its own day for
// both.
struct SeasonSeries {
    std::string_view key; // data-series and the CSS class of the line
    std::string_view label;
    double TemperatureRow::*figure;
    double TemperatureRow::*day_figure; // for a night: the day it follows
    MarkerShape marker;
};

// Each night follows its day directly. The legend depends on this order: it takes the day's label
// from the entry before and lays the entries out two to a row.
constexpr std::array<SeasonSeries, 4> season_series = {{
    {"summer-day", "Summer day", &TemperatureRow::summer_day, nullptr, MarkerShape::circle},
    {"summer-night", "Summer night", &TemperatureRow::summer_night, &TemperatureRow::summer_day,
     MarkerShape::triangle_up},
    {"winter-day", "Winter day", &TemperatureRow::winter_day, nullptr, MarkerShape::square},
    {"winter-night", "Winter night", &TemperatureRow::winter_night, &TemperatureRow::winter_day,
     MarkerShape::triangle_down},
}};

// Indexed by the value of MarkerShape, so the names must keep the order of the enumerators.
constexpr std::array<std::string_view, 4> marker_names = {"circle", "square", "triangle-up",
                                                          "triangle-down"};

namespace temperature_layout {
constexpr double width = 720;
constexpr double height = 436;
constexpr double left = 72;   // the temperature axis, its labels and its title to the left of it
constexpr double right = 704; // the last band ends here
constexpr double top = 40;    // the survival marks stand above it
constexpr double bottom = 314;
constexpr double band_width = (right - left) / worksheet_rows;
constexpr double axis_title_x = 16;
// The legend: a row for each season, its day and then its night, and a row for the shadings.
constexpr double legend_top = 376;
constexpr double legend_row_height = 24;
constexpr double legend_column_width = (right - left) / 2;
// Two legend rows below 376 put this row at 424, just inside the height of 436; another legend row
// needs a taller chart.
constexpr double shading_legend_top = legend_top + 2 * legend_row_height;
constexpr double legend_sample_width = 28;
constexpr double marker_size = 4.5; // a day marker's radius or half side; a night's is less
constexpr double night_marker_size = 3.6;
// Points closer than this on the page lie on each other: the line is 2.4 units wide.
constexpr double overlap_distance = 2.5;
constexpr int wanted_ticks = 7;
} // namespace temperature_layout

// The worksheet is indexed by hex row number, from 1, so callers pass the number as it stands and
// nothing is subtracted.
const TemperatureRow& row_of(const WorldRecord& world, int hex) {
    return world.worksheet[static_cast<std::size_t>(hex)];
}

// Half a band back from the right edge of the row's band: with eleven rows, row 1 lies at about
// 100.7 and row 11 at about 675.3.
double band_centre(int hex) {
    using namespace temperature_layout;
    return left + (hex - 0.5) * band_width;
}

// A season figure as the summary page writes it.
std::string season_figure(double value) {
    return web_degrees(masks::worksheet_part, value);
}

std::string degrees_celsius() {
    // The count of 1 makes a string of the single character first; the bare character plus "C"
    // would be pointer arithmetic instead of joining text.
    return std::string(1, standutl::cp437::degree) + "C";
}

// A night that is no cooler than its day anywhere (no night decrease) adds no line of its own.
bool drawn(const WorldRecord& world, const SeasonSeries& series) {
    if (series.day_figure == nullptr) {
        return true;
    }
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        // Exact comparison finds identical figures only: a night that differs from its day in a
        // single row is drawn in full, from the first row to the last.
        if (row_of(world, hex).*series.figure != row_of(world, hex).*series.day_figure) {
            return true;
        }
    }
    return false;
}

// The temperature axis covers every figure and the whole survival range, out to round ticks.
std::vector<double> temperature_ticks(const WorldRecord& world) {
    // Starting from the survival bounds instead of the first figure keeps the range on the axis
    // even when the whole world is far hotter or colder.
    double low = survival_low;
    double high = survival_high;
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        for (const SeasonSeries& series : season_series) {
            low = std::min(low, row_of(world, hex).*series.figure);
            high = std::max(high, row_of(world, hex).*series.figure);
        }
    }
    return tick_values(low, high, temperature_layout::wanted_ticks);
}

LinearScale temperature_scale(const std::vector<double>& ticks) {
    using namespace temperature_layout;
    // SVG's y grows downward, so the low end is given the bottom and the high end the top. With
    // ticks from -40 to 60, a figure of 10 lies midway, at 177.
    return LinearScale(ticks.front(), ticks.back(), bottom, top);
}

void write_temperature_grid(MarkupWriter& writer, const LinearScale& y,
                            const std::vector<double>& ticks) {
    using namespace temperature_layout;
    for (const double tick : ticks) {
        const std::string at = svg_number(y(tick));
        // A tick of exactly 0 gets a second class, so that a style can set the zero line apart
        // from the rest of the grid.
        writer.leaf("line", {{"class", tick == 0 ? "grid zero" : "grid"},
                             {"data-value", svg_number(tick)},
                             {"x1", svg_number(left)},
                             {"y1", at},
                             {"x2", svg_number(right)},
                             {"y2", at}});
        svg_text(writer, web_plain(tick), "axis-label", {left - 8, y(tick) + 4}, TextAnchor::end);
    }
    svg_upward_text(writer, "Temperature (" + degrees_celsius() + ")", "axis-title",
                    {axis_title_x, (top + bottom) / 2});
}

bool any_survivable(const WorldRecord& world) {
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        if (survivable(row_of(world, hex))) {
            return true;
        }
    }
    return false;
}

// The survival range shaded across the chart; each row inside it all year shaded down its band
// and marked "L" above it, as the printed summary marks it.
void write_survival_range(MarkupWriter& writer, const WorldRecord& world, const LinearScale& y) {
    using namespace temperature_layout;
    // The upper bound has the smaller y, so it gives the rectangle's top, and the height is taken
    // as low minus high to come out positive.
    svg_rect(writer, "survival-range", {left, y(survival_high)}, right - left,
             y(survival_low) - y(survival_high));
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        if (!survivable(row_of(world, hex))) {
            continue;
        }
        const double band_left = left + (hex - 1) * band_width;
        // One unit is left free on each side, so neighbouring bands stay 2 units apart and can be
        // told as separate rows.
        writer.leaf("rect", {{"class", "survivable-band"},
                             {"data-hex", web_plain(hex)},
                             {"x", svg_number(band_left + 1)},
                             {"y", svg_number(top)},
                             {"width", svg_number(band_width - 2)},
                             {"height", svg_number(bottom - top)}});
        svg_rect(writer, "survivable-badge", {band_centre(hex) - 10, top - 26}, 20, 18);
        svg_text(writer, "L", "survivable-mark", {band_centre(hex), top - 12}, TextAnchor::middle);
    }
}

void write_hex_axis(MarkupWriter& writer) {
    using namespace temperature_layout;
    svg_line(writer, "axis", {left, bottom}, {right, bottom});
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        svg_text(writer, web_plain(hex), "axis-label", {band_centre(hex), bottom + 18},
                 TextAnchor::middle);
    }
    svg_text(writer, "Latitude hex row: 1 at the equator, 11 at the pole", "axis-title",
             {(left + right) / 2, bottom + 40}, TextAnchor::middle);
}

// A series' marker at the point; the title, when there is one, says what it shows.
void write_marker(MarkupWriter& writer, const SeasonSeries& series, SvgPoint at,
                  const std::string& title = "") {
    using namespace temperature_layout;
    const bool night = series.day_figure != nullptr;
    const double size = night ? night_marker_size : marker_size;
    const std::string marker(marker_names[static_cast<std::size_t>(series.marker)]);
    const std::string css_class = std::string("marker ") + (night ? "filled" : "hollow");
    switch (series.marker) {
    case MarkerShape::circle:
        // Opened, not written as a leaf, because a title element may follow inside the shape. The
        // close() after the switch ends whichever shape was opened.
        writer.open("circle", {{"class", css_class},
                               {"data-marker", marker},
                               {"cx", svg_number(at.x)},
                               {"cy", svg_number(at.y)},
                               {"r", svg_number(size)}});
        break;
    case MarkerShape::square:
        writer.open("rect", {{"class", css_class},
                             {"data-marker", marker},
                             {"x", svg_number(at.x - size)},
                             {"y", svg_number(at.y - size)},
                             {"width", svg_number(2 * size)},
                             {"height", svg_number(2 * size)}});
        break;
    case MarkerShape::triangle_up:
    case MarkerShape::triangle_down: {
        // The sign turns the triangle: a negative offset goes up the page. At the night size of
        // 3.6 the tip lies 4.5 from the point, the base 3.375 on the other side, and the base
        // corners 3.6 to left and right.
        const double tip = series.marker == MarkerShape::triangle_up ? -1.25 : 1.25;
        const std::array<SvgPoint, 3> corners = {{{at.x, at.y + tip * size},
                                                  {at.x - size, at.y - tip * size * 0.75},
                                                  {at.x + size, at.y - tip * size * 0.75}}};
        writer.open(
            "polygon",
            {{"class", css_class}, {"data-marker", marker}, {"points", svg_points(corners)}});
        break;
    }
    }
    if (!title.empty()) {
        writer.element("title", title);
    }
    writer.close();
}

std::vector<SvgPoint> season_points(const WorldRecord& world, const LinearScale& y,
                                    const SeasonSeries& series) {
    std::vector<SvgPoint> points;
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        // Pushed in row order, so the point of a row is at index hex - 1; the markers and the
        // overlap test both count on that.
        points.push_back({band_centre(hex), y(row_of(world, hex).*series.figure)});
    }
    return points;
}

void write_season_line(MarkupWriter& writer, const WorldRecord& world, const LinearScale& y,
                       const SeasonSeries& series) {
    const std::vector<SvgPoint> points = season_points(world, y, series);
    writer.open("g", {{"class", "series " + std::string(series.key)}});
    // The line comes first so that the markers lie on top of it. Without the fill of none, SVG
    // would by default fill the area the points enclose.
    writer.leaf("polyline", {{"data-series", std::string(series.key)},
                             {"points", svg_points(points)},
                             {"fill", "none"}});
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        write_marker(writer, series, points[static_cast<std::size_t>(hex - 1)],
                     std::string(series.label) + ", hex " + web_plain(hex) + ": " +
                         season_figure(row_of(world, hex).*series.figure));
    }
    writer.close();
}

std::string lower_case_first(std::string_view label) {
    std::string text(label);
    // The label must not be empty, as front() needs a character. The cast is there because
    // tolower() is undefined for negative values, which a plain char can hold.
    text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
    return text;
}

// Every series has its entry: its line and marker, or for a night without a line of its own the
// words that it lies on its day's line.
void write_series_legend(MarkupWriter& writer, const WorldRecord& world) {
    using namespace temperature_layout;
    for (std::size_t index = 0; index < season_series.size(); ++index) {
        const SeasonSeries& series = season_series[index];
        // The remainder picks the column and the quotient the row: the winter night, index 3, goes
        // to x 388 and y 400.
        const double x = left + static_cast<double>(index % 2) * legend_column_width;
        const double y = legend_top + static_cast<double>(index / 2) * legend_row_height;
        writer.open("g", {{"class", "legend-entry series " + std::string(series.key)},
                          {"data-legend", std::string(series.key)}});
        std::string label(series.label);
        if (drawn(world, series)) {
            svg_line(writer, "sample", {x, y}, {x + legend_sample_width, y});
            write_marker(writer, series, {x + legend_sample_width / 2, y});
        } else {
            // Index 0 is a day and so always drawn, which keeps index - 1 in bounds here. The
            // entry then reads, for example, "Summer night: same as summer day".
            label += ": same as " + lower_case_first(season_series[index - 1].label);
        }
        svg_text(writer, label, "legend-label", {x + legend_sample_width + 6, y + 4});
        writer.close();
    }
}

// Both shadings: the range across the chart and the bands of the rows inside it all year.
void write_shading_legend(MarkupWriter& writer, const WorldRecord& world) {
    using namespace temperature_layout;
    const double sample_top = shading_legend_top - 7;
    writer.open("g", {{"class", "legend-entry"}, {"data-legend", "survival-range"}});
    svg_rect(writer, "survival-range", {left, sample_top}, legend_sample_width, 14);
    svg_text(writer,
             "Human survival range, " + web_plain(survival_low) + " to " +
                 web_plain(survival_high) + degrees_celsius(),
             "legend-label", {left + legend_sample_width + 6, shading_legend_top + 4});
    writer.close();
    if (!any_survivable(world)) {
        return;
    }
    // The band's own shade over the range's, with the mark that stands above it.
    const double x = left + legend_column_width;
    const double badge_x = x + legend_sample_width + 4;
    writer.open("g", {{"class", "legend-entry"}, {"data-legend", "survivable-band"}});
    svg_rect(writer, "survival-range", {x, sample_top}, legend_sample_width, 14);
    svg_rect(writer, "survivable-band", {x, sample_top}, legend_sample_width, 14);
    svg_rect(writer, "survivable-badge", {badge_x, sample_top - 1}, 16, 16);
    svg_text(writer, "L", "survivable-mark", {badge_x + 8, shading_legend_top + 4},
             TextAnchor::middle);
    svg_text(writer, "a row whose four figures all lie in the range", "legend-label",
             {badge_x + 22, shading_legend_top + 4});
    writer.close();
}

// The hex rows as a reader says them: "1-3, 7, 9-10".
std::string row_ranges(const std::vector<int>& rows) {
    std::string text;
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        // The rows must rise without repeats, as the loop over the hex rows yields them. For 1, 2,
        // 3, 7 the run grows to index 2 and gives "1-3", then starts again at index 3 and adds ",
        // 7".
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1) {
            ++last;
        }
        text += (text.empty() ? "" : ", ") + web_plain(rows[first]);
        if (last > first) {
            text += "-" + web_plain(rows[last]);
        }
        // The outer loop has no step of its own; this jump past the run is what brings it to its
        // end.
        first = last + 1;
    }
    return text;
}

} // namespace

std::string temperature_overlaps(const WorldRecord& world) {
    const std::vector<double> ticks = temperature_ticks(world);
    const LinearScale y = temperature_scale(ticks);
    std::vector<std::string> overlaps;
    for (std::size_t one = 0; one < season_series.size(); ++one) {
        // Starting after the first series takes each pair once, 6 pairs in all.
        for (std::size_t other = one + 1; other < season_series.size(); ++other) {
            const SeasonSeries& a = season_series[one];
            const SeasonSeries& b = season_series[other];
            // A night without a line of its own would match its day in each row, and the legend
            // tells that already.
            if (!drawn(world, a) || !drawn(world, b)) {
                continue;
            }
            const std::vector<SvgPoint> a_points = season_points(world, y, a);
            const std::vector<SvgPoint> b_points = season_points(world, y, b);
            std::vector<int> rows;
            for (int hex = 1; hex <= worksheet_rows; ++hex) {
                const auto index = static_cast<std::size_t>(hex - 1);
                if (std::abs(a_points[index].y - b_points[index].y) <
                    temperature_layout::overlap_distance) {
                    rows.push_back(hex);
                }
            }
            if (!rows.empty()) {
                overlaps.push_back(lower_case_first(a.label) + " and " + lower_case_first(b.label) +
                                   " at hex row" + (rows.size() == 1 ? " " : "s ") +
                                   row_ranges(rows));
            }
        }
    }
    std::string text;
    for (const std::string& overlap : overlaps) {
        text += (text.empty() ? "" : "; ") + overlap;
    }
    return text;
}

namespace {

// ---- Resource chart ----

namespace resource_layout {
constexpr double width = 720;
constexpr double row_height = 22;
constexpr double group_gap = 12;
constexpr double top = 30;
constexpr double bar_left = 150;
constexpr double bar_right = 620;
constexpr double bar_height = 14;
constexpr int highest_roll = 12; // of 2D6: a target there or above always gives the resource
constexpr int grid_step = 2;
} // namespace resource_layout

// Where the manufactured goods and the information goods begin, after the natural resources.
constexpr std::array<std::size_t, 2> later_resource_groups = {8, 12};

double resource_row_top(std::size_t index) {
    using namespace resource_layout;
    // Each later group that has begun by this index adds one gap: index 7 gives 30 + 154 = 184,
    // index 8 gives 30 + 176 + 12 = 218.
    const auto groups_begun =
        std::count_if(later_resource_groups.begin(), later_resource_groups.end(),
                      [index](std::size_t start) { return start <= index; });
    return top + static_cast<double>(index) * row_height +
           static_cast<double>(groups_begun) * group_gap;
}

void write_resource_axis(MarkupWriter& writer, const LinearScale& x, double axis_bottom) {
    using namespace resource_layout;
    // The loop includes the axis end, so the last grid line falls on it when the end is a multiple
    // of the step.
    for (int target = 0; target <= x.high(); target += grid_step) {
        svg_line(writer, "grid", {x(target), top - 6}, {x(target), axis_bottom});
        svg_text(writer, web_plain(target), "axis-label", {x(target), top - 12},
                 TextAnchor::middle);
    }
}

void write_resource_row(MarkupWriter& writer, const WorldRecord& world, const LinearScale& x,
                        std::size_t index, int target) {
    using namespace resource_layout;
    const std::string name(resource_names[index]);
    // Presence is read from the world's record, not worked out from the target; a text other than
    // "Y" counts as absent.
    const bool present =
        world.text(text_slot_after(TextSlot::resource_first, static_cast<int>(index))) == "Y";
    const double bar_top = resource_row_top(index) + (row_height - bar_height) / 2;
    const double baseline = bar_top + bar_height - 3;
    // A target below 0 would send the bar left of its start, so it is held at 0 and the bar has no
    // length, while the value beside it still shows the target itself. The type double is spelled
    // out because the target and the 0 are ints.
    const double bar_end = x(std::clamp<double>(target, 0, x.high()));
    writer.open("g", {{"class", present ? "resource present" : "resource absent"},
                      {"data-resource", name}});
    writer.element("title", name + ": target " + web_plain(target) + ", " +
                                (present ? "present" : "absent"));
    svg_text(writer, name, "bar-label", {bar_left - 10, baseline}, TextAnchor::end);
    svg_rect(writer, "bar", {bar_left, bar_top}, bar_end - bar_left, bar_height);
    svg_text(writer, web_plain(target) + (present ? "  Y" : "  N"), "bar-value",
             {std::max(bar_end, bar_left) + 6, baseline});
    writer.close();
}

// ---- City chart ----

namespace city_layout {
constexpr double width = 720;
constexpr double row_height = 30;
constexpr double top = 8;
constexpr double bar_left = 200;
constexpr double bar_right = 650;
constexpr double bar_height = 16;
constexpr double port_radius = 11;
constexpr double axis_gap = 6;     // between the last row and the axis
constexpr double axis_height = 44; // its labels and title
} // namespace city_layout

std::string city_label(const CityGroup& group) {
    return web_plain(group.count) + (group.count == 1 ? " city" : " cities") + " @ population " +
           standutl::trim_blanks(group.level_text);
}

void write_city_row(MarkupWriter& writer, const CityGroup& group, const LogScale& x,
                    double row_top) {
    using namespace city_layout;
    const double bar_top = row_top + (row_height - bar_height) / 2;
    // The scale is logarithmic, so bar_left stands for the lowest power of ten and not for 0: a
    // group of exactly that many people gets a bar of no length.
    const double bar_end = x(city_group_people(group));
    // The centre lies 17 units past the bar's end, which leaves 6 between bar and circle. With a
    // bar that reaches bar_right the circle ends at 678, inside the width of 720.
    const SvgPoint port{bar_end + port_radius + 6, bar_top + bar_height / 2};
    writer.open("g", {{"class", "city-group"},
                      {"data-port", group.port},
                      {"data-people", svg_number(city_group_people(group))}});
    writer.element("title", city_label(group) + ", port " + group.port + ": about " +
                                web_figure(masks::population, city_group_people(group)) +
                                " people");
    svg_text(writer, city_label(group), "bar-label", {bar_left - 10, bar_top + bar_height - 3},
             TextAnchor::end);
    svg_rect(writer, "bar", {bar_left, bar_top}, bar_end - bar_left, bar_height);
    writer.leaf("circle", {{"class", "port"},
                           {"cx", svg_number(port.x)},
                           {"cy", svg_number(port.y)},
                           {"r", svg_number(port_radius)}});
    svg_text(writer, group.port, "port-letter", {port.x, port.y + 4}, TextAnchor::middle);
    writer.close();
}

// A grid line and a label at each power of ten, under the rows the axis and its title.
void write_people_axis(MarkupWriter& writer, const LogScale& x, double rows_bottom) {
    using namespace city_layout;
    const double axis_y = rows_bottom + axis_gap;
    // Both end powers are included, so the axis has a grid line at its start and at its end.
    for (int power = x.low_power(); power <= x.high_power(); ++power) {
        const double at = x(std::pow(10.0, power));
        writer.leaf("line", {{"class", "grid"},
                             {"data-power", std::to_string(power)},
                             {"x1", svg_number(at)},
                             {"y1", svg_number(top)},
                             {"x2", svg_number(at)},
                             {"y2", svg_number(axis_y)}});
        svg_power_of_ten(writer, power, "axis-label", {at, axis_y + 18});
    }
    svg_line(writer, "axis", {bar_left, axis_y}, {bar_right, axis_y});
    svg_text(writer, "People in the group (a logarithmic scale: each power of ten as long)",
             "axis-title", {(bar_left + bar_right) / 2, axis_y + 38}, TextAnchor::middle);
}

} // namespace

void write_temperature_chart(MarkupWriter& writer, const WorldRecord& world) {
    using namespace temperature_layout;
    // Computed once and used for scale and grid alike, so the outermost grid lines fall on the
    // plot's edges.
    const std::vector<double> ticks = temperature_ticks(world);
    const LinearScale y = temperature_scale(ticks);
    open_svg(writer, width, height,
             "Temperatures of the eleven latitude hex rows: summer and winter, day and night");
    writer.open("g", {{"class", "temperature-chart"}});
    // Painted first and so lowest: the grid, the axis and the season lines go over the shading.
    write_survival_range(writer, world, y);
    write_temperature_grid(writer, y, ticks);
    write_hex_axis(writer);
    for (const SeasonSeries& series : season_series) {
        if (drawn(world, series)) {
            write_season_line(writer, world, y, series);
        }
    }
    write_series_legend(writer, world);
    write_shading_legend(writer, world);
    writer.close();
    writer.close();
}

void write_resource_chart(MarkupWriter& writer, const WorldRecord& world) {
    using namespace resource_layout;
    const std::array<int, resource_count> targets = resource_targets(world);
    const int highest_target = *std::max_element(targets.begin(), targets.end());
    // Adding the remainder rounds an odd target up to the next even number, 15 to 16, so that the
    // last grid line falls on the axis end. This holds for a step of 2; a different grid_step
    // needs another rounding. When no target is above 12 the axis ends at 12.
    const int axis_end = std::max(highest_roll, highest_target + highest_target % grid_step);
    const LinearScale x(0, axis_end, bar_left, bar_right);
    // The index one past the last resource gives the place where a next row would start, with the
    // group gaps counted in, and so the bottom of the rows.
    const double chart_bottom = resource_row_top(resource_count);
    open_svg(writer, width, chart_bottom + 4, "The resources by their targets");
    writer.open("g", {{"class", "resource-chart"}});
    write_resource_axis(writer, x, chart_bottom);
    for (std::size_t index = 0; index < resource_count; ++index) {
        write_resource_row(writer, world, x, index, targets[index]);
    }
    writer.close();
    writer.close();
}

void write_city_chart(MarkupWriter& writer, const WorldRecord& world) {
    using namespace city_layout;
    const std::vector<CityGroup> groups = city_groups(world);
    if (groups.empty()) {
        // No groups means no chart, not even an empty svg element; front() below relies on this
        // return.
        return;
    }
    double smallest = city_group_people(groups.front());
    double largest = smallest;
    for (const CityGroup& group : groups) {
        smallest = std::min(smallest, city_group_people(group));
        largest = std::max(largest, city_group_people(group));
    }
    const PowerRange powers = powers_around(smallest, largest);
    const LogScale x(powers.low, powers.high, bar_left, bar_right);
    // Five groups give 8 + 150 = 158, and with 6 for the gap and 44 for the axis a chart 208 high.
    const double rows_bottom = top + static_cast<double>(groups.size()) * row_height;
    open_svg(writer, width, rows_bottom + axis_gap + axis_height,
             "The city groups by their people, on a logarithmic scale, with their port classes");
    writer.open("g", {{"class", "city-chart"}});
    // Written before the rows so that the bars lie over the grid lines; its place is known already
    // from the number of groups.
    write_people_axis(writer, x, rows_bottom);
    double row_top = top;
    for (const CityGroup& group : groups) {
        write_city_row(writer, group, x, row_top);
        row_top += row_height;
    }
    writer.close();
    writer.close();
}

} // namespace geoscribe
