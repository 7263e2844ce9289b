/*
 * Drives the text editor with scripted key presses and checks the lines, the screen and the way
 * the editing ended. Most behaviour stands in tables of cases, each giving starting lines, keys
 * and the lines expected, which one loop runs on a fresh host apiece. Two helpers queue the keys
 * before the editor starts: one ends with F10 and hands back the lines, the other lets the script
 * run dry so that the screen can be examined in the middle of editing. Tests that need tones,
 * colours, prompts or errors set up their host directly.
 */
#include "motpost/motpost_options.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/screen/keys.h"
#include "test_host.h"
#include "text/text_editor.h"

#include <gtest/gtest.h>
#include <span>
#include <stdexcept>

namespace text {
namespace {

using standutl::Cell;
using testing_support::TestHost;
namespace colour = standutl::colour;
namespace keys = standutl::keys;

// Four lines of ten columns from row 5, column 1: the status row is row 9.
constexpr TextWindow small_window{4, 5, 1, 10};

// The lines without their trailing blanks.
std::vector<std::string> trimmed(const TextTable& table) {
    // The editor pads lines to the window's width, so expected results can be written without
    // their trailing blanks.
    std::vector<std::string> lines;
    for (const std::string& line : table) {
        lines.push_back(standutl::trim_trailing_blanks(line));
    }
    return lines;
}

// Edits the lines in the small window with the keys and F10; the lines afterwards, trimmed.
std::vector<std::string> edited(TestHost& host, TextTable table,
                                const std::vector<std::string>& presses) {
    // The whole script must be queued before edit_text is called, since the call returns only when
    // the editing has ended.
    for (const std::string& key : presses) {
        host.console.key(key);
    }
    host.console.key(keys::f10);
    edit_text(host.context, table, small_window);
    // A leftover key would mean the editor ended early, perhaps by taking an earlier key as its
    // end. The empty menu word is the sign of text that was kept.
    EXPECT_TRUE(host.console.script_done());
    EXPECT_EQ(host.context.lib.menu_word, "");
    return trimmed(table);
}

// The same keys, the script then running out: what the screen shows meanwhile.
void edit_until_done(TestHost& host, TextTable table, const std::vector<std::string>& presses,
                     const TextWindow& window = small_window) {
    for (const std::string& key : presses) {
        host.console.key(key);
    }
    // With no F10 in the script the editor asks for one key too many and the console throws. The
    // exception leaves the screen as it stood after the last key, which is what the callers
    // examine.
    EXPECT_THROW(edit_text(host.context, table, window), standutl::ScriptExhausted);
}

// The count must not be negative, because the cast to size_t would turn it into a huge one.
std::vector<std::string> repeated(const std::string& key, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), key);
}

// The first list is taken by value, so it can be extended and returned without touching the
// caller's.
std::vector<std::string> then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// The result has to list all four lines of the small window, blank ones as empty strings, because
// the editor fills the table up to the window's height.
struct EditCase {
    const char* what;
    TextTable start;
    std::vector<std::string> keys;
    std::vector<std::string> result;
};

// Editing starts in insert mode, so a single press of this key in a case switches to overtype.
const std::string& insert = keys::insert;

// Each case edited on its own host: the lines come out as the case says.
void expect_edits(std::span<const EditCase> cases) {
    for (const EditCase& test : cases) {
        // Names the case in a failure message, which would otherwise give only the line in this
        // loop.
        SCOPED_TRACE(test.what);
        // A new host for each case keeps keys left over by a failing case out of the next one.
        TestHost host;
        EXPECT_EQ(edited(host, test.start, test.keys), test.result);
    }
}

