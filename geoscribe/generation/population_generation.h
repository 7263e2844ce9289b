// The population step: the exact total population and its cities, each city group with the
// class of its port. The port classes come from the port row, the eight starport letters chosen
// by the world's own starport at the start of the size step.
#pragma once

#include "geoscribe/world_record.h"

namespace standutl {
struct RuleContext;
}

namespace geoscribe {

// Fills port_row from the world's starport. A letter not in the table is looked up in upper
// case, and one still unknown reads the row of starport "X".
void select_port_row(WorldRecord& world);

// The port letter of a city of population level `level`: entry D6 + (1 above level 6) + (1
// above level 8) of the port row.
char port_for_level(standutl::RuleContext& context, const WorldRecord& world, double level);

// Prints "POPULATION RELATED"; writes total_population and the city lines (text slots 81-83).
void generate_population_related(standutl::RuleContext& context, WorldRecord& world);

} // namespace geoscribe
