// motpost --export and --import as the command line runs them: the text of a design file on the
// output, the design file, profile and descriptions that a text gives, where they go, the exit
// statuses, and that a refused text writes nothing.
#include "motpost/cli/command_line_batch.h"
#include "motpost/cli/command_line_design_text.h"
#include "standutl/testing/fixed_clock.h"
#include "temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace motpost {
namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing_support::read_file;
using testing_support::TempDir;

// Tests read or copy the samples from here and write nothing back. An import saves beside its text
// by default, so each import works on a text in a TempDir.
const fs::path sample_directory = fs::path(SAMPLE_DATA_DIR) / "designs";
const fs::path shipped_catalogue = fs::path(SAMPLE_DATA_DIR) / "catalogue.toml";

// Imports get this fixed date instead of today's, so what they save can be compared with the
// sample files whatever the day the tests run.
standutl::FixedClock sample_day{0, "12-31-2026"};

struct CommandRun {
    int status;
    std::string output;
    std::string errors;
};

// The two streams are caught apart, so a test can check that a failed export put nothing on the
// output while the errors name the file.
CommandRun exported(const fs::path& design, const fs::path& catalogue = shipped_catalogue) {
    std::ostringstream output;
    std::ostringstream errors;
    const int status = export_design(catalogue, design, output, errors);
    return {status, output.str(), errors.str()};
}

// Without a design_file the design goes beside the text, under the text's name with the extension
// .MTD.
CommandRun imported(const fs::path& text, std::optional<fs::path> design_file = std::nullopt,
                    const fs::path& catalogue = shipped_catalogue) {
    std::ostringstream output;
    std::ostringstream errors;
    const int status =
        import_design({catalogue, text, std::move(design_file)}, sample_day, output, errors);
    return {status, output.str(), errors.str()};
}

// Keyed by full path and taken through all subdirectories, so comparing two of these maps shows a
// file added, removed or changed. An empty directory, or a file written again with the same bytes,
// does not show.
std::map<std::string, std::string> contents_of(const fs::path& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            files[entry.path().string()] = read_file(entry.path());
        }
    }
    return files;
}

// A sample's text, and its notes, in a directory of the test's own.
fs::path sample_text_in(const TempDir& dir, const std::string& name) {
    // copy_file throws when the target exists, so a sample can be copied into a given directory
    // only once.
    fs::copy_file(sample_directory / (name + ".toml"), dir.path() / (name + ".toml"));
    if (fs::exists(sample_directory / (name + ".MTN"))) {
        fs::copy_file(sample_directory / (name + ".MTN"), dir.path() / (name + ".MTN"));
    }
    return dir.path() / (name + ".toml");
}

TEST(ExportDesign, WritesTheTextOfTheDesignFile) {
    const CommandRun run = exported(sample_directory / "TANDEM.MTD");
    EXPECT_EQ(run.status, exit_status::all_fit);
    EXPECT_EQ(run.errors, "");
    EXPECT_THAT(run.output, StartsWith("# Tandem Heavy Lifter: a vehicle design as text"));
    // The leading line break ties [drive] to the start of a line, and the lines are matched as one
    // run, so another key between them or a changed order fails.
    EXPECT_THAT(run.output, HasSubstr("\n[drive]\ntype = \"Turboshaft rotor\"\nrotors = 2\n"));
    EXPECT_THAT(run.output, HasSubstr("\n[computed]"));
}

TEST(ExportDesign, AFileOrCatalogueItCannotUseIsStatusTwo) {
    TempDir dir;
    // This file exists but ends after three lines, so it tests content that cannot be used, while
    // NONE.MTD below tests a file that is not there.
    const fs::path short_file = dir.write("SHORT.MTD", "Short\r\n 15 \r\n 10 \r\n");
    // This is well-formed TOML with a number for hull_types, so the catalogue is refused for what
    // it holds and not for its syntax.
    const fs::path bad_catalogue = dir.write("bad.toml", "hull_types = 3\r\n");
    const std::vector<std::pair<CommandRun, std::string>> runs = {
        {exported(dir.path() / "NONE.MTD"), "NONE.MTD"},
        {exported(short_file), "SHORT.MTD"},
        {exported(sample_directory / "JEEP.MTD", bad_catalogue), "bad.toml"},
    };
    for (const auto& [run, named] : runs) {
        EXPECT_EQ(run.status, exit_status::unreadable) << named;
        EXPECT_EQ(run.output, "") << named;
        EXPECT_THAT(run.errors, HasSubstr(named));
    }
}

