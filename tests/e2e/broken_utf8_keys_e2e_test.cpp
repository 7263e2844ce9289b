// A byte from the keyboard that begins no UTF-8 character, or a character cut short, is one key
// of its own on a real terminal: the key typed right after it is heard. Both programs end on the
// "q" that follows such bytes at once.
#include "temp_dir.h"
#include "tmux_session.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A Latin-1 "é", a byte that is never UTF-8, a lone lead byte, a three-byte character cut after
// two bytes.
const std::vector<std::vector<std::string>> broken_sequences = {
    {"e9"}, {"ff"}, {"c3"}, {"e2", "82"}};
const std::string q_byte = "71";

struct ProgramStart {
    const char* name;
    const char* command_arguments; // after the program's path
    const char* program;
    const char* ready_text;
};

void PrintTo(const ProgramStart& start, std::ostream* out) {
    *out << start.name;
}

const ProgramStart program_starts[] = {
    {"geoscribe", "", "geoscribe", "Main Menu"},
    {"motoria", "JEEP.MTD", "motoria", "Vehicle Design Menu"},
};

class BrokenUtf8Keys
    : public testing::TestWithParam<std::tuple<ProgramStart, std::vector<std::string>>> {
protected:
    BrokenUtf8Keys() {
        fs::copy(fs::path(SAMPLE_DATA_DIR) / "designs", drive_a.path(),
                 fs::copy_options::recursive);
        options.directory = drive_a.path();
        options.environment = {{"DRIVE_A", drive_a.path().string()},
                               {"XDG_RUNTIME_DIR", runtime.path().string()}};
    }

    testing_support::TempDir drive_a;
    testing_support::TempDir runtime;
    SessionOptions options;
};

TEST_P(BrokenUtf8Keys, AreOneKeyAndTheNextKeyIsHeard) {
    const auto& [start, sequence] = GetParam();
    TmuxSession session(
        terminal_checked_command(program_path(start.program), start.command_arguments), options);
    ASSERT_TRUE(session.wait_for(start.ready_text)) << session.screen();
    std::vector<std::string> bytes = sequence;
    bytes.push_back(q_byte);
    session.send_bytes(bytes);
    EXPECT_TRUE(session.wait_for("EXIT-STATUS 0", 5s)) << session.screen();
    EXPECT_NE(session.screen().find("TERMINAL-RESTORED"), std::string::npos) << session.screen();
}

std::string
case_name(const testing::TestParamInfo<std::tuple<ProgramStart, std::vector<std::string>>>& info) {
    std::string name = std::get<0>(info.param).name;
    for (const std::string& byte : std::get<1>(info.param)) {
        name += "_" + byte;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, BrokenUtf8Keys,
                         testing::Combine(testing::ValuesIn(program_starts),
                                          testing::ValuesIn(broken_sequences)),
                         case_name);

// Each broken sequence types one "?" (63) and the next byte starts afresh; whole characters still
// come through ("é" is 130 in code page 437).
TEST(BrokenUtf8KeyEcho, EachBrokenSequenceIsOneQuestionMark) {
    TmuxSession session(program_path("key_echo").string());
    ASSERT_TRUE(session.wait_for("key echo")) << session.screen();
    session.send_bytes({"e9", "71", "ff", "c3", "a9", "c3", "e2", "82", "41", "80", "61"});
    const std::vector<std::string> expected = {"key 63", "key 113", "key 63", "key 130", "key 63",
                                               "key 63", "key 65",  "key 63", "key 97"};
    ASSERT_TRUE(session.wait_for("key 97")) << session.screen();
    const std::vector<std::string> rows = session.rows();
    std::vector<std::string> shown;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const std::string text = rows[row].substr(0, rows[row].find_last_not_of(' ') + 1);
        if (!text.empty()) {
            shown.push_back(text);
        }
    }
    EXPECT_EQ(shown, expected) << session.screen();
    session.send_keys({"!"});
}

} // namespace
} // namespace e2e
