#include "program_driver.h"

#include "keys.h"
#include "program_flow.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace geoscribe {
namespace {

using standutl::ProgramEnd;
using standutl::ScriptExhausted;

TEST(Seed, FromTheTimeOfDay) {
    EXPECT_EQ(seed_from_clock(45123.45), 2025);
    EXPECT_EQ(seed_from_clock(5.5), 2.5);
    EXPECT_EQ(seed_from_clock(45123.4), 45 * 0.4);
    EXPECT_EQ(seed_from_clock(0), 0);
}

void expect_main_menu(const testing_support::TestHost& host) {
    const std::string title = "Terragraph v 8.8 Main Menu";
    EXPECT_EQ(host.row(1), std::string(40 - title.size() / 2 - 1, ' ') + title);
    EXPECT_EQ(host.console.screen().cell(1, 28).fg, standutl::colour::green);
    EXPECT_EQ(host.row(2), std::string(80, '-'));
    EXPECT_EQ(host.row(4), "              Press         Action");
    EXPECT_EQ(host.console.screen().cell(4, 15).fg, standutl::colour::cyan);
    EXPECT_EQ(host.row(5), "              1             View data from .STM file produced by ORRERY");
    EXPECT_EQ(host.row(6), "              2             Input data manually");
    EXPECT_EQ(host.row(7), "              3             Edit a .STM file");
    EXPECT_EQ(host.row(8), "");
    EXPECT_EQ(host.row(9), "              +             BossKey");
    EXPECT_EQ(host.row(10), "              Q             Quit");
    EXPECT_EQ(host.console.screen().cell(5, 15).fg, standutl::colour::white);
}

TEST(MainMenu, IsDrawnAsTheProgramShowsIt) {
    testing_support::TestHost host;
    WorldRecord world;
    EXPECT_THROW(main_menu(host.context, world), ScriptExhausted);
    expect_main_menu(host);
}

TEST(MainMenu, OneChoosesTheFilePath) {
    testing_support::TestHost host;
    WorldRecord world;
    host.console.keys("41");
    main_menu(host.context, world);
    EXPECT_EQ(world.text(TextSlot::world_name), "V");
}

TEST(MainMenu, TwoAsksForAName) {
    testing_support::TestHost host;
    WorldRecord world;
    host.console.key("2").line("").key("2").line("a, b").line("  Regina/Spinward Marches  ");
    main_menu(host.context, world);
    EXPECT_EQ(world.text(TextSlot::world_name), "Regina/Spinward Marches");
    EXPECT_EQ(host.row(11), "Give planet's name/Subsector/Sector/Co-ord ? a, b");
    EXPECT_EQ(host.row(12), "?Redo from start");
}

TEST(MainMenu, TheBossKeyBlanksTheScreenUntilAKey) {
    testing_support::TestHost host;
    WorldRecord world;
    host.console.key("+");
    EXPECT_THROW(main_menu(host.context, world), ScriptExhausted);
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(host.row(row), "");
    }
    host.console.key("x");
    EXPECT_THROW(main_menu(host.context, world), ScriptExhausted);
    expect_main_menu(host);
}

TEST(MainMenu, QEndsTheProgramAlsoOnTheBossScreen) {
    for (const char* script : {"q", "+Q", "+q"}) {
        testing_support::TestHost host;
        WorldRecord world;
        host.console.keys(script);
        EXPECT_THROW(main_menu(host.context, world), ProgramEnd) << script;
        EXPECT_EQ(host.row(1), "");
    }
}

TEST(RunProgram, EveryChoiceLeadsBackToTheMenuUntilQ) {
    testing_support::TestHost host;
    host.console.keys("13").key("2").line("Terra").keys("Q");
    EXPECT_THROW(run_program(host.context), ProgramEnd);
    EXPECT_TRUE(host.console.script_done());
}

} // namespace
} // namespace geoscribe
