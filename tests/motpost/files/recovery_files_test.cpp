/*
 * Checks that unsaved work survives a stop signal and is offered again at the next start. The
 * fixture saves a design, changes it in memory and runs the post-design menu on scripted keys,
 * until a signal or the end of the script throws out of it. A stop writes recovery files beside
 * the design's own file, .MTR for the design and .MNR for notes, or UNFILED.MTR in the state
 * directory when there is no such place. The later tests put such files in place first and check
 * what taking them or setting them aside does.
 */
#include "catalogue_fixture.h"
#include "motpost/files/design_file.h"
#include "motpost/files/recovery_files.h"
#include "motpost/files/unsaved_design.h"
#include "motpost/motpost_options.h"
#include "motpost/screens/notes_and_profile.h"
#include "motpost/screens/post_design_menu.h"
#include "standutl/format/text_util.h"
#include "standutl/host/file_steps.h"
#include "standutl/host/text_file.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "temp_dir.h"
#include "test_host.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace motpost {
namespace {

namespace fs = std::filesystem;
namespace keys = standutl::keys;

// Names are held padded with blanks to design_name_width. The name must not be longer than that,
// because the unsigned subtraction would wrap round to a huge count.
std::string padded_name(const std::string& name) {
    return name + std::string(design_name_width - name.size(), ' ');
}

// A design of the test catalogue saved as A:\SCOUT.MTD and loaded, then changed in memory.
struct RecoveryFiles : ::testing::Test {
    RecoveryFiles() {
        // Points the state directory into a temporary one, so that a design kept without a file of
        // its own lands where the test can look and is removed afterwards.
        host.environment["XDG_STATE_HOME"] = state_home.path().string();
        design.name = padded_name("Scout car");
        fixture::calculate(design, catalogue);
        design.design_file = "A:\\SCOUT.MTD";
        write_design_file(host.drive_a.path() / "SCOUT.MTD", design);
        // Taken after the save and before the new name, so the design in memory differs from it
        // and counts as unsaved. A test that wants a saved design puts the old name back.
        saved_design = design_snapshot(design);
        design.name = padded_name("Scout car Mk II");
        design.changed = 1;
    }

    // Runs the menu until the stop signal ends it; the lines left for standard error.
    std::vector<std::string> stop_with(int number) {
        // The signal comes after the keys a test has already scripted, in the wait that follows
        // the last of them.
        host.console.stop_signal(number);
        try {
            run_post_design_menu(host.context, run);
        } catch (const standutl::TerminalSignal& stop) {
            EXPECT_EQ(stop.number, number);
            return stop.kept;
        }
        // Reached when the menu returns normally. The empty list lets the caller go on to its own
        // checks, which then fail as well.
        ADD_FAILURE() << "the menu did not end on the signal";
        return {};
    }
    // With no signal set, the menu uses up the scripted keys and the next read throws. The screen
    // stays as last drawn, which is what the host.row checks look at.
    void run_until_script_ends() {
        EXPECT_THROW(run_post_design_menu(host.context, run), standutl::ScriptExhausted);
    }
    fs::path on_a(std::string_view name) const { return host.drive_a.path() / name; }
    // The place for a design that has no usable directory of its own.
    fs::path unfiled() const { return state_home.path() / "terragraph" / "UNFILED.MTR"; }
    std::vector<std::string> lines_of(const fs::path& file) const {
        return standutl::read_text_lines(file).lines;
    }

