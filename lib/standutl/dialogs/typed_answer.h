// Typed answers to a question: the prompt is shown followed by "? " and one line is read.
#pragma once

#include "standutl/screen/console.h"

#include <functional>
#include <string>
#include <string_view>

namespace standutl {

inline constexpr std::string_view redo_from_start = "?Redo from start";

// A number: an answer that is not a number prints "?Redo from start" and asks again; an empty
// answer is 0. With `accepts`, a number it refuses is asked again in the same way.
double ask_number(Console& console, std::string_view prompt,
                  const std::function<bool(double)>& accepts = {});

// A text without leading and trailing blanks; an answer with a comma is refused and asked again,
// and so is one that `accepts`, when given, refuses.
std::string ask_text(Console& console, std::string_view prompt,
                     const std::function<bool(const std::string&)>& accepts = {});

} // namespace standutl
