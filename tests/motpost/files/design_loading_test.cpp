/*
 * Exercises loading and saving of designs on a drive A that is a directory of the host, with a
 * fixture catalogue. A load reads the file, recalculates until the figures stand still and only
 * then counts as done; a refused file leaves the design in memory as it was. A save runs in a
 * fixed order: design file, notes, profile, description list. A step that fails stops the later
 * ones but keeps what the earlier ones wrote. The tests break one step at a time, then look at the
 * outcome's message, the record and the directory.
 */
#include "catalogue_fixture.h"
#include "failing_step.h"
#include "motpost/files/design_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/files/design_saving.h"
#include "motpost/motpost_options.h"
#include "motpost/screens/calculation_screen.h"
#include "standutl/format/cp437.h"
#include "standutl/host/disk_error.h"
#include "test_host.h"

#include <cerrno>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace motpost {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::TestHost;

// A small VTOL aircraft: its surcharges read the totals of the pass before, so it shows whether
// the figures of a loaded design stand still.
DesignRecord vtol_scout() {
    // Names are given at their full width, 30 characters for a design and 25 for a weapon, because
    // a load returns them padded and some tests compare whole records.
    DesignRecord design = fixture::jet_aircraft(4);
    design.name = "Scout VTOL                    ";
    design.tl = 12;
    design.slot(slot::special_capabilities).value2 = 2;
    design.slot(slot::accommodation_base + fixture::crew_seat).value1 = 2;
    design.slot(slot::craft_crew).value1 = 1;
    design.slot(slot::computer).value1 = fixture::model_1;
    design.environment_choices[fixture::life_support] = 1;
    design.weapons[1].count = 2;
    design.weapons[1].name = "Rocket pod, 6 tubes      ";
    design.weapons[1].volume = 0.5f;
    design.weapons[1].extras[weapon_extra::mount] = fixture::pintle_mount;
    return design;
}

// A heavy tracked vehicle, quite another design.
DesignRecord tracked_carrier() {
    // Holds choices but no calculated totals; a test that wants figures in the record runs the
    // calculation on it first.
    DesignRecord design = fixture::new_design(30, fixture::hull::heavy);
    design.name = "Carrier                       ";
    design.slot(slot::drive).value1 = fixture::drive::tracks;
    design.slot(slot::drive).value2 = 90;
    design.slot(slot::armour).value1 = 40;
    design.slot(slot::power_plant).value1 = fixture::plant::turbine;
    design.slot(slot::power_plant).value2 = 4;
    design.sensor_choices[fixture::sensor::radar] = 1;
    design.vehicle_crew[1][2] = 2;
    design.weapons[3].count = 1;
    design.weapons[3].flags = "G";
    design.weapons[3].tl = 9;
    return design;
}

class DesignLoading : public ::testing::Test {
protected:
    // Saves the design's file on drive A as the main design program would leave it.
    void put_design_file(const std::string& name, const DesignRecord& design) {
        // The name is the host's own spelling within the directory, without "A:\". Tests that
        // depend on upper and lower case rely on it being written exactly so.
        host.drive_a.write(name, testing_support::crlf_lines(design_file_lines(design)));
    }

    // The design is passed by reference: a load that succeeds replaces it, one that fails must
    // leave it equal to the copy taken before.
    LoadOutcome load(DesignRecord& design, std::string_view file) {
        return load_design(host.context, design, catalogue, file, files);
    }

    // Members are built in the order declared, and files takes its context from host, so host has
    // to stand first. GoogleTest makes a new fixture object for each test, so a test may change
    // the catalogue without touching the others.
    TestHost host{program_options};
    Catalogue catalogue = fixture::catalogue_fixture();
    DirectSaveFiles files{host.context};
};

