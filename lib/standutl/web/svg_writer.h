// The few pieces the web pages' pictures are drawn with: a linear scale from figures to drawing
// units, coordinates written as short decimals, round tick values for an axis, and the <svg>
// element itself. The charts are built from them by the pages that show them.
#pragma once

#include "standutl/web/html_writer.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standutl {

struct SvgPoint {
    double x;
    double y;
};

// Maps the figures low..high onto the drawing positions from..to (to may lie below from: an
// upward axis on a page that counts downwards).
class LinearScale {
public:
    LinearScale(double low, double high, double from, double to)
        : low_(low), high_(high), from_(from), to_(to) {}

    double operator()(double figure) const {
        return high_ == low_ ? from_ : from_ + (figure - low_) * (to_ - from_) / (high_ - low_);
    }
    double low() const { return low_; }
    double high() const { return high_; }

private:
    double low_;
    double high_;
    double from_;
    double to_;
};

// Maps figures above 0 onto the drawing positions from..to by their powers of ten, from 10^low
// to 10^high: each power of ten takes the same length.
class LogScale {
public:
    LogScale(int low_power, int high_power, double from, double to)
        : low_(low_power), high_(high_power), powers_(low_power, high_power, from, to) {}

    double operator()(double figure) const { return powers_(std::log10(figure)); }
    int low_power() const { return low_; }
    int high_power() const { return high_; }

private:
    int low_;
    int high_;
    LinearScale powers_;
};

// The powers of ten of a logarithmic axis over figures from smallest to largest (both above 0):
// from the power below the smallest, so that its bar has a length, to the first at or above the
// largest, at least one power apart.
struct PowerRange {
    int low;
    int high;
};
PowerRange powers_around(double smallest, double largest);

// A coordinate or length: at most two decimals, no trailing zeros ("12.5", "-3", "0").
std::string svg_number(double value);

// The points attribute of a polyline: "x,y x,y ...".
std::string svg_points(std::span<const SvgPoint> points);

// Tick values on an axis over low..high: multiples of a round step (1, 2 or 5 times a power of
// ten) chosen so that there are about `wanted` of them, from the first multiple at or below low
// to the first at or above high.
std::vector<double> tick_values(double low, double high, int wanted);

enum class TextAnchor { start, middle, end };

// A text whose baseline starts, centres or ends at the point.
void svg_text(MarkupWriter& writer, std::string_view text, std::string_view css_class, SvgPoint at,
              TextAnchor anchor = TextAnchor::start);

// A text that reads upwards, centred on the point (the title of an upright axis).
void svg_upward_text(MarkupWriter& writer, std::string_view text, std::string_view css_class,
                     SvgPoint at);

// "10" with the power raised after it, as the label of a logarithmic axis.
void svg_power_of_ten(MarkupWriter& writer, int power, std::string_view css_class, SvgPoint at,
                      TextAnchor anchor = TextAnchor::middle);

// A rectangle by its top left corner and its size.
void svg_rect(MarkupWriter& writer, std::string_view css_class, SvgPoint corner, double width,
              double height);

// A straight line.
void svg_line(MarkupWriter& writer, std::string_view css_class, SvgPoint from, SvgPoint to);

// Opens an <svg> of the given size in drawing units that scales to the width of the page; the
// label names the picture for those who cannot see it. Close it with writer.close().
void open_svg(MarkupWriter& writer, double width, double height, std::string_view label);

} // namespace standutl
