// The vehicle programs on a real terminal, as a referee uses them: the design program hands a
// sample design to the post-design menu; the features, a recalculation, a save
// with its profile and description, the profile viewed, notes edited, another design loaded, a
// batch over the directory with the help-source files; the design handed back to the design
// program and on again; quitting restores the terminal and leaves no state file behind. A new
// design, in no file yet, comes through a batch unchanged and is not quit without a question.
#include "standutl/format/text_util.h"
#include "temp_dir.h"
#include "tmux_session.h"
#include "vehicle_session.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;

constexpr auto batch_timeout = 90s;

// Runs motoria on the sample design (its design menu first), and says whether the terminal settings
// came back. The shell stays on after it, so that the screen keeps what the programs left behind.
std::string wrapped_motoria(const std::string& design) {
    return "saved=$(stty -g); " + program_path("motoria").string() + " " + design +
           "; status=$?; [ \"$saved\" = \"$(stty -g)\" ] && echo TERMINAL-RESTORED; "
           "echo \"EXIT-STATUS $status\"; exec sleep 600";
}

std::vector<std::string> header_rows(const TmuxSession& session) {
    const std::vector<std::string> rows = session.rows();
    return {rows.begin(), rows.begin() + 4};
}

bool any_row_holds(const TmuxSession& session, const std::vector<std::string>& parts) {
    for (const std::string& row : session.rows()) {
        bool all = true;
        for (const std::string& part : parts) {
            all = all && row.find(part) != std::string::npos;
        }
        if (all) {
            return true;
        }
    }
    return false;
}

struct VehiclePrograms : ::testing::Test {
    VehiclePrograms() {
        fs::copy(fs::path(SAMPLE_DATA_DIR) / "designs", drive_a.path(),
                 fs::copy_options::recursive);
        options.directory = drive_a.path();
        options.environment = {{"DRIVE_A", drive_a.path().string()},
                               {"XDG_RUNTIME_DIR", runtime.path().string()}};
    }

    bool state_files_left() const { return !fs::is_empty(runtime.path()); }

    testing_support::TempDir drive_a;
    testing_support::TempDir runtime;
    SessionOptions options;
};

