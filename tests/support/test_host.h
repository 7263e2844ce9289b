// Everything a routine needs to run in a test: the in-memory console with its script, drive A in
// a directory of the test's own, a printer and outside programs that only record, a fixed clock,
// scripted dice, and a Context over them all.
#pragma once

#include "geoscribe/geoscribe_options.h"
#include "standutl/context.h"
#include "standutl/testing/fixed_clock.h"
#include "standutl/testing/memory_console.h"
#include "standutl/testing/scripted_dice.h"
#include "temp_dir.h"

#include <map>
#include <string>
#include <vector>

namespace testing_support {

class RecordingPrinter : public standutl::Printer {
public:
    void print(std::string_view text) override;
    std::string printed;
    bool fail = false; // every print throws PrinterError
};

class RecordingRunner : public standutl::ProgramRunner {
public:
    standutl::ProgramOutcome run_on_terminal(standutl::Console& console,
                                             const std::vector<std::string>& argv) override;
    standutl::ProgramOutcome run_with_input(const std::vector<std::string>& argv,
                                            std::string_view input) override;
    // Records the program as started and answers the outcome as a failed replacement would.
    standutl::ProgramOutcome replace_process(standutl::Console& console,
                                             const std::vector<std::string>& argv) override;

    std::vector<std::vector<std::string>> started;
    std::vector<std::string> inputs;
    standutl::ProgramOutcome outcome; // what every run answers
};

// Which dice the context rolls: the scripted ones, or random dice from the seed 2025 for a test
// that runs whole generations.
enum class TestDice { scripted, seeded };

class TestHost {
public:
    // The world generator's options unless a test gives another program's.
    explicit TestHost(const standutl::ProgramOptions& options = geoscribe::program_options,
                      TestDice dice_kind = TestDice::scripted);
    explicit TestHost(TestDice dice_kind) : TestHost(geoscribe::program_options, dice_kind) {}

    // The same host services rolling other dice (a test of many seeds).
    standutl::Context context_with(standutl::Dice& other_dice);

    // The rows of the screen as text, trailing blanks removed.
    std::string row(int number) const;
    // The whole screen, one row a line, trailing blanks removed.
    std::string screen() const;

    standutl::MemoryConsole console;
    TempDir drive_a;
    std::map<std::string, std::string> environment;
    standutl::Drives drives;
    RecordingPrinter printer;
    standutl::FixedClock clock{45123.45, "12-31-2026"};
    RecordingRunner programs;
    standutl::ScriptedDice dice;
    standutl::RandomDice seeded_dice{2025};
    standutl::Context context;
};

} // namespace testing_support
