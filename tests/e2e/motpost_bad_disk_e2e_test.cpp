// motpost as a user meets it at its worst: --resave where the disk takes no more (a file-size
// limit, a full file system) leaves every design file as it was, ends with status 2 and says
// which file it could not write; a hand-over state of another version or cut short is refused
// with its name and kept.
#include "restricted_files.h"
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

// Every file below a directory, hidden ones too, with its bytes.
std::map<std::string, std::string> files_below(const fs::path& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(directory).string()] = read_file(entry.path());
        }
    }
    return files;
}

fs::path copy_of_sample_designs(const fs::path& into) {
    const fs::path designs = into / "designs";
    fs::create_directories(designs);
    fs::copy(sample_designs, designs, fs::copy_options::recursive);
    return designs;
}

class MotpostResaveOnAFullDisk : public testing::Test {
protected:
    ProgramRun resave(const fs::path& designs) {
        return run_program("motpost", {"--resave", designs.string()}, dir.path());
    }

    // What every such run must show: status 2, the file it could not write, no file changed.
    void expect_nothing_changed(const ProgramRun& run, const fs::path& designs,
                                const std::map<std::string, std::string>& before) {
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.output, HasSubstr(" not saved: Design not saved, "));
        EXPECT_THAT(run.output, HasSubstr(": cannot write " + designs.string() + "/"));
        EXPECT_THAT(run.output, HasSubstr(".MTD: No space left on device"));
        EXPECT_THAT(run.errors, HasSubstr(designs.string() +
                                          ": stopped at a design that could not be saved; no "
                                          "file there is changed"));
        EXPECT_EQ(files_below(designs), before);
    }

    TempDir dir;
};

// The limit lets the smaller designs through and stops a larger one: the ones saved before it
// are taken back too.
TEST_F(MotpostResaveOnAFullDisk, AFileSizeLimitLeavesEveryDesignFileAsItWas) {
    const fs::path designs = copy_of_sample_designs(dir.path());
    const auto before = files_below(designs);
    ProgramRun run;
    {
        const testing_support::FileSizeLimit limit(6050);
        run = resave(designs);
    }
    expect_nothing_changed(run, designs, before);
}

TEST_F(MotpostResaveOnAFullDisk, AFullFileSystemLeavesEveryDesignFileAsItWas) {
    const fs::path disk = dir.path() / "disk";
    fs::create_directories(disk);
    const testing_support::SmallFileSystem small(disk, 256 * 1024);
    if (small.failure()) {
        GTEST_SKIP() << "no full file system to try: " << *small.failure();
    }
    const fs::path designs = copy_of_sample_designs(disk);
    testing_support::fill_up(disk);
    const auto before = files_below(designs);
    expect_nothing_changed(resave(designs), designs, before);
}

struct BadState {
    const char* kind;
    const char* text;
    const char* message;
};

void PrintTo(const BadState& state, std::ostream* out) {
    *out << state.kind;
}

class MotpostBadState : public testing::TestWithParam<BadState> {};

// The main design program may be of another version, or have been stopped while it wrote.
TEST_P(MotpostBadState, IsRefusedWithItsNameAndKept) {
    TempDir dir;
    const fs::path state = dir.write("state.toml", GetParam().text);
    const ProgramRun run = run_program("motpost", {"--state", state.string()}, dir.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.errors, HasSubstr("motpost: " + state.string() + GetParam().message));
    EXPECT_EQ(read_file(state), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    OtherOrCutShort, MotpostBadState,
    testing::Values(BadState{"another_version",
                             "format = 'motpost hand-over state'\r\nformat_version = 2\r\n"
                             "program_version = 3.2\r\n",
                             " is a state file of another version of motpost (2)"},
                    BadState{"cut_short",
                             "format = 'motpost hand-over state'\r\nformat_version = 1\r\n"
                             "program_version = 3.2\r\n\r\n[sizes]\r\ndesign_slots = 37\r\nweap",
                             " is not a state file of motpost (line 7: "},
                    BadState{"cut_at_a_line_end",
                             "format = 'motpost hand-over state'\r\nformat_version = 1\r\n"
                             "program_version = 3.2\r\n\r\n[sizes]\r\ndesign_slots = 37\r\n",
                             " is damaged: sizes, weapons is missing"},
                    BadState{"empty", "", " is not a state file of motpost"}),
    [](const testing::TestParamInfo<BadState>& info) { return std::string(info.param.kind); });

} // namespace
} // namespace e2e