TEST_F(VehiclePrograms, AWholeSessionFromTheDesignProgramToQuitting) {
    TmuxSession session(wrapped_motoria("JEEP.MTD"), options);
    hand_to_post_design(session);
    ASSERT_TRUE(session.wait_for("Vehicle Design Post-Design Menu")) << session.screen();
    EXPECT_TRUE(state_files_left());
    const std::vector<std::string> loaded_header = header_rows(session);
    std::vector<std::string> rows = session.rows();
    EXPECT_EQ(rows.at(0),
              "Vehicle      KL                TONS                  MW                  COST");
    EXPECT_EQ(rows.at(1), "AVAIL       40.5 (  3.0)         3.8                 0.4        TL 8");
    EXPECT_EQ(rows.at(2),
              "USED        14.5 (  1.1)         3.1                 0.0             Cr6,851.8");
    EXPECT_EQ(rows.at(3).rfind("--\u221a--Speed:- 120.7609 Kph/", 0), 0u) << session.screen();
    EXPECT_NE(rows.at(3).find("v 3.2"), std::string::npos);
    EXPECT_EQ(rows.at(6).rfind("Name: Jeep Rover", 0), 0u);
    EXPECT_NE(rows.at(6).find("(Not changed)"), std::string::npos);
    EXPECT_EQ(rows.at(11), "              3             VIEW profile (A:\\JEEP.MTP)");
    EXPECT_EQ(rows.at(12), "              4             Edit notes (S-4=SEDT) (A:\\JEEP.MTN)");
    EXPECT_EQ(rows.at(15), "              R             Auto Resave (A:\\JEEP.MTD)");
    EXPECT_EQ(rows.at(21), "              Q             Quit");

    // The features: slots 1-20, then 21-37, then the menu again.
    session.send_keys({"f"});
    ASSERT_TRUE(session.wait_for("FEATURE")) << session.screen();
    rows = session.rows();
    EXPECT_EQ(rows.at(1).substr(0, 4), " 1  ");
    EXPECT_EQ(rows.at(20).substr(0, 4), "20  ");
    session.send_keys({"Space"});
    ASSERT_TRUE(session.wait_for("37  ")) << session.screen();
    EXPECT_EQ(session.rows().at(1).substr(0, 4), "21  ");
    session.send_keys({"Space"});
    ASSERT_TRUE(session.wait_for("Vehicle Design Post-Design Menu")) << session.screen();

    // A recalculation moves no figure of a loaded design.
    session.send_keys({"Space"});
    ASSERT_TRUE(session.wait_for("(Changed)")) << session.screen();
    EXPECT_EQ(header_rows(session), loaded_header);

    // Saved under a new name: drive A, "ENTER NEW FILENAME" above "OPTIONS" and "PAGE ON", the
    // name, and "Yes, do it" for the new file.
    session.send_keys({"1"});
    ASSERT_TRUE(session.wait_for("Select disk drive")) << session.screen();
    EXPECT_NE(session.rows().at(2).find("Select save file for Jeep Rover"), std::string::npos);
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Total files:")) << session.screen();
    session.send_keys({"Up", "Up", "Enter"});
    ASSERT_TRUE(session.wait_for("Give new filename:")) << session.screen();
    session.type("rover");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Create file A:\\rover.mtd")) << session.screen();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("(Not changed)")) << session.screen();
    EXPECT_TRUE(session.wait_for("Auto Resave (A:\\rover.mtd)")) << session.screen();
    EXPECT_TRUE(fs::exists(drive_a.path() / "rover.mtd"));
    EXPECT_TRUE(fs::exists(drive_a.path() / "rover.mtp"));

    // Its profile in the viewer.
    session.send_keys({"3"});
    ASSERT_TRUE(session.wait_for("A:\\rover.mtp Select new file")) << session.screen();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("PgUp PgDn Home End Esc")) << session.screen();
    EXPECT_NE(session.rows().at(0).find("Jeep Rover"), std::string::npos) << session.screen();
    session.send_keys({"Escape"});
    ASSERT_TRUE(session.wait_for("Vehicle Design Post-Design Menu")) << session.screen();

    // Its notes in the window below the header, kept with F10.
    session.send_keys({"4"});
    ASSERT_TRUE(session.wait_for("A:\\rover.mtn Select new file")) << session.screen();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("F10=Done, ^Q=Abandon")) << session.screen();
    session.type("Scout car of the ridge patrol");
    session.send_keys({"F10"});
    ASSERT_TRUE(session.wait_for("(Changed)")) << session.screen();
    EXPECT_EQ(read_file(drive_a.path() / "rover.mtn").rfind("Scout car of the ridge patrol", 0),
              0u);

    // Another sample design loaded; the selector lists the saved one with its description.
    session.send_keys({"2"});
    ASSERT_TRUE(session.wait_for("Select disk drive")) << session.screen();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Total files:")) << session.screen();
    EXPECT_TRUE(any_row_holds(session, {"ROVER.MTD", "Jeep Rover", "TL8 (V) \u221a"}))
        << session.screen();
    EXPECT_TRUE(any_row_holds(session, {"HAULER.MTD", "Overloaded Hauler", "TL7 (V) N"}))
        << session.screen();
    EXPECT_TRUE(any_row_holds(session, {"  7  MULE.MTD"})) << session.screen();
    session.send_keys({"7", "Enter"});
    ASSERT_TRUE(session.wait_for("Name: Mule Tracked Carrier")) << session.screen();
    EXPECT_TRUE(session.wait_for("(Not changed)")) << session.screen();
    EXPECT_NE(session.rows().at(1).find("TL 7"), std::string::npos) << session.screen();

    // Every design of the directory re-saved, with the help-source files in its root.
    session.send_keys({"5"});
    ASSERT_TRUE(session.wait_for("Give directory spec")) << session.screen();
    session.type("A:\\");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Create QH feeder files")) << session.screen();
    session.send_keys({"Left", "Enter"});
    ASSERT_TRUE(session.wait_for("Root for QH files")) << session.screen();
    session.type("A:\\");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Complete. Press any key", batch_timeout)) << session.screen();
    EXPECT_TRUE(any_row_holds(session, {"HAULER.MTD done No", "not ok"})) << session.screen();
    EXPECT_TRUE(any_row_holds(session, {"ROVER.MTD done \u221a"})) << session.screen();
    EXPECT_TRUE(fs::exists(drive_a.path() / "MOTQCN.TXT"));
    EXPECT_TRUE(fs::exists(drive_a.path() / "MOTQH.TXT"));
    session.send_keys({"Space"});
    ASSERT_TRUE(session.wait_for("Vehicle Design Post-Design Menu")) << session.screen();

    // Handed back to the design program and on again: the same design and figures.
    const std::vector<std::string> before_hand_over = header_rows(session);
    // "Name: " and the 30-character name.
    const std::string design_name =
        standutl::trim_trailing_blanks(session.rows().at(6).substr(0, 36));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Vehicle Design Menu")) << session.screen();
    EXPECT_EQ(header_rows(session), before_hand_over);
    EXPECT_EQ(standutl::trim_trailing_blanks(session.rows().at(5).substr(0, 36)), design_name)
        << session.screen();
    session.send_keys({"p"});
    ASSERT_TRUE(session.wait_for("Vehicle Design Post-Design Menu")) << session.screen();
    EXPECT_EQ(header_rows(session), before_hand_over);
    EXPECT_EQ(standutl::trim_trailing_blanks(session.rows().at(6).substr(0, 36)), design_name);

    session.send_keys({"q"});
    ASSERT_TRUE(session.wait_for("EXIT-STATUS 0")) << session.screen();
    EXPECT_NE(session.screen().find("TERMINAL-RESTORED"), std::string::npos) << session.screen();
    EXPECT_FALSE(state_files_left());
}

