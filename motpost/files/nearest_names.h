// The names nearest to a name that matched none, for a message that suggests what was meant:
// by the fewest letters to add, drop or change, without regard to case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace motpost {

// Up to `how_many` of the names, nearest first (the earlier of two as near); blank names and
// repeats left out.
std::vector<std::string> nearest_names(std::string_view given,
                                       const std::vector<std::string>& names,
                                       std::size_t how_many = 3);

// The same as the end of a message: "; nearest: "Wheels", "Tracks", "Half-tracks"", or "" when
// there are no names.
std::string nearest_names_text(std::string_view given, const std::vector<std::string>& names);

} // namespace motpost
