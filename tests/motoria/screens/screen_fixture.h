// A design session over the catalogue fixture on the in-memory console, for the screens' tests.
#pragma once

#include "../../motpost/catalogue_fixture.h"
#include "motoria/model/design_session.h"
#include "motpost/motpost_options.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace motoria::testing_screens {

struct ScreenTest : ::testing::Test {
    ScreenTest() {
        state.catalogue = motpost::fixture::catalogue_fixture();
        state.catalogue.craft_roles = {"", "Pilot", "Co-pilot", "Navigator", "Gunner", "Engineer"};
        state.design = motpost::fixture::new_design(10);
        state.design.name = "Scout car" + std::string(21, ' ');
        state.design.program_version = 3.2f;
        settle_figures(state.design, state.catalogue);
    }

    testing_support::TestHost host{motpost::program_options};
    motpost::HandOverState state;
    DesignSession session{state};
};

} // namespace motoria::testing_screens
