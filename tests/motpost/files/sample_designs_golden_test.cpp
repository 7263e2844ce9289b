// The key figures of every sample design in data/designs, loaded against data/catalogue.toml as
// the program loads them. A change to a rule, the catalogue or a sample shows here first; the
// figures are pinned as the 32-bit values, the same under g++ and clang.
#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/model/fit_check.h"
#include "motpost/screens/calculation_screen.h"
#include "standutl/host/text_file.h"
#include "standutl/screen/answering_console.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace motpost {
namespace {

namespace fs = std::filesystem;

const fs::path sample_directory = fs::path(SAMPLE_DATA_DIR) / "designs";

// The figures expected of one sample. The file name is a pointer to a literal and the rest are
// plain values, so the table can be constexpr.
struct KeyFigures {
    const char* file;
    float available_volume;
    float available_lift;
    float available_power;
    float used_volume;
    float used_weight;
    float used_power;
    float total_cost;
    float speed;
    float agility;
    float defence_dm;
    // Whether the design fits its chassis. HAULER.MTD does not: it uses volume 97.94 of 81.
    // LANCER.MTD does, with weight 39.679443 against a lift of 0, so weight over lift does not by
    // itself rule a design out.
    bool fits;
};

// clang-format off
constexpr KeyFigures pinned[] = {
    // file          avail. volume, lift, power; used volume, weight, power; cost; speed, agility, DM, fit
    {"BASTION.MTD", 280.8f, 53.5f, 2.4f, 45.272f, 47.357204f, 0.0178f, 346922.38f, 69.855995f, 0, 3, true},
    {"HAULER.MTD", 81, 19, 0.6f, 97.94f, 15.81f, 0, 24135, 105.885506f, 0, 2, false},
    {"HERON.MTD", 135, 24, 0.96f, 37.781334f, 13.8480835f, 0.029816668f, 495825, 840, 6, 9, true},
    {"JEEP.MTD", 40.5f, 3.8f, 0.375f, 14.477222f, 3.0856135f, 0.000111111105f, 6851.8237f, 120.760864f, 0, 2, true},
    {"KESTREL.MTD", 108, 20, 0.79999995f, 22.886333f, 7.797167f, 0.014316666f, 345244, 1841.4f, 6, 9, true},
    {"LANCER.MTD", 135, 0, 36, 36.32167f, 39.679443f, 5.447467f, 2436252.2f, 246.8177f, 4, 9, true},
    {"MULE.MTD", 162, 37, 1.2f, 46.661003f, 32.65194f, 0.012050001f, 76077.47f, 71.58196f, 0, 2, true},
    {"OTTER.MTD", 108, 12.5f, 0.75f, 29.509558f, 10.4249325f, 0.010477778f, 32398.63f, 104.52426f, 0, 2, true},
    {"SKIMMER.MTD", 67.5f, 0, 6, 20.38089f, 10.601524f, 1.3885446f, 371751.6f, 312.97818f, 2, 6, true},
    {"TANDEM.MTD", 108, 14.688001f, 1.5f, 34.490158f, 8.641377f, 0.014227779f, 119101.4f, 195, 3, 5, true},
};
// clang-format on

void PrintTo(const KeyFigures& figures, std::ostream* out) {
    *out << figures.file;
}

// Holds no state of its own; it passes one row of the table to each test as its parameter.
class SampleDesignFigures : public ::testing::TestWithParam<KeyFigures> {};

TEST_P(SampleDesignFigures, AreThePinnedOnes) {
    const KeyFigures& want = GetParam();
    // Read anew for each sample, as loading takes a catalogue that is not const and one sample
    // must not affect the next.
    Catalogue catalogue = read_catalogue_file(fs::path(SAMPLE_DATA_DIR) / "catalogue.toml");
    standutl::AnsweringConsole console;
    DesignRecord design;
    const LoadOutcome outcome =
        load_design_lines(console, design, catalogue,
                          standutl::read_text_lines(sample_directory / want.file).lines, want.file);
    // Stops here on failure, since the figures of a design that was not loaded mean nothing.
    ASSERT_TRUE(outcome.loaded) << outcome.message;
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(outcome.warnings.empty()) << outcome.warnings.front();

    // Compared exactly on purpose. EXPECT_FLOAT_EQ would let a difference of a few units in the
    // last place through, and a small change in a rule or in the order of a sum would go unseen.
    EXPECT_EQ(design.available_volume, want.available_volume);
    EXPECT_EQ(design.available_lift, want.available_lift);
    EXPECT_EQ(design.available_power, want.available_power);
    EXPECT_EQ(design.used_volume, want.used_volume);
    EXPECT_EQ(design.used_weight, want.used_weight);
    EXPECT_EQ(design.used_power, want.used_power);
    EXPECT_EQ(design.total_cost, want.total_cost);
    // Speed, agility and the defence modifier have no fields of their own: they are value3 of the
    // drive slot, and value3 and value2 of the weapons slot.
    EXPECT_EQ(design.slot(slot::drive).value3, want.speed);
    EXPECT_EQ(design.slot(slot::weapons).value3, want.agility);
    EXPECT_EQ(design.slot(slot::weapons).value2, want.defence_dm);
    // Fit is worked out here from the loaded figures, while valid is what loading stored. Both
    // must agree with the table, so HAULER.MTD needs false and 0.
    EXPECT_EQ(check_fit(design).fits(), want.fits);
    EXPECT_EQ(design.valid, want.fits ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EverySample, SampleDesignFigures, ::testing::ValuesIn(pinned),
                         [](const ::testing::TestParamInfo<KeyFigures>& info) {
                             std::string name = info.param.file;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the extension and its dot are cut off: BASTION.MTD
                             // becomes BASTION. The rest of a sample's name has to meet the same
                             // rule, and no two may share a stem.
                             return name.substr(0, name.find('.'));
                         });

// Keeps table and directory in step both ways: a new sample without a row fails, and so does a row
// whose file is gone.
TEST(SampleDesignFigures, EverySampleIsPinned) {
    // Sets, because directory order is unspecified and the table's order should not matter.
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(sample_directory)) {
        // The directory also holds the texts, profiles and notes, which have no figures to pin.
        if (entry.path().extension() == ".MTD") {
            files.insert(entry.path().filename().string());
        }
    }
    std::set<std::string> pinned_files;
    for (const KeyFigures& figures : pinned) {
        pinned_files.insert(figures.file);
    }
    EXPECT_EQ(files, pinned_files);
}

} // namespace
} // namespace motpost
