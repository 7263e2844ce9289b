// Typed lines on a real terminal: a name on the override screen is typed, mended with Left and an
// insertion, and taken with Enter in the middle of the line; a character that code page 437 lacks
// comes out as "?".
#include "temp_dir.h"
#include "tmux_session.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace e2e {
namespace {

namespace fs = std::filesystem;

class OverrideScreen : public testing::Test {
protected:
    OverrideScreen() {
        fs::copy(fs::path(SAMPLE_DATA_DIR) / "systems", drive_a_.path(),
                 fs::copy_options::recursive);
        SessionOptions options;
        options.directory = drive_a_.path();
        session_ = std::make_unique<TmuxSession>(program_path("geoscribe").string(), options);
    }

    // Main menu "1", drive A, VELTRANE.STM, then parameter 1 (the name) to override.
    void override_the_name() {
        ASSERT_TRUE(session_->wait_for("Main Menu")) << session_->screen();
        session_->send_keys({"1"});
        ASSERT_TRUE(session_->wait_for("Select disk drive")) << session_->screen();
        session_->send_keys({"Enter"});
        ASSERT_TRUE(session_->wait_for("VELTRANE.STM")) << session_->screen();
        session_->send_keys({"4", "Enter"});
        ASSERT_TRUE(session_->wait_for("Enter number of parameter to override [ACCEPT] ?"))
            << session_->screen();
        session_->type("1");
        session_->send_keys({"Enter"});
        ASSERT_TRUE(session_->wait_for(" 1            Veltrane/Tharsis")) << session_->screen();
    }

    testing_support::TempDir drive_a_;
    std::unique_ptr<TmuxSession> session_;
};

TEST_F(OverrideScreen, ATypedLineIsMendedAtTheCursorAndTakenWhole) {
    override_the_name();
    session_->type("Veltane");
    session_->send_keys({"Left", "Left", "Left"});
    session_->type("r");
    ASSERT_TRUE(session_->wait_for("? Veltrane")) << session_->screen();
    // Enter with the cursor before "ane" takes the whole line.
    session_->send_keys({"Enter"});
    ASSERT_TRUE(session_->wait_for("1  Name            Veltrane ")) << session_->screen();
    EXPECT_EQ(session_->screen().find("Veltrane/Tharsis"), std::string::npos);
    session_->send_keys({"q"});
}

TEST_F(OverrideScreen, ACharacterOutsideTheCodePageIsShownAndKeptAsAQuestionMark) {
    override_the_name();
    session_->type("Žalgiris");
    ASSERT_TRUE(session_->wait_for("? ?algiris")) << session_->screen();
    session_->send_keys({"Enter"});
    ASSERT_TRUE(session_->wait_for("1  Name            ?algiris")) << session_->screen();
}

} // namespace
} // namespace e2e
