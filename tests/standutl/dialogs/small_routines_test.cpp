// The small routines shared by both programs: key waits, titles, the date, the digit code.
#include "motpost/motpost_options.h"
#include "standutl/dialogs/key_wait.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/dialogs/typed_answer.h"
#include "standutl/format/date_text.h"
#include "standutl/format/number_text.h"
#include "standutl/format/tl_digits.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace standutl {
namespace {

using testing_support::TestHost;

// Keys outside the allowed set are skipped: "4" and "x" are read and dropped before "2" is
// returned. The set is matched in upper case, so "b" is accepted for "B".
TEST(WaitChoiceKey, ReturnsAnAllowedKeyInUpperCase) {
    TestHost host;
    host.console.keys("4x2");
    EXPECT_EQ(wait_choice_key(host.context, "123+Q"), "2");
    host.console.keys("b");
    EXPECT_EQ(wait_choice_key(host.context, "ABC"), "B");
}

// Although "+" is in the allowed set it is never handed back as such. The key after it, x, ends
// the blank screen, and callers must be ready for an empty string.
TEST(WaitChoiceKey, TheBossKeyGivesTheEmptyKey) {
    TestHost host;
    host.console.keys("+x");
    EXPECT_EQ(wait_choice_key(host.context, "123+Q"), "");
}

TEST(BossKey, BlanksTheScreenThenGivesItBackAsItStood) {
    TestHost host;
    Console& console = host.console;
    console.set_colour(colour::cyan, colour::blue);
    console.locate(3, 5);
    console.print_text("under the list", LineEnd::none);
    // The text on row 3 now lies outside the window, so restoring the window's rows alone would
    // not pass. Cursor, colours and window are all moved away from their earlier values, so that a
    // plain reset would show up too.
    console.set_window(10, 20);
    console.locate(12, 7);
    console.set_colour(colour::yellow, colour::red);
    // A copy, not a reference: the screen is blanked and restored during boss_key, and the
    // comparison needs the cells as they were.
    const ScreenGrid before = console.screen();
    host.console.key("x");
    boss_key(host.context);
    // Nothing was drawn again: the screen, cursor, colours and window are those of before.
    for (int row = 1; row <= ScreenGrid::rows; ++row) {
        for (int col = 1; col <= ScreenGrid::cols; ++col) {
            // ASSERT stops at the first differing cell; EXPECT would report each one of a spoilt
            // screen.
            ASSERT_EQ(console.screen().cell(row, col), before.cell(row, col)) << row << "," << col;
        }
    }
    EXPECT_EQ(host.row(3), "    under the list");
    EXPECT_EQ(console.cursor_row(), 12);
    EXPECT_EQ(console.cursor_col(), 7);
    EXPECT_EQ(console.foreground(), colour::yellow);
    EXPECT_EQ(console.background(), colour::red);
    EXPECT_EQ(console.screen().window_top(), 10);
    EXPECT_EQ(console.screen().window_bottom(), 20);
}

TEST(BossKey, TheScreenIsBlankWhileItWaits) {
    TestHost host;
    host.console.print_text("secret");
    // No key is queued, so the wait throws and the screen can be seen as it is during the wait.
    // Leaving with Q does not bring the old text back either.
    EXPECT_THROW(boss_key(host.context), ScriptExhausted);
    EXPECT_EQ(host.row(1), "");
    TestHost quitting;
    quitting.console.print_text("secret");
    quitting.console.key("q");
    EXPECT_THROW(boss_key(quitting.context), ProgramEnd);
    EXPECT_EQ(quitting.row(1), "");
}

TEST(WaitChoiceKey, QEndsTheProgram) {
    TestHost host;
    host.console.keys("q");
    // Q need not be in the allowed set to end the program. In the second case it is read by the
    // boss screen's own wait and has the same effect.
    EXPECT_THROW(wait_choice_key(host.context, "123"), ProgramEnd);
    TestHost boss;
    boss.console.keys("+Q");
    EXPECT_THROW(wait_choice_key(boss.context, "123+Q"), ProgramEnd);
}

// Both programs return the Escape key itself; they differ in whether key_word is changed as well.
TEST(WaitChoiceKey, EscapeSetsTheKeyWordInGeoscribeOnly) {
    TestHost geoscribe;
    geoscribe.context.lib.key_word = "TAB";
    geoscribe.console.key(keys::escape);
    EXPECT_EQ(wait_choice_key(geoscribe.context, keys::escape + "1"), keys::escape);
    EXPECT_EQ(geoscribe.context.lib.key_word, "ESC");

    TestHost motpost(motpost::program_options);
    motpost.context.lib.key_word = "TAB";
    motpost.console.key(keys::escape);
    EXPECT_EQ(wait_choice_key(motpost.context, keys::escape + "1"), keys::escape);
    EXPECT_EQ(motpost.context.lib.key_word, "TAB");
}

TEST(PrintCentred, StartsHalfTheLengthLeftOfColumnForty) {
    TestHost host;
    print_centred(host.context, "ABCDEFGHIJK", 3, colour::green);
    // The start column is 40 less half the length, rounded down: 11 characters give 40 - 5 = 35,
    // so 34 blanks come first.
    EXPECT_EQ(host.row(3), std::string(34, ' ') + "ABCDEFGHIJK");
    EXPECT_EQ(host.console.screen().cell(3, 35).fg, colour::green);
    EXPECT_EQ(host.console.foreground(), colour::white);
    EXPECT_EQ(host.console.cursor_row(), 4);

    TestHost motpost(motpost::program_options);
    print_centred(motpost.context, "Title", 1, colour::green);
    // Motpost leaves the title's colour set, whereas Geoscribe went back to white above. Text
    // printed next in Motpost comes out green unless the caller sets a colour.
    EXPECT_EQ(motpost.console.foreground(), colour::green);
}

TEST(ClearPromptLine, BlanksRowTwentyThree) {
    TestHost host;
    host.console.locate(23, 1);
    // LineEnd::none keeps the cursor on row 23, behind the old prompt.
    host.console.print_text("old prompt", LineEnd::none);
    clear_prompt_line(host.context);
    EXPECT_EQ(host.row(23), "");
    EXPECT_EQ(host.console.cursor_row(), 23);
    EXPECT_EQ(host.console.cursor_col(), 1);
}

// The input has the month first, then the day, joined by dashes.
TEST(FormatDate, DayMonthNameYear) {
    TestHost host;
    EXPECT_EQ(format_date(host.context, "12-23-1999"), "23 Dec 1999");
    EXPECT_EQ(format_date(host.context, "01-05-2027"), "05 Jan 2027");
}

TEST(FormatDate, AWrongMonthComplainsAndWaits) {
    TestHost host;
    host.console.key("x");
    // Month 13 has no name, so an empty one is put in and both of its blanks remain. The text is
    // still returned, after the message has taken one key.
    EXPECT_EQ(format_date(host.context, "13-23-1999"), "23  1999");
    EXPECT_EQ(host.row(1), "DATE FUCKUP 12-31-2026");
    EXPECT_TRUE(host.console.script_done());
}

TEST(DigitCode, BothWays) {
    EXPECT_EQ(digit_to_tl('J'), 18);
    EXPECT_EQ(digit_to_tl('j'), 18);
    EXPECT_EQ(digit_to_tl('1'), 1);
    EXPECT_EQ(digit_to_tl('A'), 10);
    EXPECT_EQ(digit_to_tl('Z'), 32);
    EXPECT_EQ(digit_to_tl('I'), -99);
    EXPECT_EQ(digit_to_tl('0'), -99);
    EXPECT_EQ(tl_to_digit(18), "J");
    EXPECT_EQ(tl_to_digit(0), "0");
    EXPECT_EQ(tl_to_digit(32), "Z");
    EXPECT_EQ(tl_to_digit(33), "-99");
}

TEST(TypedAnswers, ANumberIsAskedAgainUntilItIsOne) {
    TestHost host;
    // "12 apples" is refused as a whole instead of being read as 12, while blanks around a number
    // are allowed. Every refusal uses two rows, the question and the complaint, so the question
    // stands on rows 1, 3 and 5.
    host.console.line("twelve").line("12 apples").line(" 12 ");
    EXPECT_EQ(ask_number(host.console, "Give main orbit "), 12);
    EXPECT_EQ(host.row(1), "Give main orbit ? twelve");
    EXPECT_EQ(host.row(2), "?Redo from start");
    EXPECT_EQ(host.row(3), "Give main orbit ? 12 apples");
    EXPECT_EQ(host.row(4), "?Redo from start");
    EXPECT_EQ(host.row(5), "Give main orbit ?  12");
}

TEST(TypedAnswers, AnEmptyNumberIsZero) {
    TestHost host;
    host.console.line("");
    // An empty line is accepted as 0 and not asked again, so a caller can't tell it from a typed
    // zero.
    EXPECT_EQ(ask_number(host.console, "Give day length in hours "), 0);
}

TEST(TypedAnswers, AnAnswerTheQuestionRefusesIsAskedAgain) {
    TestHost host;
    host.console.line("13").line("2.5").line("12").line("x").line("ok");
    // 13 is over the limit and 2.5 is not whole; 12 passes because the upper bound is included.
    EXPECT_EQ(ask_number(host.console, "Satellites ",
                         [](double count) { return is_whole_number_within(count, 0, 12); }),
              12);
    EXPECT_EQ(host.row(2), "?Redo from start");
    EXPECT_EQ(host.row(4), "?Redo from start");
    EXPECT_EQ(
        ask_text(host.console, "Word ", [](const std::string& word) { return word.size() > 1; }),
        "ok");
    // The number took rows 1-5, so the word is first asked on row 6 and the complaint about "x" is
    // on row 7.
    EXPECT_EQ(host.row(7), "?Redo from start");
}

TEST(TypedAnswers, TextsLoseTheirBlanksAndRefuseCommas) {
    TestHost host;
    // A comma anywhere refuses the whole line, though the part before it would have been a good
    // answer.
    host.console.line("Outer, far").line("  Outer  ");
    EXPECT_EQ(ask_text(host.console, "Give zone (I,H,O) "), "Outer");
    EXPECT_EQ(host.row(2), "?Redo from start");
}

} // namespace
} // namespace standutl
