// geoscribe's command-line sheet, called as a user calls it: the sheet or JSON on standard
// output, the seed on standard error, the file filed into, and the error exits.
#include "restricted_files.h"
#include "tmux_session.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::TempDir;

// Each run is given the fixture's own directory, and its caught standard error stays there as
// stderr.txt, which the directory listing in the file-size test counts on.
ProgramRun geoscribe(const TempDir& dir, std::vector<std::string> arguments) {
    return run_program("geoscribe", std::move(arguments), dir.path());
}

// GoogleTest builds a new fixture for each test, so every test files into its own copy and the
// shared sample stays as it was.
class GeoscribeSheet : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the directory exists when the
    // copy is made.
    GeoscribeSheet() { fs::copy_file(fs::path(SAMPLE_DATA_DIR) / "systems" / "KORRIN.STM", file); }

    // Must stay declared before `file`, whose initialiser calls dir.path(); members are
    // initialised in order of declaration.
    TempDir dir;
    fs::path file = dir.path() / "korrin.stm";
};

TEST_F(GeoscribeSheet, WritesTheSevenPagesAndTheSeed) {
    const ProgramRun sheet = geoscribe(dir, {"--sheet", file.string(), "--seed", "77"});
    EXPECT_EQ(sheet.status, 0);
    EXPECT_EQ(sheet.errors, "seed: 77\n");
    // rfind with position 0 can match only at the start, so this means "begins with" and not
    // merely "contains".
    EXPECT_EQ(sheet.output.rfind("WORLD DETAIL SHEET", 0), 0u);
    for (const char* page :
         {"HYDROSPHERE RELATED", "POPULATION RELATED", "MAXIMUM TEMPERATURE WORKSHEET",
          "MINIMUM TEMPERATURE WORKSHEET", "TEMPERATURE WORKSHEET SUMMARY", "CODE SUMMARY",
          "Generation date: "}) {
        EXPECT_NE(sheet.output.find(page), std::string::npos) << page;
    }
    EXPECT_NE(sheet.output.find("\r\n"), std::string::npos);
    // The same seed must give the same sheet, byte for byte.
    EXPECT_EQ(geoscribe(dir, {"--sheet", file.string(), "--seed", "77"}).output, sheet.output);
    // The seed of a run without one is told, so that the same sheet can be made again.
    const ProgramRun unseeded = geoscribe(dir, {"--sheet", file.string()});
    // An ASSERT, because the substr(6) below throws if the text is shorter than the six characters
    // of "seed: ".
    ASSERT_EQ(unseeded.errors.rfind("seed: ", 0), 0u);
    // Takes what stands between the prefix and the line end: in "seed: 77\n" the newline is at 8,
    // so 8 - 6 = 2 characters, "77".
    const std::string seed = unseeded.errors.substr(6, unseeded.errors.find('\n') - 6);
    EXPECT_EQ(geoscribe(dir, {"--sheet", file.string(), "--seed", seed}).output, unseeded.output);
}

