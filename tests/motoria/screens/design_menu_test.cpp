/*
 * Runs the design menu from a queued key script and checks how it exits, what it draws and what it
 * does to the design. The menu loops until a key leaves it, so a script ends with "p" or with
 * quitting; one that runs out earlier throws ScriptExhausted. Changes made in a group's screen
 * come back through the shared session, and the header and the Undo entry are drawn from it. Tests
 * that need a saved design set state.saved_design to a snapshot of the current one.
 */
#include "motoria/screens/design_menu.h"
#include "motoria/screens/screen_frame.h"
#include "motpost/files/state_file.h"
#include "screen_fixture.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "standutl/testing/memory_console.h"

#include <gtest/gtest.h>

namespace motoria {
namespace {

namespace keys = standutl::keys;
namespace slot = motpost::slot;
namespace fixture = motpost::fixture;
using testing_screens::ScreenTest;

struct DesignMenu : ScreenTest {};

TEST_F(DesignMenu, ShowsTheDesignTheFitAndTheEntries) {
    host.console.key("p");
    EXPECT_EQ(run_design_menu(host.context, session), MenuExit::post_design);
    EXPECT_EQ(host.row(5), "                       MOTORIA v3.2 Vehicle Design Menu");
    EXPECT_EQ(host.row(6), "Name: Scout car                     (Not saved)");
    // The groups of choices on the left, what is done with the design on the right.
    EXPECT_EQ(host.row(9), "  Key Choices                         Key Action");
    EXPECT_EQ(host.row(10), "  1   Name, TL and class              N   New design");
    EXPECT_EQ(host.row(11), "  2   Chassis                         U   Undo");
    // Column 43 is the first letter of "Undo", which is grey while there is nothing to take back.
    EXPECT_EQ(host.console.screen().cell(11, 43).fg, standutl::colour::grey);
    EXPECT_EQ(host.row(15), "  6   Crew, seats and accommodation   Q   Quit");
    EXPECT_EQ(host.row(16), "  7   Sensors, comms and EM mask");
    EXPECT_EQ(host.row(17), "  8   Weapons");
    EXPECT_EQ(host.row(18), "  9   Defences");
    EXPECT_EQ(host.row(19), "  C   Capabilities and endurance");
    EXPECT_EQ(host.row(20), "  F   Custom features");
    EXPECT_EQ(host.row(24), "Press the key of an entry   +: boss key");
}

TEST_F(DesignMenu, SaysWhichLimitADesignExceedsAndHowManyChoicesStandAboveItsTl) {
    state.design.tl = 9;
    // Code E is TL 14, as C is TL 12, so the fusion plant now stands above the design's TL 9.
    state.catalogue.power_plant_types.entry(fixture::plant::fusion)->code = "E";
    // Leaves 0.05 x 13.5 = 0.675 kl, less than what is fitted takes up.
    state.design.slot(slot::chassis).value1 = 0.05f;
    // Edits made past the session do not settle the figures, and the fit line would show the old
    // ones.
    settle_figures(state.design, state.catalogue);
    host.console.key("p");
    run_design_menu(host.context, session);
    // rfind from position 0 asks whether the row begins with this text; the amount after it is
    // left open.
    EXPECT_EQ(host.row(7).rfind("Does not fit: volume over by ", 0), 0u) << host.row(7);
    EXPECT_NE(host.row(7).find("   1 choice above TL 9"), std::string::npos) << host.row(7);
    EXPECT_EQ(host.console.screen().cell(7, 1).fg, standutl::colour::red);
}

TEST_F(DesignMenu, UndoTakesBackTheLastChangeAndTheHeaderFollows) {
    // Chassis, hull size 30, back, undo.
    host.console.key("2").key(keys::enter).keys("30").key(keys::enter).key(keys::page_down);
    // The "u" comes after page_down has closed the chassis screen, so it reaches the menu.
    host.console.key("u").key("p");
    EXPECT_EQ(run_design_menu(host.context, session), MenuExit::post_design);
    EXPECT_EQ(state.design.slot(slot::chassis).value1, 10);
    // 10 tons x 13.5 kl = 135.0 kl, the volume before the change.
    EXPECT_EQ(host.row(2).substr(0, 24), "AVAIL      135.0 ( 10.0)");
    EXPECT_EQ(host.row(11).substr(38), "U   Undo");
}

TEST_F(DesignMenu, TheHeaderShowsTheFiguresAfterAChange) {
    host.console.key("2").key(keys::enter).keys("30").key(keys::enter).key(keys::page_down);
    host.console.key("p");
    run_design_menu(host.context, session);
    // 30 tons x 13.5 kl = 405.0 kl.
    EXPECT_EQ(host.row(2).substr(0, 24), "AVAIL      405.0 ( 30.0)");
    EXPECT_EQ(host.row(11).substr(38), "U   Undo (1 change)");
}

TEST_F(DesignMenu, QuittingAnUnsavedDesignAsksFirst) {
    // "No" is highlighted when the question opens: the first Enter returns to the menu, and only
    // the second round moves to "Yes".
    host.console.key("q").key(keys::enter).key("q").key(keys::right).key(keys::enter);
    EXPECT_EQ(run_design_menu(host.context, session), MenuExit::quit);
    EXPECT_EQ(host.row(22), "The design is not saved. Quit anyway?");
    // Had the first answer quit, keys would be left over.
    EXPECT_TRUE(host.console.script_done());
}

TEST_F(DesignMenu, ASavedDesignQuitsAtOnce) {
    // The design equals its snapshot, so no question comes. One would find no key and throw.
    state.saved_design = motpost::design_snapshot(state.design);
    host.console.key("q");
    EXPECT_EQ(run_design_menu(host.context, session), MenuExit::quit);
}

TEST_F(DesignMenu, ANewDesignAsksItsClassNameAndTl) {
    // Counts as saved, so that "n" goes straight to the class and the keys below meet the right
    // questions.
    state.saved_design = motpost::design_snapshot(state.design);
    host.console.key("n").key(keys::right).key(keys::enter);
    // A TL of 33 is refused. The space clears the notice, and the TL is asked again and answered
    // with 9.
    host.console.keys("Swift").key(keys::enter).keys("33").key(keys::enter).key(" ");
    host.console.keys("9").key(keys::enter).key("p");
    run_design_menu(host.context, session);
    EXPECT_EQ(state.design.craft_class(), motpost::craft::aircraft);
    EXPECT_EQ(state.design.name, "Swift" + std::string(25, ' '));
    EXPECT_EQ(state.design.tl, 9);
    // Nothing of the old design's 10 tons carries over, and the history starts empty.
    EXPECT_EQ(state.design.slot(slot::chassis).value1, 0);
    EXPECT_EQ(session.changes_to_undo(), 0u);
    EXPECT_EQ(host.row(6), "Name: Swift                         (Not saved)");
}

// Refused as the Name choice refuses it (its file would give the name back cut at the quote).
TEST_F(DesignMenu, ANewDesignsNameBeginningWithAQuoteIsRefused) {
    state.saved_design = motpost::design_snapshot(state.design);
    host.console.key("n").key(keys::enter).keys("\"Fox").key(keys::enter);
    // The notice waits for a key that never comes. The exception leaves it on the screen to be
    // read.
    EXPECT_THROW(run_design_menu(host.context, session), standutl::ScriptExhausted);
    EXPECT_EQ(host.row(22), "Name cannot hold a comma or begin with a quote");
    // The old design stays in place while the questions for the new one are unfinished.
    EXPECT_EQ(state.design.name, "Scout car" + std::string(21, ' '));
}

TEST_F(DesignMenu, WarningsAreToldOnceBeforeTheMenu) {
    // The space clears the warning; "p" then has to reach the menu itself.
    host.console.key(" ").key("p");
    run_design_menu(host.context, session, {"catalogue.toml line 1: unknown key"});
    EXPECT_EQ(host.row(5), "                       MOTORIA v3.2 Vehicle Design Menu");
}

} // namespace
} // namespace motoria
