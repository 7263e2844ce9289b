// The layout conventions of the report pages: labels in colour 7, the world's values in colour
// 3, and rows made of a label, a colon column and a value column.
#pragma once

#include "geoscribe/reports/report_sink.h"

#include <string>
#include <string_view>

namespace geoscribe {

// Where one labelled item of a row stands: its label, its colon (0 for none) and its value.
struct LabelColumns {
    int label;
    int colon;
    int value;
};

// The two halves of most rows.
inline constexpr LabelColumns left_half{1, 18, 20};
inline constexpr LabelColumns right_half{40, 58, 60};

// A section title: in colour 2, on a line of its own.
void section_title(ReportSink& sink, std::string_view title);

// A text in colour 7 or colour 3 at a column.
void label_at(ReportSink& sink, int column, std::string_view text);
void value_at(ReportSink& sink, int column, std::string_view text);

// The label and its colon, then the value from the value column: a text, a number under a
// picture mask, or a plain number.
void labelled_text(ReportSink& sink, LabelColumns item, std::string_view label,
                   std::string_view value);
void labelled_masked(ReportSink& sink, LabelColumns item, std::string_view label,
                     std::string_view mask, double value);
void labelled_number(ReportSink& sink, LabelColumns item, std::string_view label, double value);

// A picture mask followed by the degree sign ("+###.##" gives "+###.##°").
std::string degree_mask(std::string_view mask);

// The picture masks the pages write their figures under; the web page shows the same figures.
namespace masks {
inline constexpr std::string_view two_places = "###.##";         // density, mass, eccentricity
inline constexpr std::string_view signed_two_places = "+###.##"; // temperature modifiers, + "°"
inline constexpr std::string_view signed_whole = "+##";          // latitude modifiers, + "°"
inline constexpr std::string_view per_hour = "/hr";              // after a rate's "°"
inline constexpr std::string_view percent = "###%";              // the hydrographic percentage
inline constexpr std::string_view population = "###,###,###,###,###";
inline constexpr std::string_view worksheet_part = "####.##";   // the parts of a worksheet row
inline constexpr std::string_view worksheet_total = "+####.##"; // its maximum or minimum, + "°"
} // namespace masks

} // namespace geoscribe
