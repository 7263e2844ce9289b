// The text form of a design written and read back: every sample and a few hundred generated
// designs, each as the program's own save leaves it, give back their design file byte for byte;
// what the writer puts in [kept] and [computed]; how it writes names and numbers.
#include "catalogue_fixture.h"
#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/files/design_text.h"
#include "motpost/files/design_text_reader.h"
#include "motpost/files/design_text_schema.h"
#include "motpost/screens/calculation_screen.h"
#include "motpost/screens/program_chain.h"
#include "random_design.h"
#include "sample_files.h"
#include "standutl/host/text_file.h"
#include "standutl/screen/answering_console.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>

namespace motpost {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

const fs::path sample_directory = fs::path(SAMPLE_DATA_DIR) / "designs";

// Returned by value and read anew at each call, so a test owns its catalogue. The load and the
// import below take it by non-const reference, and a separate copy keeps one test's result from
// depending on another's.
Catalogue shipped_catalogue() {
    return read_catalogue_file(fs::path(SAMPLE_DATA_DIR) / "catalogue.toml");
}

// Runs the lines through the full load, with a console that answers in place of a user. A failed
// load is reported but does not stop the test: the design comes back as far as it got, and the
// caller's comparison still runs.
DesignRecord loaded(const std::vector<std::string>& lines, Catalogue& catalogue) {
    standutl::AnsweringConsole console;
    DesignRecord design;
    // The same version is put into the starting design of the import in through_text, so the two
    // sides of a comparison cannot differ merely by where they started.
    design.program_version = stand_in_version;
    const LoadOutcome outcome = load_design_lines(console, design, catalogue, lines, "A:\\X.MTD");
    EXPECT_TRUE(outcome.loaded) << outcome.message;
    return design;
}

// The design file that the text of the design gives.
std::vector<std::string> through_text(const DesignRecord& design, Catalogue& catalogue) {
    const std::string text = design_text(design, catalogue);
    try {
        DesignRecord start;
        start.program_version = stand_in_version;
        return design_file_lines(import_design_text(text, "X.toml", catalogue, start).design);
    } catch (const DesignTextError& error) {
        // A refused import is reported with the whole text, since the message names a line of it.
        // The empty result then fails the caller's comparison with a real file as well.
        ADD_FAILURE() << error.what() << "\n" << text;
        return {};
    }
}

class SampleText : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleText, GivesBackTheSampleByteForByte) {
    Catalogue catalogue = shipped_catalogue();
    const fs::path file = sample_directory / GetParam();
    const std::vector<std::string> lines = standutl::read_text_lines(file).lines;
    // The chain is file lines, load, design, text, import, design, file lines. It holds only for a
    // sample that the load leaves as it stands, because a value changed while loading would show
    // up here as a difference too.
    EXPECT_EQ(through_text(loaded(lines, catalogue), catalogue), lines);
}

INSTANTIATE_TEST_SUITE_P(EverySample, SampleText,
                         ::testing::ValuesIn(testing_support::sample_files(sample_directory,
                                                                           ".MTD")),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // name stops before the dot: HERON.MTD becomes HERON.
                             return info.param.substr(0, info.param.find('.'));
                         });

