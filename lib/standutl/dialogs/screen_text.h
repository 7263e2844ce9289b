// Centred titles and the prompt row.
#pragma once

#include "standutl/context.h"

#include <string_view>

namespace standutl {

inline constexpr int prompt_row = 23;
inline constexpr int status_row = 22;

// The text centred on a row, in a colour, then a newline; in geoscribe colour 7 after it.
void print_centred(Context& context, std::string_view text, int row, int colour);

// Blanks row 23 and puts the cursor at its start.
void clear_prompt_line(Context& context);

} // namespace standutl
