/*
 * Draws the axis and the rows of a horizontal bar chart as SVG elements. figure_axis picks the
 * ticks and the scale; write_figure_axis and write_part_bar then take every x position from a
 * scale, so bars agree with the grid when both are given the same one. Nothing is kept between
 * calls, and the caller must have an svg element open on the writer, as leaf ends its elements
 * with a slash only inside one.
 */
#include "standutl/web/bar_charts.h"

#include <algorithm>

namespace standutl {
namespace {

constexpr double label_drop = 14; // from the axis line to the labels' baseline
constexpr double title_drop = 30; // from the axis line to the title's baseline

} // namespace

FigureAxis figure_axis(double largest, int wanted, double from, double to) {
    // With no figure above 0 the axis still runs up to 1, since a range from 0 to 0 has no length
    // to scale.
    std::vector<double> ticks = tick_values(0, largest > 0 ? largest : 1, wanted);
    // Read before the return: its list is initialised left to right, so ticks has been moved from
    // by the time the scale is made.
    const double last = ticks.back();
    return {std::move(ticks), LinearScale(0, last, from, to)};
}

void write_figure_axis(MarkupWriter& writer, const FigureAxis& axis, double top, double axis_y,
                       std::string_view title, std::string_view unit) {
    for (const double tick : axis.ticks) {
        const double at = axis.scale(tick);
        writer.leaf("line", {{"class", "grid"},
                             {"data-value", svg_number(tick)},
                             {"x1", svg_number(at)},
                             {"y1", svg_number(top)},
                             {"x2", svg_number(at)},
                             {"y2", svg_number(axis_y)}});
        svg_text(writer, svg_number(tick) + std::string(unit), "axis-label",
                 {at, axis_y + label_drop}, TextAnchor::middle);
    }
    svg_line(writer, "axis", {axis.scale(0), axis_y}, {axis.scale(axis.scale.high()), axis_y});
    svg_text(writer, title, "axis-title",
             {(axis.scale(0) + axis.scale(axis.scale.high())) / 2, axis_y + title_drop},
             TextAnchor::middle);
}

double write_part_bar(MarkupWriter& writer, const LinearScale& x, double top, double height,
                      std::span<const BarPart> parts) {
    double figure_so_far = 0;
    for (const BarPart& part : parts) {
        // Written as a negation so that NaN is skipped along with 0 and negative figures; it would
        // spoil the running sum for the later parts.
        if (!(part.figure > 0)) {
            continue;
        }
        // Both ends come from the running sum, so parts meet without a gap: figures 20 and 30 span
        // 0 to 20 and 20 to 50 on the axis.
        const double start = x(figure_so_far);
        figure_so_far += part.figure;
        const double end = x(figure_so_far);
        writer.open("g", {{"class", "part " + part.css_class},
                          {"data-part", part.name},
                          {"data-figure", svg_number(part.figure)}});
        writer.element("title", part.name + ": " + part.figure_text);
        svg_rect(writer, "bar", {start, top}, std::max(end - start, 0.0), height);
        writer.close();
    }
    return x(figure_so_far);
}

} // namespace standutl
