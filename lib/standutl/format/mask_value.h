// A value that a picture mask formats (picture_mask.h): a number (a double, or a float of the
// vehicle program, rounded from its own 7 digits) or a text. On its own, so that the console can
// print through a mask without taking in the mask rules.
#pragma once

#include <string>
#include <variant>

namespace standutl {

using MaskValue = std::variant<double, float, std::string>;

} // namespace standutl
