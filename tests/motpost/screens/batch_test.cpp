/*
 * Runs the batch resave of one directory, and the block batch that takes its directories from
 * DIRS.MOT, against a test host whose drive A is a directory on disk. A test lays out the design
 * files, queues the keys and waits in the order the batch will ask for them, runs it, and then
 * reads the screen rows and the files left behind. The script has to match the batch's questions
 * and waits one for one, so a change to their number or order shows up here. The last two tests
 * call the text helpers directly.
 */
#include "catalogue_fixture.h"
#include "failing_step.h"
#include "motpost/files/design_file.h"
#include "motpost/files/help_sources.h"
#include "motpost/motpost_options.h"
#include "motpost/profile/profile_writer.h"
#include "motpost/screens/batch.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/format/tl_digits.h"
#include "standutl/host/text_file.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace motpost {
namespace {

namespace fs = std::filesystem;
namespace keys = standutl::keys;
using standutl::fit_width;
using testing_support::TestHost;

// One byte of code page 437 made into a string, so that it can be joined to the expected rows.
const std::string check_mark(1, standutl::cp437::square_root);

// A small design of the test catalogue as the main design program would have saved it.
DesignRecord fixture_design(std::string_view name, float hull_tons,
                            int craft_class = craft::vehicle) {
    DesignRecord design = fixture::new_design(hull_tons);
    // The name is brought to the full width of its field, which is why the help-source tests look
    // for names with blanks after them.
    design.name = fit_width(name, design_name_width);
    design.slot(slot::craft_class).value1 = static_cast<float>(craft_class);
    design.slot(slot::drive).value1 = fixture::drive::wheels;
    design.slot(slot::drive).value2 = 40;
    design.slot(slot::power_plant).value1 = fixture::plant::piston;
    design.slot(slot::power_plant).value2 = 2;
    return design;
}

// A design whose equipment takes more room than its hull has.
DesignRecord overfull_design() {
    // The hull is 1 here, against 4 and 8 in the other fixtures, and the radios and radars below
    // are what overfill it: the excess shown is a volume.
    DesignRecord design = fixture_design("Overfull", 1);
    design.communicator_choices[fixture::radio] = 20;
    design.sensor_choices[fixture::sensor::radar] = 30;
    return design;
}

// The order within a test matters: files first, then the scripted answers, then the run, because
// the batch takes its keys from the script while it runs.
class BatchTest : public ::testing::Test {
protected:
    // Writes the design file alone, making its directory when needed. No profile or description
    // list comes with it, so one found after a run was made by the batch.
    void save_fixture(std::string_view file, const DesignRecord& design) {
        const fs::path path = host.drive_a.path() / fs::path(std::string(file));
        fs::create_directories(path.parent_path());
        standutl::write_text_lines(path, design_file_lines(design));
    }
    std::string read(std::string_view file) { return host.drive_a.read(file); }
    bool exists(std::string_view file) {
        return fs::exists(host.drive_a.path() / fs::path(std::string(file)));
    }
    // The batch hands the help root back through help_root, so a test can check it afterwards, and
    // a second run in the same test starts with the root of the first.
    void run_batch(std::string_view directory) {
        batch(host.context, design, catalogue, directory, help_root);
    }
    // The two questions answered: no help-source files.
    void answer_do_not_create() { host.console.key(keys::enter); }
    // Enter alone takes the answer that creates nothing, so Home has to move to the other one
    // first; the root typed after it answers the second question.
    void answer_create(std::string_view root) {
        host.console.key(keys::home).key(keys::enter).keys(root).key(keys::enter);
    }
    // The batch stops in its next wait, what it shows there on the screen: the script holds a
    // typed line where the batch waits for a key.
    void stop_in_next_wait() { host.console.line(""); }
    // Every wait of the batch runs out.
    void let_waits_pass(int designs) {
        // One wait for each design and one more at the end: let_waits_pass(2) queues three.
        for (int k = 0; k < designs; ++k) {
            host.console.pause();
        }
        host.console.pause(); // "Complete"
    }

