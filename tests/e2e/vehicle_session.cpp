/*
 * Presses "p" once the design menu is up.
 */
#include "vehicle_session.h"

#include <gtest/gtest.h>

namespace e2e {

void hand_to_post_design(TmuxSession& session) {
    // A timeout ends only this function; the calling test runs on.
    ASSERT_TRUE(session.wait_for("Vehicle Design Menu")) << session.screen();
    session.send_keys({"p"});
}

} // namespace e2e
