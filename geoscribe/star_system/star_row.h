// The row of the stellar table a star reads: its spectral type reduced to the rows the table
// has (G0, G5, K0, ..., and M9 for the coolest dwarfs).
#pragma once

#include <string>
#include <string_view>

namespace geoscribe {

// The first character of the type, then "0" for a subtype below 5, "5" for 5 and more, and "9"
// for M9 (G2 gives G0, K7 K5, M9 M9, F9 F5). An empty type has no row.
std::string star_row_of(std::string_view star_type);

} // namespace geoscribe
