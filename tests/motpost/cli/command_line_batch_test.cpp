#include "failing_step.h"
#include "link_at_the_moment.h"
#include "motpost/cli/command_line_batch.h"
#include "motpost/files/design_file.h"
#include "restricted_files.h"
#include "sample_files.h"
#include "standutl/host/text_file.h"
#include "standutl/testing/fixed_clock.h"
#include "temp_dir.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace motpost {
namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using testing_support::read_file;
using testing_support::TempDir;

const fs::path sample_directory = fs::path(SAMPLE_DATA_DIR) / "designs";
const fs::path shipped_catalogue = fs::path(SAMPLE_DATA_DIR) / "catalogue.toml";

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
                  const std::optional<fs::path>& help_root = std::nullopt,
                  const fs::path& catalogue = shipped_catalogue, unsigned loaders = 0) {
    std::ostringstream output;
    std::ostringstream errors;
    const int status =
        resave_directories(catalogue, directories, help_root, sample_day, output, errors, loaders);
    return {status, output.str(), errors.str()};
}

// The names of the sample designs without their extension.
std::vector<std::string> sample_designs() {
    std::vector<std::string> names;
    for (const std::string& file : testing_support::sample_files(sample_directory, ".MTD")) {
        names.push_back(fs::path(file).stem().string());
    }
    return names;
}

// The files of a directory and their bytes.
std::map<std::string, std::string> contents_of(const fs::path& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        files[entry.path().filename().string()] = read_file(entry.path());
    }
    return files;
}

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
    EXPECT_THAT(run.output, HasSubstr("Auxiliary water propulsion; Speed="));
    EXPECT_EQ(contents_of(dir.path()), before);
}

TEST(PrintProfile, AFileOrCatalogueItCannotUseEndsWithStatusTwo) {
    TempDir dir;
    const fs::path short_file = dir.write("SHORT.MTD", "Short\r\n 15 \r\n 10 \r\n");
    const fs::path bad_catalogue = dir.write("bad.toml", "hull_types = 3\r\n");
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
    Resave() { fs::copy(sample_directory, designs, fs::copy_options::recursive); }

    TempDir dir;
    fs::path designs = dir.path() / "designs";
};

TEST_F(Resave, EveryDesignOnItsLineAndStatusOneForTheOneThatDoesNotFit) {
    const CommandRun run = resave({designs});
    EXPECT_EQ(run.status, exit_status::some_do_not_fit);
    EXPECT_EQ(run.errors, "");
    const std::string count = std::to_string(sample_designs().size());
    EXPECT_THAT(run.output, HasSubstr(" of " + count + " " + (designs / "JEEP.MTD").string() +
                                      " done \xE2\x88\x9A\n"));
    EXPECT_THAT(run.output, HasSubstr(" of " + count + " " + (designs / "HAULER.MTD").string() +
                                      " done No HAULER.MTD not ok: volume over by 16.9 kl\n"));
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
    EXPECT_EQ(resave({designs}).output, run.output);
    EXPECT_EQ(contents_of(designs), once);
}

// The samples are shipped as the program's own save leaves them.
TEST_F(Resave, ReSavingTheSamplesChangesNoByte) {
    ASSERT_NE(resave({designs}).status, exit_status::unreadable);
    const auto resaved = contents_of(designs);
    const auto shipped = contents_of(sample_directory);
    ASSERT_EQ(resaved.size(), shipped.size());
    for (const auto& [name, bytes] : shipped) {
        EXPECT_EQ(resaved.at(name), bytes) << name << " changes on a re-save";
    }
}

TEST_F(Resave, EveryDesignFitsStatusZero) {
    fs::remove(designs / "HAULER.MTD");
    EXPECT_EQ(resave({designs}).status, exit_status::all_fit);
}