// An X typed after the moves marks where the cursor ended. Right skips the last column except on
// the last line: from column 1 of ten, eight presses reach column 9 and the ninth goes to column 1
// of the next line, so End is the way to column 10. Ctrl Left passes over the start of the word it
// stands in: in "on tw six" it goes from column 10 to the s at 7, and after the X is typed there,
// from column 8 to the t at 4.
const EditCase movement_cases[] = {
    {"typing inserts at the start", {"abc", "def"}, {"X", "Y"}, {"XYabc", "def", "", ""}},
    {"right on column width - 1 lands on column 1 of the next line",
     {"abcdefghij", "klmnopqrst"},
     then(repeated(keys::right, 9), {insert, "X"}),
     {"abcdefghij", "Xlmnopqrst", "", ""}},
    {"right on the last line stops at the last column",
     {"", "", "", "abcdefghij"},
     then({keys::ctrl_home, keys::down, keys::down, keys::down},
          then(repeated(keys::right, 12), {insert, "X"})),
     {"", "", "", "abcdefghiX"}},
    {"left on column 2 goes to the last column of the line above",
     {"abcdefghij", "klmnopqrst"},
     {keys::down, keys::right, keys::left, insert, "X"},
     {"abcdefghiX", "klmnopqrst", "", ""}},
    {"end reaches the last column",
     {"abcdefghij"},
     {keys::end, insert, "X"},
     {"abcdefghiX", "", "", ""}},
    {"home goes to column 1",
     {"abc"},
     {keys::right, keys::right, keys::home, "X"},
     {"Xabc", "", "", ""}},
    {"down and up stay within the lines",
     {"a", "b", "c", "d"},
     {keys::up, keys::down, keys::down, keys::down, keys::down, keys::down, "X"},
     {"a", "b", "c", "Xd"}},
    {"ctrl end and ctrl home",
     {"a", "b", "c", "d"},
     {keys::ctrl_end, keys::ctrl_home, "X"},
     {"Xa", "b", "c", "d"}},
    {"ctrl right to the next word",
     {"one two", "six"},
     {keys::ctrl_right, "X"},
     {"one Xtwo", "six", "", ""}},
    {"ctrl right on the last word goes to the next line",
     {"one two", "six"},
     {keys::ctrl_right, keys::ctrl_right, "X"},
     {"one two", "Xsix", "", ""}},
    {"ctrl left to the start of the word before",
     {"on tw six"},
     {insert, keys::end, keys::ctrl_left, "X", keys::ctrl_left, "Y"},
     {"on Yw Xix", "", "", ""}},
    {"ctrl left from the first word goes to the line above",
     {"abc", "one two"},
     {keys::down, keys::right, keys::ctrl_left, insert, "X"},
     {"abc      X", "one two", "", ""}},
    {"ctrl y blanks the line and goes to column 1",
     {"abc", "def"},
     {keys::right, keys::right, keys::ctrl_y, "X"},
     {"X", "def", "", ""}},
    {"overtype replaces and stops at the last column",
     {"abcdefghij"},
     then({insert, keys::end}, {"X", "Y"}),
     {"abcdefghiY", "", "", ""}},
    {"keys that are not characters type nothing",
     {"abc"},
     {keys::f3, keys::escape, keys::tab, std::string(1, '\x01'), keys::page_down, keys::shift_tab,
      "\x7F"},
     {"abc", "", "", ""}},
    {"Q and + are ordinary characters", {""}, {"Q", "+"}, {"Q+", "", "", ""}},
};

TEST(TextEditor, MovementAndTyping) {
    expect_edits(movement_cases);
}

// The last column stands apart from the shifting. In "abcdefghij" with the cursor on d, Backspace
// removes c and moves columns 4 to 8 one to the left, leaving column 8 blank and i and j in place.
// Typing X on c pushes the rest right only as far as column 9, so i is lost and j stays. At column
// 9 there is nothing left to push, and X simply replaces i.
const EditCase last_columns_cases[] = {
    {"backspace closes up to width - 2 and keeps the last two columns",
     {"abcdefghij"},
     {keys::right, keys::right, keys::right, keys::backspace},
     {"abdefgh ij", "", "", ""}},
    {"backspace at column width - 1 takes the character before it",
     {"abcdefghij"},
     then(repeated(keys::right, 8), {keys::backspace}),
     {"abcdefg ij", "", "", ""}},
    {"insert typing loses the character at width - 1 and keeps the last",
     {"abcdefghij"},
     {keys::right, keys::right, "X"},
     {"abXcdefghj", "", "", ""}},
    {"insert typing at width - 1 replaces that character",
     {"abcdefghij"},
     then(repeated(keys::right, 8), {"X"}),
     {"abcdefghXj", "", "", ""}},
    {"insert typing at the last column of the last line replaces it; the cursor stays",
     {"", "", "", "abcdefghij"},
     {keys::ctrl_end, "X", "Y"},
     {"", "", "", "abcdefghiY"}},
};

