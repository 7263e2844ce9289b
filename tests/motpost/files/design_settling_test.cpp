// The figures of a loaded design stand still: whatever the design, the load, SPACE, the profile
// writer, a batch and a re-save give one set of figures. Shown over generated variants of the
// sample designs (their TL, computer, panels, hull size and special capabilities changed), against
// the shipped catalogue, whose rules read the totals of the pass before.
#include "motpost/cli/command_line_batch.h"
#include "motpost/cli/command_line_json.h"
#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/model/recalculation.h"
#include "motpost/screens/calculation_screen.h"
#include "motpost/screens/status_header.h"
#include "standutl/format/text_util.h"
#include "standutl/host/text_file.h"
#include "standutl/screen/answering_console.h"
#include "standutl/testing/fixed_clock.h"
#include "standutl/testing/memory_console.h"
#include "temp_dir.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace motpost {
namespace {

namespace fs = std::filesystem;

const fs::path sample_directory = fs::path(SAMPLE_DATA_DIR) / "designs";
const fs::path shipped_catalogue = fs::path(SAMPLE_DATA_DIR) / "catalogue.toml";

constexpr const char* sample_files[] = {"BASTION.MTD", "HAULER.MTD", "HERON.MTD", "JEEP.MTD",
                                        "KESTREL.MTD", "LANCER.MTD", "MULE.MTD",  "OTTER.MTD",
                                        "SKIMMER.MTD", "TANDEM.MTD"};
constexpr int variants_of_each_sample = 300;

// The choices of a sample as its file holds them, before any calculation.
DesignRecord sample_choices(const char* file) {
    DesignRecord design;
    read_design_lines(standutl::read_text_lines(sample_directory / file).lines, file, design);
    return design;
}

DesignRecord variant_of(DesignRecord design, std::mt19937& random) {
    auto pick = [&](int first, int last) {
        return static_cast<float>(std::uniform_int_distribution<int>(first, last)(random));
    };
    design.tl = static_cast<int>(pick(5, 20));
    design.slot(slot::computer).value1 = pick(1, table_size::computer_models);
    design.slot(slot::panels).value1 = pick(1, table_size::panel_types);
    // Whole tons and tenths, from a tiny hull to a large one.
    design.slot(slot::chassis).value1 = pick(5, 600) / 10;
    SlotRecord& capabilities = design.slot(slot::special_capabilities);
    capabilities.value1 = pick(0, 1); // auxiliary water propulsion
    capabilities.value2 = pick(0, 2); // STOL, VTOL
    capabilities.value3 = pick(0, 1); // seaplane
    for (int display = slot::heads_up_display; display <= slot::heads_up_holodisplay; ++display) {
        design.slot(display).value1 = pick(0, 2);
    }
    return design;
}

class LoadedFigures : public ::testing::Test {
protected:
    LoadOutcome load(DesignRecord& design, const std::vector<std::string>& lines) {
        return load_design_lines(console, design, catalogue, lines, "A:\\VARIANT.MTD");
    }

    Catalogue catalogue = read_catalogue_file(shipped_catalogue);
    standutl::AnsweringConsole console;
};

TEST_F(LoadedFigures, StandStillForEveryVariantOfTheSamples) {
    std::mt19937 random(2126);
    for (const char* file : sample_files) {
        const DesignRecord sample = sample_choices(file);
        for (int n = 0; n < variants_of_each_sample; ++n) {
            const DesignRecord variant = variant_of(sample, random);
            SCOPED_TRACE(std::string(file) + " variant " + std::to_string(n));
            DesignRecord loaded;
            const LoadOutcome outcome = load(loaded, design_file_lines(variant));
            ASSERT_TRUE(outcome.loaded) << outcome.message;
            for (const std::string& warning : outcome.warnings) {
                ASSERT_EQ(warning.find("still changed"), std::string::npos) << warning;
            }

            // SPACE, the profile writer and a batch recalculate what was loaded.
            DesignRecord recalculated = loaded;
            recalculate(console, recalculated, catalogue);
            DesignRecord expected = loaded;
            expected.changed = 1;
            ASSERT_EQ(recalculated, expected);

            // A re-save writes a file that loads to the same figures and saves to the same lines.
            DesignRecord reloaded;
            ASSERT_TRUE(load(reloaded, design_file_lines(loaded)).loaded);
            ASSERT_EQ(reloaded, loaded);
        }
    }
}

// The HERON at TL 12 with a Model 1bis computer, neural-link panels, a hull of 6 tons, VTOL
// and seaplane and no displays: its panels need more passes than three to settle, since their
// count reads the support cost with the capabilities' share, which reads the panels of the pass
// before.
DesignRecord slow_heron() {
    DesignRecord design = sample_choices("HERON.MTD");
    design.tl = 12;
    design.slot(slot::computer).value1 = 3;
    design.slot(slot::panels).value1 = 7;
    design.slot(slot::chassis).value1 = 6;
    design.slot(slot::special_capabilities).value2 = 2;
    design.slot(slot::special_capabilities).value3 = 1;
    for (int display = slot::heads_up_display; display <= slot::heads_up_holodisplay; ++display) {
        design.slot(display).value1 = 0;
    }
    return design;
}

std::string header_cost(const DesignRecord& design, const Catalogue& catalogue) {
    standutl::MemoryConsole console;
    draw_status_header(console, design, catalogue);
    constexpr int cost_row = 3;
    constexpr std::size_t cost_column = 70;
    return standutl::trim_blanks(console.row_text(cost_row).substr(cost_column - 1));
}

// The total cost that --json writes.
float json_total_cost(const fs::path& design_file) {
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(run_command_line_json({design_file, shipped_catalogue}, output, errors), 0);
    const std::string json = output.str();
    const std::string key = "\"total_cost\" : ";
    return std::stof(json.substr(json.find(key) + key.size()));
}

TEST_F(LoadedFigures, TheSlowHeronShowsOneCostEverywhere) {
    testing_support::TempDir directory;
    const fs::path file = directory.write(
        "HERON12.MTD", testing_support::crlf_lines(design_file_lines(slow_heron())));

    DesignRecord loaded;
    ASSERT_TRUE(load(loaded, standutl::read_text_lines(file).lines).loaded);
    const std::string after_load = header_cost(loaded, catalogue);
    recalculate(console, loaded, catalogue); // SPACE
    EXPECT_EQ(header_cost(loaded, catalogue), after_load);
    EXPECT_EQ(after_load, "KCr  613.3");
    EXPECT_EQ(json_total_cost(file), loaded.total_cost);

    standutl::FixedClock clock{0, "12-31-2026"};
    std::ostringstream profile;
    std::ostringstream errors;
    ASSERT_EQ(print_profile(shipped_catalogue, file, clock, profile, errors), 0) << errors.str();
    EXPECT_THAT(profile.str(), ::testing::HasSubstr("TL C  " + after_load + "\r\n"));
}

} // namespace
} // namespace motpost
