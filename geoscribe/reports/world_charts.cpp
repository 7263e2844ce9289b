#include "geoscribe/reports/world_charts.h"

#include "geoscribe/generation/resource_generation.h"
#include "geoscribe/reports/city_groups.h"
#include "geoscribe/reports/page_layout.h"
#include "geoscribe/reports/svg_writer.h"
#include "geoscribe/reports/temperature_pages.h"
#include "standutl/format/cp437.h"
#include "standutl/format/number_text.h"
#include "standutl/format/picture_mask.h"
#include "standutl/format/text_util.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace geoscribe {
namespace {

const std::string degree(1, standutl::cp437::degree);

// A season figure as the summary page writes it.
std::string season_figure(double value) {
    return standutl::trim_blanks(standutl::format_using(degree_mask(masks::worksheet_part), value));
}

std::string hex_label(int hex) {
    return standutl::number_bare(hex);
}

// ---- Temperature chart ----

struct SeasonSeries {
    std::string_view key; // data-series and the CSS class of the line
    std::string_view label;
    double TemperatureRow::*figure;
};

constexpr std::array<SeasonSeries, 4> season_series = {{
    {"summer-day", "Summer day", &TemperatureRow::summer_day},
    {"summer-night", "Summer night", &TemperatureRow::summer_night},
    {"winter-day", "Winter day", &TemperatureRow::winter_day},
    {"winter-night", "Winter night", &TemperatureRow::winter_night},
}};

namespace temperature_layout {
constexpr double width = 720;
constexpr double height = 410;
constexpr double left = 64;   // the temperature axis and its labels to the left of it
constexpr double right = 704; // the last band ends here
constexpr double top = 34;    // the survival marks stand above it
constexpr double bottom = 314;
constexpr double band_width = (right - left) / worksheet_rows;
constexpr double legend_top = 376;
constexpr int wanted_ticks = 7;
} // namespace temperature_layout

const TemperatureRow& row_of(const WorldRecord& world, int hex) {
    return world.worksheet[static_cast<std::size_t>(hex)];
}

double band_centre(int hex) {
    using namespace temperature_layout;
    return left + (hex - 0.5) * band_width;
}

// The temperature axis covers every figure and the whole survival range, out to round ticks.
std::vector<double> temperature_ticks(const WorldRecord& world) {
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

void write_temperature_grid(MarkupWriter& writer, const LinearScale& y,
                            const std::vector<double>& ticks) {
    using namespace temperature_layout;
    for (const double tick : ticks) {
        const std::string at = svg_number(y(tick));
        writer.leaf("line", {{"class", tick == 0 ? "grid zero" : "grid"},
                             {"data-value", svg_number(tick)},
                             {"x1", svg_number(left)},
                             {"x2", svg_number(right)},
                             {"y1", at},
                             {"y2", at}});
        writer.element("text", svg_number(tick) + degree,
                       {{"class", "axis-label"},
                        {"x", svg_number(left - 8)},
                        {"y", svg_number(y(tick) + 4)},
                        {"text-anchor", "end"}});
    }
}

void write_survival_range(MarkupWriter& writer, const WorldRecord& world, const LinearScale& y) {
    using namespace temperature_layout;
    writer.leaf("rect", {{"class", "survival-range"},
                         {"x", svg_number(left)},
                         {"y", svg_number(y(survival_high))},
                         {"width", svg_number(right - left)},
                         {"height", svg_number(y(survival_low) - y(survival_high))}});
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        if (!survivable(row_of(world, hex))) {
            continue;
        }
        const double band_left = left + (hex - 1) * band_width;
        writer.leaf("rect", {{"class", "survivable-band"},
                             {"data-hex", hex_label(hex)},
                             {"x", svg_number(band_left)},
                             {"y", svg_number(top)},
                             {"width", svg_number(band_width)},
                             {"height", svg_number(bottom - top)}});
        writer.element("text", "L",
                       {{"class", "survivable-mark"},
                        {"x", svg_number(band_centre(hex))},
                        {"y", svg_number(top - 10)},
                        {"text-anchor", "middle"}});
    }
}

void write_hex_axis(MarkupWriter& writer) {
    using namespace temperature_layout;
    writer.leaf("line", {{"class", "axis"},
                         {"x1", svg_number(left)},
                         {"x2", svg_number(right)},
                         {"y1", svg_number(bottom)},
                         {"y2", svg_number(bottom)}});
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        writer.element("text", hex_label(hex),
                       {{"class", "axis-label"},
                        {"x", svg_number(band_centre(hex))},
                        {"y", svg_number(bottom + 18)},
                        {"text-anchor", "middle"}});
    }
    writer.element("text", "Latitude hex row: 1 at the equator, 11 at the pole",
                   {{"class", "axis-title"},
                    {"x", svg_number((left + right) / 2)},
                    {"y", svg_number(bottom + 40)},
                    {"text-anchor", "middle"}});
}

