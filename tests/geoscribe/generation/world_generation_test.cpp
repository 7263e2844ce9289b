// Whole generations from seeded dice: every sample world, read from its file with the override
// screen accepted and the tilt kept, comes out with every slot the report pages read.
#include "geoscribe/code_values.h"
#include "geoscribe/generation/world_generation.h"
#include "geoscribe/star_system/star_system_reader.h"
#include "standutl/host/text_file.h"
#include "test_host.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace geoscribe {
namespace {

namespace fs = std::filesystem;
using testing_support::TestDice;
using testing_support::TestHost;

// The texts every page shows of any world.
constexpr TextSlot shown_texts[] = {
    TextSlot::profile_code,
    TextSlot::core_type,
    TextSlot::gravity_text,
    TextSlot::atmosphere_composition,
    TextSlot::life_present,
    TextSlot::terraform_atmosphere,
    TextSlot::terraform_greenhouse,
    TextSlot::terraform_albedo,
    TextSlot::hydrosphere_composition,
    TextSlot::terraform_hydrographic,
    TextSlot::terraform_terrain,
    TextSlot::surface_layout,
    TextSlot::weather_control,
    TextSlot::city_line_first,
    TextSlot::progressiveness_attitude,
    TextSlot::progressiveness_action,
    TextSlot::aggressiveness_attitude,
    TextSlot::aggressiveness_action,
    TextSlot::extensiveness_global,
    TextSlot::extensiveness_interstellar,
    TextSlot::custom_first,
    TextSlot::nation_government_text_first,
    TextSlot::religious_profile,
    TextSlot::law_profile_first,
    TextSlot::tech_profile,
};

// Expects a world that has been through every step up to generate_world. The name only labels
// failures, which matters where many worlds are checked in one loop.
void expect_generated(const WorldRecord& world, const std::string& name) {
    for (const TextSlot slot : shown_texts) {
        EXPECT_FALSE(world.text(slot).empty()) << name << ": text slot " << static_cast<int>(slot);
    }
    // The resource flags lie in consecutive slots from resource_first to resource_last, both
    // included, so an offset reaches each of them. A slot left empty fails as well, since only "Y"
    // and "N" pass.
    for (int offset = 0; offset <= static_cast<int>(TextSlot::resource_last) -
                                       static_cast<int>(TextSlot::resource_first);
         ++offset) {
        const std::string& flag = world.text(text_slot_after(TextSlot::resource_first, offset));
        EXPECT_TRUE(flag == "Y" || flag == "N") << name << ": resource " << offset;
    }
    EXPECT_GT(world.number(NumberSlot::density), 0) << name;
    EXPECT_GT(world.number(NumberSlot::orbit_distance), 0) << name;
    // A population value or multiplier of 0 may rightly leave nobody on the world, so a total
    // above 0 is asked for only when both are positive.
    if (world.number(NumberSlot::population_value) > 0 &&
        world.number(NumberSlot::population_multiplier) > 0) {
        EXPECT_GT(world.number(NumberSlot::total_population), 0) << name;
    }
    // The technology profile has a fixed form of 13 area digits, a novelty digit and four dashes,
    // as in "98-98889-9997-88-?", which makes 18 characters.
    EXPECT_EQ(world.text(TextSlot::tech_profile).size(), 18u) << name;
    EXPECT_EQ(world.text(TextSlot::religious_profile).size(), 8u) << name;
    // Hex rows count from 1, so the element at index 0 is not looked at.
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        const TemperatureRow& row = world.worksheet[static_cast<std::size_t>(hex)];
        EXPECT_EQ(row.base, world.number(NumberSlot::base_temperature)) << name << " hex " << hex;
        // Both extremes can be held at absolute zero in a cold row, so they may be equal.
        EXPECT_GE(row.maximum, row.minimum) << name << " hex " << hex;
    }
}

