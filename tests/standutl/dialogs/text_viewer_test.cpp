/*
 * Writes a text file to the test drive, opens it with view_text_file and checks the screen after a
 * series of keys. Rows 1-21 show the lines, row 22 can hold the end mark or a message, and row 23
 * holds the key help, the search text and the position. Most tests go through view_until_done,
 * which lets the script run dry so that the last screen stays to be read. Escape, Q and a file
 * that can't be opened are tested by calling the viewer directly, as it then ends by itself.
 */
#include "standutl/dialogs/text_viewer.h"
#include "standutl/format/cp437.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace standutl {
namespace {

using testing_support::crlf_lines;
using testing_support::TestHost;

constexpr const char* viewed_file = "A:\\VIEW.TXT";
// 80 columns wide, with a letter at every tenth: A is column 10 and H column 80.
const std::string ruler =
    "....5....A....5....B....5....C....5....D....5....E....5....F....5....G....5....H";

// Each text begins with "L", which highlighted() relies on. A count of 0 gives no lines.
std::vector<std::string> numbered_lines(int count) {
    std::vector<std::string> lines;
    for (int number = 1; number <= count; ++number) {
        lines.push_back("Line " + std::to_string(number));
    }
    return lines;
}

// Views a file of these lines with the keys pressed, until the script runs out.
void view_until_done(TestHost& host, const std::vector<std::string>& lines,
                     const std::vector<std::string>& presses) {
    host.drive_a.write("VIEW.TXT", crlf_lines(lines));
    for (const std::string& key : presses) {
        host.console.key(key);
    }
    // The presses must not include a key that leaves the viewer, since a normal return or
    // ProgramEnd fails this check.
    EXPECT_THROW(view_text_file(host.context, viewed_file), ScriptExhausted);
}

// The figures at the right of the status row: "top-bottom of count" and the shift.
std::string position(const TestHost& host) {
    // The figures start at column 60, index 59. substr throws if the row is shorter than that, so
    // this suits only a screen with the status row drawn.
    return host.row(23).substr(59);
}

// Looks at column 1 alone and expects an "L" there, so it works for unshifted "Line n" rows; on
// any other text it is false whatever the colours.
bool highlighted(const TestHost& host, int row) {
    return host.console.screen().cell(row, 1) == (Cell{'L', colour::black, colour::cyan});
}

TEST(TextViewer, AFileOf1500LinesIsCountedAs1000) {
    TestHost host;
    view_until_done(host, numbered_lines(1500), {keys::end});
    // Lines past 1000 are left out of the count too. End puts the last line on row 21, so the top
    // is 1000 - 20 = 980 and row 22 is free for the end mark.
    EXPECT_EQ(position(host), "980-1000 of 1000");
    EXPECT_EQ(host.row(1), "Line 980");
    EXPECT_EQ(host.row(21), "Line 1000");
    EXPECT_EQ(host.row(22), "[End of file]");
    EXPECT_EQ(host.console.screen().cell(22, 1).fg, colour::green);
}

TEST(TextViewer, FirstScreenAndStatusRow) {
    TestHost host;
    view_until_done(host, numbered_lines(30), {});
    EXPECT_EQ(host.row(1), "Line 1");
    EXPECT_EQ(host.row(21), "Line 21");
    EXPECT_EQ(host.row(22), "");
    // The help takes 38 columns; 21 blanks bring the figures to column 60.
    EXPECT_EQ(host.row(23),
              "PgUp PgDn Home End Esc  P=Print F=Find" + std::string(21, ' ') + "1-21 of 30");
    EXPECT_EQ(host.console.screen().cell(23, 60).fg, colour::cyan);
    EXPECT_EQ(host.console.screen().cell(23, 1).fg, colour::white);
}

// position is the expected tail of the status row, in the form that position() returns.
struct PagingCase {
    const char* what;
    std::vector<std::string> keys;
    std::string position;
};

// All cases view 50 lines. A page is 21 lines, so the tops go 1, 22, 43, and the next, 64, is past
// the end and becomes 1. End gives 50 - 20 = 30, yet Down may go further, to 31. The shift appears
// as R:n unless it is 0, and it can't go below 0. "+" is an ordinary key without effect here, not
// the boss key.
const PagingCase paging_cases[] = {
    {"page down", {keys::page_down}, "22-42 of 50"},
    {"page down to the end", {keys::page_down, keys::page_down}, "43-50 of 50"},
    {"page down past the end starts again",
     {keys::page_down, keys::page_down, keys::page_down},
     "1-21 of 50"},
    {"page up from the start", {keys::page_up}, "1-21 of 50"},
    {"page up", {keys::page_down, keys::page_down, keys::page_up}, "22-42 of 50"},
    {"down and up", {keys::down, keys::down, keys::up}, "2-22 of 50"},
    {"up at the start", {keys::up}, "1-21 of 50"},
    {"end", {keys::end}, "30-50 of 50"},
    {"down on the last screen goes on", {keys::end, keys::down}, "31-50 of 50"},
    {"right shifts", {keys::right, keys::right, keys::right}, "1-21 of 50 R:3"},
    {"left stops at 0", {keys::right, keys::left, keys::left}, "1-21 of 50"},
    {"ctrl right and left by 40",
     {keys::ctrl_right, keys::ctrl_right, keys::ctrl_left},
     "1-21 of 50 R:40"},
    {"ctrl left stops at 0", {keys::right, keys::ctrl_left}, "1-21 of 50"},
    {"home undoes the shift", {keys::page_down, keys::right, keys::home}, "1-21 of 50"},
    {"end undoes the shift", {keys::right, keys::end}, "30-50 of 50"},
    {"other keys do nothing", {"x", keys::insert, keys::page_down, "+"}, "22-42 of 50"},
};

TEST(TextViewer, KeysPageAndShift) {
    for (const PagingCase& test : paging_cases) {
        SCOPED_TRACE(test.what);
        TestHost host;
        view_until_done(host, numbered_lines(50), test.keys);
        EXPECT_EQ(position(host), test.position);
    }
}

TEST(TextViewer, DownOnTheLastScreenWrapsToLine1OnceTopPassesTheEnd) {
    TestHost host;
    std::vector<std::string> presses{keys::end};
    presses.insert(presses.end(), 20, keys::down);
    view_until_done(host, numbered_lines(25), presses);
    EXPECT_EQ(position(host), "25-25 of 25");
    EXPECT_EQ(host.row(1), "Line 25");
    EXPECT_EQ(host.row(2), "[End of file]");

    TestHost wrapped;
    presses.push_back(keys::down);
    // The new host starts a new view, so the whole list of presses is played again, not just the
    // added key.
    view_until_done(wrapped, numbered_lines(25), presses);
    EXPECT_EQ(position(wrapped), "1-21 of 25");
    EXPECT_EQ(wrapped.row(1), "Line 1");
}

TEST(TextViewer, ShiftShowsTheLinesFromThatColumn) {
    // 93 characters: letters in columns 1-10, x in 11-90, END in 91-93. This is wider than the
    // screen, so a shift is needed to see the end.
    const std::vector<std::string> lines{"abcdefghij" + std::string(80, 'x') + "END"};
    TestHost once;
    view_until_done(once, lines, {keys::right});
    EXPECT_EQ(once.row(1).substr(0, 5), "abcde"); // 0 and 1 both mean column 1

    TestHost twice;
    view_until_done(twice, lines, {keys::right, keys::right});
    EXPECT_EQ(twice.row(1).substr(0, 5), "bcdef");

    TestHost far;
    view_until_done(far, lines, {keys::ctrl_right, keys::ctrl_right, keys::right, keys::right});
    // The shift is 40 + 40 + 2 = 82 and the row starts at column 82, leaving 9 of the x's (82-90)
    // before END.
    EXPECT_EQ(far.row(1), std::string(9, 'x') + "END");
}

TEST(TextViewer, TheRulerShowsOnTheNextScreenOnly) {
    TestHost host;
    view_until_done(host, numbered_lines(30), {"r"});
    EXPECT_EQ(host.row(1), ruler);
    EXPECT_EQ(host.row(2), "Line 2");

    TestHost next_key;
    // x has no function of its own, but it causes a new drawing, and that one comes without the
    // ruler.
    view_until_done(next_key, numbered_lines(30), {"R", "x"});
    EXPECT_EQ(next_key.row(1), "Line 1");

    TestHost shifted;
    std::vector<std::string> presses(12, keys::right);
    presses.push_back("R");
    view_until_done(shifted, numbered_lines(30), presses);
    // The ruler itself does not move with the text; the shift, 12, is written over its first two
    // columns.
    EXPECT_EQ(shifted.row(1), "12" + ruler.substr(2));
    EXPECT_EQ(position(shifted), "1-21 of 30 R:12");
}

// Lines 1..60 with "needle" in lines 35 and 50.
std::vector<std::string> haystack() {
    std::vector<std::string> lines = numbered_lines(60);
    lines[34] += " needle";
    lines[49] += " needle";
    return lines;
}

// Gives the keys for a search: f opens it, the text is typed one key per character, and Enter
// starts it. An empty text gives f and Enter.
std::vector<std::string> search_for(const std::string& text) {
    std::vector<std::string> presses{"f"};
    for (const char c : text) {
        presses.emplace_back(1, c);
    }
    presses.push_back(keys::enter);
    return presses;
}

TEST(TextViewer, TheFoundLineStaysHighlightedWhilePaging) {
    TestHost host;
    std::vector<std::string> presses = search_for("needle");
    view_until_done(host, haystack(), presses);
    // A found line is placed on row 11, ten lines below the top: 35 - 10 = 25.
    EXPECT_EQ(position(host), "25-45 of 60");
    EXPECT_EQ(host.row(11), "Line 35 needle");
    EXPECT_TRUE(highlighted(host, 11));
    EXPECT_FALSE(highlighted(host, 10));
    EXPECT_EQ(host.row(23).substr(0, 55),
              "PgUp PgDn Home End Esc  P=Print F=Find (needle) F3=Next");
    // "(needle)" fills columns 40-47 in cyan, and the F3 hint after it is white again.
    EXPECT_EQ(host.console.screen().cell(23, 40).fg, colour::cyan);
    EXPECT_EQ(host.console.screen().cell(23, 50).fg, colour::white);

    TestHost paged;
    presses.insert(presses.end(), {keys::page_down, keys::page_up, keys::down});
    view_until_done(paged, haystack(), presses);
    EXPECT_EQ(position(paged), "26-46 of 60");
    EXPECT_TRUE(highlighted(paged, 10));

    TestHost next;
    presses.push_back(keys::f3);
    view_until_done(next, haystack(), presses);
    EXPECT_EQ(position(next), "40-60 of 60");
    EXPECT_EQ(next.row(11), "Line 50 needle");
    EXPECT_TRUE(highlighted(next, 11));
}

TEST(TextViewer, SearchCasesAndMisses) {
    // Upper and lower case differ: nothing is found and the view stays.
    TestHost host;
    std::vector<std::string> presses{keys::page_down};
    const std::vector<std::string> typed = search_for("NEEDLE");
    presses.insert(presses.end(), typed.begin(), typed.end());
    view_until_done(host, haystack(), presses);
    EXPECT_EQ(position(host), "22-42 of 60");
    for (int row = 1; row <= 21; ++row) {
        EXPECT_FALSE(highlighted(host, row)) << row;
    }
    EXPECT_NE(host.row(23).find("(NEEDLE) F3=Next"), std::string::npos);

    // Ctrl+F3 after the last match finds nothing; the next F3 starts again from line 1.
    TestHost round;
    presses = search_for("needle");
    presses.insert(presses.end(), {keys::ctrl_f3, keys::ctrl_f3, keys::f3});
    view_until_done(round, haystack(), presses);
    EXPECT_EQ(position(round), "25-45 of 60");
    EXPECT_TRUE(highlighted(round, 11));
}

TEST(TextViewer, AnEmptySearchStopsAtTheNextLineThatIsNotEmpty) {
    std::vector<std::string> lines = numbered_lines(30);
    for (int index = 3; index < 8; ++index) {
        lines[index].clear(); // lines 4-8 are empty
    }
    TestHost host;
    std::vector<std::string> presses{keys::down, keys::down, keys::down, "f", keys::enter};
    view_until_done(host, lines, presses);
    EXPECT_EQ(position(host), "1-21 of 30"); // line 9 found; top 9 - 10 starts again at 1
    EXPECT_EQ(host.row(9), "Line 9");
    EXPECT_TRUE(highlighted(host, 9));
    // With an empty search text neither the brackets nor the F3 hint is shown, though F3 still
    // works, as the next part checks.
    EXPECT_EQ(host.row(23).substr(0, 59),
              "PgUp PgDn Home End Esc  P=Print F=Find" + std::string(21, ' '));

    TestHost next;
    presses.push_back(keys::f3);
    view_until_done(next, lines, presses);
    EXPECT_TRUE(highlighted(next, 10));
}

TEST(TextViewer, AFormFeedShowsAsAGuillemetOnScreenAndOnPaper) {
    TestHost host;
    const std::vector<std::string> lines{"Page one", "\fPage two", "last"};
    view_until_done(host, lines, {"p"});
    const std::string guillemet(1, cp437::left_guillemet);
    EXPECT_EQ(host.row(2), guillemet + "Page two");
    // The printer must get the replacement character too; a raw form feed would make it eject the
    // page.
    EXPECT_EQ(host.printer.printed, crlf_lines({"Page one", guillemet + "Page two", "last"}));
}

TEST(TextViewer, PrintingGivesEveryLineInOrderAndNothingElse) {
    TestHost host;
    view_until_done(host, numbered_lines(1200), {keys::page_down, "P"});
    EXPECT_EQ(host.printer.printed, crlf_lines(numbered_lines(1000)));
    EXPECT_EQ(position(host), "22-42 of 1000");
}

TEST(TextViewer, AnUnreachablePrinterIsToldAndTheViewerComesBack) {
    TestHost host;
    host.printer.fail = true;
    host.drive_a.write("VIEW.TXT", crlf_lines(numbered_lines(5)));
    host.console.key("P");
    // No key follows P, so the viewer is caught while the message on row 22 waits for one.
    EXPECT_THROW(view_text_file(host.context, viewed_file), ScriptExhausted);
    EXPECT_EQ(host.row(22), "The file was not printed (printer: the test printer is off line)");
    EXPECT_EQ(host.console.screen().cell(22, 1).fg, colour::red);

    TestHost again;
    again.printer.fail = true;
    again.drive_a.write("VIEW.TXT", crlf_lines(numbered_lines(5)));
    // The blank answers the failure message, and Escape is then read by the viewer itself. Without
    // the blank, Escape would be used up by the message.
    again.console.key("P").key(" ").key(keys::escape);
    view_text_file(again.context, viewed_file);
    EXPECT_EQ(again.row(1), "Line 1");
    EXPECT_EQ(again.row(6), "[End of file]");
    EXPECT_TRUE(again.console.script_done());
}

TEST(TextViewer, EscapeLeavesWithMenuChoice1) {
    TestHost host;
    host.drive_a.write("VIEW.TXT", crlf_lines(numbered_lines(5)));
    // Any value other than 1, to show that the viewer sets the field itself.
    host.context.lib.menu_choice = 7;
    host.console.key(keys::down).key(keys::escape);
    view_text_file(host.context, viewed_file);
    EXPECT_EQ(host.context.lib.menu_choice, 1);
    EXPECT_TRUE(host.console.script_done());
}

TEST(TextViewer, QEndsTheProgram) {
    TestHost host;
    host.drive_a.write("VIEW.TXT", crlf_lines(numbered_lines(5)));
    host.console.key("q");
    EXPECT_THROW(view_text_file(host.context, viewed_file), ProgramEnd);
    // The screen is cleared before the program ends: every row is empty.
    EXPECT_EQ(host.screen(), std::string(ScreenGrid::rows, '\n'));
}

TEST(TextViewer, NoFileReturnsAtOnceWithoutAMessage) {
    // No name, no such file, no such directory, another drive, and a directory in place of a file
    // are all treated alike. No key is queued, so a wait in any of them would throw. menu_choice
    // becomes 1, the same as after Escape, so callers can't tell the two apart by it.
    for (const char* name : {"", "A:\\NOSUCH.TXT", "A:\\NODIR\\X.TXT", "B:\\X.TXT", "A:\\"}) {
        SCOPED_TRACE(name);
        TestHost host;
        host.console.print_text("before");
        host.context.lib.menu_choice = 3;
        view_text_file(host.context, name);
        EXPECT_EQ(host.context.lib.menu_choice, 1);
        EXPECT_EQ(host.row(1), "before");
        EXPECT_EQ(host.row(22), "");
    }
}

TEST(TextViewer, FindsTheFileWithoutRegardToCaseAndReadsCp437) {
    TestHost host;
    // Stored in lower case and asked for in upper case. The byte above 127 must reach the screen
    // unchanged.
    host.drive_a.write("profile.mtp", "Speed 120\xF8\r\n");
    host.console.key(keys::escape);
    view_text_file(host.context, "A:\\PROFILE.MTP");
    EXPECT_EQ(host.row(1), "Speed 120\xF8");
}

TEST(TextViewer, AnEmptyFileShowsItsEnd) {
    TestHost host;
    view_until_done(host, {}, {});
    EXPECT_EQ(host.row(1), "[End of file]");
    // With no lines the top is still 1 and the bottom is 0, so code using these figures must allow
    // a bottom smaller than the top.
    EXPECT_EQ(position(host), "1-0 of 0");
}

} // namespace
} // namespace standutl
