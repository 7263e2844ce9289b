#include "motpost/files/shortest_decimal.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace motpost {

double shortest_decimal(float value) {
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double decimal = 0;
    const auto read = std::from_chars(text, written.ptr, decimal);
    // Reading the decimal as a double and then rounding to float rounds twice; where that could
    // miss the float, its exact double is taken instead, which always comes back.
    if (read.ec != std::errc() || static_cast<float>(decimal) != value) {
        return static_cast<double>(value);
    }
    return decimal;
}

} // namespace motpost
