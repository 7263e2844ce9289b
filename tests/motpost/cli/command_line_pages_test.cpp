// The fleet's pages written into a directory: a card per design with names unique across the
// directories, the index listing them by class and cost with the designs not loaded, pages
// written again only when more than their date changed, cards of designs no longer there
// removed and other files left alone, the same pages from any number of workers.
#include "markup_tags.h"
#include "motpost/cli/command_line_pages.h"
#include "motpost/pages/fleet_pages.h"
#include "restricted_files.h"
#include "standutl/testing/fixed_clock.h"
#include "temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace motpost {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using testing_support::read_file;
using testing_support::start_tags;
using testing_support::TempDir;

const fs::path sample_directory = fs::path(SAMPLE_DATA_DIR) / "designs";
const fs::path shipped_catalogue = fs::path(SAMPLE_DATA_DIR) / "catalogue.toml";

struct FleetRun {
    int status;
    std::string output;
    std::string errors;
};

// Each test gets a fresh set: five designs in `first`, and in `second` a jeep with a file name
// already used and a file that cannot be loaded. A run over both therefore gives six cards and
// status 2. The output directory is not made here, so the first run has to create it.
class Fleet : public testing::Test {
protected:
    Fleet() {
        for (const char* name : {"BASTION", "JEEP", "KESTREL", "TANDEM", "HAULER"}) {
            fs::create_directories(first);
            fs::copy_file(sample_directory / (std::string(name) + ".MTD"),
                          first / (std::string(name) + ".MTD"));
        }
        fs::create_directories(second);
        // Another directory's jeep of the same file name, and a file that is no design.
        fs::copy_file(sample_directory / "JEEP.MTD", second / "JEEP.MTD");
        dir.write("second/BROKEN.MTD", "not a design\r\n");
    }

    // A second call in the same test works on the pages that the first one left, which is how the
    // tests see what is written again, kept or removed.
    FleetRun fleet(unsigned workers = 0, const std::string& day = "12-31-2026") {
        standutl::FixedClock clock{0, day};
        std::ostringstream output;
        std::ostringstream errors;
        const int status = write_fleet({shipped_catalogue, {first, second}, out, workers, false},
                                       clock, output, errors);
        return {status, output.str(), errors.str()};
    }

    // Needs a run before it, since directory_iterator throws when the output directory is missing.
    // Keys are bare file names, so pages from separate runs compare directly.
    std::map<std::string, std::string> pages() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(out)) {
            files[entry.path().filename().string()] = read_file(entry.path());
        }
        return files;
    }

    // Times show a page that was written again with the same bytes, which pages() cannot.
    std::map<std::string, fs::file_time_type> times() const {
        std::map<std::string, fs::file_time_type> files;
        for (const auto& entry : fs::directory_iterator(out)) {
            files[entry.path().filename().string()] = entry.last_write_time();
        }
        return files;
    }

    // Must stay above the three paths: members are initialised in the order they are declared, and
    // the paths are built from dir.
    TempDir dir;
    fs::path first = dir.path() / "first";
    fs::path second = dir.path() / "second";
    fs::path out = dir.path() / "cards";
};