TEST_F(DesignLoading, LoadsRecalculatesUntilSettledAndLeavesTheDesignUnchanged) {
    put_design_file("SCOUT.MTD", vtol_scout());
    DesignRecord design;
    // The version belongs to the running program and not to the file, so the load has to carry it
    // over from the record it replaces. It is set to a value that would be lost if the record were
    // simply reset.
    design.program_version = 3.2f;
    const LoadOutcome outcome = load(design, "A:\\SCOUT");

    ASSERT_TRUE(outcome.loaded) << outcome.message;
    EXPECT_EQ(design.design_file, "A:\\SCOUT.MTD");
    EXPECT_EQ(design.name, "Scout VTOL                    ");
    EXPECT_EQ(design.changed, 0);
    EXPECT_EQ(design.program_version, 3.2f);
    EXPECT_GT(design.available_lift, 0);
    EXPECT_GT(design.total_cost, 0);

    // The expected figures come from the same choices put through the calculation directly,
    // without a file. A difference therefore points at the reading or at the number of passes, not
    // at the rules of calculation.
    DesignRecord expected = vtol_scout();
    fixture::calculate_as_loaded(expected, catalogue);
    EXPECT_EQ(design.total_cost, expected.total_cost);
    EXPECT_EQ(design.used_weight, expected.used_weight);
    EXPECT_EQ(design.slot(slot::drive).value3, expected.slot(slot::drive).value3);
}

TEST_F(DesignLoading, TheSameFileGivesTheSameRecordWhateverCameBefore) {
    put_design_file("SCOUT.MTD", vtol_scout());
    put_design_file("CARRIER.MTD", tracked_carrier());

    // Loads CARRIER after SCOUT, after itself and SCOUT in turn, and over a record already filled
    // by hand. Whole records are compared, so anything left over from the design before, in a
    // field the file does not store, makes them differ.
    DesignRecord after_scout;
    ASSERT_TRUE(load(after_scout, "A:\\SCOUT.MTD").loaded);
    ASSERT_TRUE(load(after_scout, "A:\\CARRIER.MTD").loaded);
    DesignRecord after_carrier;
    ASSERT_TRUE(load(after_carrier, "A:\\CARRIER.MTD").loaded);
    ASSERT_TRUE(load(after_carrier, "A:\\SCOUT.MTD").loaded);
    ASSERT_TRUE(load(after_carrier, "A:\\CARRIER.MTD").loaded);
    DesignRecord handed_over = tracked_carrier(); // fields the file does not store included
    ASSERT_TRUE(load(handed_over, "A:\\CARRIER.MTD").loaded);

    EXPECT_EQ(after_carrier, after_scout);
    EXPECT_EQ(handed_over, after_scout);
}

TEST_F(DesignLoading, FurtherRecalculationsChangeNoFigure) {
    put_design_file("SCOUT.MTD", vtol_scout());
    DesignRecord design;
    ASSERT_TRUE(load(design, "A:\\SCOUT.MTD").loaded);
    DesignRecord loaded = design;
    loaded.changed = 1; // what a recalculation says of every design

    // Two more full passes on a settled design must give the same figures. The flag is set in the
    // copy beforehand because it is the one difference a recalculation is expected to make.
    fixture::calculate(design, catalogue, recalc_category::all, 2);
    EXPECT_EQ(design, loaded);
}

TEST_F(DesignLoading, AShortFileLeavesTheDesignAsItWas) {
    std::vector<std::string> lines = design_file_lines(vtol_scout());
    lines.resize(200);
    host.drive_a.write("SHORT.MTD", testing_support::crlf_lines(lines));
    DesignRecord design = tracked_carrier();
    // Fills in the totals, so that a refused load which cleared or recalculated them would be
    // noticed as well.
    fixture::calculate(design, catalogue);
    const DesignRecord before = design;

    const LoadOutcome outcome = load(design, "A:\\SHORT.MTD");
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(outcome.message, "A:\\SHORT.MTD line 201: the file ends inside the design slots");
    EXPECT_EQ(design, before);
}

TEST_F(DesignLoading, ATextFileThatIsNoDesignLeavesTheDesignAsItWas) {
    host.drive_a.write("NOTES.MTD", "Scout car\r\nFast.\r\nLight.\r\nTwo crew.\r\nDiesel.\r\n"
                                    "Wheels.\r\nRadio.\r\n");
    DesignRecord design = tracked_carrier();
    const DesignRecord before = design;

    const LoadOutcome outcome = load(design, "A:\\NOTES.MTD");
    EXPECT_FALSE(outcome.loaded);
    EXPECT_THAT(outcome.message, HasSubstr("A:\\NOTES.MTD line 6: \"Wheels.\" is not the count"));
    EXPECT_EQ(design, before);
}