TEST(TextEditor, BackspaceAndInsertTypingLeaveTheLastColumn) {
    expect_edits(last_columns_cases);
}

// Delete closes up through column 9 and Backspace only through column 8, so "abcdefghij" without
// its c becomes "abdefghi j" here. A join puts one blank at the cursor and fills up to column 9:
// "ab" takes six characters of "cdefghijkl", and "ijkl" moves to the start of its own line. A next
// line that is used up stays as a blank line instead of being closed up. After N to the question
// about the last line, the cursor is still where Enter was pressed.
const EditCase line_cases[] = {
    {"enter splits the line in insert mode",
     {"abcdef", "two"},
     {keys::right, keys::right, keys::enter, "X"},
     {"ab", "Xcdef", "two", ""}},
    {"enter drops what stands in the last two columns",
     {"abcdefghij"},
     {keys::right, keys::right, keys::enter},
     {"ab", "cdefgh", "", ""}},
    {"enter with a full last line and Y loses the last line",
     {"one", "two", "three", "four"},
     {keys::right, keys::enter, "Y"},
     {"o", "ne", "two", "three"}},
    {"enter with a full last line and N keeps everything",
     {"one", "two", "three", "four"},
     {keys::right, keys::enter, "n", "X"},
     {"oXne", "two", "three", "four"}},
    {"enter on the last line does nothing",
     {"", "", "", "four"},
     {keys::ctrl_end, keys::home, keys::enter, "X"},
     {"", "", "", "Xfour"}},
    {"enter in overtype goes to column 1 of the next line",
     {"one", "two"},
     {insert, keys::right, keys::enter, "X"},
     {"one", "Xwo", "", ""}},
    {"backspace at column 1 of a blank line pulls the lines up",
     {"one", "", "three", "four"},
     {keys::down, keys::backspace, "X"},
     {"one", "Xthree", "four", ""}},
    {"backspace at column 1 of a line with text does nothing",
     {"one", "two"},
     {keys::down, keys::backspace, "X"},
     {"one", "Xtwo", "", ""}},
    {"delete in insert mode closes up before the last column",
     {"abcdefghij"},
     {keys::right, keys::right, keys::del},
     {"abdefghi j", "", "", ""}},
    {"delete in overtype blanks the character and moves on",
     {"abcdef"},
     {insert, keys::right, keys::del, "X"},
     {"a Xdef", "", "", ""}},
    {"delete with nothing after the cursor joins the next line",
     {"ab", "cdefghijkl", "three"},
     {keys::right, keys::right, keys::del},
     {"ab cdefgh", "ijkl", "three", ""}},
    {"delete at the end of a short line joins the whole next line",
     {"ab", "cd", "three"},
     {keys::right, keys::right, keys::del},
     {"ab cd", "", "three", ""}},
};

TEST(TextEditor, EnterBackspaceAndDeleteSplitAndJoinLines) {
    expect_edits(line_cases);
}

