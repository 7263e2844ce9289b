/*
 * Stands in for the outside world while a routine runs in a test. The printer and the program
 * runner append what they are given to public members, and the runner answers with an outcome the
 * test has set beforehand. TestHost ties these and its other members into one Context, so a test
 * prepares a member, runs the code on the context and then looks at the same member.
 */
#include "test_host.h"

#include "standutl/format/text_util.h"

namespace testing_support {

void RecordingPrinter::print(std::string_view text) {
    // The throw comes before the append, so a failed print leaves the recorded text as it was.
    if (fail) {
        throw standutl::PrinterError("printer: the test printer is off line");
    }
    printed += text;
}

standutl::ProgramOutcome RecordingRunner::run_on_terminal(standutl::Console& console,
                                                          const std::vector<std::string>& argv) {
    console.suspend();
    started.push_back(argv);
    console.resume();
    return outcome;
}

standutl::ProgramOutcome RecordingRunner::run_with_input(const std::vector<std::string>& argv,
                                                         std::string_view input) {
    started.push_back(argv);
    inputs.emplace_back(input);
    return outcome;
}

standutl::ProgramOutcome RecordingRunner::replace_process(standutl::Console& console,
                                                          const std::vector<std::string>& argv) {
    return run_on_terminal(console, argv);
}

namespace {

standutl::Environment lookup_in(const std::map<std::string, std::string>& variables) {
    // The lambda refers to the map instead of copying it: variables set after construction are
    // seen, and the map must outlive the lambda. An empty value counts as unset.
    return [&variables](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(std::string(name));
        if (found == variables.end() || found->second.empty()) {
            return std::nullopt;
        }
        return found->second;
    };
}

} // namespace

// Members are built in declaration order, so drive_a and environment exist before drives uses
// them. The cast gives both arms of the conditional one type, Dice&.
TestHost::TestHost(const standutl::ProgramOptions& options, TestDice dice_kind)
    : drives(drive_a.path(), lookup_in(environment)),
      context{console,
              drives,
              printer,
              clock,
              programs,
              dice_kind == TestDice::scripted ? static_cast<standutl::Dice&>(dice) : seeded_dice,
              options,
              lookup_in(environment)} {}

standutl::Context TestHost::context_with(standutl::Dice& other_dice) {
    return {console,  drives,     printer,         clock,
            programs, other_dice, context.options, context.environment};
}

std::string TestHost::row(int number) const {
    return standutl::trim_trailing_blanks(console.row_text(number));
}

std::string TestHost::screen() const {
    std::string text;
    for (int number = 1; number <= standutl::ScreenGrid::rows; ++number) {
        text += row(number) + "\n";
    }
    return text;
}

} // namespace testing_support