    testing_support::TestHost host{program_options};
    testing_support::TempDir state_home;
    Catalogue catalogue = fixture::catalogue_fixture();
    DesignRecord design = fixture::new_design(4);
    DesignSnapshot saved_design;
    // The menu works on the fixture's design itself, so a change a test makes to it later is seen.
    // Members are initialised in the order they are declared, so run has to come after the three
    // it is built from.
    PostDesignRun run{design, catalogue, saved_design};
};

TEST_F(RecoveryFiles, AHangUpOrARequestToStopKeepsTheUnsavedDesignBesideItsFile) {
    for (const int number : {SIGHUP, SIGTERM}) {
        const std::vector<std::string> kept = stop_with(number);
        ASSERT_EQ(kept.size(), 1u) << number;
        EXPECT_EQ(kept[0],
                  "the unsaved design Scout car Mk II is kept in " + on_a("SCOUT.MTR").string());
        EXPECT_EQ(lines_of(on_a("SCOUT.MTR")), design_file_lines(design));
        // The second signal starts from a clean directory, so the file it is checked against is
        // its own. The flag marks the offer of recovery files as already made.
        fs::remove(on_a("SCOUT.MTR"));
        run.recoveries_offered = true;
    }
}

TEST_F(RecoveryFiles, ASavedDesignOrAnotherSignalKeepsNothing) {
    // With the old name back the design equals its snapshot and nothing is kept, although changed
    // is still 1: the comparison decides, not the flag.
    design.name = padded_name("Scout car");
    EXPECT_TRUE(stop_with(SIGHUP).empty());
    design.name = padded_name("Scout car Mk II");
    // The design is unsaved again here, so it is the signal that makes the difference: SIGINT ends
    // the menu without keeping anything.
    EXPECT_TRUE(stop_with(SIGINT).empty());
    EXPECT_FALSE(fs::exists(on_a("SCOUT.MTR")));
}

TEST_F(RecoveryFiles, TheRecoveryFileFollowsTheCaseOfTheDesignFile) {
    // Both the host file and the path in the design become lower case, and the recovery file must
    // follow with its extension too: scout.mtr, not SCOUT.MTR.
    fs::rename(on_a("SCOUT.MTD"), on_a("scout.mtd"));
    design.design_file = "A:\\scout.mtd";
    ASSERT_EQ(stop_with(SIGTERM).size(), 1u);
    EXPECT_TRUE(fs::exists(on_a("scout.mtr")));
}

TEST_F(RecoveryFiles, ADesignWithoutAFileOrAWritableDirectoryIsKeptInTheStateDirectory) {
    design.design_file.clear();
    std::vector<std::string> kept = stop_with(SIGHUP);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], "the unsaved design Scout car Mk II is kept in " + unfiled().string());
    EXPECT_EQ(lines_of(unfiled()), design_file_lines(design));
    // Removed so that the exists check at the end proves that the second stop wrote the file
    // again.
    fs::remove(unfiled());

    // A design file on a drive that is not mapped.
    design.design_file = "Q:\\SCOUT.MTD";
    run.recoveries_offered = true;
    kept = stop_with(SIGHUP);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(fs::exists(unfiled()));
}

TEST_F(RecoveryFiles, WithoutAnyPlaceToKeepItTheLineSaysSo) {
    design.design_file.clear();
    // A failure to keep the work still gives one line for standard error, so the user learns of
    // the loss.
    host.environment.erase("XDG_STATE_HOME");
    const std::vector<std::string> kept = stop_with(SIGHUP);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0],
              "could not keep the unsaved work: there is no state directory (HOME is not set)");
}

// The batch works on a record of its own: the design kept is the user's, not the batch's.
TEST_F(RecoveryFiles, DuringABatchTheUsersDesignIsKept) {
    DesignRecord other = fixture::new_design(9);
    other.name = padded_name("Hauler");
    // The batch works in a directory away from the user's design, so a recovery file shows by its
    // place which of the two records was kept.
    fs::create_directory(on_a("FLEET"));
    write_design_file(on_a("FLEET") / "HAULER.MTD", other);
    run.working_directory = "A:\\FLEET\\";
    // The offered directory, "Do not create", and the signal in the wait after the design.
    host.console.key("5").key(keys::enter).key(keys::enter);
    const std::vector<std::string> kept = stop_with(SIGTERM);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(lines_of(on_a("SCOUT.MTR")), design_file_lines(design));
    // The first line of a design file is the name with its padding, hence the trim.
    EXPECT_EQ(standutl::trim_blanks(lines_of(on_a("SCOUT.MTR")).front()), "Scout car Mk II");
    EXPECT_FALSE(fs::exists(on_a("FLEET") / "HAULER.MTR"));
}

