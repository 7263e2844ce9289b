// What every screen of the design program shares: the status header of rows 1-4 over a cleared
// screen, the screen's title, its keys on the bottom row, and notices on the status row.
#pragma once

#include "motoria/model/design_session.h"
#include "standutl/context.h"

#include <string_view>

namespace motoria {

inline constexpr int title_row = 5;
inline constexpr int keys_row = 24;
// The colour of an entry above the design's TL, wherever one is shown.
inline constexpr int above_tl_colour = standutl::colour::light_magenta;

void draw_frame(standutl::Context& context, const DesignSession& session, std::string_view title);

// "above TL" in its colour at (row, col), beside an entry of a list.
void mark_above_tl(standutl::Console& console, int row, int col);

// The keys of the screen, on the bottom row.
void show_keys(standutl::Context& context, std::string_view keys);

// A notice on the status row until a key is pressed.
void tell(standutl::Context& context, std::string_view text);

} // namespace motoria
