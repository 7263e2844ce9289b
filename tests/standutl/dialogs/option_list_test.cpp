/*
 * Runs option_list, the vertical menu, against a scripted console, passing the options, the first
 * row, the column, and 0 or 1 for the plain or radio look. Results come back in context.lib:
 * menu_choice, menu_word, and key_word, which tells how the user left. A plain TestHost behaves as
 * Geoscribe and one built with motpost::program_options as Motpost, and several tests pin down
 * where the two differ. Tests that inspect the drawn list let the keys run out and catch
 * ScriptExhausted, since the list is then still on the screen.
 */
#include "motpost/motpost_options.h"
#include "standutl/dialogs/option_list.h"
#include "standutl/format/cp437.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace standutl {
namespace {

using testing_support::TestHost;

// choice and key_word are the values expected in lib after leaving with this key.
struct Way {
    std::string key;
    double choice;
    std::string key_word;
};

TEST(OptionList, WaysOutInGeoscribe) {
    // Enter empties key_word, while the page keys leave it alone and report themselves through
    // menu_choice as 98 or 99. The other keys keep the current choice and put their name in
    // key_word.
    const Way ways[] = {
        {keys::enter, 2, ""},
        {keys::escape, 2, "ESC"},
        {keys::tab, 2, "TAB"},
        {keys::shift_tab, 2, "BACKTAB"},
        {keys::f10, 2, "F10"},
        {keys::page_up, 98, "before"},
        {keys::page_down, 99, "before"},
    };
    for (const Way& way : ways) {
        TestHost host;
        host.context.lib.menu_choice = 2;
        // A value that no key produces, so an untouched key_word can be told from an emptied one.
        host.context.lib.key_word = "before";
        host.console.key(way.key);
        option_list(host.context, "One/Two/Three", 5, 10, 0);
        EXPECT_EQ(host.context.lib.menu_choice, way.choice) << way.key_word;
        EXPECT_EQ(host.context.lib.menu_word, "Two");
        EXPECT_EQ(host.context.lib.key_word, way.key_word);
    }
}

TEST(OptionList, MotpostIgnoresEscapeAndEnterKeepsTheKeyWord) {
    TestHost host(motpost::program_options);
    host.context.lib.key_word = "TAB";
    // Had Escape left the list, the choice would still be 1 and two keys would remain in the
    // script.
    host.console.key(keys::escape).key(keys::down).key(keys::enter);
    option_list(host.context, "One/Two/Three", 5, 10, 0);
    EXPECT_EQ(host.context.lib.menu_choice, 2);
    EXPECT_EQ(host.context.lib.key_word, "TAB");
    EXPECT_TRUE(host.console.script_done());
}

struct MoveCase {
    std::vector<std::string> keys;
    double choice;
};

TEST(OptionList, KeysMoveTheHighlight) {
    // No default is set, so a key that moves nothing ends at 1, as "9", "a" and the right arrow do
    // here. Four downs stop at option 4 instead of wrapping. "E" reaches ENTER by its first
    // letter.
    const MoveCase cases[] = {
        {{keys::up}, 1},
        {{keys::down, keys::down, keys::down, keys::down}, 4},
        {{keys::end, keys::up}, 3},
        {{keys::down, keys::home}, 1},
        {{"3"}, 3},
        {{"9"}, 1},
        {{"a"}, 1},
        {{"E"}, 4},
        {{"x", keys::right}, 1},
    };
    for (const MoveCase& test : cases) {
        TestHost host;
        for (const std::string& key : test.keys) {
            host.console.key(key);
        }
        host.console.key(keys::enter);
        option_list(host.context, " 1/ 2/ 3/ENTER", 4, 2, 0);
        EXPECT_EQ(host.context.lib.menu_choice, test.choice) << test.keys.size();
    }
}

TEST(OptionList, DrawsTheEntriesWithTheCurrentOneReversed) {
    TestHost host;
    host.context.lib.menu_choice = 2;
    host.context.lib.list_fg = colour::green;
    EXPECT_THROW(option_list(host.context, "One/Two/Three", 5, 10, 0), ScriptExhausted);
    EXPECT_EQ(host.row(5), "         One");
    EXPECT_EQ(host.row(6), "         Two");
    EXPECT_EQ(host.row(7), "         Three");
    const ScreenGrid& screen = host.console.screen();
    EXPECT_EQ(screen.cell(5, 10), (Cell{'O', colour::green, colour::black}));
    // The current entry swaps the two colours: green on black becomes black on green.
    EXPECT_EQ(screen.cell(6, 10), (Cell{'T', colour::black, colour::green}));
}

TEST(OptionList, ListColoursGoBackToTheDefaultAfterEachCall) {
    TestHost host;
    host.context.lib.list_fg = colour::green;
    host.context.lib.list_bg = colour::blue;
    host.console.key(keys::enter);
    option_list(host.context, "One/Two", 5, 10, 0);
    // The colours hold for one call, so a caller that wants them again must set them before each
    // call.
    EXPECT_EQ(host.context.lib.list_fg, 0);
    EXPECT_EQ(host.context.lib.list_bg, 0);
    EXPECT_THROW(option_list(host.context, "One/Two", 5, 10, 0), ScriptExhausted);
    // Row 6 is the entry that is not current, so its cell shows the plain default colours.
    EXPECT_EQ(host.console.screen().cell(6, 10), (Cell{'T', colour::white, colour::black}));
}

// The marks start two blanks after the longest option: "Second" has 6 letters, so every mark
// stands 8 columns right of column 10. The mark follows the highlight, here from option 2 to 3.
TEST(OptionList, RadioMarksStandBesideTheLongestOption) {
    TestHost host;
    host.context.lib.menu_choice = 2;
    host.console.key(keys::down);
    EXPECT_THROW(option_list(host.context, "One/Second/Three", 5, 10, 1), ScriptExhausted);
    EXPECT_EQ(host.row(5), "         One     ( )");
    EXPECT_EQ(host.row(6), "         Second  ( )");
    EXPECT_EQ(host.row(7), std::string("         Three   (") + cp437::black_square + ")");
}

TEST(OptionList, GeoscribeCutsEntriesAtTheRowsEnd) {
    const std::string long_option(30, 'x');
    TestHost geoscribe;
    EXPECT_THROW(option_list(geoscribe.context, long_option + "/b", 5, 60, 0), ScriptExhausted);
    // Geoscribe stops at column 79: columns 60-79 hold 20 characters and the other 10 are dropped.
    EXPECT_EQ(geoscribe.row(5), std::string(59, ' ') + std::string(20, 'x'));
    EXPECT_EQ(geoscribe.row(6), std::string(59, ' ') + "b");

    TestHost motpost(motpost::program_options);
    EXPECT_THROW(option_list(motpost.context, long_option + "/b", 5, 60, 0), ScriptExhausted);
    // Motpost writes up to column 80, 21 characters, and the remaining 9 run on at the start of
    // row 6. The next entry is drawn on that same row from column 60, hence the substr.
    EXPECT_EQ(motpost.row(5), std::string(59, ' ') + std::string(21, 'x'));
    EXPECT_EQ(motpost.row(6).substr(0, 9), std::string(9, 'x'));
}

TEST(OptionList, RandomModeChoosesWithoutAKey) {
    TestHost host;
    host.context.lib.menu_word = "RANDOM";
    host.context.lib.key_word = "TAB";
    // 0.99 is close to the top of the range and must still give the last option, not one past it:
    // 0.99 * 3 = 2.97, which is index 2.
    host.dice.then_uniform(0.99);
    option_list(host.context, "a/b/c", 5, 10, 0);
    EXPECT_EQ(host.context.lib.menu_choice, 3);
    EXPECT_EQ(host.context.lib.menu_word, "c");
    EXPECT_EQ(host.context.lib.key_word, "TAB");
    EXPECT_EQ(host.row(5), "");
}

TEST(OptionList, QEndsTheProgramAndPlusIsTheBossKey) {
    TestHost quitting;
    quitting.console.key("q");
    // Q ends the program even though the first option begins with that letter.
    EXPECT_THROW(option_list(quitting.context, "Quit/Go", 5, 10, 0), ProgramEnd);

    TestHost boss;
    boss.console.key("+");
    EXPECT_THROW(option_list(boss.context, "One/Two", 5, 10, 1), ScriptExhausted);
    EXPECT_EQ(boss.row(5), "");
    boss.console.key("x");
    // The list is drawn again with the radio look, and x matches no option, so the mark stays on
    // the first.
    EXPECT_THROW(option_list(boss.context, "One/Two", 5, 10, 1), ScriptExhausted);
    EXPECT_EQ(boss.row(5), std::string("         One  (") + cp437::black_square + ")");
}

} // namespace
} // namespace standutl
