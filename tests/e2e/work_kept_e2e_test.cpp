// Work kept when the terminal goes away or the program is told to stop, on a real terminal: a
// world neither printed nor filed, notes being edited and an unsaved design go to recovery files,
// standard error says where, and the next start offers them back.
#include "temp_dir.h"
#include "tmux_session.h"
#include "vehicle_session.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;

constexpr auto batch_timeout = 90s;

std::string exit_status_after(int signal) {
    return "EXIT-STATUS " + std::to_string(128 + signal);
}

void send_signal(const TmuxSession& session, int signal) {
    const long pid = program_pid(session);
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), signal);
}

struct GeoscribeKeepsTheWorld : ::testing::Test {
    GeoscribeKeepsTheWorld() {
        fs::copy(fs::path(SAMPLE_DATA_DIR) / "systems", drive_a.path(),
                 fs::copy_options::recursive);
        options.directory = drive_a.path();
        options.environment = {{"PRINTER_FILE", (drive_a.path() / "PRN.TXT").string()}};
    }

    std::string command() const {
        return terminal_checked_command(program_path("geoscribe"),
                                        "--seed 2025 2>" + errors().string());
    }
    fs::path errors() const { return drive_a.path() / "errors.txt"; }
    fs::path kept() const { return drive_a.path() / "GEOSCRIB.RCV"; }

    // VELTRANE.STM read, its parameters accepted and the tilt kept: page 1.
    static void generate_veltrane(TmuxSession& session) {
        ASSERT_TRUE(session.wait_for("Main Menu")) << session.screen();
        session.send_keys({"1"});
        ASSERT_TRUE(session.wait_for("Select disk drive")) << session.screen();
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for("VELTRANE.STM")) << session.screen();
        session.send_keys({"4", "Enter"});
        ASSERT_TRUE(session.wait_for("Enter number of parameter to override [ACCEPT] ?"))
            << session.screen();
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for("New value [OLD] ?")) << session.screen();
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for("PAGE 1")) << session.screen();
    }

    testing_support::TempDir drive_a;
    SessionOptions options;
};

TEST_F(GeoscribeKeepsTheWorld, OnAHangUpOrAStopAndOffersItAtTheNextStart) {
    for (const int signal : {SIGHUP, SIGTERM}) {
        {
            TmuxSession session(command(), options);
            generate_veltrane(session);
            send_signal(session, signal);
            ASSERT_TRUE(session.wait_for(exit_status_after(signal))) << session.screen();
            EXPECT_NE(session.screen().find("TERMINAL-RESTORED"), std::string::npos);
        }
        // Every world of the run is told with its seed, then where the unfiled one is kept.
        EXPECT_EQ(read_file(errors()),
                  "Veltrane/Tharsis  seed: 2025\n"
                  "geoscribe: the world Veltrane/Tharsis (seed 2025), neither printed nor filed, "
                  "is kept in " +
                      kept().string() + "\n");
        const std::string kept_text = read_file(kept());
        EXPECT_EQ(kept_text.find("World: Veltrane/Tharsis\r\nSeed: 2025\r\n\r\nWORLD DETAIL SHEET"),
                  kept_text.find("World: "));

        // The next start: after a hang-up the sheet is taken and printed, after a stop it is set
        // aside.
        TmuxSession next(command(), options);
        ASSERT_TRUE(next.wait_for("A world kept from the last run")) << next.screen();
        EXPECT_TRUE(next.wait_for("GEOSCRIB.RCV holds the sheet of the world Veltrane/Tharsis,"));
        if (signal == SIGHUP) {
            next.send_keys({"Enter"});
            ASSERT_TRUE(next.wait_for("Print it")) << next.screen();
            next.send_keys({"Enter"});
            ASSERT_TRUE(next.wait_for("Main Menu")) << next.screen();
            EXPECT_FALSE(fs::exists(kept()));
            EXPECT_NE(read_file(drive_a.path() / "PRN.TXT").find("Veltrane/Tharsis"),
                      std::string::npos);
        } else {
            next.send_keys({"S", "Enter"});
            ASSERT_TRUE(next.wait_for("Set aside as GEOSCRIB.RCV.1")) << next.screen();
            next.send_keys({"Enter"});
            ASSERT_TRUE(next.wait_for("Main Menu")) << next.screen();
            EXPECT_FALSE(fs::exists(kept()));
            EXPECT_EQ(read_file(drive_a.path() / "GEOSCRIB.RCV.1"), kept_text);
        }
        next.send_keys({"Q"});
        ASSERT_TRUE(next.wait_for("EXIT-STATUS 0")) << next.screen();
    }
}

