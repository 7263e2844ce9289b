// A stop signal ends a program on the terminal even while it computes, and the terminal comes
// back as it was.
#include "tmux_session.h"

#include <csignal>
#include <gtest/gtest.h>

namespace e2e {
namespace {

TEST(StopSignal, EndsALongComputationAndRestoresTheTerminal) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        TmuxSession session(terminal_checked_command(program_path("busy_computation")));
        ASSERT_TRUE(session.wait_for("computing")) << session.screen();
        const long pid = program_pid(session);
        ASSERT_GT(pid, 0);
        ::kill(static_cast<pid_t>(pid), signal);
        ASSERT_TRUE(session.wait_for("EXIT-STATUS " + std::to_string(128 + signal)))
            << signal << "\n"
            << session.screen();
        EXPECT_NE(session.screen().find("TERMINAL-RESTORED"), std::string::npos) << signal;
    }
}

} // namespace
} // namespace e2e
