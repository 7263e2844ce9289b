// Typed answers to a question: the prompt is shown followed by "? " and one line is read.
#pragma once

#include "console.h"

#include <string>
#include <string_view>

namespace standutl {

inline constexpr std::string_view redo_from_start = "?Redo from start";

// A number: an answer that is not a number prints "?Redo from start" and asks again; an empty
// answer is 0.
double ask_number(Console& console, std::string_view prompt);

// A text without leading and trailing blanks; an answer with a comma is refused and asked again.
std::string ask_text(Console& console, std::string_view prompt);

} // namespace standutl
