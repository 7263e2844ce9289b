#include "geoscribe/command_line_sheet.h"
#include "geoscribe/star_system/star_system_layout.h"
#include "standutl/host/text_file.h"
#include "standutl/testing/fixed_clock.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace geoscribe {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::TempDir;

const fs::path sample_file = fs::path(SAMPLE_DATA_DIR) / "systems" / "VELTRANE.STM";

struct SheetRun {
    int status;
    std::string output;
    std::string errors;
};

SheetRun run(const fs::path& file, SheetOutput kind, std::optional<double> seed = 2025) {
    standutl::FixedClock clock{45123.45, "12-31-2026"};
    std::ostringstream output;
    std::ostringstream errors;
    const int status = run_command_line_sheet({file, seed, kind}, clock, output, errors);
    return {status, output.str(), errors.str()};
}

TEST(CommandLineSheet, TheSeedAndTheFileMakeTheKnownSheet) {
    // The same sheet from g++ and clang: the golden file was made by one and is checked by both.
    const SheetRun sheet = run(sample_file, SheetOutput::sheet);
    EXPECT_EQ(sheet.status, 0);
    EXPECT_EQ(sheet.errors, "seed: 2025\n");
    EXPECT_EQ(sheet.output, read_file(fs::path(FIXTURE_DIR) / "golden" / "veltrane-seed-2025.txt"));
    EXPECT_EQ(sheet.output.back(), '\n'); // no form feed at the end
    EXPECT_EQ(run(sample_file, SheetOutput::sheet).output, sheet.output);
}

TEST(CommandLineSheet, WithoutASeedTheClockGivesOne) {
    const SheetRun sheet = run(sample_file, SheetOutput::sheet, std::nullopt);
    EXPECT_EQ(sheet.errors, "seed: 2025\n"); // 45123.45 seconds since midnight
}

TEST(CommandLineSheet, AppendFilesTheSheetThatTheReaderFindsAgain) {
    TempDir dir;
    const fs::path copy = dir.path() / "copy.stm";
    fs::copy_file(sample_file, copy);
    const std::string before = read_file(copy);
    const SheetRun filed = run(copy, SheetOutput::append);
    EXPECT_EQ(filed.status, 0);
    EXPECT_EQ(filed.output, "");
    const std::string after = read_file(copy);
    ASSERT_EQ(after.substr(0, before.size()), before);
    EXPECT_EQ(after.substr(before.size()), "\r\n" + run(sample_file, SheetOutput::sheet).output);
    EXPECT_TRUE(
        extract_star_system_lines(standutl::read_text_lines(copy).lines).detail_sheet_filed);
}

TEST(CommandLineSheet, JsonHoldsTheFieldsByName) {
    const SheetRun json = run(sample_file, SheetOutput::json);
    EXPECT_EQ(json.status, 0);
    for (const char* expected : {
             "\"seed\" : 2025",
             "\"Name\" : \"Veltrane/Tharsis\"",
             "\"Star size\" : \"V \"",
             "\"star_size\" : \"V\"",
             "\"profile_code\" : \"B-867A98-C\"",
             "\"density\" : 1.4,",
             "\"total_population\" : 42373381670",
             "\"Agricultural\" : \"N\"",
             "\"Islands\" : 1",
             "\"hex\" : 11",
             "\"terraforming_list\" : \"\"",
         }) {
        EXPECT_NE(json.output.find(expected), std::string::npos) << expected;
    }
    // Figures are the decimals the program shows, not the binary fractions behind them.
    EXPECT_EQ(json.output.find("0000000"), std::string::npos);
}

TEST(CommandLineSheet, BadFilesEndWithStatusTwo) {
    TempDir dir;
    const fs::path unmarked = dir.write("plain.stm", "Nowhere  G2V \r\n 3       B 867A98 C\r\n");
    const SheetRun missing = run(dir.path() / "none.stm", SheetOutput::sheet);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.errors.find("none.stm"), std::string::npos);
    EXPECT_EQ(missing.output, "");
    const SheetRun no_world = run(unmarked, SheetOutput::json);
    EXPECT_EQ(no_world.status, 2);
    EXPECT_NE(no_world.errors.find("has no marked world"), std::string::npos);
    EXPECT_EQ(run(dir.path(), SheetOutput::sheet).status, 2); // a directory is no file
}

TEST(CommandLineSheet, ACodeWithoutValueCountsAsZeroWithAWarning) {
    TempDir dir;
    const fs::path file = dir.write("x.stm", "Outpost  M4V \r\n 1>      X 300000 0\r\n");
    const SheetRun sheet = run(file, SheetOutput::sheet);
    EXPECT_EQ(sheet.status, 0);
    EXPECT_NE(sheet.errors.find("warning: Starport=X has no numeric value; it counts as 0"),
              std::string::npos);
    EXPECT_NE(sheet.output.find("X-300000-0"), std::string::npos);
}

} // namespace
} // namespace geoscribe
