/*
 * Types custom features in and removes them through their screens, then checks the records, the
 * slot that sums them up and the list on screen. A list of features leads to a screen for one
 * feature, and accepted input goes through the session, where it can be undone. The whole key
 * script is queued before show_custom_features_screen runs.
 */
#include "motoria/screens/custom_features_screen.h"
#include "screen_fixture.h"
#include "standutl/screen/keys.h"
#include "standutl/testing/memory_console.h"

#include <gtest/gtest.h>

namespace motoria {
namespace {

namespace keys = standutl::keys;
namespace slot = motpost::slot;
using testing_screens::ScreenTest;

struct CustomFeaturesScreen : ScreenTest {
    // Queues keys only: Enter opens the highlighted choice, and the second Enter ends the input.
    void type(std::string_view value) {
        host.console.key(keys::enter).keys(std::string(value)).key(keys::enter);
    }
};

// Two winches of 0.5 kl, 0.3 t, Cr 4000 and 0.002 MW each: slot 21 holds twice that.
TEST_F(CustomFeaturesScreen, AFeatureIsTypedInWithItsNameCodeCountAndFigures) {
    host.console.key(keys::down).key(keys::enter); // the second feature
    type("Winch, 5 tons");
    // One step down for each choice below the name, in the order code, count, volume, weight,
    // cost, power.
    for (const char* value : {"W", "2", "0.5", "0.3", "4000", "0.002"}) {
        host.console.key(keys::down);
        type(value);
    }
    // The first leaves the feature, the second the list.
    host.console.key(keys::page_down).key(keys::page_down);
    show_custom_features_screen(host.context, session);
    const motpost::SlotRecord& winch = state.design.custom_features[2];
    EXPECT_EQ(winch.name, "Winch, 5 tons       ");
    EXPECT_EQ(winch.code, "W");
    EXPECT_EQ(winch.value1, 2);
    const motpost::SlotRecord& features = state.design.slot(slot::custom_features);
    EXPECT_FLOAT_EQ(features.volume, 1);
    EXPECT_FLOAT_EQ(features.weight, 0.6f);
    EXPECT_FLOAT_EQ(features.cost, 8000);
    EXPECT_FLOAT_EQ(features.power, 0.004f);
    EXPECT_EQ(host.row(5), "                                Custom features");
    EXPECT_EQ(host.row(7), " 1. (empty)");
    EXPECT_EQ(host.row(8), " 2. Winch, 5 tons x 2, .5 kl, .3 tons, Cr 4000, .002 MW each");
    EXPECT_EQ(host.row(17), " Back to the design menu");
    // The name and the six values count as one change each.
    EXPECT_EQ(session.changes_to_undo(), 7u);
}

TEST_F(CustomFeaturesScreen, AFeatureIsRemovedAndAValueOutOfRangeChangesNothing) {
    // Filled in directly, so the feature is not in the undo history.
    state.design.custom_features[1].name = "Bay                 ";
    state.design.custom_features[1].value1 = 1;
    state.design.custom_features[1].volume = 4;
    host.console.key(keys::enter).key(keys::down).key(keys::down);
    type("1000"); // more than 999
    // The first Enter clears the notice about 1000. The entry above the last removes the feature
    // and returns to the list, so one page_down is enough to finish.
    host.console.key(keys::enter).key(keys::end).key(keys::up).key(keys::enter);
    host.console.key(keys::page_down);
    show_custom_features_screen(host.context, session);
    EXPECT_EQ(state.design.custom_features[1], motpost::SlotRecord{});
    EXPECT_EQ(session.changes_to_undo(), 1u);
    EXPECT_EQ(host.row(7), " 1. (empty)");
}

} // namespace
} // namespace motoria
