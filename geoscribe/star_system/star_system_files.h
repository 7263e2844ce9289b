// Choosing a star-system layout file (.STM) in the file selector, and editing one in the user's
// text editor.
#pragma once

#include <string>

namespace standutl {
struct Context;
}

namespace geoscribe {

// The file selector on drive A for a .STM file to read; the chosen path, or empty.
std::string choose_star_system_file(standutl::Context& context);

// The file selector for a .STM file to edit, then the user's editor on it. The program waits for
// the editor; when it cannot be started or fails, a message stays until a key is pressed.
void edit_star_system_file(standutl::Context& context);

} // namespace geoscribe
