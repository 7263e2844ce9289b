// motpost's profile and re-save of designs, called as a user calls them: the profile on standard
// output with nothing written, whole directories re-saved one line a design, and the exit
// statuses 0 (every design fits), 1 (one does not) and 2 (a file or directory it cannot use).
#include "tmux_session.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing_support::read_file;
using testing_support::TempDir;

const fs::path sample_designs = fs::path(SAMPLE_DATA_DIR) / "designs";
// The three bytes of one UTF-8 character, which ends the re-save line of a design that fits.
const std::string check_mark = "\xE2\x88\x9A";

// Maps each regular file's path to its bytes, subdirectories included. Comparing two such maps
// shows a file added, removed or changed; an empty directory does not count.
std::map<std::string, std::string> contents_of(const fs::path& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            files[entry.path().string()] = read_file(entry.path());
        }
    }
    return files;
}

// The text without its footer's date, which is today's.
std::string without_date(const std::string& profile) {
    // The search for "  on " starts at the footer, so the same words earlier in the profile are
    // not taken for it. The cut runs from there to the line's end: "X  on D\r\nY" becomes
    // "X\r\nY". A text without the footer makes the second substr throw.
    const std::size_t footer = profile.find("Craft designed by MOTORIA v");
    const std::size_t on = profile.find("  on ", footer);
    return profile.substr(0, on) + profile.substr(profile.find("\r\n", on));
}

class MotpostBatch : public testing::Test {
protected:
    // Each test gets its own copy of the samples, because re-saving writes beside the designs. The
    // members are initialised before this body runs, so the path designs is ready.
    MotpostBatch() { fs::copy(sample_designs, designs, fs::copy_options::recursive); }

    ProgramRun motpost(std::vector<std::string> arguments) {
        // The run is given scratch and not dir, so that anything left there stays out of the
        // comparison of dir's contents.
        return run_program("motpost", std::move(arguments), scratch.path());
    }

    // Must be declared before designs, whose initialiser uses it.
    TempDir dir;
    TempDir scratch;
    fs::path designs = dir.path() / "designs";
};

TEST_F(MotpostBatch, TheProfileOfADesignAndNothingWritten) {
    const auto before = contents_of(dir.path());
    const ProgramRun run = motpost({"--profile", (designs / "TANDEM.MTD").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_THAT(run.output, StartsWith("HELICOPTER ID:  Tandem Heavy Lifter"));
    // The stored profile is the reference, byte for byte apart from the date.
    EXPECT_EQ(without_date(run.output), without_date(read_file(designs / "TANDEM.MTP")));
    EXPECT_EQ(contents_of(dir.path()), before);
}

TEST_F(MotpostBatch, AProfileOfAFileItCannotUseIsStatusTwo) {
    const fs::path damaged = dir.write("DAMAGED.MTD", "Damaged\r\n 15 \r\n many \r\n");
    for (const fs::path& file : {designs / "NONE.MTD", damaged}) {
        const ProgramRun run = motpost({"--profile", file.string()});
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_EQ(run.output, "");
        EXPECT_THAT(run.errors, HasSubstr(file.filename().string()));
    }
    // The design is good and the catalogue is not one, so the error must name the catalogue.
    const ProgramRun bad_catalogue = motpost({"--catalogue", (designs / "JEEP.MTN").string(),
                                              "--profile", (designs / "JEEP.MTD").string()});
    EXPECT_EQ(bad_catalogue.status, 2);
    EXPECT_THAT(bad_catalogue.errors, HasSubstr("JEEP.MTN"));
}

TEST_F(MotpostBatch, ResavingTellsEachDesignAndWhetherEveryOneFits) {
    const ProgramRun run = motpost({"--resave", designs.string()});
    // One design that does not fit is enough for status 1, and the others are re-saved all the
    // same.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "");
    EXPECT_THAT(run.output,
                HasSubstr(" " + (designs / "KESTREL.MTD").string() + " done " + check_mark + "\n"));
    // The excess is rounded to one decimal here; the JSON record gives it as 16.940002.
    EXPECT_THAT(run.output, HasSubstr(" " + (designs / "HAULER.MTD").string() +
                                      " done No HAULER.MTD not ok: volume over by 16.9 kl\n"));
    EXPECT_THAT(run.output, StartsWith("1 of 10 "));
    EXPECT_EQ(without_date(read_file(designs / "HERON.MTP")),
              without_date(read_file(sample_designs / "HERON.MTP")));

    // With the only misfit gone the same command ends with 0, which shows that the 1 above came
    // from this design.
    fs::remove(designs / "HAULER.MTD");
    EXPECT_EQ(motpost({"--resave", designs.string()}).status, 0);
}

TEST_F(MotpostBatch, ResavingWithHelpSourceFiles) {
    const fs::path help = dir.path() / "help";
    fs::create_directories(help);
    const ProgramRun run = motpost({"--resave", designs.string(), "--help-files", help.string()});
    // The misfit still decides the status; the help files are written regardless.
    EXPECT_EQ(run.status, 1);
    for (const char* name :
         {"MOTQCN.TXT", "MOTINDV.TXT", "MOTINDA.TXT", "MOTINDH.TXT", "MOTQH.TXT"}) {
        EXPECT_TRUE(fs::exists(help / name)) << name;
    }
    EXPECT_THAT(read_file(help / "MOTINDH.TXT"), StartsWith("\\a\\bTandem Heavy Lifter"));
}

TEST_F(MotpostBatch, ADesignOrDirectoryItCannotReadIsStatusTwo) {
    dir.write("designs/SHORT.MTD", "Short\r\n 15 \r\n");
    const ProgramRun run =
        motpost({"--resave", designs.string(), (dir.path() / "nowhere").string()});
    // HAULER.MTD is still in the directory and alone would give 1, so the 2 for something
    // unreadable takes precedence. The design is reported on standard output among the others, the
    // missing directory on standard error.
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, HasSubstr((designs / "SHORT.MTD").string() + " not loaded: "));
    EXPECT_THAT(run.errors, HasSubstr("nowhere"));
    EXPECT_EQ(
        motpost({"--resave", designs.string(), "--help-files", (dir.path() / "nowhere").string()})
            .status,
        2);
    // --help-files only goes with --resave, and --profile and --resave exclude each other; both
    // are refused with 2.
    EXPECT_EQ(motpost({"--help-files", designs.string()}).status, 2);
    EXPECT_EQ(motpost({"--profile", (designs / "JEEP.MTD").string(), "--resave", designs.string()})
                  .status,
              2);
}

} // namespace
} // namespace e2e
