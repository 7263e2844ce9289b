/*
 * Checks the SVG text that the bar chart helpers write. An axis is chosen first, with round ticks
 * and a scale from figures to x positions, and the grid lines and bars are then placed by such a
 * scale. The tests search the finished markup for literal pieces of it, so attribute order and
 * number format count.
 */
#include "standutl/web/bar_charts.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace standutl {
namespace {

TEST(FigureAxis, ReachesTheFirstRoundTickAtOrAboveTheLargestFigure) {
    // Steps of 20 are the round size that gets past 97.94 in five, and the scale spreads 0 to 100
    // over 16 to 620.
    const FigureAxis axis = figure_axis(97.94, 5, 16, 620);
    EXPECT_EQ(axis.ticks, (std::vector<double>{0, 20, 40, 60, 80, 100}));
    EXPECT_DOUBLE_EQ(axis.scale(0), 16);
    EXPECT_DOUBLE_EQ(axis.scale(100), 620);
    // Nothing to draw still gives an axis of some length.
    EXPECT_EQ(figure_axis(0, 5, 0, 100).ticks.back(), 1);
}

TEST(FigureAxis, MarksEachGridLineWithItsFigure) {
    MarkupWriter out;
    out.open("svg");
    write_figure_axis(out, figure_axis(2, 2, 0, 100), 0, 50, "Power (MW)", " MW");
    out.close();
    const std::string svg = out.finish();
    // The figure 1 is halfway to 2, hence x = 50.
    EXPECT_NE(svg.find("<line class=\"grid\" data-value=\"1\" x1=\"50\" y1=\"0\" x2=\"50\" "
                       "y2=\"50\"/>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find(">2 MW</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Power (MW)</text>"), std::string::npos);
}

TEST(PartBar, LaysThePartsEndToEndAndLeavesOutThoseOfNoLength) {
    // Each unit is 10 wide, so "Hull" covers 100 to 120 and the cargo part 120 to 170, the
    // position that the call returns.
    const LinearScale x(0, 10, 100, 200);
    const std::array<BarPart, 4> parts = {{{"Hull", "2 kl", 2, "group-1"},
                                           {"Nothing", "0 kl", 0, "group-2"},
                                           {"Below zero", "-1 kl", -1, "group-3"},
                                           {"Cargo & <more>", "5 kl", 5, "group-4 beyond"}}};
    MarkupWriter out;
    out.open("svg");
    EXPECT_DOUBLE_EQ(write_part_bar(out, x, 4, 10, parts), 170);
    out.close();
    const std::string svg = out.finish();
    EXPECT_NE(svg.find("<g class=\"part group-1\" data-part=\"Hull\" data-figure=\"2\">"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<rect class=\"bar\" x=\"100\" y=\"4\" width=\"20\" height=\"10\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("<g class=\"part group-4 beyond\" data-part=\"Cargo &amp; &lt;more&gt;\""),
              std::string::npos);
    EXPECT_NE(svg.find("<rect class=\"bar\" x=\"120\" y=\"4\" width=\"50\" height=\"10\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("<title>Cargo &amp; &lt;more&gt;: 5 kl</title>"), std::string::npos);
    // Parts of 0 or less leave neither a mark nor a gap.
    EXPECT_EQ(svg.find("Nothing"), std::string::npos);
    EXPECT_EQ(svg.find("Below zero"), std::string::npos);
}

} // namespace
} // namespace standutl
