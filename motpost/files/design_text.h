// A design as readable text (TOML, UTF-8), for `motpost --export`: every value its design file
// stores, in the groups of the design record (design_text_schema.h), components named by their
// catalogue names and fitted items by name with the number fitted, short comments where a name
// does not say what a value means.
//
// What the recalculation works out goes in [computed], for the reader; the import works it out
// again. Which figures those are is found by trying: the design is built from the text's other
// values and calculated as a load calculates it, and a figure that does not come out as it stands
// goes in [kept] with the stored values that no key names, so that the text always gives back
// the design file it was made from. A key whose value is the one a new design starts with is left
// out where the design does not use it (the seats of an aircraft, the capacity of a grav drive).
#pragma once

#include "motpost/model/design_record.h"

#include <string>
#include <string_view>

namespace motpost {

// The text of a design as a load leaves it.
std::string design_text(const DesignRecord& design, const Catalogue& catalogue);

// The design that a text's missing values come from: the reset's, with a vehicle's craft slots
// cleared as the load of a vehicle clears them.
DesignRecord starting_design(const DesignRecord& design);

namespace text_form {

// A value as TOML writes it: a number (a whole number without a point; otherwise the shortest
// decimal that reads back to the same 32-bit real), a basic string of UTF-8 with escapes, a key
// (bare when it can be).
std::string toml_number(float value);
std::string toml_string(std::string_view utf8);
std::string toml_key(std::string_view key);

} // namespace text_form

} // namespace motpost