// Files that are no design, as a user may pick them by mistake: each is refused with a short
// message that names it and what is wrong, the design in memory and the file stay as they were.
struct BadDesignFile {
    const char* kind;
    // A function rather than a string, so the sixteen-megabyte contents are made when a case runs
    // and do not sit in the table for the whole test program.
    std::string (*bytes)();
    const char* message; // what the message holds after the file's name
};

void PrintTo(const BadDesignFile& file, std::ostream* out) {
    *out << file.kind;
}

// 16777216 bytes. A file of exactly this size is still read and refused for its content; one byte
// more is refused for its size.
constexpr std::size_t sixteen_mb = 16 * 1024 * 1024;

const BadDesignFile bad_design_files[] = {
    {"empty", [] { return std::string(); }, "A:\\BAD.MTD is empty: this is not a design file"},
    {"short", [] { return std::string("Scout\r\n 12 \r\n 54 \r\n"); },
     "A:\\BAD.MTD line 4: the file ends inside the design's name and figures"},
    // The start of a picture file, then bytes of every value, control characters among them.
    {"binary",
     [] {
         std::string bytes = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR";
         // 37 is odd, so the steps 11, 48, 85 and so on go through all 256 byte values before
         // repeating. 4096 steps give each value 16 times, line ends included, which is how the
         // data gets as far as a sixth line.
         for (int k = 0; k < 4096; ++k) {
             bytes += static_cast<char>((k * 37 + 11) % 256);
         }
         return bytes;
     },
     "A:\\BAD.MTD line 6: \""},
    {"sixteen megabytes of one line", [] { return std::string(sixteen_mb, '7'); },
     "A:\\BAD.MTD line 2: the file ends inside the design's name and figures"},
    {"a long line where a count belongs",
     [] {
         // The five lines take 29 bytes, so the total stays 11 bytes under the limit and the count
         // line is what gets refused. The message quotes just the start of that line, followed by
         // dots.
         return std::string("Scout\r\n 12 \r\n 54 \r\n 0 \r\n 2 \r\n") +
                std::string(sixteen_mb - 40, 'x');
     },
     "A:\\BAD.MTD line 6: \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is not the count of the "
     "design slots; this is not a design file"},
    {"over sixteen megabytes", [] { return std::string(sixteen_mb + 1, '7'); },
     "is larger than 16 MB: not a text file of these programs"},
};

class BadDesignFileLoading : public DesignLoading,
                             public ::testing::WithParamInterface<BadDesignFile> {};

TEST_P(BadDesignFileLoading, IsRefusedWithAShortMessageAndLosesNothing) {
    const std::string bytes = GetParam().bytes();
    host.drive_a.write("BAD.MTD", bytes);
    DesignRecord design = tracked_carrier();
    fixture::calculate(design, catalogue);
    design.design_file = "A:\\CARRIER.MTD";
    // Taken after the calculation and after the file name is set, so the comparison at the end
    // covers the totals and the name of the design's own file too.
    const DesignRecord before = design;

    const LoadOutcome outcome = load(design, "A:\\BAD.MTD");

    EXPECT_FALSE(outcome.loaded);
    EXPECT_THAT(outcome.message, HasSubstr(GetParam().message));
    EXPECT_THAT(outcome.message, HasSubstr("BAD.MTD"));
    EXPECT_LT(outcome.message.size(), 200u);
    // Nothing that would work on a terminal reaches the message.
    EXPECT_EQ(outcome.message.find_first_of(std::string_view("\0\x1A\x1B\r\n", 5)),
              std::string::npos);
    EXPECT_EQ(design, before);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings on a failure, up to
    // sixteen megabytes each.
    EXPECT_TRUE(host.drive_a.read("BAD.MTD") == bytes);
}

INSTANTIATE_TEST_SUITE_P(NoDesign, BadDesignFileLoading, ::testing::ValuesIn(bad_design_files),
                         [](const ::testing::TestParamInfo<BadDesignFile>& info) {
                             std::string name = info.param.kind;
                             for (char& c : name) {
                                 // GoogleTest accepts only letters, digits and underscores in the
                                 // name of a parameterized test, so "a long line" becomes
                                 // "a_long_line".
                                 c = c == ' ' ? '_' : c;
                             }
                             return name;
                         });

