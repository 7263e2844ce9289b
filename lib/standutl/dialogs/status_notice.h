// A short notice on the status row: something went wrong that the user should know about, and
// the program goes on after a key.
#pragma once

#include "standutl/context.h"

#include <string_view>

namespace standutl {

// Blanks row 22 and shows the text there in red (cut to the row): a notice, or a question that the
// option line below it asks.
void show_on_status_row(Context& context, std::string_view text);

// The text on row 22 as above, then waits for any key.
void show_notice(Context& context, std::string_view text);

} // namespace standutl