TEST(TextEditor, EnterAsksBeforeTheLastLineIsLost) {
    TestHost host;
    // The script ends while the question is waiting for its answer, so the question is still on
    // the status row.
    edit_until_done(host, {"one", "two", "three", "four"}, {keys::enter});
    EXPECT_EQ(host.row(9), "NOTE: Last line will be lost (Y/N)");
    // Checks the colours of the question through its first letter, red on black.
    EXPECT_EQ(host.console.screen().cell(9, 1), (Cell{'N', colour::red, colour::black}));

    // After "N" the window and its status row are drawn again.
    TestHost declined;
    // The position is padded to 13 columns and starts at column 1 here, so it wipes out "F10=Done,
    // ^Q=" and the text shows again from "Abandon" in column 14.
    edit_until_done(declined, {"one", "two", "three", "four"}, {keys::enter, "N"});
    // (In a window this narrow the position covers the start of the status text.)
    EXPECT_EQ(declined.row(9), "R:1 C:1      Abandon  v 2.4");
    EXPECT_EQ(declined.row(5), "one");

    // A blank last line is not asked about.
    TestHost blank;
    // The script holds no answer, so a question would swallow the F10 and the run would not end as
    // expected.
    EXPECT_EQ(edited(blank, {"one", "two", "three"}, {keys::right, keys::enter}),
              (std::vector<std::string>{"o", "ne", "two", "three"}));
}

// A join needs a free column for the separating blank and at least one more before the last
// column. When it is refused, the tone is the only sign, so each part counts tones as well as
// comparing lines.
TEST(TextEditor, DeleteWithNoRoomToJoinSoundsTheToneAndChangesNothing) {
    for (const int presses : {8, 9}) { // the cursor at width - 1, then at width
        SCOPED_TRACE(presses);
        TestHost host;
        std::vector<std::string> moves = repeated(keys::right, presses);
        // Nine presses of Right would leave the line, since the ninth moves from column 9 to the
        // next line. End is the key that reaches column 10.
        if (presses == 9) {
            moves = {keys::end};
        }
        // Home and Z after the refused Delete show that the editor carries on and that the cursor
        // is still on the first line.
        const std::vector<std::string> result =
            edited(host, {"abcdefgh", "next line"}, then(moves, {keys::del, keys::home, "Z"}));
        EXPECT_EQ(result, (std::vector<std::string>{"Zabcdefgh", "next line", "", ""}));
        EXPECT_EQ(host.console.tones(), 1);
    }

    // A character in the last column leaves no room either.
    TestHost last_column;
    // The j stands in column 10 and the cursor in column 3 with blanks up to column 9, so this is
    // a join attempt and not an ordinary closing up.
    EXPECT_EQ(edited(last_column, {"ab       j", "next"}, {keys::right, keys::right, keys::del}),
              (std::vector<std::string>{"ab       j", "next", "", ""}));
    EXPECT_EQ(last_column.console.tones(), 1);

    // On the last line there is no line to join.
    TestHost last_line;
    // Ctrl End goes to the last column of the last line. Home and two presses of Right then put
    // the cursor just behind "ab".
    EXPECT_EQ(edited(last_line, {"", "", "", "ab"},
                     {keys::ctrl_end, keys::home, keys::right, keys::right, keys::del}),
              (std::vector<std::string>{"", "", "", "ab"}));
    EXPECT_EQ(last_line.console.tones(), 1);
}

// Typing at column 10 wraps. In "abc defgh" the word before the cursor moves to an inserted line
// and X joins it as "defghX"; the lines below move down and "four" drops off the end. No question
// is asked: the Y that follows is typed as text. When column 9 is blank, or the typed character is
// itself a blank, no line is inserted and the character goes in at column 1 of the existing next
// line.
const EditCase wrap_cases[] = {
    {"a word before the cursor moves to a new line with the typed character",
     {"abc defgh", "two", "three", "four"},
     {keys::end, "X", "Y"},
     {"abc", "defghXY", "two", "three"}},
    {"a line without a blank gives the character a new line",
     {"abcdefghi", "two", "three", "four"},
     {keys::end, "X", "Y"},
     {"abcdefghi", "XY", "two", "three"}},
    {"after a blank the character is typed at column 1 of the next line",
     {"abcdefgh", "two", "three"},
     {keys::end, "X", "Y"},
     {"abcdefgh", "XYtwo", "three", ""}},
    {"a typed blank goes to column 1 of the next line",
     {"abcdefghi", "two", "three"},
     {keys::end, " ", "Y"},
     {"abcdefghi", " Ytwo", "three", ""}},
    {"the last column keeps its character when a word wraps",
     {"abc defghj", "two"},
     {keys::end, "X"},
     {"abc      j", "defghX", "two", ""}},
};