TEST_F(DesignLoading, AMissingFileOrNoNameLoadsNothing) {
    DesignRecord design = tracked_carrier();
    const DesignRecord before = design;
    const LoadOutcome missing = load(design, "A:\\GONE.MTD");
    EXPECT_FALSE(missing.loaded);
    EXPECT_EQ(missing.message, "There is no file A:\\GONE.MTD");
    // A name of blanks counts as no choice at all: nothing is loaded and the message stays empty,
    // unlike a missing file, which is named.
    const LoadOutcome none = load(design, "  ");
    EXPECT_FALSE(none.loaded);
    EXPECT_EQ(none.message, "");
    EXPECT_EQ(design, before);
}

TEST_F(DesignLoading, ChoicesOutsideTheirTablesCountAsBlankAndAreNamed) {
    DesignRecord odd = vtol_scout();
    // Each value lies just outside its own table: 45 is above 38, 0 is below 1 since the computer
    // table has no entry 0, and 7 is above 5.
    odd.slot(slot::drive).value1 = 45;
    odd.slot(slot::computer).value1 = 0;
    odd.weapons[1].extras[weapon_extra::stabilizer] = 7;
    put_design_file("ODD.MTD", odd);
    DesignRecord design;

    const LoadOutcome outcome = load(design, "A:\\ODD.MTD");
    ASSERT_TRUE(outcome.loaded);
    EXPECT_THAT(outcome.warnings,
                ElementsAre("drive type 45 is outside its table (0-38) and counts as none",
                            "computer model 0 is outside its table (1-25) and counts as the "
                            "blank entry",
                            "stabilizer level 7 is outside its table (0-5) and counts as none"));
    // The value is ignored in the calculation, hence no lift, but not rewritten: saving the design
    // again would not lose what the file had.
    EXPECT_EQ(design.slot(slot::drive).value1, 45); // kept as the file has it
    EXPECT_EQ(design.available_lift, 0);
}

// Panels so dear that each pass's panels, through the VTOL surcharge and the support cost, call
// for three times as many on the next: the figures never settle. The load keeps those of its
// last pass and says so.
TEST_F(DesignLoading, FiguresThatDoNotSettleAreKeptFromTheLastPassAndSaidToMove) {
    // Changes the price in this test's own catalogue. The same changed catalogue is used for the
    // expected figures below.
    catalogue.panel_types.entry(fixture::no_capacity_panels)->cost = 1e6f;
    DesignRecord runaway = vtol_scout();
    runaway.slot(slot::panels).value1 = fixture::no_capacity_panels;
    put_design_file("RUNAWAY.MTD", runaway);
    DesignRecord design;

    const LoadOutcome outcome = load(design, "A:\\RUNAWAY.MTD");
    ASSERT_TRUE(outcome.loaded) << outcome.message;
    EXPECT_THAT(outcome.warnings,
                ElementsAre("the figures still changed after 16 calculations; the last ones are "
                            "kept"));
    DesignRecord expected = runaway;
    // Figures that keep moving depend on the number of passes, so the expected design must run
    // exactly as many as the load does before it gives up. One pass more or fewer would give
    // another panel count.
    fixture::calculate(expected, catalogue, recalc_category::all, most_settling_passes);
    EXPECT_EQ(design.slot(slot::panels).value2, expected.slot(slot::panels).value2);
    EXPECT_EQ(design.total_cost, expected.total_cost);
    // The flag is cleared although the figures never settled: the user has changed nothing since
    // the load.
    EXPECT_EQ(design.changed, 0);
}

TEST_F(DesignLoading, ANameWithoutTheExtensionGetsIt) {
    // The ending is compared without regard to case and, where present, left as typed. "A:\MTD"
    // has the letters but not the dot, so it still gets the extension.
    EXPECT_EQ(design_file_name("A:\\TANK"), "A:\\TANK.MTD");
    EXPECT_EQ(design_file_name("A:\\tank.mtd"), "A:\\tank.mtd");
    EXPECT_EQ(design_file_name("A:\\tank.Mtd"), "A:\\tank.Mtd");
    // Holding ".MTD" somewhere else is not ending in it.
    EXPECT_EQ(design_file_name("A:\\TANK.MTD.OLD"), "A:\\TANK.MTD.OLD.MTD");
    EXPECT_EQ(design_file_name("A:\\MTD"), "A:\\MTD.MTD");
}

