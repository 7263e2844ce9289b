// The sample designs of data/designs are kept as text: NAME.toml beside NAME.MTD, NAME.MTP and the
// notes NAME.MTN. scripts/make-sample-designs.sh makes the design files, the profiles and the
// description list from the texts through the program's own import and save; here the texts are
// imported again into a directory of their own, with the notes beside them, and every file must
// come out as it is shipped.
#include "motpost/cli/command_line_design_text.h"
#include "sample_files.h"
#include "standutl/testing/fixed_clock.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace motpost {
namespace {

namespace fs = std::filesystem;

const fs::path sample_directory = fs::path(SAMPLE_DATA_DIR) / "designs";
const fs::path shipped_catalogue = fs::path(SAMPLE_DATA_DIR) / "catalogue.toml";

// The day the sample profiles carry (the script's SOURCE_DATE_EPOCH).
standutl::FixedClock sample_day{0, "12-31-2026"};

// The names of the sample directory with that extension, in the order of their bytes, which is
// the order the script imports them in.
std::vector<std::string> files_ending(std::string_view extension) {
    return testing_support::sample_files(sample_directory, extension);
}

std::set<std::string> stems(const std::vector<std::string>& names) {
    std::set<std::string> found;
    for (const std::string& name : names) {
        found.insert(fs::path(name).stem().string());
    }
    return found;
}

TEST(SampleDesigns, EveryDesignIsKeptAsText) {
    EXPECT_EQ(stems(files_ending(".MTD")), stems(files_ending(".toml")));
    EXPECT_EQ(stems(files_ending(".MTP")), stems(files_ending(".toml")));
}

TEST(SampleDesigns, AreWhatTheirTextsGive) {
    testing_support::TempDir built;
    for (const std::string& notes : files_ending(".MTN")) {
        fs::copy_file(sample_directory / notes, built.path() / notes);
    }
    for (const std::string& text : files_ending(".toml")) {
        std::ostringstream output;
        std::ostringstream errors;
        const ImportRequest request{shipped_catalogue, sample_directory / text,
                                    built.path() / (fs::path(text).stem().string() + ".MTD")};
        const int status = import_design(request, sample_day, output, errors);
        EXPECT_LE(status, 1) << text << ": " << errors.str();
        EXPECT_EQ(errors.str(), "") << text;
    }
    std::vector<std::string> shipped = files_ending(".MTD");
    for (const std::string& name : files_ending(".MTP")) {
        shipped.push_back(name);
    }
    shipped.emplace_back("DESCRIPT.ION");
    for (const std::string& name : shipped) {
        EXPECT_EQ(testing_support::read_file(sample_directory / name), built.read(name))
            << name << " is not what its text gives: run scripts/make-sample-designs.sh";
    }
}

} // namespace
} // namespace motpost
