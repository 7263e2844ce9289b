// The design menu: under the status header, the design's name and whether it is saved, how many
// of its choices stand above its TL, whether it fits (and if not, which limit it exceeds and by
// how much), and the menu's entries: a screen for each group of choices, a new design, undo,
// save, load, the post-design program and quit. The menu is one table; its screen, its keys and
// what each key does are all read from it.
#pragma once

#include "motoria/model/design_session.h"
#include "standutl/context.h"

#include <string>
#include <vector>

namespace motoria {

// How the menu was left.
enum class MenuExit { post_design, quit };

void draw_design_menu(standutl::Context& context, DesignSession& session);

// The menu loop. `warnings` are shown under the header first, once. "Q" anywhere below the menu
// comes back to it: a saved design quits at once, an unsaved one after the question "The design
// is not saved. Quit anyway?" ("No" first). A stop signal keeps an unsaved design in its recovery
// file, as the post-design program keeps it.
MenuExit run_design_menu(standutl::Context& context, DesignSession& session,
                         std::vector<std::string> warnings = {});

} // namespace motoria
