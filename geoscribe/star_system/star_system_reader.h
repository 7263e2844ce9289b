// Reading the marked world of a star-system file: the lines kept from the file are listed, the
// 24 parameters taken from them are shown on the override screen for the user to check and
// correct, and then go into the world record.
#pragma once

#include "geoscribe/world_record.h"

#include <string>
#include <vector>

namespace standutl {
struct Context;
}

namespace geoscribe {

// Reads the file at the DOS path and fills the world record's input fields (the code values are
// resolved afterwards by the caller). A file that cannot be read gives a message and a key; the
// result is then false and the world record is left as it was.
bool read_world_from_star_system_file(standutl::Context& context, WorldRecord& world,
                                      const std::string& dos_path);

// The same for the lines of a file already read: the listing, the override screen, the record.
void read_world_from_star_system_lines(standutl::Context& context, WorldRecord& world,
                                       const std::vector<std::string>& lines);

} // namespace geoscribe
