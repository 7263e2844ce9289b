// The cities of the population distribution as groups: the city lines (text slots 81-83) read
// back into their parts, for the page's picture of them. Each group text of a line reads
// "<count> cities @ population <level> port <letter>", the groups one after the other without a
// separator; a world whose people all live in one city has the line "All population in one city
// port <starport>" instead.
#pragma once

#include "geoscribe/world_record.h"

#include <string>
#include <vector>

namespace geoscribe {

struct CityGroup {
    double count = 0;       // cities in the group
    std::string level_text; // the level as the line writes it (the population code or a number)
    double level = 0;       // cities of about 10^level people
    std::string port;       // the class of their port
};

inline constexpr int city_line_count =
    static_cast<int>(TextSlot::city_line_last) - static_cast<int>(TextSlot::city_line_first) + 1;

// The groups of the three city lines in order, largest cities first; the one city of a world
// whose people all live in one is a group of one city at the population code's level.
std::vector<CityGroup> city_groups(const WorldRecord& world);

// True when the first city line says that all the people live in one city.
bool all_in_one_city(const WorldRecord& world);

// About how many people live in the group's cities: its cities times 10 to the power of their
// level; a group of no cities counts as one person, so that a logarithmic axis can show it.
double city_group_people(const CityGroup& group);

// The group as its line writes it (its count as number text, with the leading blank).
std::string city_group_text(const CityGroup& group);

} // namespace geoscribe
