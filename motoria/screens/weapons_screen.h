// The weapons of a design: the fitted weapons in their order, each changed on a screen of its own
// (number, mount, laser guide, stabilizer, carried outside, and every figure of its record),
// moved up or down or removed; a weapon fitted from the catalogue's table, or one typed in whole.
#pragma once

#include "motoria/model/design_session.h"
#include "standutl/context.h"

namespace motoria {

// Until the user goes back (the last entry, PgUp or PgDn).
void show_weapons_screen(standutl::Context& context, DesignSession& session);

// The screen of fitted weapon `entry` (1-15).
void show_weapon_screen(standutl::Context& context, DesignSession& session, int entry);

} // namespace motoria