// The profile step of the tests: records that it ran, and on what.
std::vector<std::string> profile_steps;
// Takes the place of the profile writer in save_design and writes no file. The vector is shared by
// the whole test program, so a test that reads it must clear it first.
void record_profile_step(standutl::Context&, DesignRecord&, Catalogue&, std::string_view file,
                         int index_mode, SaveFiles&) {
    profile_steps.push_back(std::string(file) + " " + std::to_string(index_mode));
}
void failing_profile_step(standutl::Context&, DesignRecord&, Catalogue&, std::string_view, int,
                          SaveFiles&) {
    // Fails in the way a full disk would at this step, which comes after the design file is
    // already in place.
    throw standutl::DiskError(standutl::disk_error::disk_full, "cannot write A:\\SCOUT.MTP");
}

TEST_F(DesignLoading, ASaveWritesTheFileItsDescriptionAndTheProfile) {
    profile_steps.clear();
    DesignRecord design = vtol_scout();
    fixture::calculate(design, catalogue);
    // Makes sure the flag is set before the save, so that the 0 checked afterwards is known to
    // come from the save.
    ASSERT_EQ(design.changed, 1);

    const SaveOutcome outcome = save_design(host.context, design, catalogue, "A:\\SCOUT.MTD",
                                            index_mode::menu_save, files, record_profile_step);

    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(design.changed, 0);
    EXPECT_EQ(design.design_file, "A:\\SCOUT.MTD");
    // One entry shows that the step ran once, with the full file name; the 0 is
    // index_mode::menu_save as a number.
    EXPECT_THAT(profile_steps, ElementsAre("A:\\SCOUT.MTD 0"));
    EXPECT_EQ(host.drive_a.read("SCOUT.MTD"),
              testing_support::crlf_lines(design_file_lines(design)));
    // The description: name, TL, class and the whole fit mark.
    const std::string mark =
        design.valid == 1 ? std::string(1, standutl::cp437::square_root) : "No";
    // The tech level 12 appears as "C". The mark is a CP437 character, so the expected line goes
    // through to_utf8, the form in which the list is kept on the host. There is no line for
    // SCOUT.MTP because the recording step writes no profile.
    EXPECT_EQ(host.drive_a.read("DESCRIPT.ION"),
              standutl::cp437::to_utf8("SCOUT.MTD Scout VTOL                     TLC (A) " + mark +
                                       "\r\n"));
}

TEST_F(DesignLoading, AFailedSaveLeavesTheOldFileAndTheDesign) {
    host.drive_a.write("SCOUT.MTD", "old design\r\n");
    DesignRecord design = vtol_scout();
    fixture::calculate(design, catalogue);
    // Includes the changed flag and the file name: after a failed save the design must still count
    // as unsaved and must not take over the new name.
    const DesignRecord before = design;
    const testing_support::FailingStep full_disk(standutl::FileStep::write, "SCOUT.MTD", ENOSPC);

    const SaveOutcome outcome = save_design(host.context, design, catalogue, "A:\\SCOUT.MTD",
                                            index_mode::menu_save, files, record_profile_step);

    EXPECT_FALSE(outcome.saved);
    EXPECT_THAT(outcome.message, HasSubstr("Design not saved, A:\\SCOUT.MTD is as it was: "
                                           "cannot write "));
    EXPECT_EQ(outcome.error_number, standutl::disk_error::disk_full);
    EXPECT_EQ(design, before);
    EXPECT_EQ(design.changed, 1);
    EXPECT_EQ(host.drive_a.read("SCOUT.MTD"), "old design\r\n");
}

// A file that was not there before is not said to be as it was.
TEST_F(DesignLoading, AFailedSaveUnderANewNameSaysNothingOfAnOldFile) {
    DesignRecord design = vtol_scout();
    // The fault is tied to the file's name, so its spelling has to match the one given to
    // save_design.
    const testing_support::FailingStep full_disk(standutl::FileStep::write, "newj.mtd", ENOSPC);
    const SaveOutcome outcome = save_design(host.context, design, catalogue, "A:\\newj.mtd",
                                            index_mode::menu_save, files, record_profile_step);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.message.find("is as it was"), std::string::npos) << outcome.message;
    EXPECT_THAT(outcome.message, HasSubstr("Design not saved: cannot write "));
    EXPECT_FALSE(std::filesystem::exists(host.drive_a.path() / "newj.mtd"));
}

