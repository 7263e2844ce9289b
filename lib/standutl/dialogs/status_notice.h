// A short notice on the status row: something went wrong that the user should know about, and
// the program goes on after a key.
#pragma once

#include "standutl/context.h"

#include <string_view>

namespace standutl {

// Blanks row 22, shows the text there in red (cut to the row) and waits for any key.
void show_notice(Context& context, std::string_view text);

} // namespace standutl
