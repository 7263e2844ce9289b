/*
 * Runs option_line against a scripted console and checks what it leaves in context.lib and on row
 * 23. The two lib fields work in both directions: menu_choice carries the default in and the
 * chosen number out, while menu_word may carry a mode name in and brings the chosen option's text
 * out. Keys must be queued before the call. When option_line asks for a key and the queue is
 * empty, ScriptExhausted is thrown, and the tests use that to look at the screen while the line is
 * still waiting.
 */
#include "standutl/dialogs/option_line.h"
#include "standutl/format/cp437.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace standutl {
namespace {

using testing_support::TestHost;

// Slashes separate the options and are drawn as single blanks, so these four make a row of 60
// characters.
constexpr std::string_view disk_options =
    "Abandon/Change disk spec/Make disk spec CURDIR/Delete a file";

// default_choice goes into menu_choice before the call; choice and word are what menu_choice and
// menu_word must hold after it.
struct KeyCase {
    const char* what;
    std::string_view options;
    double default_choice;
    std::vector<std::string> keys;
    double choice;
    std::string word;
};

// A letter searches forward from the option after the current one and does not wrap: from Berry,
// option 3, neither B nor A moves. A default of 0, or of 4 among three options, becomes 1. Digits
// and letters move the highlight and still need Enter, but the page keys return at once with 99 or
// 98 and leave the current option's text in menu_word. Empty options count, so "a//b/" has four.
const KeyCase key_cases[] = {
    KeyCase{"B finds no later option", disk_options, 1, {"B", keys::enter}, 1, "Abandon"},
    KeyCase{"D moves to Delete", disk_options, 1, {"D", keys::enter}, 4, "Delete a file"},
    KeyCase{
        "letters compare in upper case", disk_options, 1, {"d", keys::enter}, 4, "Delete a file"},
    KeyCase{"no wrap", "Banana/Apple/Berry", 3, {"B", "A", keys::enter}, 3, "Berry"},
    KeyCase{"default kept", "No! Don't!/Yes, do it", 2, {keys::enter}, 2, "Yes, do it"},
    KeyCase{"default out of range", "a/b/c", 4, {keys::enter}, 1, "a"},
    KeyCase{"no default", "a/b/c", 0, {keys::enter}, 1, "a"},
    KeyCase{"digit moves only", "a/b/c", 1, {"3", keys::enter}, 3, "c"},
    KeyCase{"digit too big", "a/b/c", 1, {"7", keys::enter}, 1, "a"},
    KeyCase{"arrows stop at the ends",
            "a/b/c",
            1,
            {keys::left, keys::right, keys::right, keys::right, keys::enter},
            3,
            "c"},
    KeyCase{"home and end", "a/b/c", 2, {keys::end, keys::home, keys::right, keys::enter}, 2, "b"},
    KeyCase{"escape does nothing", "a/b/c", 2, {keys::escape, keys::enter}, 2, "b"},
    KeyCase{"page down", "a/b/c", 2, {keys::page_down}, 99, "b"},
    KeyCase{"page up", "a/b/c", 3, {keys::page_up}, 98, "c"},
    KeyCase{"empty options", "a//b/", 1, {keys::end, keys::enter}, 4, ""},
    KeyCase{"empty string", "", 1, {keys::enter}, 1, ""},
    KeyCase{"at most 26",
            "a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z/extra",
            1,
            {keys::end, keys::enter},
            26,
            "z"},
    KeyCase{"Q option reached by its digit", "Go/Quit", 1, {"2", keys::enter}, 2, "Quit"}};

TEST(OptionLine, KeysChooseAsTheUserMeant) {
    for (const KeyCase& test : key_cases) {
        SCOPED_TRACE(test.what);
        // A new host for each case keeps lib fields, screen and leftover keys from reaching the
        // next one.
        TestHost host;
        host.context.lib.menu_choice = test.default_choice;
        for (const std::string& key : test.keys) {
            host.console.key(key);
        }
        option_line(host.context, test.options);
        EXPECT_EQ(host.context.lib.menu_choice, test.choice);
        EXPECT_EQ(host.context.lib.menu_word, test.word);
        // Fails if option_line returned before reading the last key, for instance if a digit alone
        // had chosen.
        EXPECT_TRUE(host.console.script_done());
    }
}

TEST(OptionLine, DrawsOnRow23WithTheCurrentOptionHighlighted) {
    TestHost host;
    host.context.lib.menu_choice = 2;
    host.console.key(keys::enter);
    host.console.locate(23, 1);
    // Fills the row first, so the comparison below also proves that drawing clears what stood past
    // the end of the options.
    host.console.print_text(std::string(80, 'x'));
    option_line(host.context, disk_options);
    EXPECT_EQ(host.row(23), "Abandon Change disk spec Make disk spec CURDIR Delete a file");
    const ScreenGrid& screen = host.console.screen();
    EXPECT_EQ(screen.cell(23, 1).fg, colour::white);
    EXPECT_EQ(screen.cell(23, 1).bg, colour::black);
    // "Abandon" takes columns 1-7 and a blank column 8, so option 2 runs from column 9 to 24.
    // Column 25 is the gap after it and must not be highlighted.
    EXPECT_EQ(screen.cell(23, 9).fg, colour::black);
    EXPECT_EQ(screen.cell(23, 9).bg, colour::white);
    EXPECT_EQ(screen.cell(23, 25).bg, colour::black);
    EXPECT_EQ(host.console.cursor_row(), 24);
}

TEST(OptionLine, RadioLookMarksTheCurrentOption) {
    TestHost host;
    // The mode is asked for through menu_word, which the call then overwrites with the chosen
    // text, so it has to be set again before another radio call.
    host.context.lib.menu_word = "RADIO";
    host.context.lib.menu_choice = 2;
    host.console.key(keys::enter);
    option_line(host.context, "One/Two");
    EXPECT_EQ(host.row(23), std::string("One ( ) Two (") + cp437::black_square + ")");
    EXPECT_EQ(host.context.lib.menu_word, "Two");
}

TEST(OptionLine, RadioWithOnlyEmptyOptionsLooksNormal) {
    TestHost host;
    host.context.lib.menu_word = "RADIO";
    host.console.key(keys::enter);
    // A lone slash gives two empty options; no "( )" marks may appear for them.
    option_line(host.context, "/");
    EXPECT_EQ(host.console.screen().cell(23, 1).bg, colour::black);
    EXPECT_EQ(host.row(23), "");
}

TEST(OptionLine, RandomModeChoosesWithoutShowingOrReading) {
    TestHost host;
    host.context.lib.menu_word = "RANDOM";
    // With four options 0.5 picks the third: 0.5 * 4 = 2, counted from 0. No key is queued, so an
    // attempt to read one would throw.
    host.dice.then_uniform(0.5);
    option_line(host.context, "a/b/c/d");
    EXPECT_EQ(host.context.lib.menu_choice, 3);
    EXPECT_EQ(host.context.lib.menu_word, "c");
    EXPECT_EQ(host.row(23), "");
    EXPECT_TRUE(host.dice.done());
}

TEST(OptionLine, QEndsTheProgramEvenWithAnOptionBeginningWithQ) {
    for (const char* key : {"Q", "q"}) {
        TestHost host;
        host.console.keys(key);
        EXPECT_THROW(option_line(host.context, "Go/Quit"), ProgramEnd);
        EXPECT_EQ(host.row(23), "");
    }
}

TEST(OptionLine, BossKeyBlanksTheScreenThenTheLineComesBack) {
    TestHost host;
    host.console.key("+");
    // The script runs out while the boss screen is waiting, which is why row 23 is blank here.
    EXPECT_THROW(option_line(host.context, "Yes/No"), ScriptExhausted);
    EXPECT_EQ(host.row(23), "");
    host.console.key("x").key(keys::right);
    EXPECT_THROW(option_line(host.context, "Yes/No"), ScriptExhausted);
    EXPECT_EQ(host.row(23), "Yes No");
    // "Yes" and its blank fill columns 1-4, so column 5 is the start of "No", where the right
    // arrow put the highlight.
    EXPECT_EQ(host.console.screen().cell(23, 5).bg, colour::white);
}

TEST(OptionLine, SeventyNineCharactersWork) {
    TestHost host;
    // The limit counts the slash: 39 + 1 + 39 = 79 is still accepted, and one more character is
    // refused.
    const std::string options = std::string(39, 'a') + "/" + std::string(39, 'b');
    host.console.key(keys::right).key(keys::enter);
    option_line(host.context, options);
    EXPECT_EQ(host.context.lib.menu_word, std::string(39, 'b'));
}

TEST(OptionLine, EightyCharactersEndTheProgramAfterShowingWhy) {
    TestHost host;
    const std::string options = std::string(40, 'a') + "/" + std::string(39, 'b');
    // The error text waits for a key before the program ends. Without a key the wait throws
    // ScriptExhausted; with one queued, the same call gets as far as ProgramEnd.
    EXPECT_THROW(option_line(host.context, options), ScriptExhausted);
    EXPECT_EQ(host.row(1), "Error: option string too long");
    EXPECT_EQ(host.row(2), options);
    host.console.key("x");
    EXPECT_THROW(option_line(host.context, options), ProgramEnd);
    EXPECT_EQ(host.row(1), "Error: option string too long");
}

} // namespace
} // namespace standutl