// A name as long as the directory takes is rewritten like any other: the temporary file's name
// does not grow with it.
TEST_F(DesignLoading, ANameAsLongAsTheDirectoryTakesIsSavedAgain) {
    // 251 + 4 = 255 characters, the usual limit of a host file system. A temporary name made by
    // adding to this one would be too long, and the save would fail.
    const std::string name = std::string(251, 'S') + ".MTD";
    host.drive_a.write(name, "old design\r\n");
    DesignRecord design = vtol_scout();
    fixture::calculate(design, catalogue);
    const SaveOutcome outcome = save_design(host.context, design, catalogue, "A:\\" + name,
                                            index_mode::menu_save, files, record_profile_step);
    EXPECT_TRUE(outcome.saved) << outcome.message;
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(host.drive_a.read(name), testing_support::crlf_lines(design_file_lines(design)));
}

TEST_F(DesignLoading, AProfileThatCannotBeWrittenLeavesTheDesignSaved) {
    DesignRecord design = vtol_scout();
    const SaveOutcome outcome = save_design(host.context, design, catalogue, "A:\\SCOUT.MTD",
                                            index_mode::menu_save, files, failing_profile_step);
    EXPECT_TRUE(outcome.saved);
    // Saved stays true since the design file is complete; the message alone tells the user that
    // the profile is lacking. The same holds for notes or descriptions that fail.
    EXPECT_EQ(outcome.message, "Design saved, but not its profile: cannot write A:\\SCOUT.MTP");
    EXPECT_EQ(design.changed, 0);
    // The save stops there: the list is not rewritten either.
    EXPECT_FALSE(std::filesystem::exists(host.drive_a.path() / "DESCRIPT.ION"));
}

// Both descriptions go into the list with one rewrite, after both files: a list that cannot be
// written leaves the design and its profile saved.
TEST_F(DesignLoading, ADescriptionListThatCannotBeWrittenLeavesDesignAndProfileSaved) {
    // A directory under the list's name cannot be replaced by a file, so the last step fails for
    // real, with no injected fault. No profile step is passed here, so the usual writer runs and
    // makes SCOUT.MTP.
    std::filesystem::create_directory(host.drive_a.path() / "DESCRIPT.ION");
    DesignRecord design = vtol_scout();
    fixture::calculate(design, catalogue);
    const SaveOutcome outcome =
        save_design(host.context, design, catalogue, "A:\\SCOUT.MTD", index_mode::menu_save, files);
    EXPECT_TRUE(outcome.saved);
    EXPECT_THAT(outcome.message,
                HasSubstr("Design and profile saved, but not their descriptions: "));
    EXPECT_THAT(outcome.message, HasSubstr("DESCRIPT.ION is a directory"));
    EXPECT_EQ(design.changed, 0);
    EXPECT_TRUE(std::filesystem::exists(host.drive_a.path() / "SCOUT.MTD"));
    EXPECT_TRUE(std::filesystem::exists(host.drive_a.path() / "SCOUT.MTP"));
}

TEST_F(DesignLoading, ASaveDescribesTheDesignAndTheProfileInOneRewriteOfTheList) {
    // The old line for SCOUT.MTD is to be replaced where it stands, the line of the other file
    // kept, and the line for SCOUT.MTP, which is new, added at the end.
    host.drive_a.write("DESCRIPT.ION", "SCOUT.MTD an old scout\r\nOTHER.MTD other\r\n");
    DesignRecord design = vtol_scout();
    fixture::calculate(design, catalogue);
    ASSERT_TRUE(
        save_design(host.context, design, catalogue, "A:\\SCOUT.MTD", index_mode::menu_save, files)
            .saved);
    const std::string description = standutl::cp437::to_utf8(design_description(design));
    EXPECT_EQ(host.drive_a.read("DESCRIPT.ION"), "SCOUT.MTD " + description +
                                                     "\r\nOTHER.MTD other\r\nSCOUT.MTP " +
                                                     description + "\r\n");
}

