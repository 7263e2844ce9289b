/*
 * Calls the option line, the option list, the field editor and the file selector with scripted
 * keys and checks the values they return: a Choice, a FieldEdit or an optional path. The keys are
 * queued in a TestHost before the call. How a dialog looks is chosen in the options passed to it,
 * and a mode word left in the shared state by an earlier dialog must not change that.
 */
#include "standutl/dialogs/dialog_choices.h"
#include "standutl/format/cp437.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace standutl {
namespace {

using testing_support::TestHost;

struct ChoiceCase {
    const char* what;
    std::vector<std::string> keys;
    ChoiceKind kind;
    // Options count from 1. A page key gives 0, while the text is still that of the option
    // highlighted when the key came.
    int number;
    std::string text;
};

// The highlight starts on option 2, "b", so one Right gives "c" and one Left gives "a".
const ChoiceCase choice_cases[] = {
    {"Enter on the highlighted", {keys::enter}, ChoiceKind::option, 2, "b"},
    {"moved on", {keys::right, keys::enter}, ChoiceKind::option, 3, "c"},
    {"page up", {keys::page_up}, ChoiceKind::page_up, 0, "b"},
    {"page down", {keys::left, keys::page_down}, ChoiceKind::page_down, 0, "a"},
};

TEST(ChooseOption, TheStateComesBackAsAChoice) {
    for (const ChoiceCase& test : choice_cases) {
        SCOPED_TRACE(test.what);
        TestHost host;
        for (const std::string& key : test.keys) {
            host.console.key(key);
        }
        const Choice choice = choose_option(host.context, "a/b/c", {.highlighted = 2});
        EXPECT_EQ(choice.kind, test.kind);
        EXPECT_EQ(choice.number, test.number);
        EXPECT_EQ(choice.text, test.text);
        // The kind counts as well as the place: PgUp on "b" returns the text "b" but is not a
        // choice of option 2.
        EXPECT_EQ(choice.is(2), test.kind == ChoiceKind::option && test.number == 2);
    }
}

TEST(ChooseOption, ThePlainLookIgnoresAModeWordLeftInTheState) {
    TestHost host;
    host.context.lib.menu_word = "RANDOM";
    host.console.key(keys::enter);
    // Without options the highlight starts on option 1, and Enter takes it.
    EXPECT_TRUE(choose_option(host.context, "a/b").is(1));
    EXPECT_EQ(host.row(23), "a b");
    EXPECT_EQ(host.context.lib.menu_choice, 1); // the state still holds the result
    EXPECT_EQ(host.context.lib.menu_word, "a");
}

TEST(ChooseOption, RadioMarksTheOptions) {
    TestHost host;
    host.console.key(keys::enter);
    const Choice choice =
        choose_option(host.context, "One/Two", {.highlighted = 2, .look = OptionLook::radio});
    EXPECT_EQ(host.row(23), std::string("One ( ) Two (") + cp437::black_square + ")");
    EXPECT_EQ(choice.text, "Two");
}

TEST(ChooseOption, RandomChoosesWithoutAsking) {
    TestHost host;
    // Half of four options is 2, which passes over "a" and "b" and lands on the third. No key is
    // queued, so a key wait would throw.
    host.dice.then_uniform(0.5);
    EXPECT_TRUE(choose_option(host.context, "a/b/c/d", {.look = OptionLook::random}).is(3));
    EXPECT_EQ(host.row(23), "");
}

TEST(ChooseListedOption, TheListGivesAChoiceToo) {
    TestHost host;
    host.console.key(keys::down).key(keys::enter);
    const Choice chosen = choose_listed_option(host.context, "a/b/c", 5, 10, {.highlighted = 1});
    EXPECT_TRUE(chosen.is(2));
    EXPECT_EQ(chosen.text, "b");
    host.console.key(keys::page_down);
    EXPECT_EQ(choose_listed_option(host.context, "a/b/c", 5, 10).kind, ChoiceKind::page_down);
}

struct ExitCase {
    std::string key;
    FieldExit exit;
};

TEST(EditField, TheKeyThatEndsTheEditComesBackByName) {
    // Down ends the edit like Tab, and Up like Shift-Tab, so a form can treat them alike.
    const ExitCase cases[] = {
        {keys::enter, FieldExit::enter},   {keys::tab, FieldExit::tab},
        {keys::down, FieldExit::tab},      {keys::shift_tab, FieldExit::back_tab},
        {keys::up, FieldExit::back_tab},   {keys::f10, FieldExit::f10},
        {keys::ctrl_q, FieldExit::ctrl_q},
    };
    for (const ExitCase& test : cases) {
        TestHost host;
        // The buffer is five wide; the text comes back without the blanks that fill it.
        std::string buffer = "ab   ";
        host.console.key(test.key);
        const FieldEdit edit = edit_field(host.context, buffer, {.row = 5, .col = 10});
        EXPECT_EQ(edit.exit, test.exit);
        EXPECT_EQ(edit.text, "ab");
    }
}

TEST(EditField, SecretShowsStarsAndAStaleModeWordDoesNot) {
    TestHost host;
    std::string buffer = "pw  ";
    host.console.key(keys::enter);
    edit_field(host.context, buffer, {.row = 5, .col = 10, .secret = true});
    EXPECT_EQ(host.row(5), "         **");

    TestHost plain;
    // The same word that asks for stars in the state-driven editor; here the letters must stay
    // readable.
    plain.context.lib.menu_word = "SECRET";
    plain.console.key(keys::enter);
    edit_field(plain.context, buffer, {.row = 5, .col = 10});
    EXPECT_EQ(plain.row(5), "         pw");
}

TEST(ChooseFile, AChosenFileOrNothing) {
    TestHost host;
    host.drive_a.write("A.STM", "text\r\n");
    // Enter accepts the drive, "1" highlights the first file and the last Enter takes it.
    host.console.key(keys::enter).keys("1").key(keys::enter);
    EXPECT_EQ(choose_file(host.context, "Select a file", "STM"), "A:\\A.STM");

    host.console.key(keys::enter).keys("1").key(keys::enter);
    EXPECT_EQ(choose_file(host.context, "Select a file", "STM", {.name_only = true}), "A.STM");

    TestHost abandoning;
    abandoning.drive_a.write("A.STM", "text\r\n");
    // The drive, then "Abandon" on the OPTIONS line above the page's default.
    abandoning.console.key(keys::enter).key(keys::up).key(keys::enter).key(keys::enter);
    // Giving up returns no value at all, so a caller can tell it from a name.
    EXPECT_EQ(choose_file(abandoning.context, "Select a file", "STM"), std::nullopt);
}

} // namespace
} // namespace standutl
