// The one-line field editor: the user types into or changes a fixed-width field on the screen.
// The field is as wide as the caller's buffer, which is edited in place and keeps its width.
#pragma once

#include "standutl/context.h"

#include <string>

namespace standutl {

// Edits the buffer at (row, col); a row or column of 0 means the cursor's (the caller's variables
// receive the values used). Overtype at first, Insert switches to inserting. The mode word
// "SECRET" in menu_word shows every non-blank character as "*". The edit ends with Enter, Tab,
// Down ("TAB"), Shift+Tab, Up ("BACKTAB"), F10 ("F10") or Ctrl+Q ("CTRLQ"); menu_word then holds
// that word (empty for Enter). Returns the buffer's text without its trailing blanks.
std::string edit_field(Context& context, std::string& buffer, int& row, int& col);

} // namespace standutl