void write_season_line(MarkupWriter& writer, const WorldRecord& world, const LinearScale& y,
                       const SeasonSeries& series) {
    std::vector<SvgPoint> points;
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        points.push_back({band_centre(hex), y(row_of(world, hex).*series.figure)});
    }
    writer.open("g", {{"class", "series " + std::string(series.key)}});
    writer.leaf("polyline", {{"data-series", std::string(series.key)},
                             {"points", svg_points(points)},
                             {"fill", "none"}});
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        const SvgPoint& point = points[static_cast<std::size_t>(hex - 1)];
        writer.open("circle",
                    {{"cx", svg_number(point.x)}, {"cy", svg_number(point.y)}, {"r", "3"}});
        writer.element("title", std::string(series.label) + ", hex " + hex_label(hex) + ": " +
                                    season_figure(row_of(world, hex).*series.figure));
        writer.close();
    }
    writer.close();
}

void write_season_legend(MarkupWriter& writer) {
    using namespace temperature_layout;
    constexpr double entry_width = 128;
    double x = left;
    for (const SeasonSeries& series : season_series) {
        writer.open("g", {{"class", "series " + std::string(series.key)}});
        writer.leaf("line", {{"x1", svg_number(x)},
                             {"x2", svg_number(x + 28)},
                             {"y1", svg_number(legend_top)},
                             {"y2", svg_number(legend_top)}});
        writer.close();
        writer.element("text", series.label,
                       {{"class", "legend-label"},
                        {"x", svg_number(x + 34)},
                        {"y", svg_number(legend_top + 4)}});
        x += entry_width;
    }
    writer.leaf("rect", {{"class", "survival-range"},
                         {"x", svg_number(x)},
                         {"y", svg_number(legend_top - 7)},
                         {"width", "28"},
                         {"height", "14"}});
    writer.element(
        "text", "Survival range",
        {{"class", "legend-label"}, {"x", svg_number(x + 34)}, {"y", svg_number(legend_top + 4)}});
}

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
} // namespace resource_layout

// The natural resources, the manufactured goods and the information goods, in slot order.
constexpr std::array<std::size_t, 3> resource_group_starts = {0, 8, 12};

double resource_row_top(std::size_t index) {
    using namespace resource_layout;
    const auto groups_before = static_cast<double>(
        std::count_if(resource_group_starts.begin() + 1, resource_group_starts.end(),
                      [index](std::size_t start) { return start <= index; }));
    return top + static_cast<double>(index) * row_height + groups_before * group_gap;
}

void write_resource_axis(MarkupWriter& writer, const LinearScale& x, double axis_bottom) {
    using namespace resource_layout;
    for (int target = 0; target <= x.high(); target += 2) {
        const std::string at = svg_number(x(target));
        writer.leaf("line", {{"class", "grid"},
                             {"x1", at},
                             {"x2", at},
                             {"y1", svg_number(top - 6)},
                             {"y2", svg_number(axis_bottom)}});
        writer.element("text", standutl::number_bare(target),
                       {{"class", "axis-label"},
                        {"x", at},
                        {"y", svg_number(top - 12)},
                        {"text-anchor", "middle"}});
    }
}

