// Starting the user's text editor (VISUAL, EDITOR, else vi) on files of the drives, for the
// programs' editing paths.
#pragma once

#include "standutl/screen/screen_layer.h"

#include <string>
#include <vector>

namespace standutl {

struct Context;

// Runs the editor on the host files of the DOS paths, each path an argument of its own, and waits
// for it. A path that cannot be mapped, a missing editor or a failing one leaves a message on the
// status row until a key is pressed.
void edit_in_user_editor(Context& context, const std::vector<std::string>& dos_paths);

inline void edit_in_user_editor(Context& context, const std::string& dos_path) {
    edit_in_user_editor(context, std::vector<std::string>{dos_path});
}

} // namespace standutl
