// The two fixed tables of the star and the orbit: the stellar table gives the star's heating
// factor by spectral row and luminosity class; the orbit table the distance of each orbit number.
#pragma once

#include <optional>
#include <string_view>

namespace geoscribe {

// The stellar table value of a row ("G0", "M9") and a class ("V", "Ia", "D"; letters compared
// without regard to case, blanks not trimmed). A row and class without a star give 0; a row or
// class that is not in the table gives no value.
std::optional<double> lookup_star_value(std::string_view star_row, std::string_view star_size);

// The orbital distance in AU of an orbit number's whole part (3.5 reads orbit 3). Orbits below
// 0 read orbit 0 and orbits above 19 read orbit 19, as a roll beyond a table reads its end rows.
double orbit_distance_of(double orbit);

} // namespace geoscribe
