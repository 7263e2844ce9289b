// Every key the library acts on reaches the program as its key string, on a real terminal.
#include "tmux_session.h"

#include <gtest/gtest.h>
#include <thread>

namespace e2e {
namespace {

struct KeyCase {
    const char* tmux_name;
    // Compared with the whole last line of the screen. An extended key reads as 0 and a second
    // code, any other key here as a single code.
    const char* shown; // the codes the program reads
};

// Keep the shown strings of neighbouring rows different: the test waits for the last line to
// match, so a repeat would pass on the echo of the key before.
const KeyCase key_cases[] = {
    {"Tab", "key 9"},        {"BTab", "key 0 15"},     {"F3", "key 0 61"},
    {"C-F3", "key 0 96"},    {"F10", "key 0 68"},      {"Home", "key 0 71"},
    {"End", "key 0 79"},     {"PPage", "key 0 73"},    {"NPage", "key 0 81"},
    {"Up", "key 0 72"},      {"Down", "key 0 80"},     {"Left", "key 0 75"},
    {"Right", "key 0 77"},   {"IC", "key 0 82"},       {"DC", "key 0 83"},
    {"C-Left", "key 0 115"}, {"C-Right", "key 0 116"}, {"C-Home", "key 0 119"},
    {"C-End", "key 0 117"},  {"C-q", "key 17"},        {"C-y", "key 25"},
    {"Escape", "key 27"},    {"BSpace", "key 8"},      {"Enter", "key 13"},
    {"a", "key 97"},         {"Q", "key 81"},
};

// Searches from the bottom row up and cuts trailing blanks; a blank screen gives an empty string.
std::string last_line(const std::vector<std::string>& rows) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->find_first_not_of(' ') != std::string::npos) {
            return row->substr(0, row->find_last_not_of(' ') + 1);
        }
    }
    return {};
}

// Polls up to 200 times, 50 ms apart, about ten seconds, because the echo arrives some time after
// the key is sent. Equality matters: "key 8" is also the start of "key 81".
bool shows_last(const TmuxSession& session, const std::string& expected) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (last_line(session.rows()) == expected) {
            return true;
        }
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// The parameter is the terminal type the session runs under.
class SpecialKeys : public testing::TestWithParam<const char*> {};

TEST_P(SpecialKeys, ArriveAsTheirKeyStrings) {
    SessionOptions options;
    options.term = GetParam();
    TmuxSession session(program_path("key_echo").string(), options);
    // Keys go out only once the program's greeting shows that it is running.
    ASSERT_TRUE(session.wait_for("key echo")) << session.screen();
    for (const KeyCase& key : key_cases) {
        session.send_keys({key.tmux_name});
        EXPECT_TRUE(shows_last(session, key.shown)) << key.tmux_name << "\n" << session.screen();
    }
    session.send_keys({"!"});
    EXPECT_EQ(session.wait_for_exit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Terminals, SpecialKeys,
                         testing::Values("tmux-256color", "screen-256color"));

} // namespace
} // namespace e2e