    TestHost host{program_options};
    Catalogue catalogue = fixture::catalogue_fixture();
    DesignRecord design = fixture::new_design();
    // Empty until a batch is given a root; a run without help-source files leaves it so.
    std::string help_root;
};

// A single wait is queued and no answers, so the batch has to return before it asks about
// help-source files. It must not leave an empty description list behind either.
TEST_F(BatchTest, ADirectoryWithoutDesignsSaysSoAndReturns) {
    fs::create_directory(host.drive_a.path() / "EMPTY");
    host.console.pause();
    run_batch("A:\\EMPTY");
    EXPECT_EQ(host.row(2), "No files...");
    EXPECT_TRUE(host.console.script_done());
    EXPECT_FALSE(exists("EMPTY/DESCRIPT.ION"));
}

TEST_F(BatchTest, ADescriptionListThatCannotBeReadStopsTheBatchBeforeItSaves) {
    save_fixture("TANKS/JEEP.MTD", fixture_design("Jeep", 4));
    // A directory of that name stands where the list should be, so the name is found but cannot be
    // read as a file.
    fs::create_directory(host.drive_a.path() / "TANKS" / "DESCRIPT.ION");
    // No answers to the help-source questions are queued: the list is read before they are asked.
    host.console.key(keys::enter); // the notice
    run_batch("A:\\TANKS");
    EXPECT_EQ(host.row(22).rfind("Batch not run: ", 0), 0u) << host.row(22);
    EXPECT_FALSE(exists("TANKS/JEEP.MTP"));
}

TEST_F(BatchTest, WithoutHelpSourceFilesEveryDesignIsSavedWithItsProfile) {
    save_fixture("TANKS/JEEP.MTD", fixture_design("Jeep", 4));
    save_fixture("TANKS/TRUCK.MTD", fixture_design("Truck", 8));
    answer_do_not_create();
    let_waits_pass(2);
    // The blanks after the directory are part of the test: they must not end up in the path.
    run_batch("A:\\TANKS  ");

    EXPECT_TRUE(host.console.script_done());
    EXPECT_TRUE(exists("TANKS/JEEP.MTP"));
    EXPECT_TRUE(exists("TANKS/TRUCK.MTP"));
    // With no root given, such files could land in the drive's root or beside the designs, so both
    // places are looked at.
    for (const char* name : {"MOTQCN.TXT", "MOTQH.TXT", "MOTINDV.TXT", "TANKS/MOTQH.TXT"}) {
        EXPECT_FALSE(exists(name)) << name;
    }
    const std::string descriptions = read("TANKS/DESCRIPT.ION");
    // The design and its profile each have a line of their own in the list, both with the design's
    // name.
    EXPECT_NE(descriptions.find("JEEP.MTD Jeep "), std::string::npos);
    EXPECT_NE(descriptions.find("JEEP.MTP Jeep "), std::string::npos);
    EXPECT_NE(descriptions.find("TRUCK.MTP Truck "), std::string::npos);
    EXPECT_EQ(help_root, "");
}

TEST_F(BatchTest, TheProgressListMarksTheDesignsThatDoNotFitAndSavesThemAllTheSame) {
    save_fixture("TANKS/JEEP.MTD", fixture_design("Jeep", 4));
    save_fixture("TANKS/OVERFULL.MTD", overfull_design());
    // The expected rows take their order from the same listing, so the test does not depend on the
    // order in which the host gives the files.
    const std::vector<std::string> listed = host.drives.list("A:\\TANKS\\", "*.MTD");
    answer_do_not_create();
    let_waits_pass(2);
    run_batch("A:\\TANKS");

    // The line of a design that does not fit tells its first excess, cut at the 79th column.
    const auto line_of = [&](int number, const std::string& name) {
        // For OVERFULL.MTD the row up to the mark takes 30 characters, its leading blank included,
        // and this text 49. That makes 79, so the last letter of "kl" is cut off.
        const std::string mark = name == "JEEP.MTD"
                                     ? "done " + check_mark
                                     : "done No OVERFULL.MTD not ok: volume over by 8.5 k";
        return " " + std::to_string(number) + " of 2 A:\\TANKS\\" + name + " " + mark;
    };
    EXPECT_EQ(host.row(5), line_of(1, listed[0]));
    EXPECT_EQ(host.row(6), line_of(2, listed[1]));
    EXPECT_EQ(host.row(7), "    Complete. Press any key");
    EXPECT_TRUE(exists("TANKS/OVERFULL.MTP"));
    EXPECT_NE(read("TANKS/DESCRIPT.ION").find("OVERFULL.MTD Overfull"), std::string::npos);
    // The description keeps its fit mark whole after a 30-character name.
    EXPECT_NE(read("TANKS/DESCRIPT.ION").find("TL" + standutl::tl_to_digit(15) + " (V) No\r\n"),
              std::string::npos);
}

// The listing names "jeep2.mtd" as "JEEP2.MTD"; its profile follows the host's spelling, and an
// old profile found without regard to case keeps its own name.
TEST_F(BatchTest, TheProfilesFollowTheDesignFilesAsTheHostSpellsThem) {
    save_fixture("TANKS/jeep2.mtd", fixture_design("Jeep", 4));
    save_fixture("TANKS/Truck.Mtd", fixture_design("Truck", 8));
    // Differs from the design's name in case only. The batch has to write into this file and not
    // add a Truck.Mtp beside it, which the full list of names below would show.
    host.drive_a.write("TANKS/TRUCK.MTP", "an old profile\r\n");
    answer_do_not_create();
    let_waits_pass(2);
    run_batch("A:\\TANKS");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(host.drive_a.path() / "TANKS")) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator promises no order. Sorted by character code, capitals come before
    // small letters, so TRUCK.MTP stands before Truck.Mtd and the jeep2 files come last.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"DESCRIPT.ION", "TRUCK.MTP", "Truck.Mtd",
                                               "jeep2.mtd", "jeep2.mtp"}));
}

