/*
 * Turns coordinates and lengths into SVG elements through a MarkupWriter, and works out the ticks
 * and power ranges that an axis needs. Every coordinate passes through svg_number, so equal
 * positions are written alike. The text, rectangle and line functions each write a finished
 * element, whereas open_svg leaves its element open for the caller to fill and close.
 */
#include "standutl/web/svg_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace standutl {

std::string svg_number(double value) {
    const double rounded = std::round(value * 100) / 100;
    char digits[32];
    // A small negative such as -0.001 rounds to -0, which equals 0 and is replaced here, so that
    // no "-0" is written.
    const auto end = std::to_chars(std::begin(digits), std::end(digits), rounded == 0 ? 0 : rounded,
                                   std::chars_format::fixed, 2)
                         .ptr;
    std::string text(digits, end);
    // Two decimals are always written, so the stripping stops at the point at the latest: 100.00
    // becomes "100." and then "100", not "1".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string svg_points(std::span<const SvgPoint> points) {
    std::string text;
    for (const SvgPoint& point : points) {
        if (!text.empty()) {
            text += ' ';
        }
        text += svg_number(point.x) + "," + svg_number(point.y);
    }
    return text;
}

std::vector<double> tick_values(double low, double high, int wanted) {
    // An empty or reversed range gives one tick, which also keeps the division and the logarithm
    // below from a zero or negative figure.
    if (!(high > low) || wanted < 1) {
        return {low};
    }
    const double rough = (high - low) / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    // For 0..70 with 5 wanted, rough is 14 and power 10; 10 is too small, so the step is 20 and
    // the ticks run 0, 20, 40, 60, 80.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough) {
            break;
        }
    }
    std::vector<double> ticks;
    const double first = std::floor(low / step);
    const double last = std::ceil(high / step);
    // Counting whole multiples keeps rounding errors from adding up, as they would by adding step
    // repeatedly.
    for (double multiple = first; multiple <= last; ++multiple) {
        ticks.push_back(multiple * step);
    }
    return ticks;
}

PowerRange powers_around(double smallest, double largest) {
    // The ceiling less one lies strictly below even an exact power: 10 gives 0, and so does 3.
    const int low = static_cast<int>(std::ceil(std::log10(smallest))) - 1;
    const int high = static_cast<int>(std::ceil(std::log10(largest)));
    return {low, std::max(high, low + 1)};
}

namespace {

const char* anchor_name(TextAnchor anchor) {
    // Indexed by the enum's value, so the order must be that of TextAnchor.
    static constexpr const char* anchors[] = {"start", "middle", "end"};
    return anchors[static_cast<int>(anchor)];
}

} // namespace

void svg_text(MarkupWriter& writer, std::string_view text, std::string_view css_class, SvgPoint at,
              TextAnchor anchor) {
    writer.element("text", text,
                   {{"class", std::string(css_class)},
                    {"x", svg_number(at.x)},
                    {"y", svg_number(at.y)},
                    {"text-anchor", anchor_name(anchor)}});
}

void svg_upward_text(MarkupWriter& writer, std::string_view text, std::string_view css_class,
                     SvgPoint at) {
    writer.element(
        "text", text,
        {{"class", std::string(css_class)},
         {"x", svg_number(at.x)},
         {"y", svg_number(at.y)},
         {"text-anchor", "middle"},
         {"transform", "rotate(-90 " + svg_number(at.x) + " " + svg_number(at.y) + ")"}});
}

void svg_power_of_ten(MarkupWriter& writer, int power, std::string_view css_class, SvgPoint at,
                      TextAnchor anchor) {
    writer.open("text", {{"class", std::string(css_class)},
                         {"x", svg_number(at.x)},
                         {"y", svg_number(at.y)},
                         {"text-anchor", anchor_name(anchor)}});
    writer.text("10");
    // SVG's y grows downwards, so a negative dy raises the power.
    writer.element("tspan", std::to_string(power), {{"class", "power"}, {"dy", "-5"}});
    writer.close();
}

void svg_rect(MarkupWriter& writer, std::string_view css_class, SvgPoint corner, double width,
              double height) {
    writer.leaf("rect", {{"class", std::string(css_class)},
                         {"x", svg_number(corner.x)},
                         {"y", svg_number(corner.y)},
                         {"width", svg_number(std::max(width, 0.0))},
                         {"height", svg_number(std::max(height, 0.0))}});
}

void svg_line(MarkupWriter& writer, std::string_view css_class, SvgPoint from, SvgPoint to) {
    writer.leaf("line", {{"class", std::string(css_class)},
                         {"x1", svg_number(from.x)},
                         {"y1", svg_number(from.y)},
                         {"x2", svg_number(to.x)},
                         {"y2", svg_number(to.y)}});
}

void open_svg(MarkupWriter& writer, double width, double height, std::string_view label) {
    writer.open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                        {"viewBox", "0 0 " + svg_number(width) + " " + svg_number(height)},
                        {"role", "img"},
                        {"aria-label", std::string(label)}});
}

} // namespace standutl