// The design program hands over a new design: no file holds it. A batch re-saves the directory and
// the new design is in memory after it, "(Changed)" as before; "Q" asks, "No" keeps it, "Yes"
// quits.
TEST_F(VehiclePrograms, ANewDesignComesThroughABatchAndIsNotQuitWithoutAQuestion) {
    TmuxSession session(wrapped_motoria(""), options);
    hand_to_post_design(session);
    ASSERT_TRUE(session.wait_for("Vehicle Design Post-Design Menu")) << session.screen();
    session.send_keys({"Space"});
    ASSERT_TRUE(session.wait_for("(Changed)")) << session.screen();
    const std::vector<std::string> before_batch = header_rows(session);
    const std::string name_row = session.rows().at(6);

    session.send_keys({"5"});
    ASSERT_TRUE(session.wait_for("Give directory spec")) << session.screen();
    session.type("A:\\");
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Create QH feeder files")) << session.screen();
    session.send_keys({"Enter"}); // "Do not create"
    ASSERT_TRUE(session.wait_for("Complete. Press any key", batch_timeout)) << session.screen();
    EXPECT_TRUE(any_row_holds(session, {"1 of 10 A:\\"})) << session.screen();
    EXPECT_TRUE(fs::exists(drive_a.path() / "JEEP.MTP"));
    session.send_keys({"Space"});
    ASSERT_TRUE(session.wait_for("Vehicle Design Post-Design Menu")) << session.screen();
    EXPECT_EQ(header_rows(session), before_batch);
    EXPECT_EQ(session.rows().at(6), name_row);
    EXPECT_NE(name_row.find("(Changed)"), std::string::npos) << name_row;
    EXPECT_EQ(session.rows().at(15), "              R             Auto Resave") << session.screen();

    session.send_keys({"q"});
    ASSERT_TRUE(session.wait_for("The design is not saved. Quit anyway?")) << session.screen();
    EXPECT_EQ(session.rows().at(22).rfind("No Yes", 0), 0u) << session.screen();
    EXPECT_EQ(header_rows(session), before_batch);
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Vehicle Design Post-Design Menu")) << session.screen();
    EXPECT_EQ(session.rows().at(6), name_row);
    EXPECT_TRUE(state_files_left());

    session.send_keys({"q"});
    ASSERT_TRUE(session.wait_for("The design is not saved. Quit anyway?")) << session.screen();
    session.send_keys({"Right", "Enter"});
    ASSERT_TRUE(session.wait_for("EXIT-STATUS 0")) << session.screen();
    EXPECT_NE(session.screen().find("TERMINAL-RESTORED"), std::string::npos) << session.screen();
    EXPECT_FALSE(state_files_left());
}

// A typo in the catalogue is shown under the header before the design menu, once: not again
// on the post-design menu.
TEST_F(VehiclePrograms, AnUnknownKeyOfTheCatalogueIsShownBeforeTheMenu) {
    const std::string catalogue = read_file(fs::path(SAMPLE_DATA_DIR) / "catalogue.toml");
    const fs::path typo = drive_a.write("typo.toml", "wieght = 2\n" + catalogue);
    TmuxSession session(wrapped_motoria("--catalogue " + typo.string() + " JEEP.MTD"), options);
    ASSERT_TRUE(session.wait_for("Press a key to return to the menu")) << session.screen();
    EXPECT_TRUE(any_row_holds(session, {"typo.toml line 1: unknown key \"wieght\""}))
        << session.screen();
    session.send_keys({"Space"});
    hand_to_post_design(session);
    ASSERT_TRUE(session.wait_for("Vehicle Design Post-Design Menu")) << session.screen();
    EXPECT_FALSE(any_row_holds(session, {"unknown key"})) << session.screen();
    session.send_keys({"q"});
    ASSERT_TRUE(session.wait_for("EXIT-STATUS 0")) << session.screen();
}

