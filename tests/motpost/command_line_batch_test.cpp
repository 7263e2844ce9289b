/*
 * Runs the profile printer and the directory resave on the sample designs and checks the status,
 * both streams and the files left behind. profile_of and resave wrap the two calls into a
 * CommandRun, so the tests compare plain values. What is expected comes from the samples
 * themselves: the .MTP beside a .MTD, and the number of .MTD files in the directory. Resaving
 * writes into the directories it is given, so those tests work on a copy in a TempDir.
 */
#include "motpost/command_line_batch.h"
#include "standutl/testing/fixed_clock.h"
#include "temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace motpost {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing_support::read_file;
using testing_support::TempDir;

const fs::path sample_directory = fs::path(SAMPLE_DATA_DIR) / "designs";
const fs::path shipped_catalogue = fs::path(SAMPLE_DATA_DIR) / "catalogue.toml";

// Filled by position in profile_of and resave. Output and errors are both strings, so swapping
// them here would compile and mix up the two streams.
struct CommandRun {
    int status;
    std::string output;
    std::string errors;
};

// The day the sample profiles carry.
standutl::FixedClock sample_day{0, "12-31-2026"};

CommandRun profile_of(const fs::path& design, const fs::path& catalogue = shipped_catalogue) {
    std::ostringstream output;
    std::ostringstream errors;
    const int status = print_profile(catalogue, design, sample_day, output, errors);
    return {status, output.str(), errors.str()};
}

CommandRun resave(const std::vector<fs::path>& directories,
                  const std::optional<fs::path>& help_root = std::nullopt) {
    std::ostringstream output;
    std::ostringstream errors;
    const int status =
        resave_directories(shipped_catalogue, directories, help_root, sample_day, output, errors);
    return {status, output.str(), errors.str()};
}

std::vector<std::string> sample_designs() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(sample_directory)) {
        if (entry.path().extension() == ".MTD") {
            names.push_back(entry.path().stem().string());
        }
    }
    // A directory iterator gives its entries in no set order; sorting keeps the order of the
    // parameterised tests the same on each host.
    std::sort(names.begin(), names.end());
    return names;
}

// The files of a directory and their bytes.
std::map<std::string, std::string> contents_of(const fs::path& directory) {
    // Keyed by bare file name, so comparing two maps shows a file added, removed or changed. It
    // does not descend, and the directory should hold plain files.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        files[entry.path().filename().string()] = read_file(entry.path());
    }
    return files;
}

