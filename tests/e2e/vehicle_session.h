// The steps the tmux tests of the vehicle programs share.
#pragma once

#include "tmux_session.h"

namespace e2e {

// From the design program's design menu to the post-design menu: waits for the menu, then
// hands the design over.
void hand_to_post_design(TmuxSession& session);

} // namespace e2e
