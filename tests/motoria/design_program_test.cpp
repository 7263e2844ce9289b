/*
 * Checks how the program's starting state is built from a catalogue file and an optional design
 * file, and how that state opens the design menu. The fixture writes its catalogue to drive A of a
 * test host before a test runs, and the tests pass that file or a faulty one to first_state. The
 * returned state holds the catalogue, the design, the saved design it is compared with, and the
 * warnings. Two tests go on to run the menu on a DesignSession over the state and read the
 * console's screen; the last also takes the state through a state file.
 */
#include "../motpost/catalogue_fixture.h"
#include "motoria/design_program.h"
#include "motoria/model/design_session.h"
#include "motoria/screens/design_menu.h"
#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_file.h"
#include "motpost/model/slot_fields.h"
#include "motpost/motpost_options.h"
#include "motpost/screens/program_chain.h"
#include "standutl/testing/memory_console.h"
#include "temp_dir.h"
#include "test_host.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace motoria {
namespace {

namespace fs = std::filesystem;
namespace fixture = motpost::fixture;

struct FirstState : ::testing::Test {
    // Members are initialised in the order of their declaration, so host and catalogue are ready
    // when this body writes the file.
    FirstState() {
        std::ostringstream text;
        text << motpost::catalogue_to_toml(catalogue);
        catalogue_file = host.drive_a.write("catalogue.toml", text.str());
    }

    testing_support::TestHost host{motpost::program_options};
    motpost::Catalogue catalogue = fixture::catalogue_fixture();
    fs::path catalogue_file;
};

TEST_F(FirstState, AFileOnDriveAKeepsItsDosName) {
    EXPECT_EQ(name_on_drive_a(host.drives, host.drive_a.path() / "tanks" / "Scout.MTD"),
              "A:\\tanks\\Scout.MTD");
    // A second temporary directory lies outside the host's drive A, so a path in it has no name
    // there and the result is empty.
    testing_support::TempDir elsewhere;
    EXPECT_EQ(name_on_drive_a(host.drives, elsewhere.path() / "SCOUT.MTD"), std::nullopt);
}

TEST_F(FirstState, WithoutADesignFileTheStateHoldsANewDesign) {
    const motpost::HandOverState state = first_state(host.context, catalogue_file, std::nullopt);
    EXPECT_EQ(state.catalogue, catalogue);
    // The expected design is built in three steps: reset it, settle its figures against the
    // catalogue, stamp the version. The whole record is compared, so a difference in one field is
    // enough to fail.
    motpost::DesignRecord reset;
    motpost::reset_design(reset);
    settle_figures(reset, catalogue);
    reset.program_version = motpost::stand_in_version;
    EXPECT_EQ(state.design, reset);
    EXPECT_TRUE(motpost::design_is_unsaved(state.design, state.saved_design));
}

TEST_F(FirstState, ADesignFileIsLoadedRecalculatedAndNamed) {
    motpost::DesignRecord design = fixture::new_design(4);
    // The 9 characters of the name and 21 spaces make 30, the padded form the design keeps after
    // loading.
    design.name = "Scout car" + std::string(21, ' ');
    const fs::path file = host.drive_a.path() / "SCOUT.MTD";
    motpost::write_design_file(file, design);

    const motpost::HandOverState state = first_state(host.context, catalogue_file, file);
    EXPECT_EQ(state.design.name, design.name);
    EXPECT_EQ(state.design.design_file, "A:\\SCOUT.MTD");
    // The fixture's design is of size 4 and the figure is worked out at 13.5 for each unit: 4 *
    // 13.5 = 54.
    EXPECT_EQ(state.design.available_volume, 4 * 13.5f);
    EXPECT_EQ(state.design.changed, 0);
    EXPECT_EQ(state.design.program_version, motpost::stand_in_version);
    EXPECT_FALSE(motpost::design_is_unsaved(state.design, state.saved_design));
}

// A typo in the catalogue does not stop the start: the menu is to tell it.
TEST_F(FirstState, UnknownKeysOfTheCatalogueAreTheStatesWarnings) {
    std::ostringstream text;
    text << motpost::catalogue_to_toml(catalogue);
    const fs::path typo = host.drive_a.write("typo.toml", "armor_factors = [1.0]\n" + text.str());
    const motpost::HandOverState state = first_state(host.context, typo, std::nullopt);
    EXPECT_EQ(state.catalogue, catalogue);
    ASSERT_EQ(state.warnings.size(), 1u);
    EXPECT_EQ(state.warnings[0], typo.string() +
                                     " line 1: unknown key \"armor_factors\" in the catalogue, "
                                     "left out");
    EXPECT_TRUE(first_state(host.context, catalogue_file, std::nullopt).warnings.empty());
}

// A design file that loads with warnings: they follow the catalogue's, and the menu tells them
// under the header before it opens.
TEST_F(FirstState, TheWarningsOfTheLoadAreTheStatesToo) {
    motpost::DesignRecord design = fixture::new_design(4);
    // 45 lies past the last drive type, 38. The second warning needs no set-up, because the
    // fixture's design has computer model 0 and that table starts at 1.
    design[motpost::field::drive_type] = 45;
    const fs::path file = host.drive_a.path() / "SCOUT.MTD";
    motpost::write_design_file(file, design);
    motpost::HandOverState state = first_state(host.context, catalogue_file, file);
    const std::vector<std::string> warnings = {
        "drive type 45 is outside its table (0-38) and counts as none",
        "computer model 0 is outside its table (1-25) and counts as the blank entry"};
    ASSERT_EQ(state.warnings, warnings);

    DesignSession session(state);
    // No key is scripted, so the menu throws when it asks for one. By then it has drawn the
    // warnings, and the screen can still be read.
    EXPECT_THROW(run_design_menu(host.context, session, state.warnings), standutl::ScriptExhausted);
    EXPECT_EQ(host.row(6), warnings[0]);
    EXPECT_EQ(host.row(7), warnings[1]);
}

TEST_F(FirstState, AFileThatCannotBeUsedIsRefusedWithTheReason) {
    const fs::path short_design = host.drive_a.write("SHORT.MTD", "Short\r\n 15 \r\n");
    EXPECT_THROW(first_state(host.context, catalogue_file, short_design), StartError);
    EXPECT_THROW(first_state(host.context, catalogue_file, host.drive_a.path() / "NONE.MTD"),
                 StartError);
    // A plain number stands where the catalogue has its hull types. The error must name the key,
    // so that the user can find the entry.
    const fs::path bad_catalogue = host.drive_a.write("bad.toml", "hull_types = 7\n");
    try {
        first_state(host.context, bad_catalogue, std::nullopt);
        // Reached only when first_state returns normally; an exception of another type is not
        // caught here and fails the test by itself.
        ADD_FAILURE() << "a bad catalogue was taken";
    } catch (const StartError& error) {
        EXPECT_NE(std::string(error.what()).find("hull_types"), std::string::npos);
    }
}

} // namespace
} // namespace motoria