TEST(TextEditor, WordWrapAtTheLastColumn) {
    expect_edits(wrap_cases);
}

TEST(TextEditor, CtrlQAbandonsAndF10Keeps) {
    TestHost host;
    TextTable table{"abc"};
    // The X before Ctrl Q makes the table differ from its start, so the last check can tell
    // whether abandoning undoes the typing.
    host.console.key("X").key(keys::ctrl_q);
    // A stale word shows that the editor sets its own on leaving.
    host.context.lib.menu_word = "SOMETHING";
    EXPECT_EQ(edit_text(host.context, table, small_window), TextEditEnd::abandoned);
    EXPECT_EQ(host.context.lib.menu_word, "ABANDONED");
    // The editor draws in several colours and must leave the console at white on black for
    // whatever prints next.
    EXPECT_EQ(host.console.foreground(), colour::white);
    EXPECT_EQ(host.console.background(), colour::black);
    // The lines come back padded to the width.
    EXPECT_EQ(table, (TextTable{"Xabc      ", std::string(10, ' '), std::string(10, ' '),
                                std::string(10, ' ')}));
}

TEST(TextEditor, DrawsTheWindowTheStatusRowAndTheCursor) {
    TestHost host;
    // Fifteen lines from row 5 fill rows 5 to 19, so the status row is row 20.
    const TextWindow notes{15, 5, 1, 80};
    edit_until_done(host, {"First note", "", "Third"}, {}, notes);
    EXPECT_EQ(host.row(5), "First note");
    // The far corners of the window are checked because its colours must cover blank cells too,
    // not just the text.
    EXPECT_EQ(host.console.screen().cell(5, 80), (Cell{' ', colour::black, colour::white}));
    EXPECT_EQ(host.console.screen().cell(19, 1), (Cell{' ', colour::black, colour::white}));
    // The status text takes 27 columns and 40 blanks follow, so the position starts at column 68.
    // That is its 13-column field set against the right edge at column 80.
    EXPECT_EQ(host.row(20), "F10=Done, ^Q=Abandon  v 2.4" + std::string(40, ' ') + "R:1 C:1");
    EXPECT_EQ(host.console.screen().cell(20, 1).fg, colour::cyan);
    EXPECT_EQ(host.console.screen().cell(20, 68).fg, colour::cyan);
    // Insert mode: the character under the cursor in 0 on 2.
    EXPECT_EQ(host.console.screen().cell(5, 1), (Cell{'F', colour::black, colour::green}));

    // Overtype on a blank: a block in 4 on 0; the old cursor cell is plain again.
    TestHost overtype;
    edit_until_done(overtype, {"First note", "", "Third"}, {keys::insert, keys::down}, notes);
    EXPECT_EQ(overtype.console.screen().cell(5, 1), (Cell{'F', colour::black, colour::white}));
    EXPECT_EQ(overtype.console.screen().cell(6, 1),
              (Cell{static_cast<unsigned char>(standutl::cp437::full_block), colour::red,
                    colour::black}));
    // The string index counts from 0, so 67 is column 68.
    EXPECT_EQ(overtype.row(20).substr(67), "R:2 C:1");

    // Insert mode on a blank: a block in 2 on 0; a shorter position leaves nothing behind.
    TestHost moved;
    // Ten presses of Right reach column 11 and Left returns to column 10, the e of "note".
    edit_until_done(moved, {"First note"}, then(repeated(keys::right, 10), {keys::left}), notes);
    EXPECT_EQ(moved.console.screen().cell(5, 10), (Cell{'e', colour::black, colour::green}));
    EXPECT_EQ(moved.row(20).substr(67), "R:1 C:10");
    TestHost shorter;
    edit_until_done(shorter, {"First note"},
                    then(repeated(keys::right, 10), {keys::left, keys::left}), notes);
    // Going from column 10 to 9 shortens the position by a digit. If the field were not cleared,
    // the old 0 would remain and the row would read "C:90".
    EXPECT_EQ(shorter.row(20).substr(67), "R:1 C:9");
    TestHost blank;
    edit_until_done(blank, {"First note"}, then(repeated(keys::right, 11), {}), notes);
    // Eleven presses of Right reach column 12, past the ten characters of the text.
    EXPECT_EQ(blank.console.screen().cell(5, 12),
              (Cell{static_cast<unsigned char>(standutl::cp437::full_block), colour::green,
                    colour::black}));
}

