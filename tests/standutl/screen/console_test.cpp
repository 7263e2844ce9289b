/*
 * Drives a console through a scripted user and compares the resulting screen, cursor and answers.
 * A test first queues keys, typed lines or pauses, then makes the calls that consume them in the
 * same order; asking for the wrong kind of input or for more than was queued ends in an exception.
 * The line editing tests send single keys to a prompt, with lines that stay on one row, cross a
 * row end or scroll the screen.
 */
#include "standutl/format/cp437.h"
#include "standutl/screen/keys.h"
#include "standutl/testing/memory_console.h"

#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace standutl {
namespace {

using namespace std::chrono_literals;

// The zone ending moves to column 15, so "a" is followed by 13 blanks and "b". The third call ends
// the row, which puts "d" on row 2 and the cursor on row 3.
TEST(Console, PrintEndsANewlineNothingOrAZone) {
    MemoryConsole console;
    console.print_text("a", LineEnd::zone);
    console.print_text("b", LineEnd::none);
    console.print_text("c");
    console.print_text("d");
    EXPECT_EQ(console.row_text(1).substr(0, 16), "a             bc");
    EXPECT_EQ(console.row_text(2)[0], 'd');
    EXPECT_EQ(console.cursor_row(), 3);
}

TEST(Console, LocateKeepsALeftOutValue) {
    MemoryConsole console;
    console.locate(5, 10);
    console.locate(std::nullopt, 3);
    EXPECT_EQ(console.cursor_row(), 5);
    EXPECT_EQ(console.cursor_col(), 3);
    console.locate(7);
    EXPECT_EQ(console.cursor_row(), 7);
    EXPECT_EQ(console.cursor_col(), 3);
}

TEST(Console, ColoursAndScreenCharacters) {
    MemoryConsole console;
    console.set_colour(0, 7);
    console.print_text(std::string(1, cp437::black_square), LineEnd::none);
    // With the background left out, the 7 set before stays in force for the "v".
    console.set_colour(3);
    console.print_text("v", LineEnd::none);
    EXPECT_EQ(console.screen_char(1, 1), 0xFE);
    EXPECT_EQ(console.screen().cell(1, 1).bg, 7);
    EXPECT_EQ(console.screen().cell(1, 2).fg, 3);
    EXPECT_EQ(console.screen().cell(1, 2).bg, 7);
}

TEST(Console, PrintUsingWritesTheMaskedValues) {
    MemoryConsole console;
    console.print_using("###  ", 3);
    console.print_using("\\             \\", {std::string("SOL.STM")});
    EXPECT_EQ(console.row_text(1).substr(0, 20), "  3  SOL.STM        ");
}

TEST(MemoryConsole, KeysComeWhenTheProgramWaits) {
    MemoryConsole console;
    console.key("a").key(keys::f10);
    EXPECT_EQ(console.read_key(), ""); // a key pressed later is not waiting yet
    EXPECT_EQ(console.next_key(), "a");
    EXPECT_EQ(console.next_key(), keys::f10);
    EXPECT_THROW(console.next_key(), ScriptExhausted);
}

TEST(MemoryConsole, AKeyPressedAheadIsSeenByAPoll) {
    MemoryConsole console;
    console.key_ahead("x");
    EXPECT_EQ(console.read_key(), "x");
    EXPECT_EQ(console.read_key(), "");
}

TEST(MemoryConsole, TimedWaitsRunOutOrSeeAKey) {
    MemoryConsole console;
    console.pause().key("k");
    // The pause uses up the first wait. The second wait only reports the key and leaves it for
    // read_key() to take.
    EXPECT_FALSE(console.key_within(2s));
    EXPECT_TRUE(console.key_within(2s));
    EXPECT_EQ(console.read_key(), "k");
    EXPECT_FALSE(console.key_within(2s)); // nobody is there: the time passes
}

TEST(MemoryConsole, TypedLinesAreEchoed) {
    MemoryConsole console;
    console.line("Regina");
    EXPECT_EQ(console.input_line("Name? "), "Regina");
    EXPECT_EQ(console.row_text(1).substr(0, 12), "Name? Regina");
    EXPECT_EQ(console.cursor_row(), 2);
}

TEST(MemoryConsole, AScriptOutOfStepIsReported) {
    MemoryConsole console;
    console.line("text");
    // The next scripted item is a whole line, which cannot answer a request for one key.
    EXPECT_THROW(console.next_key(), ScriptMismatch);
    MemoryConsole other;
    other.pause();
    EXPECT_THROW(other.input_line("? "), ScriptMismatch);
}

// Keys typed at an input_line prompt, one by one.
struct EditCase {
    const char* what;
    std::vector<std::string> keys; // Enter follows
    const char* line;
};

// In the first case Left puts the cursor on "d" and "c" pushes it right, giving "abcd".
const EditCase edit_cases[] = {
    {"Left, then a character goes in before the last one",
     {"a", "b", "d", keys::left, "c"},
     "abcd"},
    {"Home, Right and an insertion", {"V", "l", "t", keys::home, keys::right, "e"}, "Velt"},
    {"Enter in the middle takes the whole line", {"a", "b", "c", keys::left, keys::left}, "abc"},
    {"Delete takes the character under the cursor", {"a", "b", "c", keys::home, keys::del}, "bc"},
    {"Backspace takes the one before it", {"a", "b", "c", keys::left, keys::backspace}, "ac"},
    {"End goes back to the end", {"a", "b", keys::home, keys::end, "c"}, "abc"},
    {"Left at the start and Right at the end stay put",
     {"a", keys::home, keys::left, "x", keys::end, keys::right, "y"},
     "xay"},
    {"Backspace at the start and Delete at the end do nothing",
     {"a", keys::del, keys::home, keys::backspace},
     "a"},
    {"Escape empties the line", {"a", "b", keys::left, keys::escape, "z"}, "z"},
    {"Insert and other keys are ignored", {"a", keys::insert, keys::f10, keys::up, "b"}, "ab"},
};

TEST(ConsoleLineEditing, KeysEditTheLineAtTheCursor) {
    for (const EditCase& edit : edit_cases) {
        MemoryConsole console;
        for (const std::string& key : edit.keys) {
            console.key(key);
        }
        console.key(keys::enter);
        EXPECT_EQ(console.input_line("Name? "), edit.line) << edit.what;
        // The screen shows the line as it was taken, with nothing left over from the editing.
        EXPECT_EQ(console.row_text(1),
                  "Name? " + std::string(edit.line) + std::string(74 - std::strlen(edit.line), ' '))
            << edit.what;
        EXPECT_EQ(console.cursor_row(), 2) << edit.what;
        EXPECT_EQ(console.cursor_col(), 1) << edit.what;
        // No scripted key may be left over, or the prompt ended too early.
        EXPECT_TRUE(console.script_done()) << edit.what;
    }
}

TEST(ConsoleLineEditing, TheCursorStandsWhereTheNextCharacterGoes) {
    MemoryConsole console;
    // The prompt takes columns 1 and 2, so "abc" ends with the cursor in column 6 and two Lefts
    // bring it to 4. No Enter follows: the exception leaves the cursor where editing stopped.
    console.keys("abc").key(keys::left).key(keys::left);
    EXPECT_THROW(console.input_line("? "), ScriptExhausted);
    EXPECT_EQ(console.cursor_row(), 1);
    EXPECT_EQ(console.cursor_col(), 4); // on the "b"
}

TEST(ConsoleLineEditing, ALineOverTwoRowsIsEditedAcrossTheRowEnd) {
    MemoryConsole console;
    // The prompt fills columns 71 and 72, leaving room for "0" to "7" on row 3 while "8" starts
    // row 4. Eight Lefts therefore cross back over the row end onto the "7".
    console.locate(3, 71);
    console.keys("0123456789ABCDE");
    for (int left = 0; left < 8; ++left) {
        console.key(keys::left);
    }
    console.keys("xy").key(keys::end).key(keys::backspace).key(keys::enter);
    EXPECT_EQ(console.input_line("? "), "0123456xy789ABCD");
    EXPECT_EQ(console.row_text(3).substr(70), "? 0123456x");
    EXPECT_EQ(console.row_text(4).substr(0, 8), "y789ABCD");
    // Backspace shortened the line, and the cell that held "E" must be blanked.
    EXPECT_EQ(console.row_text(4)[8], ' ');
    EXPECT_EQ(console.cursor_row(), 5);
}

TEST(ConsoleLineEditing, ALineThatScrollsTheScreenIsStillEditedInPlace) {
    MemoryConsole console;
    // Text starts in column 77 of the last row, so "e" needs a scroll and the prompt moves up to
    // row 24. Home has to find it there, not on the row where it was printed.
    console.locate(25, 75);
    console.keys("abcdefgh").key(keys::home).key("X").key(keys::enter);
    EXPECT_EQ(console.input_line("? "), "Xabcdefgh");
    // Typing past the last row scrolled the screen once, and Enter once more.
    EXPECT_EQ(console.row_text(23).substr(74), "? Xabc");
    EXPECT_EQ(console.row_text(24).substr(0, 6), "defgh ");
    EXPECT_EQ(console.row_text(25), std::string(80, ' '));
}

TEST(ConsoleLineEditing, ALineThatFillsItsRowEndsWithTheCursorPastIt) {
    MemoryConsole console;
    // Only "ab" fits after the prompt, in columns 79 and 80. End must return to the cell after
    // "cd" on row 2, so Enter leads to row 3.
    console.locate(1, 77);
    console.keys("abcd").key(keys::left).key(keys::end).key(keys::enter);
    EXPECT_EQ(console.input_line("? "), "abcd");
    EXPECT_EQ(console.row_text(1).substr(76), "? ab");
    EXPECT_EQ(console.row_text(2).substr(0, 3), "cd ");
    EXPECT_EQ(console.cursor_row(), 3);
    MemoryConsole full;
    full.locate(1, 75);
    full.keys("abcd").key(keys::home).key(keys::end).key(keys::enter);
    EXPECT_EQ(full.input_line("? "), "abcd");
    // The line ends in the row's last cell: Enter goes down one row only.
    EXPECT_EQ(full.row_text(1).substr(74), "? abcd");
    EXPECT_EQ(full.cursor_row(), 2);
}

TEST(MemoryConsole, WaitKeyGivesTheFirstCharacter) {
    MemoryConsole console;
    console.key(keys::up);
    // An arrow key gives a zero character here, so it cannot be mistaken for a typed letter.
    EXPECT_EQ(console.wait_key(), '\0');
    console.tone(440, 3);
    EXPECT_EQ(console.tones(), 1);
}

} // namespace
} // namespace standutl
