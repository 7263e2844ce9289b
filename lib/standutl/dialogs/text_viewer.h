// The text file viewer: a plain text file (in practice a vehicle profile) shown full-screen, 21
// lines at a time, to page through, shift sideways, search, measure with a column ruler and print.
#pragma once

#include "standutl/context.h"

#include <string_view>

namespace standutl {

// The most lines the viewer reads of a file; the rest is ignored.
inline constexpr int viewer_line_limit = 1000;

// Reads the file (a DOS path) with its progress on the screen and shows it until Escape. An
// empty name, or a name that matches no file, returns at once without a message. "Q" ends the
// program. On return menu_choice is 1.
void view_text_file(Context& context, std::string_view file_name);

} // namespace standutl