// Saving JEEP as jeep2 in a directory of its own: the names made from "jeep2.mtd" are spelt
// like it, and the notes of JEEP go with the design, copied before the profile, which holds them.
struct SaveUnderANewName : DesignLoading {
    // The member design is already filled by its initializer when this body runs. It then gets a
    // file of its own on the drive, so a save under another name has an old name from which to
    // find the notes.
    SaveUnderANewName() {
        design.design_file = "A:\\JEEP.MTD";
        put_design_file("JEEP.MTD", design);
    }

    SaveOutcome save_as(std::string_view file) {
        return save_design(host.context, design, catalogue, file, index_mode::menu_save, files);
    }
    // Asks for the host's exact spelling. These tests tell JEEP.MTN from jeep.mtn, so they need a
    // directory that is sensitive to case.
    bool exists(const std::string& name) const {
        return std::filesystem::exists(host.drive_a.path() / name);
    }
    // The host's names in the directory, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> listed;
        for (const auto& entry : std::filesystem::directory_iterator(host.drive_a.path())) {
            listed.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order. Sorting by bytes puts capitals before
        // small letters, so JEEP.MTN comes before jeep2.mtd in the expected lists.
        std::sort(listed.begin(), listed.end());
        return listed;
    }

    DesignRecord design = vtol_scout();
    const std::string notes = "Built for the border patrol.\r\nTwo crew.\r\n";
};

TEST_F(SaveUnderANewName, TakesTheNotesAlongBeforeTheProfile) {
    host.drive_a.write("JEEP.MTN", notes);
    // The new notes must be there before the profile is written, or the profile would lack their
    // text; the last check looks for that text. The notes of JEEP are copied, not moved.
    const SaveOutcome outcome = save_as("A:\\jeep2.mtd");
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(design.design_file, "A:\\jeep2.mtd");
    EXPECT_EQ(names(), (std::vector<std::string>{"DESCRIPT.ION", "JEEP.MTD", "JEEP.MTN",
                                                 "jeep2.mtd", "jeep2.mtn", "jeep2.mtp"}));
    EXPECT_EQ(host.drive_a.read("jeep2.mtn"), notes);
    EXPECT_EQ(host.drive_a.read("JEEP.MTN"), notes);
    EXPECT_THAT(host.drive_a.read("jeep2.mtp"), HasSubstr("Built for the border patrol.\r\n"));
}

TEST_F(SaveUnderANewName, CopiesNoNotesWhereThereAreNoneToCopyOrTheNewNameHasItsOwn) {
    struct Case {
        const char* what;
        const char* old_file;  // the design's file before the save
        const char* old_notes; // written beside it, or nullptr
        const char* new_notes; // already there under the new name, or nullptr
        const char* saved_as;
        const char* notes_after; // of the new name, or nullptr for none
    };
    // The four rows are: nothing to copy, notes already under the new name, which must not be
    // overwritten, no earlier file to tell whose notes to take, and a new name that is the old
    // file in other letters, where a copy would go onto itself.
    const Case cases[] = {
        {"no old notes", "A:\\JEEP.MTD", nullptr, nullptr, "A:\\jeep2.mtd", nullptr},
        {"the new name has notes", "A:\\JEEP.MTD", "JEEP.MTN", "jeep2.mtn", "A:\\jeep2.mtd",
         "jeep2 notes\r\n"},
        {"no design file before", "", "JEEP.MTN", nullptr, "A:\\jeep2.mtd", nullptr},
        {"the same file in another case", "A:\\JEEP.MTD", "JEEP.MTN", nullptr, "A:\\jeep.mtd",
         nullptr},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so what the case before left in the directory is removed;
        // its jeep2.mtn would otherwise stop or hide a copy.
        for (const auto& entry : std::filesystem::directory_iterator(host.drive_a.path())) {
            std::filesystem::remove(entry.path());
        }
        put_design_file("JEEP.MTD", design);
        // Has to be set for each case, because every successful save puts its own file name into
        // the design.
        design.design_file = c.old_file;
        if (c.old_notes) {
            host.drive_a.write(c.old_notes, notes);
        }
        if (c.new_notes) {
            host.drive_a.write(c.new_notes, "jeep2 notes\r\n");
        }
        EXPECT_EQ(save_as(c.saved_as).message, "") << c.what;
        // Looks for both spellings, since the last case would make jeep.mtn and the others
        // jeep2.mtn.
        EXPECT_EQ(exists("jeep2.mtn") || exists("jeep.mtn"), c.notes_after != nullptr) << c.what;
        if (c.notes_after) {
            EXPECT_EQ(host.drive_a.read("jeep2.mtn"), c.notes_after) << c.what;
        }
        // The old notes must outlive the save. The first row counts on read giving an empty string
        // for a file that is not there.
        EXPECT_EQ(host.drive_a.read("JEEP.MTN").empty(), c.old_notes == nullptr) << c.what;
    }
}

