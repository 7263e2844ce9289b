/*
 * Takes the city lines of a world record apart into groups by searching for the fixed phrases
 * between their values, and turns a group into a number of people or back into text. The one-city
 * sentence is tested before any parsing, because it lacks the cities phrase and the line reader
 * would find no group in it. Reading and writing share the same phrase constants, so a change of
 * wording has to be matched in the world's own lines.
 */
#include "geoscribe/reports/city_groups.h"

#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace geoscribe {
namespace {

// The blanks at both ends belong to the phrases: without them the level and the port letter would
// come out with blanks around them.
constexpr std::string_view cities_at = " cities @ population ";
constexpr std::string_view port_is = " port ";
constexpr std::string_view one_city = "All population in one city port ";

// The level a group's text names: the largest group writes the population code, the others
// their level as a number.
double level_of(const WorldRecord& world, const std::string& level_text) {
    // The comparison is exact, blanks included; a text that differs in any way from the code is
    // read as a number instead.
    if (level_text == world.text(TextSlot::population_code)) {
        return world.number(NumberSlot::population_value);
    }
    return standutl::numeric_value(level_text);
}

// The groups of one line, read from the front; a text that does not read as groups ends it.
void read_line_groups(const WorldRecord& world, std::string_view line,
                      std::vector<CityGroup>& groups) {
    // For " 3 cities @ population 6 port B 12 cities @ population 5 port C" the first pass takes
    // count 3, level "6" and port "B", and leaves " 12 cities @ population 5 port C" for the
    // second.
    while (!line.empty()) {
        const std::size_t marker = line.find(cities_at);
        if (marker == std::string_view::npos) {
            return;
        }
        const std::size_t level_start = marker + cities_at.size();
        const std::size_t port = line.find(port_is, level_start);
        // One character has to follow the port phrase: it is the port letter, and the
        // remove_prefix below, which drops that letter too, must not reach past the end of the
        // line.
        if (port == std::string_view::npos || port + port_is.size() >= line.size()) {
            return;
        }
        CityGroup group;
        group.count = standutl::numeric_value(line.substr(0, marker));
        group.level_text = std::string(line.substr(level_start, port - level_start));
        group.level = level_of(world, group.level_text);
        group.port = std::string(line.substr(port + port_is.size(), 1));
        groups.push_back(std::move(group));
        line.remove_prefix(port + port_is.size() + 1);
    }
}

} // namespace

std::vector<CityGroup> city_groups(const WorldRecord& world) {
    std::vector<CityGroup> groups;
    if (all_in_one_city(world)) {
        const std::string& code = world.text(TextSlot::population_code);
        // Everything after the sentence is the port here, not just one letter; the prefix test in
        // all_in_one_city guarantees that the text is long enough for substr.
        groups.push_back({1, code, world.number(NumberSlot::population_value),
                          world.text(TextSlot::city_line_first).substr(one_city.size())});
        return groups;
    }
    // A line that stops reading as groups ends only itself: the groups already found stay, and the
    // next line is still read.
    for (int line = 0; line < city_line_count; ++line) {
        read_line_groups(world, world.text(text_slot_after(TextSlot::city_line_first, line)),
                         groups);
    }
    return groups;
}

bool all_in_one_city(const WorldRecord& world) {
    return world.text(TextSlot::city_line_first).starts_with(one_city);
}

double city_group_people(const CityGroup& group) {
    // Three cities at level 6 give 3,000,000 people; a count of 0 gives 0, which is raised to 1,
    // whose logarithm is 0.
    return std::max(group.count * std::pow(10.0, group.level), 1.0);
}

std::string city_group_text(const CityGroup& group) {
    // The level goes out as its text, not its number, so that a group written with the population
    // code shows the code again.
    return standutl::number_text(group.count) + std::string(cities_at) + group.level_text +
           std::string(port_is) + group.port;
}

} // namespace geoscribe