TEST(WorldGeneration, EverySampleWorldIsGeneratedWhole) {
    const fs::path samples = fs::path(SAMPLE_DATA_DIR) / "systems";
    int generated = 0;
    for (const auto& entry : fs::directory_iterator(samples)) {
        // The extension is compared letter for letter: a file ending in ".stm" would be passed
        // over.
        if (entry.path().extension() != ".STM") {
            continue;
        }
        // A new host for each file gives every world the same starting dice and an answer script
        // of its own, so no world depends on the order in which the directory is listed.
        TestHost host(TestDice::seeded);
        host.console.line("").line(""); // accept the parameters, keep the tilt
        WorldRecord world;
        // The steps build on each other: the record is read from the lines, its codes are given
        // number values, the profile code is built, and only then is the world generated.
        read_world_from_star_system_lines(host.context, world,
                                          standutl::read_text_lines(entry.path()).lines);
        resolve_code_values(host.context, world);
        build_profile_code(world);
        generate_world(host.context, world);
        // Both answers must have been used, so a prompt that is no longer shown is noticed here.
        EXPECT_TRUE(host.console.script_done()) << entry.path();
        expect_generated(world, entry.path().filename().string());
        ++generated;
    }
    // Without this count the test would pass on a folder that holds no sample files, as the loop
    // would check nothing.
    EXPECT_GE(generated, 4);
}

TEST(WorldGeneration, ACodeWithoutValueAsksItsQuestionAndTheStepsPrintTheirHeadings) {
    TestHost host(TestDice::seeded);
    // The answers in the order they are asked for: accept the parameters, give 3 for the starport
    // code "X", keep the tilt.
    host.console.line("").line("3").line("");
    WorldRecord world;
    read_world_from_star_system_lines(
        host.context, world, {"Outpost  M4V ", " 1>      X 300000 0   Vac .2  R  2000   30"});
    resolve_code_values(host.context, world);
    EXPECT_EQ(world.number(NumberSlot::starport_value), 3);
    // Clears away the override screen and the starport question, so that the search below sees
    // only what the generation prints.
    host.console.clear_screen();
    build_profile_code(world);
    generate_world(host.context, world);
    const std::string screen = host.screen();
    std::size_t position = 0;
    for (const char* heading :
         {"SIZE RELATED", "ATMOSPHERE RELATED", "HYDROSPHERE RELATED", "POPULATION RELATED",
          "GOVERNMENT RELATED", " - Religious profile", "LAW RELATED", "TEMPERATURE WORKSHEET"}) {
        // Each search starts where the last heading was found, so the headings must appear in this
        // order, each at the end of its line. Once one is missing, the position is npos and every
        // later search fails too.
        position = screen.find(std::string(heading) + "\n", position);
        EXPECT_NE(position, std::string::npos) << heading;
    }
    EXPECT_TRUE(host.console.script_done());
    expect_generated(world, "Outpost");
}

TEST(WorldGeneration, OneSeedGivesOneWorld) {
    // Every call builds its own host, so both runs start from the same seed with nothing carried
    // over from the first. The record is returned by value and outlives the host it was made with.
    const auto generate = [] {
        TestHost host(TestDice::seeded);
        host.console.line("").line("");
        WorldRecord world;
        read_world_from_star_system_lines(
            host.context, world,
            standutl::read_text_lines(fs::path(SAMPLE_DATA_DIR) / "systems" / "VELTRANE.STM")
                .lines);
        resolve_code_values(host.context, world);
        build_profile_code(world);
        generate_world(host.context, world);
        return world;
    };
    const WorldRecord first = generate();
    const WorldRecord second = generate();
    // Slot numbers run from 0 to slot_count for texts and numbers alike, so one loop compares both
    // kinds without naming the slots. A step that drew on anything but the seeded dice and the
    // file would show up as a difference.
    for (int slot = 0; slot < slot_count; ++slot) {
        EXPECT_EQ(first.text(static_cast<TextSlot>(slot)),
                  second.text(static_cast<TextSlot>(slot)));
        EXPECT_EQ(first.number(static_cast<NumberSlot>(slot)),
                  second.number(static_cast<NumberSlot>(slot)));
    }
}

} // namespace
} // namespace geoscribe