// A stop signal that comes while the batch works on a design (not in a wait) is taken between
// two designs: the designs saved are put in place, no temporary file is left, the rest are as
// they were, and the design kept is the user's.
TEST_F(RecoveryFiles, AStopWhileTheBatchComputesLeavesNoTemporaryFile) {
    fs::create_directory(on_a("FLEET"));
    for (const char* name : {"HAULER", "TRUCK", "VAN"}) {
        DesignRecord other = fixture::new_design(9);
        other.name = padded_name(name);
        write_design_file(on_a("FLEET") / (std::string(name) + ".MTD"), other);
    }
    // The signal comes as the first design's profile is written.
    struct StopAtTheProfile : standutl::FileStepWatcher {
        explicit StopAtTheProfile(standutl::MemoryConsole& console) : console(console) {}
        // Runs before each file step, and returning 0 lets the step go ahead. The first time an
        // .MTP file is about to be created it asks for the stop, which puts the request in the
        // middle of the batch's work and not in a wait for a key.
        int before(standutl::FileStep step, const fs::path& target) override {
            if (step == standutl::FileStep::create && target.extension() == ".MTP" && !asked) {
                console.ask_to_stop(SIGTERM);
                asked = true;
            }
            return 0;
        }
        standutl::MemoryConsole& console;
        bool asked = false;
    } stop_at_the_profile{host.console};
    // Declared after the watcher it is given, so it is destroyed first.
    const standutl::WatchedFileSteps watched(stop_at_the_profile);
    run.working_directory = "A:\\FLEET\\";
    host.console.key("5").key(keys::enter).key(keys::enter);
    try {
        run_post_design_menu(host.context, run);
        ADD_FAILURE() << "the menu did not end on the signal";
    } catch (const standutl::TerminalSignal& stop) {
        EXPECT_EQ(stop.number, SIGTERM);
        EXPECT_EQ(stop.kept.size(), 1u);
    }
    // Without this the checks below would prove nothing, as the signal might have come in an
    // ordinary wait.
    ASSERT_TRUE(stop_at_the_profile.asked);
    // The design the batch began with saved whole, with its profile and description; the others
    // as they were; no hidden file.
    std::vector<std::string> profiles;
    for (const auto& entry : fs::directory_iterator(on_a("FLEET"))) {
        // A name starting with a dot would be a temporary file left behind. Directory order is
        // unspecified, so the test gathers the profiles it finds and does not expect one of the
        // three names.
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name.front(), '.') << name;
        if (entry.path().extension() == ".MTP") {
            profiles.push_back(entry.path().stem().string());
        }
    }
    // One profile means that the design in hand was completed and the second was not begun.
    ASSERT_EQ(profiles.size(), 1u);
    // The description list has the profile too, so the work done before the stop was put in place
    // as a whole.
    EXPECT_NE(host.drive_a.read("FLEET/DESCRIPT.ION").find(profiles[0] + ".MTP "),
              std::string::npos);
    EXPECT_EQ(standutl::trim_blanks(lines_of(on_a("SCOUT.MTR")).front()), "Scout car Mk II");
}

TEST_F(RecoveryFiles, NotesBeingEditedAreKeptBesideTheirFile) {
    host.drive_a.write("SCOUT.MTN", "Old notes\r\n");
    design.name = padded_name("Scout car"); // the design itself is saved
    // The editor starts at the beginning of the old text, so typing "New " gives "New Old notes".
    host.console.key("4").key(keys::enter).keys("New ");
    const std::vector<std::string> kept = stop_with(SIGHUP);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], "the notes being edited are kept in " + on_a("SCOUT.MNR").string());
    EXPECT_EQ(lines_of(on_a("SCOUT.MNR")), std::vector<std::string>{"New Old notes"});
    // Keeping the edited text leaves the notes file itself as it was.
    EXPECT_EQ(host.drive_a.read("SCOUT.MTN"), "Old notes\r\n");
}

TEST_F(RecoveryFiles, NotesAndAnUnsavedDesignAreBothKept) {
    // There is no notes file yet, so any text typed counts as unsaved. The design still has its
    // changed name, which makes two files and two lines.
    host.console.key("4").key(keys::enter).keys("Fast");
    const std::vector<std::string> kept = stop_with(SIGTERM);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(fs::exists(on_a("SCOUT.MNR")));
    EXPECT_TRUE(fs::exists(on_a("SCOUT.MTR")));
}

