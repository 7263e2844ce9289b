#include "standutl/format/cp437.h"
#include "standutl/screen/keys.h"
#include "standutl/testing/memory_console.h"

#include <chrono>
#include <gtest/gtest.h>

namespace standutl {
namespace {

using namespace std::chrono_literals;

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
    EXPECT_THROW(console.next_key(), ScriptMismatch);
    MemoryConsole other;
    other.key("x");
    EXPECT_THROW(other.input_line("? "), ScriptMismatch);
}

TEST(MemoryConsole, WaitKeyGivesTheFirstCharacter) {
    MemoryConsole console;
    console.key(keys::up);
    EXPECT_EQ(console.wait_key(), '\0');
    console.tone(440, 3);
    EXPECT_EQ(console.tones(), 1);
}

} // namespace
} // namespace standutl