namespace motoria {
namespace {

// The state as the post-design program hands it back: the design menu opens on the same design,
// saved as it was, with the same figures.
TEST_F(FirstState, TheStateHandedBackOpensTheDesignMenuOnTheSameDesign) {
    motpost::DesignRecord design = fixture::new_design(4);
    design.name = "Scout car" + std::string(21, ' ');
    const fs::path file = host.drive_a.path() / "SCOUT.MTD";
    motpost::write_design_file(file, design);
    motpost::HandOverState state = first_state(host.context, catalogue_file, file);
    DesignSession session(state);
    // The key has to be queued before the menu runs, as the menu reads it from the script.
    host.console.key("p");
    EXPECT_EQ(run_design_menu(host.context, session), MenuExit::post_design);
    // The part of the screen before the first "MOTORIA" is kept, to be compared with the same part
    // after the round trip.
    const std::string header = host.screen().substr(0, host.screen().find("MOTORIA"));

    const fs::path state_file = host.drive_a.path() / "state.toml";
    motpost::write_state_file(state_file, state);
    motpost::HandOverState handed_back = motpost::read_state_file(state_file);
    DesignSession returned(handed_back);
    host.console.key("p");
    EXPECT_EQ(run_design_menu(host.context, returned), MenuExit::post_design);
    EXPECT_EQ(host.screen().substr(0, host.screen().find("MOTORIA")), header);
    EXPECT_EQ(host.row(6), "Name: Scout car                     (Saved)");
    // The text from column 38 on is the right-hand entry of the row; its drive A name shows that
    // the file's name came through the state file too.
    EXPECT_EQ(host.row(12).substr(38), "S   Save design & profile (A:\\SCOUT.MTD)");
}

} // namespace
} // namespace motoria