TEST_F(Resave, ADesignOrDirectoryItCannotReadIsStatusTwoAndTheOthersAreSaved) {
    const std::string broken = "Broken\r\n 15 \r\n";
    dir.write("designs/BROKEN.MTD", broken);
    const CommandRun run = resave({designs, dir.path() / "nowhere"});
    EXPECT_EQ(run.status, exit_status::unreadable);
    EXPECT_THAT(run.output, HasSubstr(" " + (designs / "BROKEN.MTD").string() +
                                      " not loaded: " + (designs / "BROKEN.MTD").string()));
    EXPECT_EQ(run.errors,
              "motpost: no such directory: " + (dir.path() / "nowhere").string() + "\n");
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
    EXPECT_FALSE(fs::exists(more / "KESTREL.MTP"));
    const std::string aircraft = read_file(help / "MOTINDA.TXT");
    // Kestrel twice, once from each directory: the run's files are started once.
    EXPECT_EQ(occurrences(aircraft, "\\a\\bKestrel Strike Jet            \\b\\vKestrel"), 2u);
    EXPECT_EQ(occurrences(aircraft, "\\a\\bMain Index\\b\\vh.contents"), 1u);
    const std::string topics = read_file(help / "MOTQH.TXT");
    EXPECT_THAT(topics, HasSubstr(".context Jeep Rover                    \r\nVEHICLE ID:"));
    EXPECT_EQ(occurrences(topics, ".context "), sample_designs().size() + 1);

    const auto first = contents_of(help);
    EXPECT_EQ(resave({designs, more}, help).status, exit_status::some_do_not_fit);
    EXPECT_EQ(contents_of(help), first);
}

// What a load warns of reaches standard error, naming the design; its line is as any other.
TEST_F(Resave, TheWarningsOfALoadNameTheDesign) {
    DesignRecord odd;
    read_design_lines(standutl::read_text_lines(designs / "JEEP.MTD").lines, "JEEP.MTD", odd);
    odd.slot(slot::computer).value1 = 0;
    standutl::write_text_lines(designs / "JEEP.MTD", design_file_lines(odd));

    const CommandRun run = resave({designs});
    EXPECT_EQ(run.errors, "motpost: warning: " + (designs / "JEEP.MTD").string() +
                              ": computer model 0 is outside its table (1-25) and counts as the "
                              "blank entry\n");
    EXPECT_THAT(run.output, HasSubstr(" " + (designs / "JEEP.MTD").string() + " done "));
}

TEST_F(Resave, ADesignThatCannotBeSavedLeavesEveryFileOfItsDirectoryAsItWas) {
    const testing_support::FailingStep full_disk(standutl::FileStep::write, "MULE.MTD", ENOSPC);
    const fs::path more = dir.path() / "more";
    fs::create_directories(more);
    fs::copy_file(sample_directory / "KESTREL.MTD", more / "KESTREL.MTD");
    const fs::path help = dir.path() / "help";
    fs::create_directories(help);
    const auto before = contents_of(designs);

    const CommandRun run = resave({designs, more}, help);

    EXPECT_EQ(run.status, exit_status::unreadable);
    EXPECT_THAT(run.output, HasSubstr(" not saved: Design not saved, "));
    EXPECT_THAT(run.output, HasSubstr("cannot write " + (designs / "MULE.MTD").string()));
    EXPECT_THAT(run.errors, HasSubstr(designs.string() +
                                      ": stopped at a design that could not be saved; no file "
                                      "there is changed"));
    EXPECT_EQ(contents_of(designs), before);
    // The next directory is saved; the help-source files, which would not match, are not.
    EXPECT_THAT(run.output, HasSubstr("1 of 1 " + (more / "KESTREL.MTD").string() + " done"));
    EXPECT_THAT(run.errors, HasSubstr("help-source files not written"));
    EXPECT_TRUE(fs::is_empty(help));
}