// Counts without overlap, because the search resumes behind each hit: "aa" is found twice in
// "aaaa", at 0 and 2. The part must not be empty, or the search would stay at the same place and
// never end.
std::size_t occurrences(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

class SampleProfile : public testing::TestWithParam<std::string> {};

// The shipped profiles are what a save writes: the same text from g++ and clang.
TEST_P(SampleProfile, IsThePinnedOne) {
    const CommandRun run = profile_of(sample_directory / (GetParam() + ".MTD"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, read_file(sample_directory / (GetParam() + ".MTP")));
}

// A new .MTD among the samples becomes a test by itself and needs its .MTP beside it. The stem is
// the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EverySample, SampleProfile, testing::ValuesIn(sample_designs()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

TEST(PrintProfile, WritesNoFile) {
    TempDir dir;
    fs::copy(sample_directory, dir.path(), fs::copy_options::recursive);
    const auto before = contents_of(dir.path());
    const CommandRun run = profile_of(dir.path() / "OTTER.MTD");
    EXPECT_EQ(run.status, 0);
    // Shows that the profile was really made; a run that did nothing would also leave the
    // directory unchanged.
    EXPECT_THAT(run.output, HasSubstr("Auxiliary water propulsion; Speed="));
    EXPECT_EQ(contents_of(dir.path()), before);
}

TEST(PrintProfile, AFileOrCatalogueItCannotUseEndsWithStatusTwo) {
    TempDir dir;
    const fs::path short_file = dir.write("SHORT.MTD", "Short\r\n 15 \r\n 10 \r\n");
    const fs::path bad_catalogue = dir.write("bad.toml", "hull_types = 3\r\n");
    // Three ways to fail: no such design, a design that stops after three lines, and a catalogue
    // whose hull_types is a number. The message must name the file at fault, which in the last
    // case is not the design.
    const std::vector<std::pair<CommandRun, std::string>> runs = {
        {profile_of(dir.path() / "NONE.MTD"), "NONE.MTD"},
        {profile_of(short_file), "SHORT.MTD"},
        {profile_of(sample_directory / "JEEP.MTD", bad_catalogue), "bad.toml"},
    };
    for (const auto& [run, named] : runs) {
        EXPECT_EQ(run.status, exit_status::unreadable) << named;
        EXPECT_EQ(run.output, "") << named;
        EXPECT_THAT(run.errors, HasSubstr(named));
    }
}

class Resave : public testing::Test {
protected:
    // The members are initialised before this body runs, dir first and then designs from its path,
    // so their order below matters. Each test gets its own copy.
    Resave() { fs::copy(sample_directory, designs, fs::copy_options::recursive); }

    TempDir dir;
    fs::path designs = dir.path() / "designs";
};

TEST_F(Resave, EveryDesignOnItsLineAndStatusOneForTheOneThatDoesNotFit) {
    const CommandRun run = resave({designs});
    EXPECT_EQ(run.status, exit_status::some_do_not_fit);
    EXPECT_EQ(run.errors, "");
    const std::string count = std::to_string(sample_designs().size());
    // The number before " of " is left unchecked, so a design's place in the run is free. The
    // three bytes are the UTF-8 form of U+221A, the mark of a design that fits.
    EXPECT_THAT(run.output, HasSubstr(" of " + count + " " + (designs / "JEEP.MTD").string() +
                                      " done \xE2\x88\x9A\n"));
    EXPECT_THAT(run.output, HasSubstr(" of " + count + " " + (designs / "HAULER.MTD").string() +
                                      " done No HAULER.MTD not ok\n"));
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'),
              static_cast<long>(sample_designs().size()));
    // The profiles are those a save writes.
    for (const std::string& name : sample_designs()) {
        EXPECT_EQ(read_file(designs / (name + ".MTP")),
                  read_file(sample_directory / (name + ".MTP")))
            << name;
    }
    // A second run changes nothing more.
    const auto once = contents_of(designs);
    // The output carries each design's position, so equal output also means that the second run
    // took the designs in the same order.
    EXPECT_EQ(resave({designs}).output, run.output);
    EXPECT_EQ(contents_of(designs), once);
}

TEST_F(Resave, EveryDesignFitsStatusZero) {
    // HAULER.MTD is the one sample that does not fit; without it the status falls from
    // some_do_not_fit to all_fit.
    fs::remove(designs / "HAULER.MTD");
    EXPECT_EQ(resave({designs}).status, exit_status::all_fit);
}

TEST_F(Resave, ADesignOrDirectoryItCannotReadIsStatusTwoAndTheOthersAreSaved) {
    const std::string broken = "Broken\r\n 15 \r\n";
    dir.write("designs/BROKEN.MTD", broken);
    const CommandRun run = resave({designs, dir.path() / "nowhere"});
    // HAULER.MTD is still in the directory and does not fit, so this also shows that unreadable
    // outranks some_do_not_fit.
    EXPECT_EQ(run.status, exit_status::unreadable);
    EXPECT_THAT(run.output, HasSubstr(" " + (designs / "BROKEN.MTD").string() +
                                      " not loaded: " + (designs / "BROKEN.MTD").string()));
    // The missing directory is told on the error stream, while the broken design is told on its
    // own line of the output.
    EXPECT_THAT(run.errors, HasSubstr("nowhere"));
    EXPECT_EQ(read_file(designs / "BROKEN.MTD"), broken);
    EXPECT_FALSE(fs::exists(designs / "BROKEN.MTP"));
    EXPECT_TRUE(fs::exists(designs / "JEEP.MTP"));
}

TEST_F(Resave, HelpSourceFilesForTheWholeRun) {
    const fs::path more = dir.path() / "more";
    fs::create_directories(more);
    fs::copy_file(sample_directory / "KESTREL.MTD", more / "KESTREL.MTD");
    const fs::path help = dir.path() / "help";
    fs::create_directories(help);
    const CommandRun run = resave({designs, more}, help);
    EXPECT_EQ(run.status, exit_status::some_do_not_fit);
    // Looked for in the second directory because that one received just the .MTD; the copied
    // samples bring their .MTP files along, so nothing could be told from them.
    EXPECT_FALSE(fs::exists(more / "KESTREL.MTP"));
    const std::string aircraft = read_file(help / "MOTINDA.TXT");
    // Kestrel twice, once from each directory: the run's files are started once.
    EXPECT_EQ(occurrences(aircraft, "\\a\\bKestrel Strike Jet            \\b\\vKestrel"), 2u);
    EXPECT_EQ(occurrences(aircraft, "\\a\\bMain Index\\b\\vh.contents"), 1u);
    const std::string topics = read_file(help / "MOTQH.TXT");
    EXPECT_THAT(topics, HasSubstr(".context Jeep Rover                    \r\nVEHICLE ID:"));
    // One topic for each sample, plus one for the second copy of Kestrel.
    EXPECT_EQ(occurrences(topics, ".context "), sample_designs().size() + 1);

    const auto first = contents_of(help);
    EXPECT_EQ(resave({designs, more}, help).status, exit_status::some_do_not_fit);
    // A second run must start the help files afresh; appending to them would double the topics.
    EXPECT_EQ(contents_of(help), first);
}

TEST_F(Resave, AHelpRootThatIsNotThereSavesNothing) {
    const auto before = contents_of(designs);
    const CommandRun run = resave({designs}, dir.path() / "nowhere");
    EXPECT_EQ(run.status, exit_status::unreadable);
    EXPECT_THAT(run.errors, HasSubstr("nowhere"));
    EXPECT_EQ(contents_of(designs), before);
}

} // namespace
} // namespace motpost
