// motpost --export and --import called as a user calls them: a sample written out as text and
// made into its design file again, a variant made by changing a line of the text, the exit
// statuses of a design that does not fit and of a refused text, and the help naming both modes.
#include "tmux_session.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing_support::read_file;
using testing_support::TempDir;

const fs::path sample_designs = fs::path(SAMPLE_DATA_DIR) / "designs";

class MotpostDesignText : public testing::Test {
protected:
    MotpostDesignText() { fs::create_directories(designs); }

    ProgramRun motpost(std::vector<std::string> arguments) {
        return run_program("motpost", std::move(arguments), dir.path());
    }

    // The files of the designs' directory, with their contents.
    std::map<std::string, std::string> designs_directory() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(designs)) {
            files[entry.path().filename().string()] = read_file(entry.path());
        }
        return files;
    }

    TempDir dir;
    // Where the designs go: the program's standard error is caught in `dir`.
    fs::path designs = dir.path() / "designs";
};

TEST_F(MotpostDesignText, ASampleComesBackThroughItsText) {
    const ProgramRun text = motpost({"--export", (sample_designs / "MULE.MTD").string()});
    ASSERT_EQ(text.status, 0) << text.errors;
    EXPECT_EQ(text.errors, "");
    const fs::path file = dir.write("designs/MULE.toml", text.output);
    const ProgramRun run = motpost({"--import", file.string()});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output, (designs / "MULE.MTD").string() + " saved \xE2\x88\x9A\n");
    EXPECT_EQ(read_file(designs / "MULE.MTD"), read_file(sample_designs / "MULE.MTD"));
    EXPECT_THAT(read_file(designs / "MULE.MTP"), HasSubstr("Mule Tracked Carrier"));
}

TEST_F(MotpostDesignText, AVariantIsTheTextWithALineChanged) {
    std::string text = read_file(sample_designs / "JEEP.toml");
    text.replace(text.find("armour = 2 "), 11, "armour = 6 ");
    const fs::path file = dir.write("designs/jeep6.toml", text);
    const ProgramRun run = motpost({"--import", file.string(), "-o", (designs / "JEEP6").string()});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(read_file(designs / "JEEP6.MTP"), HasSubstr("Armour=6"));
    EXPECT_THAT(read_file(designs / "DESCRIPT.ION"), HasSubstr("JEEP6.MTD Jeep Rover"));
}

TEST_F(MotpostDesignText, ADesignThatDoesNotFitIsSavedWithStatusOne) {
    fs::copy_file(sample_designs / "HAULER.toml", designs / "HAULER.toml");
    const ProgramRun run = motpost({"--import", (designs / "HAULER.toml").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("HAULER.MTD saved No: the design does not fit"));
    EXPECT_TRUE(fs::exists(designs / "HAULER.MTD"));
}

TEST_F(MotpostDesignText, ARefusedTextIsStatusTwoAndWritesNothing) {
    std::string text = read_file(sample_designs / "JEEP.toml");
    text.replace(text.find("[drive]"), 7, "[drives]");
    const fs::path file = dir.write("designs/JEEP.toml", text);
    const auto before = designs_directory();
    const ProgramRun run = motpost({"--import", file.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_THAT(run.errors, HasSubstr(file.string() + " line "));
    EXPECT_THAT(run.errors, HasSubstr("a design text has no table [drives]; nearest: \"drive\""));
    EXPECT_EQ(designs_directory(), before);
    EXPECT_EQ(motpost({"--export", (designs / "NONE.MTD").string()}).status, 2);
}

TEST_F(MotpostDesignText, TheHelpNamesBothModes) {
    const ProgramRun help = motpost({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--export"));
    EXPECT_THAT(help.output, HasSubstr("--import"));
    EXPECT_THAT(help.output, HasSubstr("-o,--output"));
}

} // namespace
} // namespace e2e