// A link put in a file's place after the listing, just before the batch reads the notes into the
// profile or writes the profile: the file outside the directory is neither copied into the profile
// nor written, and the line names the file.
TEST_F(Resave, ALinkPutInAFilesPlaceAfterTheListingIsRefused) {
    struct Swap {
        std::string file;
        std::string refusal;
    };
    for (const Swap& swap : {Swap{"JEEP.MTN", "cannot open "}, Swap{"JEEP.MTP", "cannot write "}}) {
        TempDir run_dir;
        const fs::path here = run_dir.path() / "designs";
        fs::copy(sample_directory, here, fs::copy_options::recursive);
        const fs::path secret = run_dir.write("outside/secret.txt", "secret line\r\n");
        const auto before = contents_of(here);

        const testing_support::LinkAtTheMoment link(swap.file, secret);
        const CommandRun run = resave({here});

        ASSERT_TRUE(link.swapped()) << swap.file;
        EXPECT_EQ(run.status, exit_status::unreadable) << swap.file;
        EXPECT_THAT(run.output, HasSubstr(swap.refusal + (here / swap.file).string() +
                                          ": a link leads off the drive"));
        EXPECT_EQ(read_file(secret), "secret line\r\n") << swap.file;
        EXPECT_EQ(
            std::distance(fs::directory_iterator(secret.parent_path()), fs::directory_iterator()),
            1);
        // The directory stands as it was, the link in the file's place aside.
        auto after = contents_of(here);
        after.erase(swap.file);
        auto expected = before;
        expected.erase(swap.file);
        EXPECT_EQ(after, expected) << swap.file;
    }
}

// A design whose profile cannot be written is taken back with the rest of its directory: its line
// says that it was not saved, not that its design file was.
TEST_F(Resave, ADesignTakenBackIsNotSaidToBeSaved) {
    const testing_support::FailingStep full_disk(standutl::FileStep::write, "MULE.MTP", ENOSPC);
    const auto before = contents_of(designs);

    const CommandRun run = resave({designs});

    EXPECT_EQ(run.status, exit_status::unreadable);
    EXPECT_THAT(run.output,
                HasSubstr((designs / "MULE.MTD").string() + " not saved: Design not saved, " +
                          (designs / "MULE.MTD").string() + " is as it was: cannot write " +
                          (designs / "MULE.MTP").string() + ": No space left on device\n"));
    EXPECT_EQ(run.output.find("Design saved, but not its profile"), std::string::npos);
    EXPECT_EQ(contents_of(designs), before);
}

// A name that the host refuses (here the profile's, which is longer on the host than the design's
// name: the design is named in code page 437 bytes, which are two bytes each in UTF-8) is listed
// as not saved, and the rest of the directory is saved.
TEST_F(Resave, ANameTheHostRefusesIsPassedOverAndTheRestIsSaved) {
    const std::string refused = std::string(126, '\xE9') + ".MTD";
    fs::copy_file(sample_directory / "JEEP.MTD", designs / refused);
    const std::string jeep_profile = read_file(designs / "JEEP.MTP");
    fs::remove(designs / "JEEP.MTP");

    const CommandRun run = resave({designs});

    EXPECT_EQ(run.status, exit_status::unreadable);
    EXPECT_THAT(run.output, HasSubstr(" not saved: Design not saved, "));
    EXPECT_THAT(run.output, HasSubstr(": File name too long\n"));
    EXPECT_EQ(occurrences(run.output, " not saved: "), 1u);
    EXPECT_EQ(run.errors.find("stopped at a design"), std::string::npos) << run.errors;
    // The others are saved with their descriptions; the refused one is as it was.
    EXPECT_EQ(read_file(designs / "JEEP.MTP"), jeep_profile);
    EXPECT_EQ(read_file(designs / refused), read_file(sample_directory / "JEEP.MTD"));
    EXPECT_EQ(read_file(designs / "DESCRIPT.ION").find("\xE9"), std::string::npos);
    EXPECT_NE(read_file(designs / "DESCRIPT.ION").find("JEEP.MTP "), std::string::npos);
}