TEST_F(GeoscribeKeepsTheWorld, NothingOnceTheWorldIsPrinted) {
    TmuxSession session(command(), options);
    generate_veltrane(session);
    session.send_keys({"9", "Enter"}); // Print
    // The page shows "PAGE 1" before the print too: the notice says the sheet went out.
    ASSERT_TRUE(session.wait_for("Printed to")) << session.screen();
    send_signal(session, SIGTERM);
    ASSERT_TRUE(session.wait_for(exit_status_after(SIGTERM))) << session.screen();
    EXPECT_FALSE(fs::exists(kept()));
    EXPECT_EQ(read_file(errors()), "Veltrane/Tharsis  seed: 2025\n");
}

// The vehicle programs on copies of the sample designs, motpost's errors in a file.
struct VehicleWorkKept : ::testing::Test {
    VehicleWorkKept() {
        fs::copy(fs::path(SAMPLE_DATA_DIR) / "designs", drive_a.path(),
                 fs::copy_options::recursive);
        options.directory = drive_a.path();
        options.environment = {{"DRIVE_A", drive_a.path().string()},
                               {"XDG_RUNTIME_DIR", runtime.path().string()},
                               {"XDG_STATE_HOME", state_home.path().string()}};
    }

    // motoria opens its design menu on JEEP.MTD and, after hand_to_post_design, hands it over;
    // motpost takes its place and its standard error.
    std::string motoria_command() const {
        return terminal_checked_command(program_path("motoria"), "JEEP.MTD 2>" + errors().string());
    }
    std::string motpost_command(const fs::path& state) const {
        return terminal_checked_command(program_path("motpost"),
                                        "--state " + state.string() + " 2>" + errors().string());
    }
    fs::path errors() const { return drive_a.path() / "errors.txt"; }
    fs::path on_a(const std::string& name) const { return drive_a.path() / name; }

    // The hand-over state of the running motpost.
    fs::path state_file() const {
        for (const auto& entry : fs::directory_iterator(runtime.path())) {
            return entry.path();
        }
        return {};
    }

    // The running motpost's hand-over state with the design renamed "Jeep Rover Mk II", as if the
    // main design program had changed it: the snapshot of the design as last saved stays, so that
    // the design counts as unsaved.
    std::string renamed_state() const {
        const std::string state = read_file(state_file());
        std::string renamed = state;
        const std::size_t at = renamed.find("name = '" + jeep_name + "'");
        EXPECT_NE(at, std::string::npos) << "no design name in the state file";
        if (at != std::string::npos) {
            renamed.replace(at, 8 + jeep_name.size(), "name = '" + renamed_jeep);
        }
        return renamed;
    }
    // A state file for one start of motpost, which removes it when it ends.
    fs::path state_copy(const std::string& state) const {
        return scratch.write("unsaved-state.toml", state);
    }
    // The first line of a design file: the name.
    static std::string name_line(const std::string& design) {
        return design.substr(0, design.find("\r\n"));
    }

    const std::string jeep_name = "Jeep Rover" + std::string(20, ' ');
    const std::string renamed_jeep = "Jeep Rover Mk II" + std::string(14, ' ');
    testing_support::TempDir drive_a;
    testing_support::TempDir runtime;
    testing_support::TempDir state_home;
    testing_support::TempDir scratch;
    SessionOptions options;
};

constexpr const char* menu_title = "Vehicle Design Post-Design Menu";