// "j of N": N is the number of designs in the directory from the first line on.
TEST_F(BatchTest, TheProgressLineCountsTheDesignsOfTheDirectory) {
    save_fixture("TANKS/JEEP.MTD", fixture_design("Jeep", 4));
    save_fixture("TANKS/TRUCK.MTD", fixture_design("Truck", 8));
    const std::vector<std::string> listed = host.drives.list("A:\\TANKS\\", "*.MTD");
    answer_do_not_create();
    stop_in_next_wait();
    // The mismatch ends the batch in the wait after its first design and leaves the screen as it
    // was, so the total of 2 is seen before the second line is drawn.
    EXPECT_THROW(run_batch("A:\\TANKS"), standutl::ScriptMismatch);
    EXPECT_EQ(host.row(5), " 1 of 2 A:\\TANKS\\" + listed[0] + " done " + check_mark);
    EXPECT_EQ(host.row(6), "");
}

TEST_F(BatchTest, ADesignThatCannotBeLoadedIsListedAndNotSaved) {
    save_fixture("TANKS/JEEP.MTD", fixture_design("Jeep", 4));
    // Two lines are far too few for a design file, so the load fails. The design beside it is
    // sound, and the batch still runs to its end.
    host.drive_a.write("TANKS/BROKEN.MTD", "Broken\r\n 15 \r\n");
    answer_do_not_create();
    let_waits_pass(2);
    run_batch("A:\\TANKS");

    // A file that could not be loaded must keep its bytes, since writing it back would lose what
    // it holds.
    EXPECT_EQ(read("TANKS/BROKEN.MTD"), "Broken\r\n 15 \r\n");
    EXPECT_FALSE(exists("TANKS/BROKEN.MTP"));
    const std::string screen = host.screen();
    EXPECT_NE(screen.find("A:\\TANKS\\BROKEN.MTD not loaded: "), std::string::npos) << screen;
    EXPECT_EQ(read("TANKS/DESCRIPT.ION").find("BROKEN"), std::string::npos);
}