TEST_F(Fleet, WritesACardPerDesignWithUniqueNamesAndAnIndexLinkingThemAll) {
    const FleetRun run = fleet();
    EXPECT_EQ(run.status, 2); // one design could not be loaded
    // Six cards are the five designs of `first` and the jeep of `second`. The broken file counts
    // only as not loaded.
    EXPECT_EQ(run.output, "6 cards in " + out.string() +
                              ": 6 written, 0 unchanged, 0 removed; index.html written; 1 not "
                              "loaded\n");
    EXPECT_THAT(run.errors, HasSubstr((second / "BROKEN.MTD").string() + ": line"));
    const std::map<std::string, std::string> written = pages();
    std::vector<std::string> names;
    // The map goes through its keys in order, so the names come sorted. "jeep-2.html" is before
    // "jeep.html" because '-' sorts before '.'.
    for (const auto& [name, page] : written) {
        names.push_back(name);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"bastion.html", "hauler.html", "index.html", "jeep-2.html",
                                        "jeep.html", "kestrel.html", "tandem.html"}));
    const std::string& index = written.at("index.html");
    // Kept in the order of the page, since that order is what is checked. The two jeeps are the
    // same design at the same cost, so the list also pins which of them comes first.
    std::vector<std::string> links;
    for (const testing_support::Tag& tag : start_tags(index)) {
        if (tag.name == "a") {
            links.push_back(tag["href"]);
        }
    }
    // By class, cheapest first: the vehicles, then the aircraft, then the helicopter.
    EXPECT_EQ(links, (std::vector<std::string>{"jeep-2.html", "jeep.html", "hauler.html",
                                               "bastion.html", "kestrel.html", "tandem.html"}));
    EXPECT_THAT(index, HasSubstr("<h2>Designs not loaded</h2>"));
    EXPECT_THAT(index,
                HasSubstr("<strong>" + (second / "BROKEN.MTD").string() + "</strong>: line"));
    // A design that does not fit is still loaded and has its card; the index tells by how much it
    // is over.
    EXPECT_THAT(index, HasSubstr("Does not fit: volume over by 16.9 kl"));
    EXPECT_THAT(written.at("bastion.html"), HasSubstr("<h1>Bastion Main Battle Tank</h1>"));
}

TEST_F(Fleet, ARunOnAnotherDayRewritesNothingAndAChangedDesignOnlyItsCardAndTheIndex) {
    ASSERT_EQ(fleet().status, 2);
    const std::map<std::string, std::string> before = pages();
    const std::map<std::string, fs::file_time_type> written_at = times();
    const FleetRun again = fleet(0, "01-15-2027");
    EXPECT_THAT(again.output,
                HasSubstr(": 0 written, 6 unchanged, 0 removed; index.html unchanged"));
    // The contents are the same although the day differs, so the pages still carry the date of the
    // first run. The times below show that they were not even touched.
    EXPECT_EQ(pages(), before);
    EXPECT_EQ(times(), written_at);

    // The file keeps its name and gets another design, so the card stays bastion.html: names come
    // from the file and not from the design's title. Without overwrite_existing, copy_file would
    // throw.
    fs::copy_file(sample_directory / "MULE.MTD", first / "BASTION.MTD",
                  fs::copy_options::overwrite_existing);
    const FleetRun changed = fleet(0, "01-15-2027");
    EXPECT_THAT(changed.output,
                HasSubstr(": 1 written, 5 unchanged, 0 removed; index.html written"));
    EXPECT_THAT(pages().at("bastion.html"), HasSubstr("Mule Tracked Carrier"));
    // A card that is written again takes the day of that run, while the jeep's card keeps its old
    // date.
    EXPECT_THAT(pages().at("bastion.html"), HasSubstr("15 Jan 2027"));
    EXPECT_EQ(pages().at("jeep.html"), before.at("jeep.html"));
}

TEST_F(Fleet, CardsOfDesignsNoLongerThereGoAndOtherFilesStay) {
    ASSERT_EQ(fleet().status, 2);
    // This page has a card's extension but is not a card, so removal cannot go by the extension
    // alone.
    dir.write("cards/notes.html", "<!DOCTYPE html><p>the referee's own page</p>");
    dir.write("cards/readme.txt", "kept");
    fs::remove(first / "KESTREL.MTD");
    const FleetRun run = fleet();
    EXPECT_THAT(run.output, HasSubstr("5 cards in"));
    // Of six cards one goes and five stay as they were. The index is written because it loses a
    // link.
    EXPECT_THAT(run.output, HasSubstr(": 0 written, 5 unchanged, 1 removed; index.html written"));
    const std::map<std::string, std::string> left = pages();
    EXPECT_EQ(left.count("kestrel.html"), 0u);
    EXPECT_EQ(left.count("notes.html"), 1u);
    EXPECT_EQ(left.count("readme.txt"), 1u);
    EXPECT_THAT(left.at("index.html"), Not(HasSubstr("kestrel.html")));
}