TEST_F(VehicleWorkKept, NotesBeingEditedOnAHangUpAndTheOfferToTakeThemBack) {
    {
        TmuxSession session(motoria_command(), options);
        hand_to_post_design(session);
        ASSERT_TRUE(session.wait_for(menu_title)) << session.screen();
        session.send_keys({"4", "Enter"});
        ASSERT_TRUE(session.wait_for("F10=Done")) << session.screen();
        session.type("Kept: ");
        ASSERT_TRUE(session.wait_for("Kept: ")) << session.screen();
        send_signal(session, SIGHUP);
        ASSERT_TRUE(session.wait_for(exit_status_after(SIGHUP))) << session.screen();
        EXPECT_NE(session.screen().find("TERMINAL-RESTORED"), std::string::npos);
    }
    // The design itself was saved: only the notes are kept.
    EXPECT_EQ(read_file(errors()),
              "motpost: the notes being edited are kept in " + on_a("JEEP.MNR").string() + "\n");
    EXPECT_FALSE(fs::exists(on_a("JEEP.MTR")));
    EXPECT_EQ(read_file(on_a("JEEP.MNR")).rfind("Kept: ", 0), 0u);
    const std::string notes = read_file(on_a("JEEP.MTN"));
    EXPECT_EQ(notes.find("Kept: "), std::string::npos);

    TmuxSession next(motoria_command(), options);
    hand_to_post_design(next);
    ASSERT_TRUE(next.wait_for(menu_title)) << next.screen();
    next.send_keys({"4", "Enter"});
    ASSERT_TRUE(next.wait_for("Notes kept from the last run")) << next.screen();
    next.send_keys({"Enter"}); // Take it
    ASSERT_TRUE(next.wait_for("F10=Done")) << next.screen();
    EXPECT_NE(next.screen().find("Kept: "), std::string::npos) << next.screen();
    next.send_keys({"F10"});
    ASSERT_TRUE(next.wait_for(menu_title)) << next.screen();
    EXPECT_EQ(read_file(on_a("JEEP.MTN")).rfind("Kept: ", 0), 0u);
    EXPECT_FALSE(fs::exists(on_a("JEEP.MNR")));
    next.send_keys({"Q"});
    EXPECT_TRUE(next.wait_for("EXIT-STATUS 0")) << next.screen();
}

TEST_F(VehicleWorkKept, AnUnsavedDesignOnAStopAndNoneForASavedOne) {
    std::string unsaved_state;
    {
        TmuxSession session(motoria_command(), options);
        hand_to_post_design(session);
        ASSERT_TRUE(session.wait_for(menu_title)) << session.screen();
        unsaved_state = renamed_state();
        // The design as motoria loaded it is saved: nothing to keep.
        send_signal(session, SIGTERM);
        ASSERT_TRUE(session.wait_for(exit_status_after(SIGTERM))) << session.screen();
    }
    EXPECT_EQ(read_file(errors()), "");
    EXPECT_FALSE(fs::exists(on_a("JEEP.MTR")));

    for (const int signal : {SIGTERM, SIGHUP}) {
        TmuxSession session(motpost_command(state_copy(unsaved_state)), options);
        ASSERT_TRUE(session.wait_for("Name: Jeep Rover Mk II")) << session.screen();
        send_signal(session, signal);
        ASSERT_TRUE(session.wait_for(exit_status_after(signal))) << session.screen();
        EXPECT_EQ(read_file(errors()), "motpost: the unsaved design Jeep Rover Mk II is kept in " +
                                           on_a("JEEP.MTR").string() + "\n");
        EXPECT_EQ(name_line(read_file(on_a("JEEP.MTR"))), renamed_jeep);
        EXPECT_EQ(name_line(read_file(on_a("JEEP.MTD"))), jeep_name);
        // A whole design file, which loads.
        const ProgramRun loaded =
            run_program("motpost", {"--json", on_a("JEEP.MTR").string()}, scratch.path());
        EXPECT_EQ(loaded.status, 0) << loaded.errors;
        fs::remove(on_a("JEEP.MTR"));
    }
}