TEST_F(BatchTest, ADesignThatCannotBeSavedStopsTheBatchAndChangesNoFile) {
    save_fixture("TANKS/JEEP.MTD", fixture_design("Jeep", 4));
    save_fixture("TANKS/LONG.MTD", fixture_design("Long", 4));
    // Set up only after both fixtures are written, so that the failure meets the batch's own write
    // of LONG.MTD and not the one that prepares the test.
    const testing_support::FailingStep full_disk(standutl::FileStep::write, "LONG.MTD", ENOSPC);
    host.drive_a.write("TANKS/DESCRIPT.ION", "JEEP.MTD an old jeep\r\n");
    fs::create_directories(host.drive_a.path() / "HELP");
    // Maps each file name to its contents, so one comparison finds a changed design, a new
    // profile, a rewritten description list and a leftover temporary file alike.
    const auto before = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(host.drive_a.path() / "TANKS")) {
            files[entry.path().filename().string()] = testing_support::read_file(entry.path());
        }
        return files;
    };
    const auto old_files = before();
    answer_create("A:\\HELP");
    let_waits_pass(2);
    run_batch("A:\\TANKS");

    // JEEP.MTD could have been saved by itself, but one failure leaves every file of the directory
    // as it was: the batch saves all of its designs or none.
    EXPECT_EQ(before(), old_files);
    EXPECT_TRUE(fs::is_empty(host.drive_a.path() / "HELP"));
    const std::string screen = host.screen();
    // The text looked for ends at column 78 of its row, just short of the cut at column 79, so no
    // more of the message can be expected here.
    EXPECT_NE(screen.find("LONG.MTD not saved: Design not saved, A:\\TANKS\\LONG.MTD is as"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("    Stopped: no file of A:\\TANKS\\ is changed. Press any key"),
              std::string::npos)
        << screen;
}

TEST_F(BatchTest, HelpSourceFilesHoldEveryProfileAndTheSameAfterASecondRun) {
    save_fixture("TANKS/JEEP.MTD", fixture_design("Jeep", 4));
    save_fixture("TANKS/KESTREL.MTD", fixture_design("Kestrel", 4, craft::aircraft));
    // The index is compared whole further down, so this line must be gone: the files are written
    // anew and not added to.
    host.drive_a.write("HELP/MOTINDA.TXT", "an old line\r\n");
    fs::create_directories(host.drive_a.path() / "HELP");
    answer_create("A:\\HELP");
    let_waits_pass(2);
    run_batch("A:\\TANKS");
    // The root comes back with a closing backslash although it was typed without one.
    EXPECT_EQ(help_root, "A:\\HELP\\");

    const std::string topics = read("HELP/MOTQH.TXT");
    // With help-source files the profiles become topics of MOTQH.TXT, and none is written beside
    // its design.
    EXPECT_FALSE(exists("TANKS/JEEP.MTP"));
    EXPECT_NE(topics.find(".context Jeep                          \r\nVEHICLE ID:"),
              std::string::npos);
    EXPECT_NE(topics.find(".context Kestrel                       \r\nAIRCRAFT ID:"),
              std::string::npos);
    // An entry goes into the index of its craft class: Jeep here, Kestrel in MOTINDA.TXT, and none
    // in MOTINDH.TXT, which still gets the two closing links. The link's target repeats the
    // topic's .context name with all its blanks, as the two have to match.
    EXPECT_EQ(read("HELP/MOTINDV.TXT"),
              testing_support::crlf_lines(
                  {"\\a\\bJeep                          \\b\\vJeep                          ",
                   "\\a\\bVehicle/Aircraft/Helicopter Index\\b\\vh.mcontents",
                   "\\a\\bMain Index\\b\\vh.contents"}));
    EXPECT_EQ(read("HELP/MOTINDA.TXT"),
              testing_support::crlf_lines(
                  {"\\a\\bKestrel                       \\b\\vKestrel                       ",
                   "\\a\\bVehicle/Aircraft/Helicopter Index\\b\\vh.mcontents",
                   "\\a\\bMain Index\\b\\vh.contents"}));
    EXPECT_EQ(
        read("HELP/MOTINDH.TXT"),
        testing_support::crlf_lines({"\\a\\bVehicle/Aircraft/Helicopter Index\\b\\vh.mcontents",
                                     "\\a\\bMain Index\\b\\vh.contents"}));
    const std::string category = read("HELP/MOTQCN.TXT");
    // The first 23 characters are the whole first line, 21 of text and the line end, so nothing
    // may come before this topic.
    EXPECT_EQ(category.substr(0, 23), ".context h.vmcontents\r\n");

    const std::vector<std::string> names = {"MOTQCN.TXT", "MOTQH.TXT", "MOTINDV.TXT", "MOTINDA.TXT",
                                            "MOTINDH.TXT"};
    std::vector<std::string> first;
    for (const std::string& name : names) {
        first.push_back(read("HELP/" + name));
    }
    // The second run finds its own output in place, a description list included. Topics or index
    // entries added to those of the first run would show up as doubles in the comparison.
    answer_create("A:\\HELP");
    let_waits_pass(2);
    run_batch("A:\\TANKS");
    for (std::size_t k = 0; k < names.size(); ++k) {
        EXPECT_EQ(read("HELP/" + names[k]), first[k]) << names[k];
    }
}