// Names as long as a directory takes, of 248 and 255 bytes, are saved again like any other.
TEST_F(Resave, NamesAsLongAsTheDirectoryTakesAreSavedAgain) {
    for (const std::size_t length : {248u, 255u}) {
        const std::string name = std::string(length - 4, 'L') + ".MTD";
        fs::copy_file(sample_directory / "JEEP.MTD", designs / name);
    }
    const CommandRun run = resave({designs});
    EXPECT_EQ(run.output.find(" not saved"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(designs / (std::string(251, 'L') + ".MTP")));
    EXPECT_TRUE(fs::exists(designs / (std::string(244, 'L') + ".MTP")));
}

// A file name with a line end in it would be two lines of the description list: it gets none,
// and its line says why. Every other design is described as always.
TEST_F(Resave, ANameWithALineEndGetsNoDescriptionAndTheLineSaysWhy) {
    fs::copy_file(sample_directory / "JEEP.MTD", designs / "TWO\r\nLINES.MTD");
    fs::copy_file(sample_directory / "JEEP.MTD", designs / "ONE\nLINE.MTD");

    const CommandRun first = resave({designs});
    const std::string list = read_file(designs / "DESCRIPT.ION");
    const CommandRun second = resave({designs});

    EXPECT_THAT(first.output, HasSubstr((designs / "TWO??LINES.MTD").string() +
                                        " done \xE2\x88\x9A, no description: the name holds a "
                                        "line break\n"));
    EXPECT_THAT(first.output, HasSubstr((designs / "ONE?LINE.MTD").string() + " done \xE2\x88\x9A, "
                                                                              "no description"));
    EXPECT_EQ(list.find("LINES"), std::string::npos);
    EXPECT_EQ(list.find("LINE.MT"), std::string::npos);
    EXPECT_TRUE(fs::exists(designs / "TWO\r\nLINES.MTP"));
    // The list does not grow from one re-save to the next.
    EXPECT_EQ(read_file(designs / "DESCRIPT.ION"), list);
    EXPECT_EQ(second.status, first.status);
}

// Names are shown as the terminal shows them: a directory's own letters as they are, a control
// character (a name's escape sequence) as "?", in the message of the file layer too.
TEST(ResaveNames, ReachTheTerminalReadable) {
    TempDir dir;
    const fs::path designs = dir.path() / "d\xC3\xA9j\xC3\xA0";
    const fs::path escaped = designs / "escaped";
    const fs::path unsavable = designs / "unsavable";
    fs::create_directories(escaped);
    fs::create_directories(unsavable);
    fs::copy_file(sample_directory / "JEEP.MTD", escaped / "E\x1B[31mX.MTD");
    fs::copy_file(sample_directory / "JEEP.MTD", unsavable / "JEEP.MTD");
    const testing_support::FailingStep full_disk(standutl::FileStep::write, "JEEP.MTD", ENOSPC);
    std::ostringstream output;
    std::ostringstream errors;
    const int status = resave_directories(shipped_catalogue, {escaped, unsavable}, std::nullopt,
                                          sample_day, output, errors);
    EXPECT_EQ(status, exit_status::unreadable);
    EXPECT_EQ(output.str().find('\x1B'), std::string::npos);
    EXPECT_THAT(output.str(), HasSubstr("1 of 1 " + (escaped / "E?[31mX.MTD").string() + " done"));
    EXPECT_THAT(output.str(), HasSubstr(": cannot write " + (unsavable / "JEEP.MTD").string() +
                                        ": No space left on device"));
}

// A large directory as users keep them, with what does not belong there: a design that the user
// may not read, a directory that is named like a design and a link that leads out of the
// directory. Those are named or passed over, every other design is saved, nothing is lost.
TEST(ResaveManyDesigns, TwoThousandWithOneUnreadableAndADirectoryNamedLikeADesign) {
    constexpr int design_count = 2000;
    TempDir dir;
    const fs::path designs = dir.path() / "designs";
    fs::create_directories(designs / "X.MTD");
    dir.write("designs/X.MTD/KEEP.TXT", "not a design\r\n");
    const std::vector<std::string> samples = sample_designs();
    const auto name_of = [](int k) {
        std::string name = std::to_string(k);
        return "D" + std::string(4 - name.size(), '0') + name + ".MTD";
    };
    for (int k = 0; k < design_count; ++k) {
        fs::copy_file(sample_directory / (samples[k % samples.size()] + ".MTD"),
                      designs / name_of(k));
    }
    const fs::path outside = dir.write("OUTSIDE.MTD", read_file(sample_directory / "JEEP.MTD"));
    fs::create_symlink(outside, designs / "OUT.MTD");
    testing_support::give_to_ordinary_user(dir.path());
    const fs::path unreadable = designs / name_of(7);
    fs::permissions(unreadable, fs::perms::none);
    const std::string unreadable_bytes = read_file(sample_directory / (samples[7] + ".MTD"));

    const testing_support::ChildOutcome child = testing_support::as_ordinary_user([&] {
        const CommandRun run = resave({designs});
        std::ofstream(dir.path() / "output.txt") << run.output;
        std::ofstream(dir.path() / "errors.txt") << run.errors;
        return run.status;
    });
    if (child.failure) {
        GTEST_SKIP() << "no user whom permission bits stop: " << *child.failure;
    }

    EXPECT_EQ(child.status, exit_status::unreadable);
    const std::string output = read_file(dir.path() / "output.txt");
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), design_count + 1);
    EXPECT_THAT(output, HasSubstr(" " + unreadable.string() + " not loaded: cannot open " +
                                  unreadable.string() + ": Permission denied\n"));
    EXPECT_THAT(output, HasSubstr(" " + (designs / "OUT.MTD").string() + " not loaded: "));
    EXPECT_EQ(output.find("X.MTD"), std::string::npos);
    EXPECT_EQ(occurrences(output, " not loaded: "), 2u);
    for (int k = 0; k < design_count; ++k) {
        EXPECT_EQ(fs::exists(designs / (name_of(k).substr(0, 5) + ".MTP")), k != 7) << k;
    }
    fs::permissions(unreadable, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(read_file(unreadable), unreadable_bytes);
    EXPECT_EQ(read_file(designs / "X.MTD" / "KEEP.TXT"), "not a design\r\n");
    EXPECT_EQ(read_file(outside), read_file(sample_directory / "JEEP.MTD"));
}

