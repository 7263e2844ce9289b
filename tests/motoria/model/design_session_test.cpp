/*
 * Drives a DesignSession and checks the design it works on. The fixture owns a HandOverState and
 * hands it to the session, so an edit made through session.change shows at once in state.design
 * with its figures settled. Undo puts earlier designs back into that same state, and start_anew
 * replaces the design and drops the history. Whether the design counts as unsaved depends on
 * state.saved_design, which the tests set themselves.
 */
#include "../../motpost/catalogue_fixture.h"
#include "motoria/model/design_session.h"
#include "motpost/files/design_file.h"
#include "motpost/files/design_loading.h"
#include "standutl/testing/memory_console.h"

#include <gtest/gtest.h>

namespace motoria {
namespace {

namespace fixture = motpost::fixture;
namespace slot = motpost::slot;

struct Session : ::testing::Test {
    Session() {
        state.catalogue = fixture::catalogue_fixture();
        state.design = fixture::new_design(10);
        state.design.program_version = 3.2f;
        settle_figures(state.design, state.catalogue);
    }

    void set_hull(float tons) {
        session.change([tons](motpost::DesignRecord& d) { d.slot(slot::chassis).value1 = tons; });
    }

    motpost::HandOverState state;
    // Declared after state, which must exist first. The session is built on a default state,
    // because the constructor body fills it only afterwards.
    DesignSession session{state};
};

TEST_F(Session, AChangeSettlesTheFiguresAsALoadOfTheSavedFileWould) {
    set_hull(20);
    EXPECT_EQ(state.design.available_volume, 20 * 13.5f);
    // Saved and loaded again: not one figure moves.
    standutl::MemoryConsole console;
    motpost::DesignRecord loaded;
    loaded.program_version = 3.2f;
    const motpost::LoadOutcome outcome = motpost::load_design_lines(
        console, loaded, state.catalogue, motpost::design_file_lines(state.design), "");
    ASSERT_TRUE(outcome.loaded);
    EXPECT_EQ(motpost::design_file_lines(loaded), motpost::design_file_lines(state.design));
    // EXPECT_EQ allows no float tolerance, so the load and the change must arrive at identical
    // totals.
    EXPECT_EQ(loaded.used_volume, state.design.used_volume);
    EXPECT_EQ(loaded.used_weight, state.design.used_weight);
    EXPECT_EQ(loaded.used_power, state.design.used_power);
    EXPECT_EQ(loaded.total_cost, state.design.total_cost);
}

TEST_F(Session, UndoGoesBackOneChangeAtATimeToTheStartAndNoFurther) {
    const motpost::DesignRecord start = state.design;
    for (int tons = 1; tons <= 250; ++tons) {
        set_hull(static_cast<float>(tons));
    }
    // No step has been dropped yet, so this needs an undo_depth of at least 250.
    EXPECT_EQ(session.changes_to_undo(), 250u);
    EXPECT_TRUE(session.undo());
    EXPECT_EQ(state.design.slot(slot::chassis).value1, 249);
    while (session.undo()) {
    }
    EXPECT_EQ(state.design, start);
    EXPECT_FALSE(session.undo());
}

TEST_F(Session, TheHistoryKeepsTheLastChangesOnly) {
    // Ten changes more than the history holds: the oldest ten fall out.
    for (std::size_t k = 0; k < undo_depth + 10; ++k) {
        set_hull(static_cast<float>(k));
    }
    EXPECT_EQ(session.changes_to_undo(), undo_depth);
}

TEST_F(Session, UndoKeepsTheFileTheDesignWasSavedTo) {
    set_hull(12);
    // Set on the state directly, so it is no change of its own and the one undo takes back the
    // hull size.
    state.design.design_file = "A:\\SCOUT.MTD";
    session.undo();
    EXPECT_EQ(state.design.slot(slot::chassis).value1, 10);
    EXPECT_EQ(state.design.design_file, "A:\\SCOUT.MTD");
}

TEST_F(Session, ANewStartHasNoHistoryAndIsUnsaved) {
    set_hull(12);
    state.saved_design = motpost::design_snapshot(state.design);
    EXPECT_FALSE(session.unsaved());
    session.start_anew(fixture::new_design(3));
    EXPECT_EQ(session.changes_to_undo(), 0u);
    EXPECT_TRUE(session.unsaved());
    EXPECT_EQ(state.design.available_volume, 3 * 13.5f);
}

} // namespace
} // namespace motoria