TEST(ImportDesign, SavesTheDesignItsProfileAndDescriptionsBesideTheText) {
    TempDir dir;
    const CommandRun run = imported(sample_text_in(dir, "JEEP"));
    EXPECT_EQ(run.status, exit_status::all_fit);
    EXPECT_EQ(run.errors, "");
    // The three escaped bytes are one character in UTF-8, the mark of a design that fits. The same
    // mark ends each line of DESCRIPT.ION below.
    EXPECT_EQ(run.output, (dir.path() / "JEEP.MTD").string() + " saved \xE2\x88\x9A\n");
    EXPECT_EQ(read_file(dir.path() / "JEEP.MTD"), read_file(sample_directory / "JEEP.MTD"));
    EXPECT_EQ(read_file(dir.path() / "JEEP.MTP"), read_file(sample_directory / "JEEP.MTP"));
    // The directory had no DESCRIPT.ION, so the import creates it, with one line for each of the
    // two files it saved.
    EXPECT_EQ(read_file(dir.path() / "DESCRIPT.ION"),
              "JEEP.MTD Jeep Rover                     TL8 (V) \xE2\x88\x9A\r\n"
              "JEEP.MTP Jeep Rover                     TL8 (V) \xE2\x88\x9A\r\n");
}

TEST(ImportDesign, SavesWhereTheOutputSays) {
    TempDir dir;
    const fs::path text = sample_text_in(dir, "KESTREL");
    // The directory has to be there first: an import into a missing one fails, as
    // ADesignFileItCannotWriteIsStatusTwoNamingIt checks.
    fs::create_directories(dir.path() / "fleet");
    const CommandRun run = imported(text, dir.path() / "fleet" / "JET2");
    EXPECT_EQ(run.status, exit_status::all_fit) << run.errors;
    EXPECT_TRUE(fs::exists(dir.path() / "fleet" / "JET2.MTD"));
    EXPECT_TRUE(fs::exists(dir.path() / "fleet" / "JET2.MTP"));
    EXPECT_FALSE(fs::exists(dir.path() / "KESTREL.MTD"));
    // The saved design is the same under another file name: JET2 appears nowhere in its content.
    EXPECT_EQ(read_file(dir.path() / "fleet" / "JET2.MTD"),
              read_file(sample_directory / "KESTREL.MTD"));
}

TEST(ImportDesign, ADesignThatDoesNotFitIsSavedWithStatusOne) {
    TempDir dir;
    const CommandRun run = imported(sample_text_in(dir, "HAULER"));
    // Not fitting is a result and not a failure: the file is still saved whole, and only the
    // status and the words after "saved" differ.
    EXPECT_EQ(run.status, exit_status::some_do_not_fit);
    EXPECT_EQ(run.output,
              (dir.path() / "HAULER.MTD").string() + " saved No: the design does not fit\n");
    EXPECT_EQ(read_file(dir.path() / "HAULER.MTD"), read_file(sample_directory / "HAULER.MTD"));
}

// The jeep's text with its first `from` put to `to`.
std::string jeep_text_with(std::string_view from, std::string_view to) {
    std::string text = read_file(sample_directory / "JEEP.toml");
    // If `from` is not in the text, the check below names it and replace then throws
    // std::out_of_range, so a changed sample cannot leave a test running on an unedited text.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    return text;
}

// The jeep's text without one of its tables: the header and its lines up to the empty line.
std::string jeep_without_table(std::string_view header) {
    std::string text = read_file(sample_directory / "JEEP.toml");
    const std::size_t start = text.find(std::string(header) + "\n");
    // The 2 takes in both line breaks. With the header at 10 and the empty line's "\n\n" found at
    // 50, 42 characters go, 10 to 51, and the next table starts at 10.
    text.erase(start, text.find("\n\n", start) + 2 - start);
    return text;
}

// The message is matched only as the start of the errors, so it may stop where the parser's own
// wording begins, as the broken TOML case does.
struct RefusedText {
    const char* what;
    std::string text;
    std::string message; // after "motpost: " and the text's path
};

TEST(ImportDesign, ARefusedTextWritesNothingAndIsStatusTwo) {
    // The cases fail for different reasons: a name looked up in the catalogue, a value's range,
    // the syntax, and the structure. A missing table has no line to point to, so its message goes
    // straight from the path to a colon.
    const std::vector<RefusedText> refusals = {
        {"an unknown name", jeep_text_with("type = \"Wheels\"", "type = \"Wheelz\""),
         " line 28: the catalogue has no drive type \"Wheelz\"; nearest: \"Wheels\", "
         "\"Tracks\", \"Ramjet\"; nothing is written\n"},
        {"an out-of-range value", jeep_text_with("hull_size = 3", "hull_size = -3"),
         " line 13: hull_size -3 is negative: a count, size or armour value is 0 or more; "
         "nothing is written\n"},
        {"broken TOML",
         jeep_text_with("tl = 8", "tl = [8"), // The parser stops on the next line, at "class".
         " line 10: this is not TOML: "},
        {"a missing table", jeep_without_table("[chassis]"),
         ": the table [chassis] is missing: every design has one; nothing is written\n"},
    };
    for (const RefusedText& refusal : refusals) {
        TempDir dir;
        // The notes lie beside the text as they do for the import that succeeds, so the edited
        // text is the only difference.
        fs::copy_file(sample_directory / "JEEP.MTN", dir.path() / "JEEP.MTN");
        const fs::path file = dir.write("JEEP.toml", refusal.text);
        // Taken once the test's own files are in place, so any difference after the run comes from
        // the import, a leftover temporary file included.
        const auto before = contents_of(dir.path());
        const CommandRun run = imported(file);
        EXPECT_EQ(run.status, exit_status::unreadable) << refusal.what;
        EXPECT_EQ(run.output, "") << refusal.what;
        EXPECT_THAT(run.errors, StartsWith("motpost: " + file.string() + refusal.message))
            << refusal.what;
        // Checked apart from the start because in the broken TOML case the words between are the
        // parser's.
        EXPECT_THAT(run.errors, EndsWith("; nothing is written\n")) << refusal.what;
        EXPECT_EQ(contents_of(dir.path()), before) << refusal.what;
    }
}