TEST_F(BatchTest, ARootThatIsNotThereSavesNothing) {
    save_fixture("TANKS/JEEP.MTD", fixture_design("Jeep", 4));
    const std::string before = read("TANKS/JEEP.MTD");
    // The root is checked after the questions and before the first save, so the design keeps its
    // bytes and no description list appears. Only the notice needs a key, as no design reaches its
    // wait.
    answer_create("A:\\NOWHERE");
    host.console.key(keys::enter); // the notice
    run_batch("A:\\TANKS");
    EXPECT_EQ(host.row(22), "No such directory for the QH files: A:\\NOWHERE\\");
    EXPECT_EQ(read("TANKS/JEEP.MTD"), before);
    EXPECT_FALSE(exists("TANKS/DESCRIPT.ION"));
}

TEST_F(BatchTest, QDuringTheBatchEndsTheProgramWithTheSavedDesignsDescribed) {
    save_fixture("TANKS/JEEP.MTD", fixture_design("Jeep", 4));
    save_fixture("TANKS/TRUCK.MTD", fixture_design("Truck", 8));
    fs::create_directories(host.drive_a.path() / "HELP");
    answer_create("A:\\HELP");
    // The only key after the answers, so the first wait of the batch takes it.
    host.console.key("q");
    EXPECT_THROW(run_batch("A:\\TANKS"), standutl::ProgramEnd);

    const std::string descriptions = read("TANKS/DESCRIPT.ION");
    // Counts line ends: the list has two lines, as many as there are designs, although the batch
    // ended early.
    EXPECT_EQ(std::count(descriptions.begin(), descriptions.end(), '\n'), 2);
    // A batch cut short leaves the help-source files as they were: none.
    EXPECT_FALSE(exists("HELP/MOTQH.TXT"));
}

TEST_F(BatchTest, TheBlockBatchRunsEveryListedDirectoryAndKeepsTheList) {
    save_fixture("TANKS/JEEP.MTD", fixture_design("Jeep", 4));
    save_fixture("TRUCKS/TRUCK.MTD", fixture_design("Truck", 8));
    // The empty line and the one of blanks must be passed over without a question or a wait, and
    // the blanks after TRUCKS must not become part of the path.
    host.drive_a.write("DIRS.MOT",
                       testing_support::crlf_lines({"TANKS", "", "   ", "A:\\TRUCKS  "}));
    host.console.key(keys::enter); // drive A
    host.console.key(keys::f10);   // the list as it stands
    // The help-source question comes again for each directory, so the answer and the waits are
    // queued once for TANKS and once for TRUCKS.
    answer_do_not_create();
    let_waits_pass(1);
    answer_do_not_create();
    let_waits_pass(1);
    block_batch(host.context, design, catalogue, "", help_root);

    EXPECT_TRUE(host.console.script_done());
    EXPECT_TRUE(exists("TANKS/JEEP.MTP"));
    EXPECT_TRUE(exists("TRUCKS/TRUCK.MTP"));
    // Written back as the lines stand: no blanks after them and no empty lines after the last.
    EXPECT_EQ(read("DIRS.MOT"), "TANKS\r\n\r\n\r\nA:\\TRUCKS\r\n");
}

