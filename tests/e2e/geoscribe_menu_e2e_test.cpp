// geoscribe's main menu on a real terminal: drawn, blanked by the boss key, left by "Q" with the
// terminal as it was; a small terminal gets a note; a signal also restores the terminal; a waiting
// program uses no CPU and sleeps until a key or a signal comes.
#include "tmux_session.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace e2e {
namespace {

std::string wrapped_geoscribe(const std::string& arguments = "") {
    return terminal_checked_command(program_path("geoscribe"), arguments);
}

long cpu_ticks(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long user = 0;
    long system = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14) {
            user = std::stol(field);
        } else if (index == 15) {
            system = std::stol(field);
            break;
        }
    }
    return user + system;
}

TEST(GeoscribeMenu, ShowsTheMenuAnswersTheBossKeyAndQuits) {
    TmuxSession session(wrapped_geoscribe());
    ASSERT_TRUE(session.wait_for("Terragraph v 8.8 Main Menu")) << session.screen();
    const auto rows = session.rows();
    EXPECT_EQ(rows.at(0), std::string(26, ' ') + "Terragraph v 8.8 Main Menu");
    EXPECT_EQ(rows.at(1), std::string(80, '-'));
    EXPECT_EQ(rows.at(3), "              Press         Action");
    EXPECT_EQ(rows.at(4),
              "              1             View data from .STM file produced by ORRERY");
    EXPECT_EQ(rows.at(9), "              Q             Quit");

    session.send_keys({"+"});
    ASSERT_TRUE(session.wait_for_absence("Main Menu")) << session.screen();
    session.send_keys({"x"});
    ASSERT_TRUE(session.wait_for("Main Menu")) << session.screen();

    session.send_keys({"q"});
    ASSERT_TRUE(session.wait_for("EXIT-STATUS 0")) << session.screen();
    EXPECT_NE(session.screen().find("BEFORE-PROGRAM"), std::string::npos) << session.screen();
    EXPECT_NE(session.screen().find("TERMINAL-RESTORED"), std::string::npos);
}

TEST(GeoscribeMenu, ASmallTerminalGetsANoteUntilItIsEnlarged) {
    SessionOptions options;
    options.height = 24;
    TmuxSession session(wrapped_geoscribe(), options);
    ASSERT_TRUE(session.wait_for("needs a terminal of at least 80 x 25")) << session.screen();
    EXPECT_NE(session.screen().find("80 x 24"), std::string::npos);
    session.send_keys({"1"}); // keys do nothing while the note shows
    // The resize comes as a signal, beside the keys: the key is given time to be read first, or
    // it would be read at the menu that the resize brings.
    std::this_thread::sleep_for(300ms);
    session.resize(80, 25);
    ASSERT_TRUE(session.wait_for("Terragraph v 8.8 Main Menu")) << session.screen();
    EXPECT_EQ(session.screen().find("Select"), std::string::npos);
    session.send_keys({"Q"});
    ASSERT_TRUE(session.wait_for("TERMINAL-RESTORED")) << session.screen();
}

// On eight colours the note is in the terminal's own colours, not black on black.
TEST(GeoscribeMenu, TheNoteOfASmallTerminalIsReadableOnEightColours) {
    SessionOptions options;
    options.term = "screen";
    options.height = 24;
    TmuxSession session(wrapped_geoscribe(), options);
    ASSERT_TRUE(session.wait_for("needs a terminal of at least 80 x 25")) << session.screen();
    const std::string black_text = "\033[30m";
    for (const std::string& row : session.rows_with_colours()) {
        if (row.find("80 x 25") != std::string::npos) {
            EXPECT_EQ(row.find(black_text), std::string::npos) << row;
        }
    }
    session.resize(80, 25);
    ASSERT_TRUE(session.wait_for("Terragraph v 8.8 Main Menu")) << session.screen();
    session.send_keys({"Q"});
    ASSERT_TRUE(session.wait_for("TERMINAL-RESTORED")) << session.screen();
}

TEST(GeoscribeMenu, ASignalRestoresTheTerminal) {
    TmuxSession session(wrapped_geoscribe());
    ASSERT_TRUE(session.wait_for("Main Menu")) << session.screen();
    const long pid = program_pid(session);
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(session.wait_for("EXIT-STATUS 143")) << session.screen();
    EXPECT_NE(session.screen().find("TERMINAL-RESTORED"), std::string::npos);
}

TEST(GeoscribeMenu, AWaitingProgramUsesNoCpu) {
    TmuxSession session(wrapped_geoscribe());
    ASSERT_TRUE(session.wait_for("Main Menu")) << session.screen();
    const long pid = program_pid(session);
    ASSERT_GT(pid, 0);
    const long before = cpu_ticks(pid);
    std::this_thread::sleep_for(2s);
    // A clock tick is 10 ms: a spinning wait would use about 200 of them here.
    EXPECT_LE(cpu_ticks(pid) - before, 5);
    session.send_keys({"Q"});
    EXPECT_TRUE(session.wait_for("EXIT-STATUS 0")) << session.screen();
}

long wake_ups(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
            return std::stol(line.substr(line.find(':') + 1));
        }
    }
    return -1;
}

// A program waiting for a key sleeps until something comes: no wake-up in the wait, and a stop
// signal still ends it at once.
TEST(GeoscribeMenu, AWaitingProgramSleepsAndAStopSignalEndsItAtOnce) {
    TmuxSession session(wrapped_geoscribe());
    ASSERT_TRUE(session.wait_for("Main Menu")) << session.screen();
    const long pid = program_pid(session);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(300ms); // the menu drawn and the wait begun
    const long before = wake_ups(pid);
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(wake_ups(pid), before);
    const auto signalled = std::chrono::steady_clock::now();
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(session.wait_for("EXIT-STATUS 143")) << session.screen();
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 2s);
}

// A terminal type that is unknown, or known but unable to place the cursor, is refused with a
// message and status 1 before anything is drawn.
TEST(GeoscribeMenu, ATerminalThatCannotPlaceTheCursorIsRefused) {
    struct Case {
        const char* term;
        const char* message;
    };
    for (const Case c : {Case{"dumb", "geoscribe: the terminal type dumb cannot place the cursor"},
                         Case{"no-such-terminal", "geoscribe: the terminal type is unknown"}}) {
        SessionOptions options;
        options.term = c.term;
        // The shell stays on after the program, so that the screen keeps its message.
        TmuxSession session(program_path("geoscribe").string() +
                                "; echo \"EXIT-STATUS $?\"; exec sleep 600",
                            options);
        ASSERT_TRUE(session.wait_for("EXIT-STATUS 1")) << c.term << "\n" << session.screen();
        EXPECT_NE(session.screen().find(c.message), std::string::npos) << c.term << "\n"
                                                                       << session.screen();
        EXPECT_EQ(session.screen().find("Main Menu"), std::string::npos) << session.screen();
    }
}

TEST(GeoscribeCommandLine, HelpAndVersion) {
    int status = -1;
    const std::string help = run_capture({program_path("geoscribe").string(), "--help"}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(help.find("--seed"), std::string::npos);
    const std::string version =
        run_capture({program_path("geoscribe").string(), "--version"}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(version.find("8.8"), std::string::npos);
}

} // namespace
} // namespace e2e