// A design with every stored field set, its choices drawn across their tables and beyond them,
// and every value the text form takes only in a range (the counts and sizes, the TL, the rotor
// arrangement) brought into it.
DesignRecord generated_design(unsigned seed, const Catalogue& catalogue) {
    std::mt19937 random(seed);
    DesignRecord design = testing_designs::design_with_every_field_set(seed);
    const auto pick = [&](int first, int last) {
        // Both ends are included: pick(1, 3) adds a remainder of 0 to 2 to 1. Taking the remainder
        // directly, not through a standard distribution, gives the same design for a seed with
        // every standard library. An added or moved draw shifts the values of those after it.
        return static_cast<float>(first + static_cast<int>(random() % (last - first + 1)));
    };
    design.tl = static_cast<int>(pick(1, 32));
    design.slot(slot::craft_class).value1 = pick(craft::vehicle, craft::helicopter);
    // The string holds twelve characters, ten digits, X and a blank, so the remainder must stay
    // below 12; index 12 would be the terminating null.
    design.slot(slot::configuration).code = std::string(1, "0123456789X "[random() % 12]);
    design.slot(slot::configuration).value1 = pick(0, 4);
    design.slot(slot::armour).value1 = pick(0, 100);
    design.slot(slot::armour).value2 = pick(0, 2);
    design.slot(slot::armour).value3 = pick(0, 1);
    design.slot(slot::hull_form).value1 = pick(1, 4);
    // The upper bound lies one past the table's size, so some designs carry a number that names no
    // entry and must still survive the text.
    design.slot(slot::power_plant).value1 = pick(0, catalogue.power_plant_types.size() + 1);
    design.slot(slot::drive).value1 = pick(0, catalogue.drive_types.size() + 1);
    design.slot(slot::computer).value1 = pick(1, catalogue.computer_models.size());
    design.slot(slot::panels).value1 = pick(1, catalogue.panel_types.size() + 1);
    design.slot(slot::rotor_arrangement).value1 = pick(1, 3);
    design.slot(slot::special_capabilities).value2 = pick(0, 2);
    design.slot(slot::extended_endurance).value5 = pick(0, 1);
    for (int w = 1; w <= table_size::weapons; ++w) {
        auto& extras = design.weapons[static_cast<std::size_t>(w)].extras;
        extras[1] = pick(0, catalogue.mount_types.size() + 1);
        extras[2] = pick(0, 6);
        extras[3] = pick(0, 6);
    }
    // The values the text form takes from 0 up.
    for (const text_form::Group& group : text_form::groups()) {
        for (const text_form::Key& key : group.keys) {
            // A key that is no array may give 0 elements, and the maximum with 1 still visits its
            // single value; an array of four is visited four times.
            for (int element = 0; element < std::max(key.elements, 1); ++element) {
                const design_fields::FieldId field = text_form::element_field(key, element);
                if (key.kind == text_form::ValueKind::amount) {
                    // The import refuses a negative amount, so the sign is dropped and the size
                    // kept: -3 becomes 3.
                    design_fields::set_real(design, field,
                                            std::fabs(design_fields::real_of(design, field)));
                }
            }
        }
    }
    for (std::size_t entry = 1; entry < design.weapons.size(); ++entry) {
        design.weapons[entry].count = std::fabs(design.weapons[entry].count);
    }
    // The loop goes over pointers from data(), which share one type even where the arrays differ
    // in length.
    for (auto* list : {design.sensor_choices.data(), design.communicator_choices.data(),
                       design.environment_choices.data(), design.accessory_choices.data()}) {
        list[2] = std::fabs(list[2]);
    }
    for (std::size_t entry = 1; entry < design.custom_features.size(); ++entry) {
        design.custom_features[entry].value1 = std::fabs(design.custom_features[entry].value1);
    }
    for (int kind = 1; kind <= table_size::accommodation_types; ++kind) {
        float& places = design.slot(slot::accommodation_base + kind).value1;
        places = std::fabs(places);
    }
    return design;
}

// The design file as the program's save leaves it: loaded and saved until a save changes
// nothing.
std::vector<std::string> saved_by_the_program(const DesignRecord& design, Catalogue& catalogue) {
    std::vector<std::string> lines = design_file_lines(design);
    // Loading recalculates, and generated fields need not agree with one another, so the first
    // save may differ from its input. Without a settled file, a mismatch in the test could come
    // from loading and not from the text. After ten saves the last lines are used, settled or not.
    for (int save = 0; save < 10; ++save) {
        std::vector<std::string> again = design_file_lines(loaded(lines, catalogue));
        if (again == lines) {
            break;
        }
        lines = std::move(again);
    }
    return lines;
}

TEST(DesignText, GeneratedDesignsComeBackByteForByte) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        Catalogue catalogue = shipped_catalogue();
        const std::vector<std::string> file =
            saved_by_the_program(generated_design(seed, catalogue), catalogue);
        const std::vector<std::string> back = through_text(loaded(file, catalogue), catalogue);
        // The sizes are compared first because the loop indexes both lists by the same line, and a
        // refused import gives an empty one.
        ASSERT_EQ(back.size(), file.size()) << "seed " << seed;
        for (std::size_t line = 0; line < file.size(); ++line) {
            // Comparing line by line names the first line that differs, counted from 1, and its
            // seed, which is enough to generate the same design again.
            ASSERT_EQ(back[line], file[line]) << "seed " << seed << ", line " << line + 1;
        }
    }
}

} // namespace
} // namespace motpost
