/*
 * Draws a complete svg element with one column for each count. A first pass finds the highest
 * count, which sets the scale; a second draws the columns with their texts, and the axis line goes
 * on last, over the columns' feet.
 */
#include "standutl/web/count_chart.h"

#include "standutl/web/svg_writer.h"

#include <algorithm>

namespace standutl {
namespace {

// Drawing units.
constexpr double column_width = 24;
constexpr double column_gap = 8;
constexpr double side_margin = 6;
constexpr double value_row = 16;   // the counts above the columns
constexpr double column_area = 72; // the highest column
constexpr double label_row = 18;   // the values under the axis
constexpr double least_width = 120;

constexpr double axis_y = value_row + column_area;

// With 24 for a column and 8 for a gap, the columns start at 6, 38, 70 and so on.
double column_left(std::size_t index) {
    return side_margin + static_cast<double>(index) * (column_width + column_gap);
}

} // namespace

void write_count_chart(MarkupWriter& writer, std::span<const CountColumn> columns,
                       std::string_view label) {
    int highest = 0;
    for (const CountColumn& column : columns) {
        highest = std::max(highest, column.count);
    }
    // column_left of the number of columns is where one more would start, so taking off the gap
    // gives the last one's right edge. Three columns come to 102 - 8 + 6 = 100, raised to 120;
    // four need 132.
    const double width =
        std::max(least_width, column_left(columns.size()) - column_gap + side_margin);
    open_svg(writer, width, axis_y + label_row, label);
    // At least 1, so that the scale keeps a range when there are no columns or every count is 0.
    const LinearScale height(0, std::max(highest, 1), 0, column_area);
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const CountColumn& column = columns[index];
        const double left = column_left(index);
        const double centre = left + column_width / 2;
        // In SVG y grows downwards, so the height is taken off the axis at 88: the highest count
        // reaches up to 16, half of it to 52.
        const double top = axis_y - height(column.count);
        svg_rect(writer, "count-column", {left, top}, column_width, axis_y - top);
        svg_text(writer, std::to_string(column.count), "count-value", {centre, top - 4},
                 TextAnchor::middle);
        svg_text(writer, column.label, "count-label", {centre, axis_y + 14}, TextAnchor::middle);
    }
    svg_line(writer, "axis", {side_margin / 2, axis_y}, {width - side_margin / 2, axis_y});
    writer.close();
}

} // namespace standutl