TEST_F(RecoveryFiles, NotesAsTheirFileHoldsThemAreNotKept) {
    host.drive_a.write("SCOUT.MTN", "Old notes\r\n");
    design.name = padded_name("Scout car");
    // Moving the cursor changes no text, so having the editor open is not enough for a recovery
    // file.
    host.console.key("4").key(keys::enter).key(keys::down);
    EXPECT_TRUE(stop_with(SIGHUP).empty());
    EXPECT_FALSE(fs::exists(on_a("SCOUT.MNR")));
}

// The next start: the first menu offers the design's recovery file.
TEST_F(RecoveryFiles, TheFirstMenuOffersTheDesignsRecoveryFile) {
    DesignRecord kept = design;
    write_design_file(on_a("SCOUT.MTR"), kept);
    // Stands for a fresh start: the design in memory is the one of SCOUT.MTD, while SCOUT.MTR
    // holds the Mk II.
    design = fixture::new_design(4);
    design.name = padded_name("Scout car");
    fixture::calculate(design, catalogue);
    design.design_file = "A:\\SCOUT.MTD";
    design.changed = 0;
    // No key is scripted, so the run ends with the offer still on the screen.
    run_until_script_ends();
    EXPECT_EQ(host.row(5), "                        A design kept from the last run");
    EXPECT_EQ(host.row(7),
              "SCOUT.MTR holds the design Scout car Mk II, not saved when the program");
    EXPECT_EQ(host.row(10), "Take it to work on it in place of A:\\SCOUT.MTD, or set it aside.");
    EXPECT_EQ(host.row(23).find("Take it"), 0u) << host.row(23);
}

TEST_F(RecoveryFiles, TakenTheKeptDesignIsInMemoryUnsavedAndTheFileGone) {
    // The file gets chassis value 6 and the design in memory goes back to 4, so the later check
    // shows that the whole design was taken and not just its name.
    design.slot(slot::chassis).value1 = 6;
    write_design_file(on_a("SCOUT.MTR"), design);
    design.name = padded_name("Scout car");
    design.slot(slot::chassis).value1 = 4;
    design.changed = 0;
    // Makes sure the design starts as saved, so that being unsaved at the end comes from taking
    // the kept one.
    ASSERT_FALSE(design_is_unsaved(design, saved_design));
    host.console.key(keys::enter); // Take it
    run_until_script_ends();
    EXPECT_EQ(design.name, padded_name("Scout car Mk II"));
    EXPECT_EQ(design.slot(slot::chassis).value1, 6);
    // The design keeps the path of its real file and does not take over that of the .MTR, so a
    // later save goes to SCOUT.MTD.
    EXPECT_EQ(design.design_file, "A:\\SCOUT.MTD");
    EXPECT_TRUE(design_is_unsaved(design, saved_design));
    // Once taken, the work is in memory and still unsaved, so another stop would write the file
    // anew.
    EXPECT_FALSE(fs::exists(on_a("SCOUT.MTR")));
    EXPECT_EQ(host.row(7), "Name: Scout car Mk II               (Changed)");
}

TEST_F(RecoveryFiles, SetAsideTheFileIsRenamedAndTheDesignStays) {
    write_design_file(on_a("SCOUT.MTR"), design);
    const std::string kept_text = host.drive_a.read("SCOUT.MTR");
    design.name = padded_name("Scout car");
    // A full copy, so that a change to any compared field shows, not just one to the name.
    const DesignRecord before = design;
    host.console.key("2").key(keys::enter).key(keys::enter); // Set it aside, the notice
    run_until_script_ends();
    EXPECT_EQ(design, before);
    EXPECT_FALSE(fs::exists(on_a("SCOUT.MTR")));
    // Setting aside adds .1 to the full name and keeps the contents byte for byte, so the user can
    // still get at the work.
    EXPECT_EQ(host.drive_a.read("SCOUT.MTR.1"), kept_text);
    EXPECT_EQ(host.row(5), "                        Vehicle Design Post-Design Menu");
}

