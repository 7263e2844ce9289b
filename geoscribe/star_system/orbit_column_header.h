// The column header of a star-system file's orbit table, shown above its world and satellite
// lines (Orbit in columns 2-6, S 10, DAHPGL 12-17, T 19, ... T°C 66-68).
#pragma once

#include "standutl/format/cp437.h"

#include <string>

namespace geoscribe {

inline std::string orbit_column_header() {
    return std::string(" Orbit   S DAHPGL T Bases AtP Gr  Rg Diam  Day Yr(Ys) Trade Cds  T") +
           standutl::cp437::degree + "C ";
}

} // namespace geoscribe