TEST(TextEditor, AWindowAnywhereOnTheScreen) {
    TestHost host;
    // Two lines from row 10, columns 21 to 70, with the status on row 12.
    const TextWindow window{2, 10, 21, 50};
    edit_until_done(host, {"left", "right"}, {keys::down, keys::end}, window);
    EXPECT_EQ(host.row(10), std::string(20, ' ') + "left");
    // The cursor shows as a block in column 70, which trimming does not remove, so only the 69
    // columns before it are compared: 20 outside the window, 5 of text and 44 blanks.
    EXPECT_EQ(host.row(11).substr(0, 69), std::string(20, ' ') + "right" + std::string(44, ' '));
    EXPECT_EQ(host.row(12), std::string(20, ' ') + "F10=Done, ^Q=Abandon  v 2.4" +
                                std::string(10, ' ') + "R:2 C:50");
    EXPECT_EQ(host.console.screen().cell(11, 69), (Cell{' ', colour::black, colour::white}));
    EXPECT_EQ(host.console.screen().cell(11, 70),
              (Cell{static_cast<unsigned char>(standutl::cp437::full_block), colour::green,
                    colour::black}));
    // Column 71 is just outside the window and must still be an untouched cell.
    EXPECT_EQ(host.console.screen().cell(11, 71), Cell{});
}

// A console whose tone fails: a fault inside the editing.
class FaultyToneConsole : public standutl::MemoryConsole {
public:
    // Delete with no room to join sounds the tone, so this override lets a script raise an error
    // from inside the editing with ordinary keys.
    void tone(int, int) override { throw std::logic_error("the tone failed"); }
};

TEST(TextEditor, AnErrorOffersToSaveOrAbandonTheText) {
    // The error menu starts on its first choice, so Enter alone saves, while Right and Enter
    // abandon.
    for (const auto& [choice, word] :
         {std::pair<std::vector<std::string>, std::string>{{keys::enter}, ""},
          {{keys::right, keys::enter}, "ABANDONED"}}) {
        TestHost host;
        FaultyToneConsole console;
        // The host's own context is tied to the host's console, so a second one is built around
        // the faulty console with the host's other services.
        standutl::Context context{console,
                                  host.drives,
                                  host.printer,
                                  host.clock,
                                  host.programs,
                                  host.dice,
                                  motpost::program_options};
        TextTable table{"ab", "cd"};
        // X makes "Xab", End goes to column 10, and Delete there finds no room and sounds the tone
        // that throws.
        console.key("X").key(keys::end).key(keys::del);
        for (const std::string& key : choice) {
            console.key(key);
        }
        const TextEditEnd ended = edit_text(context, table, small_window);
        EXPECT_EQ(context.lib.menu_word, word);
        EXPECT_EQ(ended, word.empty() ? TextEditEnd::kept : TextEditEnd::abandoned);
        EXPECT_EQ(standutl::trim_trailing_blanks(console.row_text(23)),
                  "Save text after error Abandon after error");
        // The text typed before the error survives under both choices; only the menu word and the
        // result differ.
        EXPECT_EQ(trimmed(table), (std::vector<std::string>{"Xab", "cd", "", ""}));
        EXPECT_TRUE(console.script_done());
    }
}

} // namespace
} // namespace text
