// The printer, outside programs and the dice of the host layer.
#include "standutl/host/outside_program.h"
#include "standutl/host/printer.h"
#include "standutl/testing/memory_console.h"
#include "standutl/testing/scripted_dice.h"
#include "temp_dir.h"
#include "test_host.h"

#include <gtest/gtest.h>
#include <map>

namespace standutl {
namespace {

using testing_support::read_file;
using testing_support::TempDir;

// The returned function holds its own copy of the map, so it may outlive the argument. A name that
// is not in the map gives no value, which differs from a value that is empty.
Environment settings(std::map<std::string, std::string> values) {
    return [values](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(std::string(name));
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

TEST(Printer, AppendsToPrnTxtOnDriveAByDefault) {
    TempDir dir;
    const Drives drives(dir.path(), settings({}));
    SpawningRunner programs;
    HostPrinter printer(drives, programs, settings({}));
    printer.print("PAGE 1\r\n");
    printer.print("PAGE 2\r\n");
    // The second print adds to the file instead of replacing it, and the CR LF pairs arrive
    // unchanged.
    EXPECT_EQ(read_file(dir.path() / "PRN.TXT"), "PAGE 1\r\nPAGE 2\r\n");
}

TEST(Printer, PrinterFileAndCommandSettings) {
    TempDir dir;
    const Drives drives(dir.path(), settings({}));
    SpawningRunner programs;
    HostPrinter to_file(drives, programs,
                        settings({{"PRINTER_FILE", (dir.path() / "out.txt").string()}}));
    to_file.print("x\r\n");
    EXPECT_EQ(read_file(dir.path() / "out.txt"), "x\r\n");

    const auto copy = (dir.path() / "copied.txt").string();
    // tee writes its standard input to the file named, so the file shows that the page was piped
    // to the command. The path follows a blank in the setting, so a temporary path with blanks of
    // its own would break up into several words.
    HostPrinter to_command(drives, programs, settings({{"PRINTER_COMMAND", "tee " + copy}}));
    to_command.print("via command\r\n");
    EXPECT_EQ(read_file(copy), "via command\r\n");
}

TEST(Printer, AFailingCommandIsReported) {
    TempDir dir;
    const Drives drives(dir.path(), settings({}));
    SpawningRunner programs;
    // Two different failures end in the same exception: this program cannot be found, while
    // "false" below starts and exits with a non-zero status.
    HostPrinter missing(drives, programs,
                        settings({{"PRINTER_COMMAND", "no-such-printer-command -x"}}));
    EXPECT_THROW(missing.print("x"), PrinterError);
    HostPrinter failing(drives, programs, settings({{"PRINTER_COMMAND", "false"}}));
    EXPECT_THROW(failing.print("x"), PrinterError);
}

TEST(OutsidePrograms, RunWithoutAShell) {
    MemoryConsole console;
    SpawningRunner programs;
    TempDir dir;
    // A shell would split this name at the semicolon and run a second touch, leaving "injected" in
    // the working directory. Passed as one argument, it is simply an odd file name.
    const auto target = (dir.path() / "made; touch injected").string();
    const ProgramOutcome outcome = programs.run_on_terminal(console, {"touch", target});
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists("injected"));
    const ProgramOutcome missing = programs.run_on_terminal(console, {"no-such-editor-here", "x"});
    EXPECT_EQ(missing.status, ProgramOutcome::Status::missing);
    const ProgramOutcome failed = programs.run_on_terminal(console, {"false"});
    EXPECT_FALSE(failed.succeeded());
}

TEST(OutsidePrograms, AReplacementThatCannotStartReturnsWithTheReason) {
    MemoryConsole console;
    SpawningRunner programs;
    // A successful replacement would end the test program itself, so only programs that cannot
    // start are tried here.
    const ProgramOutcome missing =
        programs.replace_process(console, {"/nonexistent/motoria", "--state", "x"});
    EXPECT_EQ(missing.status, ProgramOutcome::Status::missing);
    EXPECT_EQ(missing.message, "program not found: /nonexistent/motoria");
    // The root directory exists but cannot be executed, so the outcome is failed and not missing.
    const ProgramOutcome not_a_program = programs.replace_process(console, {"/"});
    EXPECT_EQ(not_a_program.status, ProgramOutcome::Status::failed);
}

TEST(OutsidePrograms, TheEditorComesFromTheSettings) {
    // VISUAL goes before EDITOR, and its value is split at the blank into program and argument.
    // With neither set, vi is used.
    EXPECT_EQ(editor_command(settings({{"VISUAL", "code -w"}, {"EDITOR", "nano"}})),
              (std::vector<std::string>{"code", "-w"}));
    EXPECT_EQ(editor_command(settings({{"EDITOR", "nano"}})), std::vector<std::string>{"nano"});
    EXPECT_EQ(editor_command(settings({})), std::vector<std::string>{"vi"});
}

TEST(RandomDice, SeedMappingAndFaces) {
    // The seed is multiplied by 100, so 2.5 gives 250 and its fraction still counts.
    EXPECT_EQ(RandomDice::engine_seed(2025), 202500u);
    EXPECT_EQ(RandomDice::engine_seed(2.5), 250u);
    RandomDice dice(2025);
    for (int i = 0; i < 1000; ++i) {
        const int face = dice.roll(6);
        ASSERT_GE(face, 1);
        ASSERT_LE(face, 6);
        const double u = dice.uniform();
        // The lower bound is included and the upper one is not: a draw may be 0 but must stay
        // below 1.
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

TEST(RandomDice, OneSeedGivesOneSequence) {
    RandomDice first(2025);
    RandomDice second(2025);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(first.roll(36), second.roll(36));
    }
}

TEST(ScriptedDice, HandsOutFacesInOrderAndChecksThem) {
    ScriptedDice dice{4, 3};
    // The sum uses up both scripted faces, 4 + 3 = 7, so the next roll finds the script empty and
    // throws.
    EXPECT_EQ(dice.sum(2, 6), 7);
    EXPECT_THROW(dice.roll(6), DiceScriptError);
    // A scripted face must fit the die asked for: 7 is refused on six sides.
    ScriptedDice wrong{7};
    EXPECT_THROW(wrong.roll(6), DiceScriptError);
    ScriptedDice with_draw;
    with_draw.then_uniform(0.5).then({36});
    EXPECT_EQ(with_draw.uniform(), 0.5);
    EXPECT_EQ(with_draw.roll(36), 36);
    // Only the roll leaves an entry here; the uniform draw before it adds none.
    EXPECT_EQ(with_draw.asked(), std::vector<int>{36});
}

} // namespace
} // namespace standutl
