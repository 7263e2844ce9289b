/*
 * Checks that a console with nobody at it answers each kind of question with a default, and throws
 * once the questions go on too long.
 */
#include "standutl/dialogs/typed_answer.h"
#include "standutl/screen/answering_console.h"
#include "standutl/screen/keys.h"

#include <gtest/gtest.h>

namespace standutl {
namespace {

TEST(AnsweringConsole, EveryQuestionGetsItsDefault) {
    AnsweringConsole console;
    EXPECT_EQ(console.input_line("Enter number of parameter to override [ACCEPT] ? "), "");
    EXPECT_EQ(ask_number(console, "New value [OLD] "), 0);
    EXPECT_EQ(console.next_key(), keys::enter);
    EXPECT_EQ(console.row_text(1).substr(0, 13), "Enter number ");
}

TEST(AnsweringConsole, AProgramThatKeepsAskingIsStopped) {
    AnsweringConsole console;
    // The loop has no exit of its own: only the exception ends it.
    EXPECT_THROW(
        {
            for (;;) {
                console.next_key();
            }
        },
        TooManyQuestions);
}

} // namespace
} // namespace standutl
