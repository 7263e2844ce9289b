// The pieces the pages' bar charts are drawn with: a figure axis under the bars, a grid line and
// a label at each of its round values, and a bar made of parts laid end to end. Every drawn
// figure is marked for a reader that is not a person: a grid line carries data-value, a part
// data-figure, so that a position reads back through the axis as the figure it shows.
#pragma once

#include "standutl/web/html_writer.h"
#include "standutl/web/svg_writer.h"

#include <span>
#include <string>
#include <string_view>

namespace standutl {

// The axis of a bar chart from 0 to its highest tick: the ticks for figures up to `largest`
// (about `wanted` of them) and the scale that puts 0 at `from` and the last tick at `to`.
struct FigureAxis {
    std::vector<double> ticks;
    LinearScale scale;
};
FigureAxis figure_axis(double largest, int wanted, double from, double to);

// A grid line at each tick from `top` down to the axis line at `axis_y`, the tick's figure under
// it (with the unit after it, as "50%"), and the axis's title under the labels.
void write_figure_axis(MarkupWriter& writer, const FigureAxis& axis, double top, double axis_y,
                       std::string_view title, std::string_view unit = "");

// One part of a bar: its name (the part's tooltip with its figure), its figure, and a class of
// its own.
struct BarPart {
    std::string name;
    std::string figure_text; // the figure as the page shows it
    double figure;
    std::string css_class;
};

// The parts end to end from the axis's 0 on one row, a rectangle each (class "part" and its own);
// parts of no length are left out. Returns where the bar ends.
double write_part_bar(MarkupWriter& writer, const LinearScale& x, double top, double height,
                      std::span<const BarPart> parts);

} // namespace standutl