TEST_F(Fleet, AnyNumberOfWorkersGivesTheSamePages) {
    ASSERT_EQ(fleet(1).status, 2);
    const std::map<std::string, std::string> one_worker = pages();
    // With the old pages gone, the second run has to write each page itself. Otherwise it could
    // find them unchanged and the comparison would show nothing about four workers.
    fs::remove_all(out);
    ASSERT_EQ(fleet(4).status, 2);
    EXPECT_EQ(pages(), one_worker);
}

// The pages wait for their renames together, sharing one descriptor of their directory: a fleet
// of far more designs than the files that the process may hold open is written whole.
TEST_F(Fleet, FarMoreCardsThanTheFilesAProcessMayHoldOpen) {
    constexpr int design_count = 300;
    for (int k = 0; k < design_count; ++k) {
        // The names J0 to J299 are all different, so none of these cards needs a number added.
        fs::copy_file(sample_directory / "JEEP.MTD", first / ("J" + std::to_string(k) + ".MTD"));
    }
    FleetRun run;
    {
        // The limit lives only as long as this block, so the checks after it run without it. 128
        // is far below the 306 cards, so a run that held a file open for each card would fail.
        const testing_support::OpenFileLimit limit(128);
        run = fleet(2);
    }
    EXPECT_EQ(run.status, 2); // the broken design of the second directory
    EXPECT_THAT(run.output, HasSubstr(std::to_string(design_count + 6) + " cards in"));
    // 300 new designs and the fixture's six give 306 cards, and the index makes 307 pages.
    EXPECT_EQ(pages().size(), static_cast<std::size_t>(design_count + 7)); // and the index
}

TEST_F(Fleet, AnOutputDirectoryThatIsAFileIsRefusedAndAMissingDirectoryTold) {
    // The file takes the very path of `out`, where the run would make its directory.
    dir.write("cards", "a file");
    const FleetRun run = fleet();
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "motpost: " + out.string() + " is a file, not a directory\n");
    EXPECT_EQ(read_file(out), "a file");

    // The file has to go before the next run can make a directory of that name.
    fs::remove(out);
    standutl::FixedClock clock{0, "12-31-2026"};
    std::ostringstream output;
    std::ostringstream errors;
    // Called directly because fleet() has its two directories fixed. A missing directory does not
    // stop the run: the five designs of `first` still get cards, and the index and the status tell
    // of the other.
    EXPECT_EQ(write_fleet({shipped_catalogue, {dir.path() / "missing", first}, out, 0, false},
                          clock, output, errors),
              2);
    EXPECT_THAT(read_file(out / "index.html"),
                HasSubstr((dir.path() / "missing").string() + "</strong>: no such directory"));
    EXPECT_THAT(output.str(), HasSubstr("5 cards in"));
}

TEST(CardNames, AreTheFileNamesInSmallLettersMadeUniqueInOrder) {
    // The directory and the extension go, letters become small, and the space and the "!" each
    // become "-". A name already taken gets the next free number from 2, so the third tank is
    // tank-3. INDEX starts at index-2 because index.html is the index page itself. TANK-2 finds
    // tank-2 taken by the second tank and becomes tank-2-2, so the order of the list matters.
    EXPECT_EQ(card_names({"a/TANK.MTD", "b/TANK.MTD", "c/tank.mtd", "INDEX.MTD", "d/My Jeep!.MTD",
                          "TANK-2.MTD"}),
              (std::vector<std::string>{"tank.html", "tank-2.html", "tank-3.html", "index-2.html",
                                        "my-jeep-.html", "tank-2-2.html"}));
}

} // namespace
} // namespace motpost
