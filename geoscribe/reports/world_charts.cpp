#include "geoscribe/reports/world_charts.h"

#include "geoscribe/generation/resource_generation.h"
#include "geoscribe/reports/city_groups.h"
#include "geoscribe/reports/page_layout.h"
#include "geoscribe/reports/svg_writer.h"
#include "geoscribe/reports/temperature_pages.h"
#include "geoscribe/reports/web_figures.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace geoscribe {
namespace {

// ---- Temperature chart ----

struct SeasonSeries {
    std::string_view key; // data-series and the CSS class of the line
    std::string_view label;
    double TemperatureRow::*figure;
    double TemperatureRow::*day_figure; // for a night: the day it follows
};

constexpr std::array<SeasonSeries, 4> season_series = {{
    {"summer-day", "Summer day", &TemperatureRow::summer_day, nullptr},
    {"summer-night", "Summer night", &TemperatureRow::summer_night, &TemperatureRow::summer_day},
    {"winter-day", "Winter day", &TemperatureRow::winter_day, nullptr},
    {"winter-night", "Winter night", &TemperatureRow::winter_night, &TemperatureRow::winter_day},
}};

namespace temperature_layout {
constexpr double width = 720;
constexpr double height = 410;
constexpr double left = 64;   // the temperature axis and its labels to the left of it
constexpr double right = 704; // the last band ends here
constexpr double top = 40;    // the survival marks stand above it
constexpr double bottom = 314;
constexpr double band_width = (right - left) / worksheet_rows;
constexpr double legend_top = 376;
constexpr double legend_entry_width = 128;
constexpr double legend_sample_width = 28;
constexpr int wanted_ticks = 7;
} // namespace temperature_layout

const TemperatureRow& row_of(const WorldRecord& world, int hex) {
    return world.worksheet[static_cast<std::size_t>(hex)];
}

double band_centre(int hex) {
    using namespace temperature_layout;
    return left + (hex - 0.5) * band_width;
}

// A season figure as the summary page writes it.
std::string season_figure(double value) {
    return web_degrees(masks::worksheet_part, value);
}

// A night that is no cooler than its day anywhere (no night decrease) adds no line of its own.
bool drawn(const WorldRecord& world, const SeasonSeries& series) {
    if (series.day_figure == nullptr) {
        return true;
    }
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        if (row_of(world, hex).*series.figure != row_of(world, hex).*series.day_figure) {
            return true;
        }
    }
    return false;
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
    const std::string degree(1, standutl::cp437::degree);
    for (const double tick : ticks) {
        const std::string at = svg_number(y(tick));
        writer.leaf("line", {{"class", tick == 0 ? "grid zero" : "grid"},
                             {"data-value", svg_number(tick)},
                             {"x1", svg_number(left)},
                             {"y1", at},
                             {"x2", svg_number(right)},
                             {"y2", at}});
        svg_text(writer, web_plain(tick) + degree, "axis-label", {left - 8, y(tick) + 4},
                 TextAnchor::end);
    }
}

// The survival range shaded across the chart; each row inside it all year marked "L" above its
// band, as the printed summary marks it.
void write_survival_range(MarkupWriter& writer, const WorldRecord& world, const LinearScale& y) {
    using namespace temperature_layout;
    svg_rect(writer, "survival-range", {left, y(survival_high)}, right - left,
             y(survival_low) - y(survival_high));
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        if (!survivable(row_of(world, hex))) {
            continue;
        }
        const double band_left = left + (hex - 1) * band_width;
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
        writer.element("title", std::string(series.label) + ", hex " + web_plain(hex) + ": " +
                                    season_figure(row_of(world, hex).*series.figure));
        writer.close();
    }
    writer.close();
}

void write_season_legend(MarkupWriter& writer, const WorldRecord& world) {
    using namespace temperature_layout;
    double x = left;
    for (const SeasonSeries& series : season_series) {
        if (!drawn(world, series)) {
            continue;
        }
        writer.open("g", {{"class", "series " + std::string(series.key)}});
        svg_line(writer, "sample", {x, legend_top}, {x + legend_sample_width, legend_top});
        writer.close();
        svg_text(writer, series.label, "legend-label",
                 {x + legend_sample_width + 6, legend_top + 4});
        x += legend_entry_width;
    }
    svg_rect(writer, "survival-range", {x, legend_top - 7}, legend_sample_width, 14);
    svg_text(writer, "Survival range", "legend-label",
             {x + legend_sample_width + 6, legend_top + 4});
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
constexpr int grid_step = 2;
} // namespace resource_layout

// Where the manufactured goods and the information goods begin, after the natural resources.
constexpr std::array<std::size_t, 2> later_resource_groups = {8, 12};

double resource_row_top(std::size_t index) {
    using namespace resource_layout;
    const auto groups_begun =
        std::count_if(later_resource_groups.begin(), later_resource_groups.end(),
                      [index](std::size_t start) { return start <= index; });
    return top + static_cast<double>(index) * row_height +
           static_cast<double>(groups_begun) * group_gap;
}

void write_resource_axis(MarkupWriter& writer, const LinearScale& x, double axis_bottom) {
    using namespace resource_layout;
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
    const bool present =
        world.text(text_slot_after(TextSlot::resource_first, static_cast<int>(index))) == "Y";
    const double bar_top = resource_row_top(index) + (row_height - bar_height) / 2;
    const double baseline = bar_top + bar_height - 3;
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
constexpr double shortest_bar = 2; // so that the smallest group still shows
} // namespace city_layout

double people_of(const CityGroup& group) {
    return group.count * std::pow(10.0, group.level);
}

std::string city_label(const CityGroup& group) {
    return web_plain(group.count) + (group.count == 1 ? " city" : " cities") + " @ population " +
           standutl::trim_blanks(group.level_text);
}

void write_city_row(MarkupWriter& writer, const CityGroup& group, const LinearScale& x,
                    double row_top) {
    using namespace city_layout;
    const double bar_top = row_top + (row_height - bar_height) / 2;
    const double bar_end = std::max(x(people_of(group)), bar_left + shortest_bar);
    const SvgPoint port{bar_end + port_radius + 6, bar_top + bar_height / 2};
    writer.open("g", {{"class", "city-group"}, {"data-port", group.port}});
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
        if (drawn(world, series)) {
            write_season_line(writer, world, y, series);
        }
    }
    write_season_legend(writer, world);
    writer.close();
    writer.close();
}

void write_resource_chart(MarkupWriter& writer, const WorldRecord& world) {
    using namespace resource_layout;
    const std::array<int, resource_count> targets = resource_targets(world);
    const int highest_target = *std::max_element(targets.begin(), targets.end());
    const int axis_end = std::max(highest_roll, highest_target + highest_target % grid_step);
    const LinearScale x(0, axis_end, bar_left, bar_right);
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
    open_svg(writer, width, top * 2 + static_cast<double>(groups.size()) * row_height,
             "The city groups by size, with their port classes");
    writer.open("g", {{"class", "city-chart"}});
    double row_top = top;
    for (const CityGroup& group : groups) {
        write_city_row(writer, group, x, row_top);
        row_top += row_height;
    }
    writer.close();
    writer.close();
}

} // namespace geoscribe
