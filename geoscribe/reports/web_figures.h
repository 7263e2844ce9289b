// The figures of the report pages as the web page shows them: the same masks, without the
// blanks that align a figure in its column. The page keeps no columns, so a figure too wide for
// its mask, which the text pages write after a "%" ("%9552.05"), shows there as the figure itself
// with its digits grouped ("9,552.05").
#pragma once

#include <string>
#include <string_view>

namespace geoscribe {

// The value under the mask, blanks trimmed, never with the overflow's "%".
std::string web_figure(std::string_view mask, double value);

// The same under the mask followed by the degree sign.
std::string web_degrees(std::string_view mask, double value);

// A number as a plain item, without its blanks.
std::string web_plain(double value);

} // namespace geoscribe