// The designs that wait for their directory's commit share its descriptor: a directory of many
// more designs than the files that the process may hold open is saved whole all the same.
TEST(ResaveManyDesigns, FarMoreThanTheFilesAProcessMayHoldOpen) {
    constexpr int design_count = 300;
    TempDir dir;
    const std::vector<std::string> samples = sample_designs();
    for (int k = 0; k < design_count; ++k) {
        const fs::path sample = sample_directory / samples[k % samples.size()];
        const fs::path design = dir.path() / ("D" + std::to_string(1000 + k));
        fs::copy_file(sample.string() + ".MTD", design.string() + ".MTD");
        if (fs::exists(sample.string() + ".MTN")) {
            fs::copy_file(sample.string() + ".MTN", design.string() + ".MTN");
        }
    }
    CommandRun run;
    {
        const testing_support::OpenFileLimit limit(128);
        run = resave({dir.path()});
    }
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(occurrences(run.output, " done "), static_cast<std::size_t>(design_count));
    for (int k = 0; k < design_count; ++k) {
        const std::string name = "D" + std::to_string(1000 + k);
        EXPECT_EQ(read_file(dir.path() / (name + ".MTP")),
                  read_file(sample_directory / (samples[k % samples.size()] + ".MTP")))
            << name;
    }
}

// A directory that tries every way a design's turn can go: saved, not fitting, not loaded, loaded
// with a warning; and a catalogue with a panel type of no capacity, which each load corrects in
// the catalogue it loads with.
struct MixedDirectory {
    fs::path designs;
    fs::path catalogue;
};