TEST_F(SaveUnderANewName, NotesThatCannotBeCopiedStopTheSaveAfterTheDesignFile) {
    // A directory where the notes should be makes the copy fail. The design file is written by
    // then, so the design counts as saved under its new name, while profile and list are not
    // begun.
    std::filesystem::create_directory(host.drive_a.path() / "JEEP.MTN");
    const SaveOutcome outcome = save_as("A:\\jeep2.mtd");
    EXPECT_TRUE(outcome.saved);
    EXPECT_THAT(outcome.message, HasSubstr("Design saved, but not its notes: "));
    EXPECT_EQ(design.changed, 0);
    EXPECT_EQ(design.design_file, "A:\\jeep2.mtd");
    EXPECT_TRUE(exists("jeep2.mtd"));
    EXPECT_FALSE(exists("jeep2.mtn"));
    EXPECT_FALSE(exists("jeep2.mtp"));
    EXPECT_FALSE(exists("DESCRIPT.ION"));
}

// A file of the name found without regard to case is written over under its own name, and the
// names made from the design file's name follow the design file as the host spells it.
TEST_F(SaveUnderANewName, AnExistingFileKeepsItsOwnName) {
    // Three spellings meet here. The design goes into JEEP2.MTD, the new notes take their capitals
    // from it, and the profile already there keeps its own name, Jeep2.Mtp, with new content.
    put_design_file("JEEP2.MTD", design);
    host.drive_a.write("Jeep2.Mtp", "an old profile\r\n");
    host.drive_a.write("JEEP.MTN", notes);
    EXPECT_EQ(save_as("A:\\jeep2.mtd").message, "");
    EXPECT_EQ(design.design_file, "A:\\JEEP2.MTD");
    EXPECT_EQ(names(), (std::vector<std::string>{"DESCRIPT.ION", "JEEP.MTD", "JEEP.MTN",
                                                 "JEEP2.MTD", "JEEP2.MTN", "Jeep2.Mtp"}));
    EXPECT_THAT(host.drive_a.read("Jeep2.Mtp"), HasSubstr("Two crew.\r\n"));
}

// The listing shows "JEEP2.MTD" for the host's "jeep2.mtd": the loaded design's file is the
// host's, so that its notes and profile are "jeep2.mtn" and "jeep2.mtp".
TEST_F(DesignLoading, ALoadedDesignKeepsItsFileAsTheHostSpellsIt) {
    // The file is asked for in capitals and found in small letters; the design has to keep the
    // spelling found, since later names are made from it.
    put_design_file("jeep2.mtd", vtol_scout());
    DesignRecord loaded;
    ASSERT_TRUE(load(loaded, "A:\\JEEP2.MTD").loaded);
    EXPECT_EQ(loaded.design_file, "A:\\jeep2.mtd");
}

TEST_F(DesignLoading, ASaveThenALoadGiveTheDesignBack) {
    DesignRecord design = vtol_scout();
    // Brings the design to the state a load would leave it in. Without this the loaded record
    // would hold settled figures that the saved one lacks, and the comparison of whole records
    // would fail.
    fixture::calculate_as_loaded(design, catalogue);
    ASSERT_TRUE(save_design(host.context, design, catalogue, "A:\\SCOUT.MTD", 0, files).saved);
    ASSERT_TRUE(host.drive_a.read("SCOUT.MTP").size() > 0); // the profile writer ran

    DesignRecord loaded;
    ASSERT_TRUE(load(loaded, "A:\\SCOUT.MTD").loaded);
    EXPECT_EQ(loaded, design);
}

} // namespace
} // namespace motpost