TEST_F(GeoscribeSheet, JsonAndAppend) {
    const ProgramRun json = geoscribe(dir, {"--sheet", file.string(), "--json", "--seed", "77"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.output.front(), '{');
    EXPECT_NE(json.output.find("\"temperature_worksheet\""), std::string::npos);

    const std::string before = read_file(file);
    const ProgramRun filed = geoscribe(dir, {"--sheet", file.string(), "--append", "--seed", "77"});
    EXPECT_EQ(filed.status, 0);
    EXPECT_EQ(filed.output, "");
    const std::string after = read_file(file);
    // Appending must keep the old bytes as an exact prefix of the new file.
    EXPECT_EQ(after.substr(0, before.size()), before);
    // The search starts where the old text ended, so a heading already in the layout could not
    // satisfy it.
    EXPECT_NE(after.find("WORLD DETAIL SHEET", before.size()), std::string::npos);
}

TEST_F(GeoscribeSheet, ErrorsEndWithStatusTwo) {
    const ProgramRun missing = geoscribe(dir, {"--sheet", (dir.path() / "none.stm").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.errors.find("none.stm"), std::string::npos);
    // This file exists and has a world row, so the refusal comes from the missing mark and not
    // from a failed read.
    const fs::path unmarked = dir.write("unmarked.stm", "Nowhere  G2V \r\n 3       B 867A98 C\r\n");
    const ProgramRun no_world = geoscribe(dir, {"--sheet", unmarked.string()});
    EXPECT_EQ(no_world.status, 2);
    EXPECT_NE(no_world.errors.find("no marked world"), std::string::npos);
    // Each option is accepted alone in the test above; only the pair is refused, and before
    // anything reaches standard output.
    const ProgramRun both = geoscribe(dir, {"--sheet", file.string(), "--json", "--append"});
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.output, "");
    EXPECT_EQ(geoscribe(dir, {"--append"}).status, 2);
    EXPECT_EQ(geoscribe(dir, {"--seed", "many"}).status, 2);
    // Common number parsers accept these spellings as floating-point values, so they need a
    // refusal of their own, unlike "many", which is no number at all.
    for (const char* endless : {"inf", "nan", "-Infinity"}) {
        const ProgramRun run = geoscribe(dir, {"--sheet", file.string(), "--seed", endless});
        EXPECT_EQ(run.status, 2) << endless;
        EXPECT_NE(run.errors.find("not a finite number"), std::string::npos) << run.errors;
    }
    EXPECT_EQ(geoscribe(dir, {"--sheet", file.string(), "--force"}).status, 2);
    // An empty name is a wrong command line, not a request for the terminal.
    const ProgramRun empty = geoscribe(dir, {"--sheet", ""});
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.errors.find("no file given"), std::string::npos) << empty.errors;
    // This path exists and opens, but reading it never reaches an end, so it must be refused for
    // its kind and not read through.
    const ProgramRun device = geoscribe(dir, {"--sheet", "/dev/zero"});
    EXPECT_EQ(device.status, 2);
    EXPECT_NE(device.errors.find("not a file"), std::string::npos) << device.errors;
}

// The limit once killed the program mid-write with SIGXFSZ and left half a sheet in the file.
TEST_F(GeoscribeSheet, AFileSizeLimitIsAFullDiskThatLeavesTheFile) {
    const std::string before = read_file(file);
    // Declared outside the block so that the result outlives the limit.
    ProgramRun filed;
    {
        // The block keeps the limit to this one run; it is gone before the test reads the file and
        // lists the directory.
        const testing_support::FileSizeLimit limit(
            2048); // the file, but not the file and its sheet
        filed = geoscribe(dir, {"--sheet", file.string(), "--append", "--seed", "77"});
    }
    EXPECT_EQ(filed.status, 2);
    EXPECT_NE(filed.errors.find("the sheet was not filed"), std::string::npos) << filed.errors;
    EXPECT_NE(filed.errors.find("No space left on device"), std::string::npos) << filed.errors;
    EXPECT_EQ(read_file(file), before);
    std::vector<std::string> names;
    // The iterator gives entries in no fixed order, hence the sort before the comparison.
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // The exact list shows that the failed run left no temporary or partial file beside the
    // sheet's file; stderr.txt is the run's own caught output.
    EXPECT_EQ(names, (std::vector<std::string>{"korrin.stm", "stderr.txt"}));
}

TEST_F(GeoscribeSheet, TheWebPageAloneOrRefused) {
    const ProgramRun page = geoscribe(dir, {"--sheet", file.string(), "--html", "--seed", "77"});
    EXPECT_EQ(page.status, 0);
    EXPECT_EQ(page.errors, "seed: 77\n");
    EXPECT_EQ(page.output.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(page.output.find("</html>"), std::string::npos);

    const std::string before = read_file(file);
    for (const std::vector<std::string>& refused : {
             // The vector type is spelled out on each entry because a range-for over a braced list
             // must deduce one element type. The --append pair comes in both orders, as the
             // refusal must not depend on which option is first.
             std::vector<std::string>{"--sheet", file.string(), "--html", "--append"},
             std::vector<std::string>{"--sheet", file.string(), "--append", "--html"},
             std::vector<std::string>{"--sheet", file.string(), "--html", "--json"},
             std::vector<std::string>{"--html"},
         }) {
        const ProgramRun run = geoscribe(dir, refused);
        EXPECT_EQ(run.status, 2) << refused.back();
        EXPECT_EQ(run.output, "") << refused.back();
        EXPECT_NE(run.errors.find("--html"), std::string::npos) << run.errors;
    }
    // One comparison after the loop covers all four command lines, since `before` was read ahead
    // of the first.
    EXPECT_EQ(read_file(file), before); // nothing filed
}

} // namespace
} // namespace e2e