MixedDirectory lay_mixed_directory(const fs::path& root) {
    const fs::path designs = root / "designs";
    fs::copy(sample_directory, designs, fs::copy_options::recursive);
    std::ofstream(designs / "BROKEN.MTD", std::ios::binary) << "Broken\r\n 15 \r\n";
    DesignRecord odd;
    read_design_lines(standutl::read_text_lines(designs / "JEEP.MTD").lines, "JEEP.MTD", odd);
    odd.slot(slot::computer).value1 = 0;
    standutl::write_text_lines(designs / "JEEP.MTD", design_file_lines(odd));
    // Every panel type given no capacity: an aircraft's speed takes the corrected one.
    std::string catalogue = read_file(shipped_catalogue);
    const std::size_t panels_end = catalogue.find("\n]", catalogue.find("panel_types = ["));
    for (std::size_t at = catalogue.find("panel_types = ["); at < panels_end;) {
        at = catalogue.find("value3 = ", at);
        if (at >= panels_end) {
            break;
        }
        const std::size_t end = catalogue.find_first_of(",}", at);
        catalogue.replace(at, end - at, "value3 = 0");
        at += std::string_view("value3 = 0").size();
    }
    const fs::path catalogue_file = root / "catalogue.toml";
    std::ofstream(catalogue_file, std::ios::binary) << catalogue;
    return {designs, catalogue_file};
}

// The designs loaded ahead by other threads give the lines, messages, status and files of the
// designs loaded each in its turn, whatever the number of threads.
TEST(ResaveLoadsAhead, GiveWhatLoadsInTurnGive) {
    TempDir in_turn_dir;
    const MixedDirectory in_turn = lay_mixed_directory(in_turn_dir.path());
    const CommandRun one = resave({in_turn.designs}, std::nullopt, in_turn.catalogue, 1);
    ASSERT_THAT(one.output, HasSubstr(" not loaded: "));
    ASSERT_THAT(one.output, HasSubstr(" not ok: "));
    ASSERT_THAT(one.errors, HasSubstr("warning: "));
    const auto files_in_turn = contents_of(in_turn.designs);
    for (const unsigned loaders : {2u, 4u, 16u}) {
        TempDir dir;
        const MixedDirectory ahead = lay_mixed_directory(dir.path());
        CommandRun run = resave({ahead.designs}, std::nullopt, ahead.catalogue, loaders);
        // The lines name each directory by its own path.
        const auto in_turn_text = [&](std::string text) {
            for (std::size_t at = text.find(ahead.designs.string()); at != std::string::npos;
                 at = text.find(ahead.designs.string(), at)) {
                text.replace(at, ahead.designs.string().size(), in_turn.designs.string());
            }
            return text;
        };
        EXPECT_EQ(run.status, one.status) << loaders;
        EXPECT_EQ(in_turn_text(run.output), one.output) << loaders;
        EXPECT_EQ(in_turn_text(run.errors), one.errors) << loaders;
        EXPECT_EQ(contents_of(ahead.designs), files_in_turn) << loaders;
    }
}

// A design that cannot be saved while later ones are being loaded ahead stops the batch there
// as ever: no file is changed, and the designs after it are not told.
TEST_F(Resave, ADesignThatCannotBeSavedStopsTheLoadsAheadAndChangesNothing) {
    fs::remove(designs / "MULE.MTP");
    fs::create_directories(designs / "MULE.MTP");
    const auto before = contents_of(designs);
    const CommandRun in_turn = resave({designs}, std::nullopt, shipped_catalogue, 1);
    EXPECT_EQ(in_turn.status, exit_status::unreadable);
    EXPECT_THAT(in_turn.output,
                EndsWith(" " + (designs / "MULE.MTD").string() + " not saved: Design not saved, " +
                         (designs / "MULE.MTD").string() +
                         " is as it was: " + (designs / "MULE.MTP").string() + " is not a file\n"));
    EXPECT_THAT(in_turn.errors, HasSubstr("stopped at a design that could not be saved"));
    EXPECT_EQ(contents_of(designs), before);
    const CommandRun ahead = resave({designs}, std::nullopt, shipped_catalogue, 4);
    EXPECT_EQ(ahead.status, in_turn.status);
    EXPECT_EQ(ahead.output, in_turn.output);
    EXPECT_EQ(ahead.errors, in_turn.errors);
    EXPECT_EQ(contents_of(designs), before);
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
