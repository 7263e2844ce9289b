// toml++ as every part of the project uses it (the catalogue, the hand-over state, the design
// texts, the JSON output): its declarations here, its implementation compiled once (toml.cpp),
// with std::to_chars for its numbers so that a value is written as its shortest decimal (0.64,
// not 0.64000000000000001). Include this header, never toml++ itself: differing settings in two
// files would break the one-definition rule.
#pragma once

#undef TOML_HEADER_ONLY
#define TOML_HEADER_ONLY 0
#undef TOML_FLOAT_CHARCONV
#define TOML_FLOAT_CHARCONV 1
#include <toml++/toml.h>