TEST(ImportDesign, AComponentAboveTheDesignsTlIsTakenWithAWarning) {
    TempDir dir;
    // The design's TL is lowered and its components are left alone, so the Turbodiesel ends up
    // above it. The import warns on the errors but keeps the status of a success.
    const fs::path file = dir.write("JEEP.toml", jeep_text_with("tl = 8", "tl = 6"));
    const CommandRun run = imported(file);
    EXPECT_EQ(run.status, exit_status::all_fit);
    EXPECT_THAT(run.errors, StartsWith("motpost: warning: " + file.string() + " line "));
    EXPECT_THAT(run.errors, HasSubstr("\"Turbodiesel\" is of TL "));
    EXPECT_THAT(run.errors, HasSubstr("above the design's TL 6; taken as it is\n"));
    // The component is still in the profile, so it was neither dropped nor exchanged for one of a
    // lower TL.
    EXPECT_THAT(read_file(dir.path() / "JEEP.MTP"), HasSubstr("Turbodiesel"));
}

TEST(ImportDesign, ATextOrCatalogueItCannotReadIsStatusTwo) {
    TempDir dir;
    const fs::path text = sample_text_in(dir, "JEEP");
    const fs::path bad_catalogue = dir.write("bad.toml", "hull_types = 3\r\n");
    // Must come after bad.toml is written, or that file would count as a change.
    const auto before = contents_of(dir.path());
    const std::vector<std::pair<CommandRun, std::string>> runs = {
        {imported(dir.path() / "NONE.toml"), "NONE.toml"},
        {imported(text, std::nullopt, bad_catalogue), "bad.toml"},
    };
    for (const auto& [run, named] : runs) {
        EXPECT_EQ(run.status, exit_status::unreadable) << named;
        EXPECT_THAT(run.errors, HasSubstr(named));
    }
    EXPECT_EQ(contents_of(dir.path()), before);
}

TEST(ImportDesign, ADesignFileItCannotWriteIsStatusTwoNamingIt) {
    TempDir dir;
    const fs::path text = sample_text_in(dir, "JEEP");
    // The directory "nowhere" is deliberately not created, so the text is read without trouble and
    // only the saving fails.
    const fs::path nowhere = dir.path() / "nowhere" / "JEEP.MTD";
    const CommandRun run = imported(text, nowhere);
    EXPECT_EQ(run.status, exit_status::unreadable);
    EXPECT_EQ(run.output, "");
    // No old file was there, so nothing is said to be as it was.
    EXPECT_EQ(run.errors, "motpost: Design not saved: cannot write " + nowhere.string() +
                              ": no such directory\n");
}

TEST(ImportedDesignFile, TheOutputWithMtdAddedElseTheTextsName) {
    // Only paths are worked out here, so the catalogue can be empty. The text's extension gives
    // way to .MTD and its directory stays. A given output gains .MTD unless it has it already, in
    // small letters too: jeep2.mtd does not become jeep2.mtd.MTD.
    EXPECT_EQ(imported_design_file({{}, "designs/JEEP.toml", std::nullopt}),
              fs::path("designs/JEEP.MTD"));
    EXPECT_EQ(imported_design_file({{}, "JEEP", std::nullopt}), fs::path("JEEP.MTD"));
    EXPECT_EQ(imported_design_file({{}, "JEEP.toml", fs::path("out/jeep2")}),
              fs::path("out/jeep2.MTD"));
    EXPECT_EQ(imported_design_file({{}, "JEEP.toml", fs::path("out/jeep2.mtd")}),
              fs::path("out/jeep2.mtd"));
}

TEST(CommandLineClock, TakesTheDateOfSourceDateEpoch) {
    // Builds a lookup that knows one variable and answers nullopt for other names, so the test
    // need not change the environment of the process.
    const auto environment = [](std::optional<std::string> value) {
        return [value](std::string_view name) {
            return name == "SOURCE_DATE_EPOCH" ? value : std::nullopt;
        };
    };
    EXPECT_EQ(CommandLineClock(environment("1798675200")).date_text(), "12-31-2026");
    EXPECT_EQ(CommandLineClock(environment("0")).date_text(), "01-01-1970");
    const std::string today = standutl::SystemClock().date_text();
    // An unset variable and one that is not a number both fall back on the system's date, without
    // an error.
    EXPECT_EQ(CommandLineClock(environment(std::nullopt)).date_text(), today);
    EXPECT_EQ(CommandLineClock(environment("yesterday")).date_text(), today);
}

} // namespace
} // namespace motpost