TEST_F(BatchTest, TheBlockBatchWritesBackTheListAsTyped) {
    save_fixture("TANKS/JEEP.MTD", fixture_design("Jeep", 4));
    host.console.key(keys::enter); // drive A, which has no DIRS.MOT yet
    // With no list on the drive the editor starts empty. What is typed is run and also becomes the
    // new DIRS.MOT.
    host.console.keys("TANKS").key(keys::f10);
    answer_do_not_create();
    let_waits_pass(1);
    block_batch(host.context, design, catalogue, "", help_root);

    EXPECT_TRUE(host.console.script_done());
    EXPECT_EQ(read("DIRS.MOT"), "TANKS\r\n");
}

// A listed directory that is not there, or holds no designs, is named, and the next one runs.
TEST_F(BatchTest, TheBlockBatchNamesADirectoryWithoutDesignsAndGoesOn) {
    for (const char* listed : {"NOSUCH", "EMPTY"}) {
        // Each case gets a host of its own, because the previous one was stopped in the middle of
        // its script and its screen is still filled.
        TestHost fresh{program_options};
        fs::create_directory(fresh.drive_a.path() / "EMPTY");
        fresh.drive_a.write("DIRS.MOT", testing_support::crlf_lines({listed}));
        fresh.console.key(keys::enter).key(keys::f10).line(""); // stops in the wait
        EXPECT_THROW(block_batch(fresh.context, design, catalogue, "", help_root),
                     standutl::ScriptMismatch);
        // A directory that does not exist and one that is empty give the same message, with the
        // full path made from the listed name.
        EXPECT_EQ(fresh.row(2), "No files in A:\\" + std::string(listed) + "\\");
    }

    save_fixture("TANKS/JEEP.MTD", fixture_design("Jeep", 4));
    host.drive_a.write("DIRS.MOT", testing_support::crlf_lines({"NOSUCH", "TANKS"}));
    // The pause is for the message about NOSUCH; the answers after it belong to TANKS.
    host.console.key(keys::enter).key(keys::f10).pause();
    answer_do_not_create();
    let_waits_pass(1);
    block_batch(host.context, design, catalogue, "", help_root);
    EXPECT_TRUE(host.console.script_done());
    EXPECT_TRUE(exists("TANKS/JEEP.MTP"));
}

TEST_F(BatchTest, TheBlockBatchShowsAllFifteenLinesAndAbandoningRunsNothing) {
    std::vector<std::string> lines;
    // One more than the editor has lines, so that DIR16 has no row to stand on.
    for (int k = 1; k <= 16; ++k) {
        lines.push_back("DIR" + std::to_string(k));
    }
    host.drive_a.write("DIRS.MOT", testing_support::crlf_lines(lines));
    const std::string before = read("DIRS.MOT");
    host.console.key(keys::enter);
    // Leaves the editor without running the list. No answers or waits are queued after it, and the
    // file must keep all sixteen lines.
    host.console.key(keys::ctrl_q);
    block_batch(host.context, design, catalogue, "", help_root);

    // The editor's lines take rows 7 to 21, fifteen in all.
    EXPECT_EQ(host.row(7), "DIR1");
    EXPECT_EQ(host.row(21), "DIR15");
    EXPECT_EQ(read("DIRS.MOT"), before);
}

