// The custom features of a design: ten entries, each with its name, code, number fitted and the
// volume, weight, cost and power of one, changed on a screen of its own or removed.
#pragma once

#include "motoria/model/design_session.h"
#include "standutl/context.h"

namespace motoria {

// Until the user goes back (the last entry, PgUp or PgDn).
void show_custom_features_screen(standutl::Context& context, DesignSession& session);

} // namespace motoria
