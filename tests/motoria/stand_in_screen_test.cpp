#include "motoria/stand_in_screen.h"
#include "motpost/motpost_options.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace motoria {
namespace {

namespace keys = standutl::keys;

struct StandInScreen : ::testing::Test {
    // Nine letters and 21 blanks make a 30-character name; the row check below expects the text
    // without that padding.
    StandInScreen() { design.name = "Scout car" + std::string(21, ' '); }

    testing_support::TestHost host{motpost::program_options};
    motpost::DesignRecord design;
    motpost::Catalogue catalogue;
};

TEST_F(StandInScreen, ShowsTheDesignAndOffersToReturn) {
    // Keys are queued before the call, since the screen takes its input while it runs.
    host.console.key(keys::enter);
    EXPECT_EQ(show_stand_in_screen(host.context, design, catalogue),
              StandInChoice::return_to_post_design);
    EXPECT_EQ(host.row(6), "                  MOTORIA v3.2 Main Design Program (stand-in)");
    EXPECT_EQ(host.row(8), "Name: Scout car");
    EXPECT_EQ(host.row(23), "Return to post-design menu Quit");
    EXPECT_EQ(host.console.screen().cell(23, 1).bg, standutl::colour::white);
}

TEST_F(StandInScreen, QuitIsTheSecondChoiceAndQEndsAtOnce) {
    host.console.key(keys::right).key(keys::enter);
    EXPECT_EQ(show_stand_in_screen(host.context, design, catalogue), StandInChoice::quit);
    // Page Down must not end the screen: a choice returned there would leave q unread and nothing
    // thrown.
    host.console.key(keys::page_down).key("q");
    EXPECT_THROW(show_stand_in_screen(host.context, design, catalogue), standutl::ProgramEnd);
}

} // namespace
} // namespace motoria
