/*
 * Runs choose_component on the in-memory console and checks both its answer and the screen it
 * leaves behind. The keys are queued before the call, which consumes them and returns the chosen
 * type's number, or nothing for "Keep". The screen stays readable after the return, so rows and
 * cell colours are checked last.
 */
#include "motoria/screens/component_list.h"
#include "motoria/screens/screen_frame.h"
#include "screen_fixture.h"
#include "standutl/screen/keys.h"
#include "standutl/testing/memory_console.h"

#include <gtest/gtest.h>

namespace motoria {
namespace {

namespace keys = standutl::keys;
namespace fixture = motpost::fixture;
using testing_screens::ScreenTest;

struct ComponentList : ScreenTest {};

TEST_F(ComponentList, ShowsTheFiguresAndTheTlOfEachEntryOfTheClass) {
    state.design.tl = 9;
    // End goes to "Keep", the last entry, and Enter takes it, hence the empty answer.
    host.console.key(keys::end).key(keys::enter);
    EXPECT_EQ(choose_component(host.context, session, drive_group().choices[0]), std::nullopt);
    EXPECT_EQ(host.row(5), "                      Choose the drive type (page 1 of 2)");
    EXPECT_EQ(host.row(6), " Name                    Thrust        kl      Tons        Cr  TL");
    EXPECT_EQ(host.row(7), " Wheels                       0         0         0         0  5");
    EXPECT_EQ(host.row(11), " Air cushion                  0        .1        .2       100  8");
    EXPECT_EQ(host.row(21), " Keep (none)");
    // Grav (TL 9) is not above the TL 9 of the design; the thruster (TL C) is.
    const int tl_col = 64;
    // Types are listed from row 7 on, so row 14 is type 8. Cells count columns from 1 and the
    // row's string from 0, which is why the text below is read at tl_col - 1.
    EXPECT_EQ(host.console.screen().cell(14, tl_col).fg, standutl::colour::white);
    EXPECT_EQ(host.row(20).substr(tl_col - 1, 1), "C");
    EXPECT_EQ(host.console.screen().cell(20, tl_col).fg, above_tl_colour);
    EXPECT_NE(host.row(22).find("above the design's TL 9"), std::string::npos);
}

TEST_F(ComponentList, PagesOnAndChoosesFromTheNextPage) {
    // The second page holds drive types 15 and 16 and "Keep", which is highlighted there.
    host.console.key(keys::page_down).key(keys::enter);
    EXPECT_EQ(choose_component(host.context, session, drive_group().choices[0]), std::nullopt);
    // Home goes to the top of the page shown. Page one holds fourteen types in rows 7 to 20, so
    // this is type 15.
    host.console.key(keys::page_down).key(keys::home).key(keys::enter);
    EXPECT_EQ(choose_component(host.context, session, drive_group().choices[0]), 15);
    EXPECT_EQ(host.row(5), "                      Choose the drive type (page 2 of 2)");
}

TEST_F(ComponentList, AHelicopterIsOfferedRotorsOnly) {
    change_class(state.design, motpost::craft::helicopter);
    host.console.key(keys::enter);
    // The answer is the type's own number, not its place in the shortened list, where Rotor comes
    // first.
    EXPECT_EQ(choose_component(host.context, session, drive_group().choices[0]),
              fixture::drive::rotor);
    EXPECT_EQ(host.row(5), "                             Choose the drive type");
    EXPECT_EQ(host.row(7).substr(0, 7), " Rotor ");
    EXPECT_EQ(host.row(12), " Keep (none)");
}

} // namespace
} // namespace motoria