// During a batch the design kept is the user's own, which the batch set aside, not the last one
// it re-saved; the next start offers it, and taken it is the design in memory, unsaved.
TEST_F(VehicleWorkKept, DuringABatchTheUsersDesignAndTheOfferAtTheNextStart) {
    std::string unsaved_state;
    {
        TmuxSession session(motoria_command(), options);
        hand_to_post_design(session);
        ASSERT_TRUE(session.wait_for(menu_title)) << session.screen();
        unsaved_state = renamed_state();
        session.send_keys({"Q"});
        ASSERT_TRUE(session.wait_for("EXIT-STATUS 0")) << session.screen();
    }
    {
        TmuxSession session(motpost_command(state_copy(unsaved_state)), options);
        ASSERT_TRUE(session.wait_for(menu_title)) << session.screen();
        // "5", the directory, "Do not create"; the stop comes in the batch's last wait, when the
        // batch has loaded every sample in turn.
        session.send_keys({"5"});
        ASSERT_TRUE(session.wait_for("Give directory spec")) << session.screen();
        session.type("A:\\");
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for("Create QH feeder files")) << session.screen();
        session.send_keys({"Enter"});
        ASSERT_TRUE(session.wait_for("Complete. Press any key", batch_timeout)) << session.screen();
        send_signal(session, SIGTERM);
        ASSERT_TRUE(session.wait_for(exit_status_after(SIGTERM))) << session.screen();
    }
    EXPECT_EQ(name_line(read_file(on_a("JEEP.MTR"))), renamed_jeep);
    EXPECT_EQ(name_line(read_file(on_a("JEEP.MTD"))), jeep_name);

    TmuxSession next(motoria_command(), options);
    hand_to_post_design(next);
    ASSERT_TRUE(next.wait_for("A design kept from the last run")) << next.screen();
    EXPECT_TRUE(
        next.wait_for("JEEP.MTR holds the design Jeep Rover Mk II, not saved when the program"))
        << next.screen();
    next.send_keys({"Enter"}); // Take it
    ASSERT_TRUE(next.wait_for(menu_title)) << next.screen();
    EXPECT_TRUE(next.wait_for("Name: Jeep Rover Mk II")) << next.screen();
    EXPECT_TRUE(next.wait_for("(Changed)")) << next.screen();
    EXPECT_FALSE(fs::exists(on_a("JEEP.MTR")));
    // Taken, it is unsaved: "Q" asks first.
    next.send_keys({"Q"});
    ASSERT_TRUE(next.wait_for("The design is not saved. Quit anyway?")) << next.screen();
    next.send_keys({"Right", "Enter"});
    EXPECT_TRUE(next.wait_for("EXIT-STATUS 0")) << next.screen();
}

// Told to stop in the middle of a batch: the program ends between two designs, and neither the
// hand-over state nor a temporary file of the batch is left.
TEST_F(VehicleWorkKept, AStopDuringABatchLeavesNoFileBehind) {
    TmuxSession session(motoria_command(), options);
    hand_to_post_design(session);
    ASSERT_TRUE(session.wait_for(menu_title)) << session.screen();
    ASSERT_FALSE(state_file().empty());
    session.send_keys({"5"});
    ASSERT_TRUE(session.wait_for("Give directory spec")) << session.screen();
    session.type("A:\\");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Create QH feeder files")) << session.screen();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("2 of ", batch_timeout)) << session.screen();
    send_signal(session, SIGTERM);
    ASSERT_TRUE(session.wait_for(exit_status_after(SIGTERM))) << session.screen();
    EXPECT_NE(session.screen().find("TERMINAL-RESTORED"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(runtime.path())) << state_file();
    for (const auto& entry : fs::directory_iterator(drive_a.path())) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
}

// Set aside, the kept design is renamed and the design handed over stays.
TEST_F(VehicleWorkKept, AKeptDesignSetAside) {
    fs::copy_file(on_a("JEEP.MTD"), on_a("JEEP.MTR"));
    TmuxSession session(motoria_command(), options);
    hand_to_post_design(session);
    ASSERT_TRUE(session.wait_for("A design kept from the last run")) << session.screen();
    session.send_keys({"S", "Enter"});
    ASSERT_TRUE(session.wait_for("Set aside as JEEP.MTR.1")) << session.screen();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for(menu_title)) << session.screen();
    EXPECT_TRUE(session.wait_for("(Not changed)")) << session.screen();
    EXPECT_FALSE(fs::exists(on_a("JEEP.MTR")));
    EXPECT_EQ(read_file(on_a("JEEP.MTR.1")), read_file(on_a("JEEP.MTD")));
    session.send_keys({"Q"});
    EXPECT_TRUE(session.wait_for("EXIT-STATUS 0")) << session.screen();
}

} // namespace
} // namespace e2e
