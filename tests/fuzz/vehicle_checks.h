// What the vehicle program's fuzz targets demand of a design, whatever file it came from: once
// recalculated against its catalogue every figure of it is a finite number, it draws its status
// header and writes its profile (the fuzz build checks every index into a table, so that none is
// read past its end on the way), and its design file loads again to a design whose file is the
// same, so that saving and loading a design again and again changes nothing.
#pragma once

#include "motpost/model/design_record.h"
#include "standutl/context.h"

#include <string>
#include <vector>

namespace fuzzing {

// The catalogue that comes with the programs, read once.
const motpost::Catalogue& shipped_catalogue();

// Stops when a real of the design is not a finite number.
void require_finite(const motpost::DesignRecord& design);

// Loads design file lines as the program does, into a design fresh from the hand-over; nothing
// when the lines are refused (the refusal must name the file).
std::optional<motpost::DesignRecord> loaded_design(standutl::Context& context,
                                                   motpost::Catalogue& catalogue,
                                                   const std::vector<std::string>& lines);

// The demands above, on a design in memory.
void check_design_in_use(standutl::Context& context, motpost::DesignRecord& design,
                         motpost::Catalogue& catalogue);

} // namespace fuzzing
