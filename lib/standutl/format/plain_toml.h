// A quick reader of plain TOML: the form the project's own files are written in. The catalogue is
// read through it; the hand-over state is read with toml::parse. toml++ builds a document at some
// three hundred instructions a byte, which was most of a profile's start-up; this reader builds
// the same toml::table in a single pass.
//
// Plain TOML is: comments, blank lines, bare keys (no dots, no quotes), `[table]` and
// `[[array of tables]]` headers of one bare key, and as values basic and literal strings of one
// line (every escape), decimal integers and floats, booleans, arrays and inline tables of those.
// Wherever a text steps outside that (a date, a hexadecimal or underscored number, a dotted or
// quoted key, a multi-line string, ...) or is not valid TOML at all (a key defined twice, a
// malformed line), the reader gives nothing and the caller parses it with toml::parse, so that
// every such text is read, or refused with toml++'s own message, exactly as before.
//
// The table it gives equals toml::parse's (operator==) and its keys carry the same lines and
// columns; values carry no source position (toml++ lets only its own parser set one), which the
// readers that use it do not ask for.
#pragma once

#include "standutl/format/toml.h"

#include <functional>
#include <optional>
#include <string_view>

namespace standutl {

// Takes a `key = value` of the document's top level as soon as its value has been read (and may
// move the value away): a reader that turns each into its own data need never hold the whole
// document at once.
using TopLevelTaker = std::function<void(const toml::key& key, toml::node& value)>;

std::optional<toml::table> parse_plain_toml(std::string_view text, std::string_view source);

// The same, handing every `key = value` of the top level to `take` and leaving it out of the
// document given, which holds the tables of the headers. An exception from `take` ends the reading
// and is passed on. Where the text is not plain, some entries may have been taken before nothing
// is given.
std::optional<toml::table> parse_plain_toml(std::string_view text, std::string_view source,
                                            const TopLevelTaker& take);

} // namespace standutl
