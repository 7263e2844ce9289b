// Where two TOML documents differ, for the tests and the fuzz target that hold the quick plain
// reader to toml++: the same keys in the same order, each beginning at the same line and column,
// and the same values of the same types.
#pragma once

#include "standutl/format/plain_toml.h"
#include "standutl/format/toml.h"

#include <optional>
#include <string>
#include <string_view>

namespace standutl {

// Nothing where the documents are the same, else the path of the first difference and what it is.
std::optional<std::string> toml_difference(const toml::table& first, const toml::table& second);

// The plain reader's document with every top-level entry handed over to a taker put back in it:
// the whole document, as parse_plain_toml without a taker gives it. Nothing where that gives none.
std::optional<toml::table> plain_toml_taken_whole(std::string_view text, std::string_view source);

} // namespace standutl
