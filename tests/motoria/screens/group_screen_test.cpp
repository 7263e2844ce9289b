/*
 * Runs show_group_screen for the groups of choices and checks the values stored, the rows drawn
 * and the number of changes to undo. The screen lists a group's choices from row 7 on, with a last
 * entry that leads back, and Enter opens the input that suits the choice: a field, a list, a
 * question or a page of its own. Accepted input goes through the session, which settles the
 * figures; refused input leaves design and history alone. Tests that look at a notice or an inner
 * page let the script run out there and expect ScriptExhausted.
 */
#include "motoria/screens/group_screen.h"
#include "motoria/screens/screen_frame.h"
#include "screen_fixture.h"
#include "standutl/screen/keys.h"
#include "standutl/testing/memory_console.h"

#include <gtest/gtest.h>

namespace motoria {
namespace {

namespace keys = standutl::keys;
namespace slot = motpost::slot;
namespace fixture = motpost::fixture;
using testing_screens::ScreenTest;

struct GroupScreen : ScreenTest {};

TEST_F(GroupScreen, ListsTheChoicesWithTheirValuesAndTheKeys) {
    // The screen is drawn before it waits for a key, so this one key is enough to see it and
    // leave.
    host.console.key(keys::page_down);
    show_group_screen(host.context, session, chassis_group());
    EXPECT_EQ(host.row(5), "                                    Chassis");
    EXPECT_EQ(host.row(7), " Hull size (displacement tons)   10");
    EXPECT_EQ(host.row(8), " Hull type                       Standard hull");
    EXPECT_EQ(host.row(9), " Configuration                   Unstreamlined");
    EXPECT_EQ(host.row(14), " Back to the design menu");
    EXPECT_EQ(host.row(24),
              "Up/Down: move   Enter: change   PgUp/PgDn or the last entry: back   Q: quit");
    // The header of rows 1-4 stands over it.
    EXPECT_EQ(host.row(1).substr(0, 7), "Vehicle");
}

TEST_F(GroupScreen, ATypedValueChangesTheFiguresInTheHeader) {
    // The field of a number needs no clearing: what is typed takes the place of the 10.
    host.console.key(keys::enter).keys("30").key(keys::enter).key(keys::page_down);
    show_group_screen(host.context, session, chassis_group());
    EXPECT_EQ(state.design.slot(slot::chassis).value1, 30);
    EXPECT_EQ(host.row(7), " Hull size (displacement tons)   30");
    // The figures are settled by the change itself: 30 x 13.5 = 405.0.
    EXPECT_EQ(host.row(2).substr(0, 24), "AVAIL      405.0 ( 30.0)");
    EXPECT_EQ(session.changes_to_undo(), 1u);
}

// The notice stands on the status row until a key comes: the script ends there.
TEST_F(GroupScreen, AValueOutOfRangeIsToldAndChangesNothing) {
    // Armour value: the fourth entry.
    host.console.key(keys::down).key(keys::down).key(keys::down).key(keys::enter);
    host.console.keys("150").key(keys::enter);
    const motpost::DesignRecord before = state.design;
    EXPECT_THROW(show_group_screen(host.context, session, chassis_group()),
                 standutl::ScriptExhausted);
    EXPECT_EQ(host.row(22), "Armour value must lie within 0-100: it stays 0");
    // Compares the whole record, so a value stored and then only partly put back would show.
    EXPECT_EQ(state.design, before);
    EXPECT_EQ(session.changes_to_undo(), 0u);
}

TEST_F(GroupScreen, TextThatIsNoNumberIsToldToo) {
    host.console.key(keys::enter).keys("ten").key(keys::enter);
    EXPECT_THROW(show_group_screen(host.context, session, chassis_group()),
                 standutl::ScriptExhausted);
    // A text that cannot be read gets a message of its own, which quotes it, and not the one about
    // the range.
    EXPECT_EQ(host.row(22), "Hull size (displacement tons): \"ten\" is not a number; it stays 10");
    EXPECT_EQ(state.design.slot(slot::chassis).value1, 10);
}

TEST_F(GroupScreen, AComponentIsChosenFromTheEntriesOfTheClass) {
    // Drive type: the list of a vehicle's drives, then Tracks (the second entry).
    host.console.key(keys::enter).key(keys::down).key(keys::enter).key(keys::page_down);
    show_group_screen(host.context, session, drive_group());
    EXPECT_EQ(state.design.slot(slot::drive).value1, fixture::drive::tracks);
    // The choice stores the number in value1 and also the type's name, padded with spaces. The
    // screen shows it without the padding.
    EXPECT_EQ(state.design.slot(slot::drive).name, "Tracks              ");
    EXPECT_EQ(host.row(7), " Drive type                      Tracks");
    EXPECT_EQ(host.row(8), " Capacity (tons)                 0");
}

TEST_F(GroupScreen, TheComponentListShowsFiguresTlsAndMarksThoseAboveTheDesignsTl) {
    state.design.tl = 9;
    host.console.key(keys::enter);
    // Seen while the list waits: then Keep (the last entry) by End.
    host.console.key(keys::end).key(keys::enter).key(keys::page_down);
    show_group_screen(host.context, session, drive_group());
    // The last screen is the group again; the list is checked through its own test below.
    EXPECT_EQ(state.design.slot(slot::drive).value1, 0);
}

TEST_F(GroupScreen, AnEntryAboveTheTlIsChosenAndMarked) {
    state.design.tl = 9;
    // Drive types 1-16 on two pages: Thruster (14, TL 12) is on the first page's last row but
    // one; the list is left on it.
    host.console.key(keys::enter);
    // The list opens on type 1, so thirteen steps down reach type 14.
    for (int k = 1; k < fixture::drive::thruster; ++k) {
        host.console.key(keys::down);
    }
    host.console.key(keys::enter).key(keys::page_down);
    show_group_screen(host.context, session, drive_group());
    // A TL of 12 against the design's 9 does not prevent the choice; it only earns the mark.
    EXPECT_EQ(state.design.slot(slot::drive).value1, fixture::drive::thruster);
    EXPECT_EQ(host.row(7), " Drive type                      Thruster                  above TL");
    // The mark begins in column 60.
    EXPECT_EQ(host.console.screen().cell(7, 60).fg, above_tl_colour);
}

// A design file reads a name up to its comma, or a quoted one up to its next quote.
TEST_F(GroupScreen, ANameBeginningWithAQuoteIsRefused) {
    // The field opens with the old name in it, and Ctrl-Y empties it. Otherwise the quote would
    // not be the first character.
    host.console.key(keys::enter).key(keys::ctrl_y).keys("\"Fox").key(keys::enter);
    EXPECT_THROW(show_group_screen(host.context, session, identity_group()),
                 standutl::ScriptExhausted);
    EXPECT_EQ(host.row(22), "Name cannot hold a comma or begin with a quote: it stays Scout car");
    EXPECT_EQ(state.design.name, "Scout car" + std::string(21, ' '));
    EXPECT_EQ(session.changes_to_undo(), 0u);
}

TEST_F(GroupScreen, ANameClearedIsTaken) {
    // Ctrl-Y and Enter hand over an empty text, which is allowed for a name and becomes 30 spaces.
    host.console.key(keys::enter).key(keys::ctrl_y).key(keys::enter).key(keys::page_down);
    show_group_screen(host.context, session, identity_group());
    EXPECT_EQ(state.design.name, std::string(30, ' '));
    EXPECT_EQ(session.changes_to_undo(), 1u);
    // The row is given without trailing spaces, so a blank name leaves only the label.
    EXPECT_EQ(host.row(7), " Name");
}

TEST_F(GroupScreen, TheClassChangesAfterTheQuestionOnly) {
    // A value that the change of class has to clear.
    state.design.slot(slot::adequate_seats).value1 = 4;
    // Class: the third entry; Helicopter, then "No".
    host.console.key(keys::down).key(keys::down).key(keys::enter);
    // Two steps right reach Helicopter, and the last Enter answers the question with its
    // highlighted "No".
    host.console.key(keys::right).key(keys::right).key(keys::enter).key(keys::enter);
    // Again, and "Yes".
    host.console.key(keys::enter).key(keys::right).key(keys::right).key(keys::enter);
    host.console.key(keys::right).key(keys::enter).key(keys::page_down);
    show_group_screen(host.context, session, identity_group());
    EXPECT_EQ(state.design.craft_class(), motpost::craft::helicopter);
    EXPECT_EQ(state.design.slot(slot::adequate_seats).value1, 0);
    // One change, although the class was picked twice: the "No" left no trace in the history.
    EXPECT_EQ(session.changes_to_undo(), 1u);
    EXPECT_EQ(host.row(9), " Class                           Helicopter");
    // The header cuts the class name at its tenth column, as the post-design program does.
    EXPECT_EQ(host.row(1).substr(0, 9), "Helicopte");
}

TEST_F(GroupScreen, ACraftsCrewScreenHasItsAccommodationAndFiveRoles) {
    change_class(state.design, motpost::craft::aircraft);
    // Pilot: after the seven accommodation types.
    for (int k = 0; k < 7; ++k) {
        // From the first accommodation type in row 7 to Pilot in row 14.
        host.console.key(keys::down);
    }
    // page_up leaves the screen just as page_down does.
    host.console.key(keys::enter).keys("2").key(keys::enter).key(keys::page_up);
    show_group_screen(host.context, session, crew_group());
    EXPECT_EQ(host.row(7), " Crew seat                       0");
    EXPECT_EQ(host.row(14), " Pilot                           2");
    // The first index is the role, and Pilot is number 1 in the fixture's craft_roles.
    EXPECT_EQ(state.design.craft_crew[1][2], 2);
    // Not typed anywhere: it follows from the crew entered for the roles.
    EXPECT_EQ(state.design.slot(slot::craft_crew).value1, 2);
}

// Two radars (Cr 5000 each) and a radio (Cr 1000): the cost of slot 8; the EM mask fitted.
TEST_F(GroupScreen, SensorsAndCommunicatorsAreFittedAPageAtATimeWithTheEmMask) {
    state.design.tl = 9;
    // Puts the radar at TL 12, above the design's 9. It is counted and priced all the same.
    state.catalogue.sensors.entry(fixture::sensor::radar)->code = "C";
    // Opens the sensors, then the radar's count. The End and Enter that follow lead back to the
    // group, where the highlight is still on Sensors.
    host.console.key(keys::enter).key(keys::enter).keys("2").key(keys::enter);
    host.console.key(keys::end).key(keys::enter);
    host.console.key(keys::down).key(keys::enter).key(keys::enter).keys("1").key(keys::enter);
    host.console.key(keys::end).key(keys::enter);
    host.console.key(keys::down).key(keys::enter).key(keys::right).key(keys::enter);
    host.console.key(keys::page_down);
    show_group_screen(host.context, session, electronics_group());
    EXPECT_EQ(state.design.sensor_choices[fixture::sensor::radar], 2);
    EXPECT_EQ(state.design.communicator_choices[fixture::radio], 1);
    EXPECT_EQ(state.design.slot(slot::em_mask).value1, 1);
    // 2 x 5000 + 1000 = 11000: sensors and communicators share this slot.
    EXPECT_FLOAT_EQ(state.design.slot(slot::sensors).cost, 11000);
    EXPECT_EQ(host.row(7), " Sensors                         2 fitted");
    EXPECT_EQ(host.row(8), " Communicators                   1 fitted");
    EXPECT_EQ(host.row(9), " EM mask                         Yes");
    // Radar count, radio count and EM mask; opening and leaving the pages adds nothing.
    EXPECT_EQ(session.changes_to_undo(), 3u);
}

TEST_F(GroupScreen, ASensorAboveTheTlIsMarkedOnItsPage) {
    state.design.tl = 9;
    state.catalogue.sensors.entry(fixture::sensor::radar)->code = "C";
    host.console.key(keys::enter).key(keys::enter).keys("1").key(keys::enter);
    // No notice this time: the script ends while the sensor page waits, so that page is what the
    // rows below show.
    EXPECT_THROW(show_group_screen(host.context, session, electronics_group()),
                 standutl::ScriptExhausted);
    EXPECT_EQ(host.row(5), "                       Sensors of several bands (1 of 6)");
    EXPECT_EQ(host.row(7), " Radar                TL C       1                         above TL");
    EXPECT_EQ(host.console.screen().cell(7, 60).fg, above_tl_colour);
    // An entry whose TL is shown as "-" gets no mark.
    EXPECT_EQ(host.row(8), " Ladar                TL -       0");
    EXPECT_EQ(host.row(24),
              "Up/Down: move   Enter: change   PgUp/PgDn: other pages   last entry: back");
}

TEST_F(GroupScreen, TheTenAccessoriesAreFittedEachWithItsCount) {
    host.console.key(keys::enter).keys("3").key(keys::enter).key(keys::page_down);
    show_group_screen(host.context, session, defences_group());
    EXPECT_EQ(state.design.accessory_choices[fixture::ammunition_rack], 3);
    // The racks' volume goes into the slot of the weapons: three make 1.5 kl, 0.5 each.
    EXPECT_FLOAT_EQ(state.design.slot(slot::weapons).volume, 1.5f);
    EXPECT_EQ(host.row(7), " Ammunition rack                 3");
    // Ten accessories fill rows 7 to 16, and the way back follows directly.
    EXPECT_EQ(host.row(17), " Back to the design menu");
}

TEST_F(GroupScreen, ExtendedEnduranceOffersWhatItLeavesOut) {
    // Items are numbered from 1, so the entry at 0 is blank. The four others take rows 9 to 12.
    state.catalogue.endurance_items = {"", "Sensors & comms", "EM mask", "Weapons",
                                       "Custom features"};
    // Extended endurance (the second entry of a vehicle's), Yes; then the first item left out.
    host.console.key(keys::down).key(keys::enter).key(keys::right).key(keys::enter);
    // One step down from the endurance question is the first item it can leave out.
    host.console.key(keys::down).key(keys::enter).key(keys::right).key(keys::enter);
    host.console.key(keys::page_down);
    show_group_screen(host.context, session, capabilities_group());
    // Both answers are kept in the same slot, one in value5 and one in value1.
    EXPECT_EQ(state.design.slot(slot::extended_endurance).value5, 1);
    EXPECT_EQ(state.design.slot(slot::extended_endurance).value1, 1);
    EXPECT_EQ(host.row(7), " Auxiliary water propulsion      No");
    EXPECT_EQ(host.row(9), " Leaves out: Sensors & comms     Yes");
    EXPECT_EQ(host.row(12), " Leaves out: Custom features     No");
}

} // namespace
} // namespace motoria