void write_resource_row(MarkupWriter& writer, const WorldRecord& world, const LinearScale& x,
                        std::size_t index, int target) {
    using namespace resource_layout;
    const std::string& flag =
        world.text(text_slot_after(TextSlot::resource_first, static_cast<int>(index)));
    const bool present = flag == "Y";
    const double row_top = resource_row_top(index);
    const double bar_top = row_top + (row_height - bar_height) / 2;
    const double bar_end = x(std::clamp<double>(target, 0, x.high()));
    writer.open("g", {{"class", present ? "resource present" : "resource absent"},
                      {"data-resource", std::string(resource_names[index])}});
    writer.element("text", resource_names[index],
                   {{"class", "bar-label"},
                    {"x", svg_number(bar_left - 10)},
                    {"y", svg_number(bar_top + bar_height - 3)},
                    {"text-anchor", "end"}});
    writer.open("rect", {{"x", svg_number(bar_left)},
                         {"y", svg_number(bar_top)},
                         {"width", svg_number(std::max(bar_end - bar_left, 0.0))},
                         {"height", svg_number(bar_height)}});
    writer.element("title", std::string(resource_names[index]) + ": target " +
                                standutl::number_bare(target) + ", " +
                                (present ? "present" : "absent"));
    writer.close();
    writer.element("text", standutl::number_bare(target) + (present ? "  Y" : "  N"),
                   {{"class", "bar-value"},
                    {"x", svg_number(std::max(bar_end, bar_left) + 6)},
                    {"y", svg_number(bar_top + bar_height - 3)}});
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
constexpr double shortest_bar = 2; // so that the smallest group still shows
} // namespace city_layout

double people_of(const CityGroup& group) {
    return group.count * std::pow(10.0, group.level);
}

std::string city_label(const CityGroup& group) {
    const std::string count = standutl::number_bare(group.count);
    return count + (group.count == 1 ? " city" : " cities") + " @ population " +
           standutl::trim_blanks(group.level_text);
}

} // namespace

void write_temperature_chart(MarkupWriter& writer, const WorldRecord& world) {
    using namespace temperature_layout;
    const std::vector<double> ticks = temperature_ticks(world);
    const LinearScale y(ticks.front(), ticks.back(), bottom, top);
    open_svg(writer, width, height,
             "Temperatures of the eleven latitude hex rows: summer and winter, day and night");
    writer.open("g", {{"class", "temperature-chart"}});
    write_survival_range(writer, world, y);
    write_temperature_grid(writer, y, ticks);
    write_hex_axis(writer);
    for (const SeasonSeries& series : season_series) {
        write_season_line(writer, world, y, series);
    }
    write_season_legend(writer);
    writer.close();
    writer.close();
}

void write_resource_chart(MarkupWriter& writer, const WorldRecord& world) {
    using namespace resource_layout;
    const std::array<int, resource_count> targets = resource_targets(world);
    const int highest_target = *std::max_element(targets.begin(), targets.end());
    const LinearScale x(0, std::max(highest_roll, highest_target + highest_target % 2), bar_left,
                        bar_right);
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
        return;
    }
    double largest = 0;
    for (const CityGroup& group : groups) {
        largest = std::max(largest, people_of(group));
    }
    const LinearScale x(0, largest, bar_left, bar_right);
    const double height = top * 2 + static_cast<double>(groups.size()) * row_height;
    open_svg(writer, width, height, "The city groups by size, with their port classes");
    writer.open("g", {{"class", "city-chart"}});
    double row_top = top;
    for (const CityGroup& group : groups) {
        const double bar_top = row_top + (row_height - bar_height) / 2;
        const double bar_end = std::max(x(people_of(group)), bar_left + shortest_bar);
        writer.open("g", {{"class", "city-group"}, {"data-port", group.port}});
        writer.element("text", city_label(group),
                       {{"class", "bar-label"},
                        {"x", svg_number(bar_left - 10)},
                        {"y", svg_number(bar_top + bar_height - 3)},
                        {"text-anchor", "end"}});
        writer.leaf("rect", {{"x", svg_number(bar_left)},
                             {"y", svg_number(bar_top)},
                             {"width", svg_number(bar_end - bar_left)},
                             {"height", svg_number(bar_height)}});
        const double port_x = bar_end + port_radius + 6;
        const double port_y = bar_top + bar_height / 2;
        writer.leaf("circle", {{"class", "port"},
                               {"cx", svg_number(port_x)},
                               {"cy", svg_number(port_y)},
                               {"r", svg_number(port_radius)}});
        writer.element("text", group.port,
                       {{"class", "port-letter"},
                        {"x", svg_number(port_x)},
                        {"y", svg_number(port_y + 4)},
                        {"text-anchor", "middle"}});
        writer.close();
        row_top += row_height;
    }
    writer.close();
    writer.close();
}

} // namespace geoscribe
