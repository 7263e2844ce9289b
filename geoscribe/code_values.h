// The world's eight code characters and their numeric values.
#pragma once

#include "geoscribe/world_record.h"

#include <optional>
#include <string_view>

namespace standutl {
struct Context;
}

namespace geoscribe {

// The value of a code character by the code value table: "0"-"9" 0-9, "A" 10 .. "H" 17,
// "J" 18, "K" 19, "L" 20 (no "I"); no value for anything else.
std::optional<double> code_table_value(std::string_view code);

// The population rules reach as far as the highest code letter, "L" (20): a larger population
// code makes the total population infinite, and the city rolls would never end.
inline constexpr double highest_population_value = 20;

// True for a population value the rules can work with: a number not above 20.
bool fits_population_rules(double value);

// Whether a typed text may stand for code `code` (1-8): a population code read by its numeric
// value must fit the population rules ("1E3" may not); any other text may stand.
bool acceptable_code_text(int code, std::string_view text);

// True when a code text has no value of its own, so that resolving it asks the user: a text
// that sorts from "A" to "Z" and is not in the code value table ("X", "S", "M").
bool code_needs_question(std::string_view code);

// Number slot `code` (1-8) from its text slot: a text that sorts before "A" or after "Z" (a
// digit, a small letter, "Z" and more) by its numeric value, a letter by the code value table,
// and any other letter by asking "Give numeric value for " + label + "=" + text (a population
// value must then fit the population rules, or it is asked again).
void resolve_code_value(standutl::Context& context, WorldRecord& world, int code);

// All eight codes.
void resolve_code_values(standutl::Context& context, WorldRecord& world);

// The code line: starport, "-", size to law, "-", tech level (for example B-56789A-C).
void build_profile_code(WorldRecord& world);

} // namespace geoscribe