TEST_F(RecoveryFiles, TheFirstMenuOffersTheStateDirectorysRecoveryToo) {
    design.design_file.clear();
    // The test writes the recovery file itself, so it has to make the program's directory under
    // the state home first.
    fs::create_directories(unfiled().parent_path());
    write_design_file(unfiled(), design);
    design.name = padded_name("Scout car");
    host.console.key(keys::enter); // Take it
    run_until_script_ends();
    EXPECT_EQ(design.name, padded_name("Scout car Mk II"));
    // The taken design stays without a file; it must not take the path in the state directory for
    // its own.
    EXPECT_EQ(design.design_file, "");
    EXPECT_FALSE(fs::exists(unfiled()));
}

TEST_F(RecoveryFiles, ALoadFromTheMenuOffersTheLoadedDesignsRecoveryFile) {
    DesignRecord other = fixture::new_design(9);
    other.name = padded_name("Hauler");
    other.slot(slot::computer).value1 = fixture::model_1;
    write_design_file(on_a("HAULER.MTD"), other);
    other.name = padded_name("Hauler Mk II");
    write_design_file(on_a("HAULER.MTR"), other);
    fs::remove(on_a("SCOUT.MTD")); // so that the hauler is the only design listed
    // Turns off the offer of the first menu, so the one on the screen at the end can come only
    // from the load.
    run.recoveries_offered = true;
    host.console.key("2").key(keys::enter).key("1").key(keys::enter);
    run_until_script_ends();
    EXPECT_EQ(host.row(7), "HAULER.MTR holds the design Hauler Mk II, not saved when the program");
}

TEST_F(RecoveryFiles, TheNotesEditorOffersTheKeptNotes) {
    host.drive_a.write("SCOUT.MTN", "Old notes\r\n");
    standutl::write_text_lines(on_a("SCOUT.MNR"), {"Kept notes"});
    run.recoveries_offered = true;
    host.console.key("4").key(keys::enter); // own notes file
    run_until_script_ends();
    EXPECT_EQ(host.row(5), "                         Notes kept from the last run");

    // The first run ended at the offer, with the kept file still there, so the same keys lead to
    // it again. Enter takes the notes and F10 saves them.
    host.console.key("4").key(keys::enter).key(keys::enter).key(keys::f10); // Take it, keep them
    run_until_script_ends();
    // Compares just the ten characters of "Kept notes" and leaves open what follows them in the
    // file.
    EXPECT_EQ(host.drive_a.read("SCOUT.MTN").substr(0, 10), "Kept notes");
    EXPECT_FALSE(fs::exists(on_a("SCOUT.MNR")));
}

TEST_F(RecoveryFiles, KeptNotesSetAsideLeaveTheNotesAsTheyWere) {
    host.drive_a.write("SCOUT.MTN", "Old notes\r\n");
    standutl::write_text_lines(on_a("SCOUT.MNR"), {"Kept notes"});
    run.recoveries_offered = true;
    // Set them aside, the notice, then the editor on the old notes.
    host.console.key("4").key(keys::enter).key("2").key(keys::enter).key(keys::enter);
    run_until_script_ends();
    // Row 5 carries the title while the offer is up, so the old text there shows that the offer is
    // over and the editor is open.
    EXPECT_EQ(host.row(5), "Old notes");
    EXPECT_TRUE(fs::exists(on_a("SCOUT.MNR.1")));
}

TEST_F(RecoveryFiles, ADesignWithoutANameIsToldAsSuchWhenKeptAndWhenOffered) {
    design.design_file.clear();
    design.name.clear();
    const std::vector<std::string> kept = stop_with(SIGTERM);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], "the unsaved design (no name) is kept in " + unfiled().string());

    // The stop above left UNFILED.MTR behind. Clearing the flag makes the menu look for recovery
    // files again, as a new start does.
    run.recoveries_offered = false; // the next start
    run_until_script_ends();
    EXPECT_EQ(host.row(7), "UNFILED.MTR holds the design (no name), not saved when the program");
}

} // namespace
} // namespace motpost
