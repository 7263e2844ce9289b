/*
 * Holds the sample designs in data/designs to what the builder makes from the shipped catalogue,
 * comparing the names and bytes of a fresh build in a temporary directory; with the environment
 * variable set, the same builder replaces that directory instead and the test is skipped.
 */
#include "motpost/catalogue_file.h"
#include "sample_designs.h"
#include "temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace motpost::samples {
namespace {

namespace fs = std::filesystem;

const fs::path sample_directory = fs::path(SAMPLE_DATA_DIR) / "designs";
const fs::path shipped_catalogue = fs::path(SAMPLE_DATA_DIR) / "catalogue.toml";

std::set<std::string> files_in(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// With MOTPOST_WRITE_SAMPLES set (scripts/make-sample-designs.sh), the builder writes the sample
// designs into data/designs instead of checking them.
TEST(SampleDesigns, AreThoseTheBuilderWrites) {
    Catalogue catalogue = read_catalogue_file(shipped_catalogue);
    if (std::getenv("MOTPOST_WRITE_SAMPLES") != nullptr) {
        // Emptied first, since a file the builder has stopped making would otherwise stay and fail
        // the comparison of names.
        fs::remove_all(sample_directory);
        fs::create_directories(sample_directory);
        write_sample_designs(sample_directory, catalogue);
        GTEST_SKIP() << "written into " << sample_directory;
    }
    testing_support::TempDir built;
    write_sample_designs(built.path(), catalogue);
    // The loop below goes through the built names alone, so only this finds an extra file in
    // data/designs.
    ASSERT_EQ(files_in(sample_directory), files_in(built.path()));
    for (const std::string& name : files_in(built.path())) {
        EXPECT_EQ(testing_support::read_file(sample_directory / name), built.read(name))
            << name << " is not what the builder writes: run scripts/make-sample-designs.sh";
    }
}

} // namespace
} // namespace motpost::samples