TEST_F(VehiclePrograms, AHandOverThatCannotStartShowsWhyAndTheMenuStays) {
    options.environment["MOTORIA"] = (drive_a.path() / "no-motoria").string();
    TmuxSession session(wrapped_motoria("JEEP.MTD"), options);
    hand_to_post_design(session);
    ASSERT_TRUE(session.wait_for("Vehicle Design Post-Design Menu")) << session.screen();
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("program not found: ")) << session.screen();
    EXPECT_NE(session.rows().at(21).find("no-motoria"), std::string::npos) << session.screen();
    session.send_keys({"Space"});
    ASSERT_TRUE(session.wait_for("              Q             Quit")) << session.screen();
    session.send_keys({"q"});
    ASSERT_TRUE(session.wait_for("EXIT-STATUS 0")) << session.screen();
    EXPECT_FALSE(state_files_left());
}

TEST_F(VehiclePrograms, AStateFileThatIsMissingOrDamagedIsRefused) {
    const fs::path damaged = drive_a.write("damaged.toml", "format = \"something else\"\n");
    for (const char* program : {"motpost", "motoria"}) {
        for (const fs::path& state : {drive_a.path() / "missing.toml", damaged}) {
            const ProgramRun run =
                run_program(program, {"--state", state.string()}, runtime.path());
            EXPECT_EQ(run.status, 2) << program << " " << state;
            EXPECT_NE(run.errors.find(std::string(program) + ": "), std::string::npos)
                << run.errors;
            EXPECT_NE(run.errors.find(state.filename().string()), std::string::npos) << run.errors;
        }
    }
    // A file that is not a state is never removed.
    EXPECT_TRUE(fs::exists(damaged));
}

bool any_row_with_colours_holds(const TmuxSession& session, const std::string& part) {
    for (const std::string& row : session.rows_with_colours()) {
        if (row.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The colours as the terminal shows them: the headings green on black, the figures cyan, an
// entry that cannot be chosen grey, the chosen entry of a page black on white; without colours,
// grey as bold and the chosen entry in reverse video.
TEST_F(VehiclePrograms, TheMenusShowTheirColoursAndWithoutColoursTheirAttributes) {
    struct Case {
        bool colours;
        std::vector<std::string> at_menu;
        std::string chosen_entry;
        std::vector<std::string> never;
    };
    const Case cases[] = {
        {true,
         {"\033[32m\033[40mVehicle", "\033[36m   40.5", "\033[90mUndo"},
         "\033[30m\033[47mHull size",
         {"\033[7m"}},
        {false, {"\033[1mUndo"}, "\033[7mHull size", {"\033[32m", "\033[36m", "\033[47m"}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.colours ? "colours" : "NO_COLOR");
        SessionOptions with = options;
        if (!one.colours) {
            with.environment["NO_COLOR"] = "1";
        }
        TmuxSession session(wrapped_motoria("JEEP.MTD"), with);
        ASSERT_TRUE(session.wait_for("Vehicle Design Menu")) << session.screen();
        for (const std::string& part : one.at_menu) {
            EXPECT_TRUE(any_row_with_colours_holds(session, part)) << part;
        }
        session.send_keys({"2"});
        ASSERT_TRUE(session.wait_for("Hull size")) << session.screen();
        EXPECT_TRUE(any_row_with_colours_holds(session, one.chosen_entry)) << one.chosen_entry;
        for (const std::string& part : one.never) {
            EXPECT_FALSE(any_row_with_colours_holds(session, part)) << part;
        }
        session.send_keys({"Q"});
    }
}

TEST_F(VehiclePrograms, TheDesignProgramSaysWhatItIs) {
    const ProgramRun help = run_program("motoria", {"--help"}, runtime.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("design program of the vehicle family"), std::string::npos)
        << help.output;
    EXPECT_NE(help.output.find("--state"), std::string::npos);
    const ProgramRun version = run_program("motoria", {"--version"}, runtime.path());
    EXPECT_EQ(version.output, "motoria 3.2\n");
}

} // namespace
} // namespace e2e
