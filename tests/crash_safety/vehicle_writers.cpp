#include "vehicle_writers.h"

#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/files/design_saving.h"
#include "motpost/files/save_files.h"
#include "motpost/files/state_file.h"
#include "motpost/motpost_options.h"
#include "motpost/profile/profile_writer.h"
#include "motpost/screens/batch.h"
#include "motpost/screens/calculation_screen.h"
#include "motpost/screens/design_file_menu.h"
#include "motpost/screens/post_design_menu.h"
#include "standutl/screen/keys.h"
#include "text/text_lines.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace crash_safety::vehicle {
namespace {

namespace fs = std::filesystem;
namespace keys = standutl::keys;
using motpost::Catalogue;
using motpost::DesignRecord;
using testing_support::TestHost;

const fs::path sample_designs = fs::path(SAMPLE_DATA_DIR) / "designs";

const Catalogue& shipped_catalogue() {
    static const Catalogue catalogue =
        motpost::read_catalogue_file(fs::path(SAMPLE_DATA_DIR) / "catalogue.toml");
    return catalogue;
}

// A sample design with the profile and the descriptions of an older catalogue beside it, so that
// a save makes every one of the three files new.
void lay_sample(TestHost& host, const std::string& directory, std::string_view name) {
    const fs::path into = host.drive_a.path() / directory;
    fs::create_directories(into);
    const std::string file(name);
    fs::copy_file(sample_designs / (file + ".MTD"), into / (file + ".MTD"));
    host.drive_a.write(directory + "/" + file + ".MTP", "an older profile of " + file + "\r\n");
    const fs::path list = into / "DESCRIPT.ION";
    const std::string old_lines = fs::exists(list) ? testing_support::read_file(list) : "";
    host.drive_a.write(directory + "/DESCRIPT.ION",
                       old_lines + file + ".MTD an older " + file + "\r\n" + file +
                           ".MTP its older profile\r\nOTHER.TXT another file\r\n");
}

DesignRecord loaded_jeep(TestHost& host, Catalogue& catalogue) {
    DesignRecord design;
    design.program_version = 3.2f;
    motpost::DirectSaveFiles files(host.context);
    const motpost::LoadOutcome loaded =
        motpost::load_design(host.context, design, catalogue, "A:\\JEEP.MTD", files);
    EXPECT_TRUE(loaded.loaded) << loaded.message;
    return design;
}

void let_batch_waits_pass(TestHost& host, int designs) {
    for (int k = 0; k <= designs; ++k) {
        host.console.pause(); // after each design, then "Complete"
    }
}

} // namespace

void lay_jeep(TestHost& host) {
    lay_sample(host, ".", "JEEP");
}

void lay_designs(TestHost& host) {
    for (const char* name : {"JEEP", "KESTREL", "TANDEM"}) {
        lay_sample(host, "DESIGNS", name);
    }
}

// "R" on the menu: the design file, its profile, the description list.
void resave_from_the_menu(TestHost& host) {
    Catalogue catalogue = shipped_catalogue();
    DesignRecord design = loaded_jeep(host, catalogue);
    motpost::DesignSnapshot saved_design = motpost::design_snapshot(design);
    motpost::PostDesignRun run{design, catalogue, saved_design};
    motpost::auto_resave(host.context, run);
}

void lay_jeep_with_notes(TestHost& host) {
    lay_jeep(host);
    host.drive_a.write("JEEP.MTN", "Notes on the jeep.\r\n");
}

// "1" with a new name: the design file, the notes copied from the old name, the profile and the
// description list.
void save_under_a_new_name(TestHost& host) {
    Catalogue catalogue = shipped_catalogue();
    DesignRecord design = loaded_jeep(host, catalogue);
    motpost::DirectSaveFiles files(host.context);
    // The harness reads what became of the files, not the outcome.
    static_cast<void>(motpost::save_design(host.context, design, catalogue, "A:\\rover.mtd",
                                           motpost::index_mode::menu_save, files));
}

// The profile step alone, as a save ends.
void write_the_profile(TestHost& host) {
    Catalogue catalogue = shipped_catalogue();
    DesignRecord design = loaded_jeep(host, catalogue);
    motpost::DirectSaveFiles files(host.context);
    motpost::write_profile(host.context, design, catalogue, "A:\\JEEP.MTD",
                           motpost::index_mode::menu_save, files);
}

// "5" over a directory: every design, its profile and the directory's description list.
void batch_over_a_directory(TestHost& host) {
    Catalogue catalogue = shipped_catalogue();
    DesignRecord design;
    std::string help_root;
    host.console.key(keys::enter); // no help-source files
    let_batch_waits_pass(host, 3);
    motpost::batch(host.context, design, catalogue, "A:\\DESIGNS", help_root);
}

// The same building the help-source files, over old ones and an index of a class no more.
void lay_designs_and_help_sources(TestHost& host) {
    lay_designs(host);
    for (const char* name : {"MOTQCN.TXT", "MOTQH.TXT", "MOTINDV.TXT", "MOTINDX.TXT"}) {
        host.drive_a.write(std::string("HELP/") + name, std::string("old ") + name + "\r\n");
    }
}

void feeder_batch(TestHost& host) {
    Catalogue catalogue = shipped_catalogue();
    DesignRecord design;
    std::string help_root;
    host.console.key(keys::home).key(keys::enter).keys("A:\\HELP").key(keys::enter);
    let_batch_waits_pass(host, 3);
    motpost::batch(host.context, design, catalogue, "A:\\DESIGNS", help_root);
}

void lay_directory_list(TestHost& host) {
    host.drive_a.write("DIRS.MOT", "NOWHERE\r\nALSO\\NOWHERE\r\n");
}

// "%": the list with a line typed under it (F10) is written back; its directories hold no
// designs.
void block_batch(TestHost& host) {
    Catalogue catalogue = shipped_catalogue();
    DesignRecord design;
    std::string help_root;
    host.console.key(keys::enter).key(keys::down).key(keys::down).keys("THIRD").key(keys::f10);
    host.console.pause().pause().pause(); // "No files..." three times
    motpost::block_batch(host.context, design, catalogue, "", help_root);
}

void lay_notes(TestHost& host) {
    host.drive_a.write("JEEP.MTN", "Old notes on the jeep.\r\n");
}

// The notes editor's save, of lines as the editor leaves them.
void save_notes(TestHost& host) {
    text::TextTable lines(15, std::string(80, ' '));
    lines[0] = "New notes on the jeep.";
    text::save_text(host.context, lines, "A:\\JEEP.MTN", 15);
}

namespace {

void lay_state(TestHost& host) {
    host.drive_a.write("STATE.TOML", "an older state\r\n");
}

} // namespace

// The hand-over state, as "Main Menu" writes it.
void write_state(TestHost& host) {
    Catalogue catalogue = shipped_catalogue();
    motpost::HandOverState state{loaded_jeep(host, catalogue), catalogue, host.context.lib, {}};
    motpost::write_state_file(host.drive_a.path() / "STATE.TOML", state);
}

void lay_jeep_and_state(TestHost& host) {
    lay_jeep(host);
    lay_state(host);
}

} // namespace crash_safety::vehicle
