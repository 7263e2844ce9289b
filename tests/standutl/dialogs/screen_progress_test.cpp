// The rules' progress on the screen, and the silent one of the command-line modes.
#include "standutl/dialogs/screen_progress.h"
#include "standutl/testing/memory_console.h"

#include <gtest/gtest.h>

namespace standutl {
namespace {

TEST(ScreenProgress, TellsLinesAHeaderInGreenAndAsksOnTheConsole) {
    MemoryConsole console;
    // The two typed lines are used in order: pause takes "x" and ask_number takes "12". With one
    // line fewer the second question would have no answer.
    console.line("x").line("12");
    ScreenProgress progress(console);

    progress.tell_header("ORBIT");
    progress.tell("SIZE RELATED");
    progress.pause("Note? ");
    const double answer = progress.ask_number("New value [OLD] ");

    EXPECT_TRUE(progress.shown());
    EXPECT_EQ(console.row_text(1).substr(0, 5), "ORBIT");
    EXPECT_EQ(console.row_text(2).substr(0, 12), "SIZE RELATED");
    EXPECT_EQ(console.row_text(3).substr(0, 7), "Note? x");
    EXPECT_EQ(answer, 12);
    // The header's colour must not leak into the text that follows it.
    EXPECT_EQ(console.foreground(), colour::white);
}

TEST(SilentProgress, ShowsNothingAndAnswersAsAnEmptyAnswer) {
    SilentProgress progress;
    progress.tell("SIZE RELATED");
    progress.pause("Note? ");
    EXPECT_FALSE(progress.shown());
    // No console is attached, so a caller gets 0 at once and has to accept it as an answer.
    EXPECT_EQ(progress.ask_number("New value [OLD] "), 0);
}

} // namespace
} // namespace standutl
