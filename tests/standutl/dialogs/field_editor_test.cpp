/*
 * Edits a fixed-width field in place with scripted keys and checks the buffer, the answer and the
 * cells on the screen. The buffer's size is the width of the field and stays the same; the answer
 * is its text without the blanks at the end. The shared menu_word carries a mode into the edit,
 * such as SECRET, and on return holds the word for the key that ended it. Where a test must see
 * the field while it is still being edited, it lets the script run out and expects
 * ScriptExhausted.
 */
#include "standutl/dialogs/field_editor.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace standutl {
namespace {

using testing_support::TestHost;

// Edits the buffer at (5, 10) with the keys given, Enter added; returns the answer.
std::string edited(TestHost& host, std::string& buffer, const std::vector<std::string>& presses) {
    for (const std::string& key : presses) {
        host.console.key(key);
    }
    host.console.key(keys::enter);
    // The editor takes row and column by reference and writes to them when they are 0, so they
    // have to be variables.
    int row = 5;
    int col = 10;
    return edit_field(host.context, buffer, row, col);
}

TEST(FieldEditor, EightBlanksEditedToAbcKeepTheirWidth) {
    TestHost host;
    std::string buffer(8, ' ');
    EXPECT_EQ(edited(host, buffer, {"a", "b", "c"}), "abc");
    EXPECT_EQ(buffer, "abc     ");
    EXPECT_EQ(host.context.lib.menu_word, "");
    EXPECT_EQ(host.row(5), "         abc");
    // The reversed colours of the field must not leak into what is printed next: the console is
    // left white on black.
    EXPECT_EQ(host.console.foreground(), colour::white);
    EXPECT_EQ(host.console.background(), colour::black);
}

struct EditCase {
    const char* what;
    std::string start;
    std::vector<std::string> keys;
    std::string buffer;
};

const std::string right = keys::right;
const std::string left = keys::left;

// Typing overwrites until Insert is pressed. In "abcd" with Insert on, x gives "xabc" and y
// "xyab", so what passes the last cell is lost. Backspace on the third cell of "abcd" removes b
// and leaves "acd " with the cursor on c, which X then overwrites: "aXd ". In a field of three the
// cursor stays on the last cell, so d and e replace c. The last case needs the length given for
// its result, because a C string would end at code 0.
const EditCase edit_cases[] = {
    EditCase{"overtype", "abcd", {"x", "y"}, "xycd"},
    EditCase{
        "typing past the end keeps overwriting the last", "   ", {"a", "b", "c", "d", "e"}, "abe"},
    EditCase{"insert on a full field loses the last", "abcd", {keys::insert, "x", "y"}, "xyab"},
    EditCase{"insert switches back", "abcd", {keys::insert, "x", keys::insert, "y"}, "xybc"},
    EditCase{"left stops at the start", "abcd", {left, left, "x"}, "xbcd"},
    EditCase{"right stops at the end", "abc", {right, right, right, right, "x"}, "abx"},
    EditCase{"backspace pulls the rest left", "abcd", {right, right, keys::backspace, "X"}, "aXd "},
    EditCase{"backspace at the start does nothing", "abcd", {keys::backspace}, "abcd"},
    EditCase{
        "delete takes the character under the cursor", "abcd", {right, keys::del, "X"}, "aXd "},
    EditCase{"ctrl y blanks the field, cursor stays", "abcd", {right, keys::ctrl_y, "X"}, " X  "},
    EditCase{"ctrl left over three words",
             "one two six",
             {right, right, right, right, right, right, right, right, keys::ctrl_left, "X", left,
              keys::ctrl_left, "Y"},
             "Yne Xwo six"},
    EditCase{"ctrl left from the second word goes to 1",
             "one two",
             {keys::ctrl_right, keys::ctrl_left, "Z"},
             "Zne two"},
    EditCase{"ctrl right to the next word",
             "one two six",
             {keys::ctrl_right, "X", keys::ctrl_right, "Y"},
             "one Xwo Yix"},
    EditCase{"ctrl right on the last word stays",
             "one two",
             {keys::ctrl_right, keys::ctrl_right, "X"},
             "one Xwo"},
    EditCase{"Q and + are ordinary characters", "    ", {"Q", "+", "q"}, "Q+q "},
    EditCase{"escape writes code 27", "  ", {keys::escape}, "\x1B "},
    EditCase{"an extended key writes code 0", "  ", {keys::home, "a"}, std::string("\0a", 2)}};

TEST(FieldEditor, KeysChangeTheBufferInPlace) {
    for (const EditCase& test : edit_cases) {
        SCOPED_TRACE(test.what);
        TestHost host;
        std::string buffer = test.start;
        edited(host, buffer, test.keys);
        EXPECT_EQ(buffer, test.buffer);
        // The width must hold for every case, including the deletions, which fill up with blanks
        // on the right.
        EXPECT_EQ(buffer.size(), test.start.size());
    }
}

TEST(FieldEditor, ExitKeysEndTheEditAndLeaveTheirWord) {
    const std::pair<std::string, std::string> exits[] = {
        {keys::enter, ""},       {keys::tab, "TAB"},
        {keys::down, "TAB"},     {keys::shift_tab, "BACKTAB"},
        {keys::up, "BACKTAB"},   {keys::f10, "F10"},
        {keys::ctrl_q, "CTRLQ"},
    };
    for (const auto& [key, word] : exits) {
        TestHost host;
        // A word from before the edit must be replaced on every way out; Enter leaves it empty.
        host.context.lib.menu_word = "SOMETHING";
        std::string buffer = "ab  ";
        // The x overwrites the a before the exit key arrives, so the answer shows that the exit
        // keys keep what was typed.
        host.console.key("x").key(key);
        int row = 1;
        int col = 1;
        EXPECT_EQ(edit_field(host.context, buffer, row, col), "xb") << word;
        EXPECT_EQ(host.context.lib.menu_word, word);
        EXPECT_TRUE(host.console.script_done());
    }
}

TEST(FieldEditor, DrawsTheFieldReversedAndTheCursorCellByMode) {
    TestHost host;
    std::string buffer = "abc";
    int row = 5;
    int col = 10;
    host.console.key(right);
    // The script ends at the next key wait, when the field has been drawn with the cursor on its
    // second cell. Light green marks the overwriting cursor and light red the inserting one.
    EXPECT_THROW(edit_field(host.context, buffer, row, col), ScriptExhausted);
    const ScreenGrid& screen = host.console.screen();
    EXPECT_EQ(screen.cell(5, 10), (Cell{'a', colour::black, colour::white}));
    EXPECT_EQ(screen.cell(5, 11), (Cell{'b', colour::black, colour::light_green}));
    EXPECT_EQ(screen.cell(5, 12), (Cell{'c', colour::black, colour::white}));

    TestHost inserting;
    inserting.console.key(keys::insert);
    EXPECT_THROW(edit_field(inserting.context, buffer, row, col), ScriptExhausted);
    EXPECT_EQ(inserting.console.screen().cell(5, 10),
              (Cell{'a', colour::black, colour::light_red}));

    TestHost mono;
    mono.context.lib.colour_scheme = "MONO";
    mono.console.key(keys::insert);
    EXPECT_THROW(edit_field(mono.context, buffer, row, col), ScriptExhausted);
    EXPECT_EQ(mono.console.screen().cell(5, 10), (Cell{'a', 9, 9}));
}

TEST(FieldEditor, SecretShowsStarsForEveryNonBlank) {
    TestHost host;
    // The mode hides the letters on the screen alone; the buffer and the answer keep them.
    host.context.lib.menu_word = "SECRET";
    std::string buffer = "pw    ";
    EXPECT_EQ(edited(host, buffer, {right, right, "x"}), "pwx");
    EXPECT_EQ(host.row(5), "         ***");
    EXPECT_EQ(buffer, "pwx   ");
}

TEST(FieldEditor, RowAndColumnZeroTakeTheCursor) {
    TestHost host;
    // Zero for row and column means the place where the cursor stands now, and the place used is
    // handed back to the caller.
    host.console.locate(7, 20);
    host.console.key(keys::enter);
    std::string buffer = "abc";
    int row = 0;
    int col = 0;
    edit_field(host.context, buffer, row, col);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(col, 20);
    EXPECT_EQ(host.row(7), std::string(19, ' ') + "abc");
}

TEST(FieldEditor, AFieldRunningPastTheRowKeepsItsCursorOnTheText) {
    TestHost host;
    std::string buffer(10, ' ');
    int row = 3;
    // Columns 76 to 80 hold five of the ten cells and the rest go on at the start of row 4. Seven
    // typed letters fill 76 to 80 and then columns 1 and 2, so the cursor stands on column 3.
    int col = 76;
    host.console.keys("abcdefg");
    EXPECT_THROW(edit_field(host.context, buffer, row, col), ScriptExhausted);
    EXPECT_EQ(host.row(3).substr(75), "abcde");
    EXPECT_EQ(host.row(4).substr(0, 2), "fg");
    EXPECT_EQ(host.console.screen().cell(4, 3).bg, colour::light_green);
}

} // namespace
} // namespace standutl