// Writing back the fifteen lines the editor shows would lose the sixteenth.
TEST_F(BatchTest, TheBlockBatchRunsAListLongerThanTheEditorButLeavesItsFile) {
    // Only DIR1 is made. The other listed directories do not exist, so each one the batch reaches
    // costs a wait and no answers.
    save_fixture("DIR1/JEEP.MTD", fixture_design("Jeep", 4));
    std::vector<std::string> lines;
    for (int k = 1; k <= 16; ++k) {
        lines.push_back("DIR" + std::to_string(k));
    }
    host.drive_a.write("DIRS.MOT", testing_support::crlf_lines(lines));
    const std::string before = read("DIRS.MOT");
    host.console.key(keys::enter); // drive A
    host.console.key(keys::f10);
    host.console.key(keys::enter); // the notice that the file is left as it was
    answer_do_not_create();
    let_waits_pass(1);
    // Fourteen waits, for DIR2 to DIR15. None is queued for DIR16, which lies beyond the editor's
    // fifteen lines.
    for (int k = 2; k <= 15; ++k) {
        host.console.pause(); // "No files..."
    }
    block_batch(host.context, design, catalogue, "", help_root);

    EXPECT_TRUE(host.console.script_done());
    EXPECT_TRUE(exists("DIR1/JEEP.MTP"));
    EXPECT_EQ(read("DIRS.MOT"), before);
}

TEST_F(BatchTest, TheBlockBatchOffersTheStandardDirectorysDrive) {
    // Drive C is a directory inside drive A, so that its list can be written through drive A.
    // Drive A has no DIRS.MOT in its own root, so DESIGNS on row 7 can only come from drive C.
    const fs::path drive_c = host.drive_a.path() / "DRIVE_C";
    fs::create_directories(drive_c);
    host.drives.map('C', drive_c);
    host.drive_a.write("DRIVE_C/DIRS.MOT", testing_support::crlf_lines({"DESIGNS"}));
    // Takes the drive as offered, which has to be the C of the standard directory passed below.
    host.console.key(keys::enter);
    host.console.key(keys::ctrl_q);
    block_batch(host.context, design, catalogue, "C:\\DESIGNS\\", help_root);
    EXPECT_EQ(host.context.lib.menu_word, "ABANDONED");
    // The heading has 29 characters; 25 blanks before it put it in the middle of 80 columns.
    EXPECT_EQ(host.row(5), std::string(25, ' ') + "Give subdirectories to resave");
    EXPECT_EQ(host.row(7), "DESIGNS");
}

// The drive passed in counts only for a line without one of its own, as B:\TRUCKS shows. A leading
// backslash is not doubled, and blanks at the end are dropped.
TEST(ListedDirectory, ADriveLetterStandsAndOtherLinesAreBelowTheDrivesRoot) {
    EXPECT_EQ(listed_directory('C', "TANKS  "), "C:\\TANKS");
    EXPECT_EQ(listed_directory('C', "\\TANKS\\OLD"), "C:\\TANKS\\OLD");
    EXPECT_EQ(listed_directory('C', "B:\\TRUCKS"), "B:\\TRUCKS");
}

// The text begins at the number, without the blank that stands before it on the batch screen. A
// design that does not fit is named again after "No", and the colon appears only when there is an
// excess to tell.
TEST(ProgressText, FitsDoesNotFitAndNotLoaded) {
    EXPECT_EQ(
        progress_text(3, 12, "A/DIR/TANK.MTD", {"A:\\DIR\\TANK.MTD", DesignResult::fits, {}, {}}),
        "3 of 12 A/DIR/TANK.MTD done " + check_mark);
    EXPECT_EQ(progress_text(3, 12, "A/DIR/TANK.MTD",
                            {"A:\\DIR\\TANK.MTD", DesignResult::does_not_fit, {}, {}}),
              "3 of 12 A/DIR/TANK.MTD done No TANK.MTD not ok");
    EXPECT_EQ(progress_text(
                  3, 12, "A/DIR/TANK.MTD",
                  {"A:\\DIR\\TANK.MTD", DesignResult::does_not_fit, "volume over by 12.3 kl", {}}),
              "3 of 12 A/DIR/TANK.MTD done No TANK.MTD not ok: volume over by 12.3 kl");
    EXPECT_EQ(progress_text(3, 12, "A/DIR/TANK.MTD",
                            {"A:\\DIR\\TANK.MTD", DesignResult::not_loaded, "short file", {}}),
              "3 of 12 A/DIR/TANK.MTD not loaded: short file");
}

} // namespace
} // namespace motpost
