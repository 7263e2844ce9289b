// Starting the user's text editor on a file of a drive, for the program's editing paths.
#pragma once

#include <string>

namespace standutl {
struct Context;
}

namespace geoscribe {

// Runs the editor on the host file of the DOS path, the path as an argument of its own, and
// waits for it. A path that cannot be mapped, a missing editor or a failing one leaves a message
// on the status row until a key is pressed.
void edit_in_user_editor(standutl::Context& context, const std::string& dos_path);

} // namespace geoscribe
