/*
 * Checks the text form of a design: a record written as lines comes back equal, shorter older
 * layouts are still accepted, and damaged input is refused with the file's name and the line at
 * fault. Much of it runs in memory: design_file_lines turns a generated design into lines, the
 * test edits them by position, and read_into_reset_design parses the result. The line constants
 * tie those edits to the layout, so a changed layout has to change them too. The record must be
 * reset before reading, because fields that a file lacks keep what they held.
 */
#include "failing_step.h"
#include "motpost/files/design_file.h"
#include "motpost/model/design_reset.h"
#include "random_design.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"
#include "temp_dir.h"

#include <cerrno>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace motpost {
namespace {

using ::testing::HasSubstr;
using testing_designs::design_with_every_field_set;
using testing_support::TempDir;

// Lines in the file: the header (name, TL, three figures, the slot count), then 11 a slot.
constexpr std::size_t header_lines = 6;
// Name, code, value1 to value5, then four figures from volume to power. Value4 and value5 sit at
// offsets 5 and 6, the two lines that the nine-line form lacks.
constexpr std::size_t lines_per_slot = 11;
// 6 + 37 * 11 = 413. Used as an index from 0 it is the line just after the slots, the sensor
// count; counted from 1 it is the last line of slot 37.
constexpr std::size_t slot_section_end = header_lines + 37 * lines_per_slot;
// The custom features (count and 10 of 11 lines) and the six faces close the file.
constexpr std::size_t later_sections_lines = 1 + 10 * lines_per_slot + 6;

DesignRecord read_into_reset_design(const std::vector<std::string>& lines,
                                    std::string_view file = "TEST.MTD") {
    DesignRecord design;
    reset_design(design);
    read_design_lines(lines, file, design);
    return design;
}

// Turns a refusal into its text so that a test can compare the whole message. Lines that are read
// without complaint give "(accepted)", which matches no expected message and so shows plainly in a
// failure.
std::string refusal_of(const std::vector<std::string>& lines) {
    try {
        read_into_reset_design(lines);
    } catch (const DesignFileError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(DesignFile, SaveAndLoadGiveTheSameDesign) {
    TempDir dir;
    for (unsigned seed : {1u, 2u, 2025u}) {
        // Base and value6 are not stored, so equality of the whole record also needs the generator
        // to leave them as the reset does.
        DesignRecord design = design_with_every_field_set(seed);
        const auto path = dir.path() / "ROUND.MTD";
        write_design_file(path, design);
        DesignRecord loaded;
        reset_design(loaded);
        read_design_file(path, "A:\\ROUND.MTD", loaded);
        EXPECT_EQ(loaded, design) << "seed " << seed;
    }
}

TEST(DesignFile, BaseAndValue6AreNotStored) {
    DesignRecord design = design_with_every_field_set(7);
    design.slot(slot::drive).base = 5;
    design.slot(slot::drive).value6 = 6;
    design.custom_features[2].value6 = 7;
    const DesignRecord loaded = read_into_reset_design(design_file_lines(design));
    EXPECT_EQ(loaded.slot(slot::drive).base, 0);
    EXPECT_EQ(loaded.slot(slot::drive).value6, 0);
    EXPECT_EQ(loaded.custom_features[2].value6, 0);
}

TEST(DesignFile, WritesEachValueInItsForm) {
    TempDir dir;
    DesignRecord design;
    reset_design(design);
    design.name = "Jeep";
    design.available_volume = 0.1f;
    // A 32-bit float keeps 24 significant bits, so 2^24 + 1 is held as 16777216, the text expected
    // on the fifth line.
    design.available_power = 16777217.0f; // needs more digits than 7 to come back
    write_design_file(dir.path() / "JEEP.MTD", design);
    const std::string bytes = dir.read("JEEP.MTD");
    EXPECT_TRUE(bytes.starts_with("Jeep                          \r\n 15 \r\n .1 \r\n 0 \r\n"))
        << bytes.substr(0, 60);
    const auto lines = standutl::read_text_lines(dir.path() / "JEEP.MTD").lines;
    EXPECT_EQ(lines[4], " 16777216 ");
    EXPECT_EQ(lines[5], " 37 ");
    // 413 + 78 + 34 + 286 + 9 + 5 + 11 + 117 = 953 lines; each middle term is a count line and the
    // values after it.
    EXPECT_EQ(lines.size(), slot_section_end + 1 + 77 + 1 + 33 + 1 + 15 * 19 + 1 + 8 + 1 + 4 + 1 +
                                10 + later_sections_lines);
}

TEST(DesignFile, AFileOfTwentyOneSlotsHasNineLinesASlot) {
    const DesignRecord design = design_with_every_field_set(3);
    const std::vector<std::string> full = design_file_lines(design);
    // Keeps the five lines before the slot count and puts 21 in place of 37. Nothing else in the
    // file marks the shorter slots.
    std::vector<std::string> lines(full.begin(), full.begin() + header_lines - 1);
    lines.push_back(" 21 ");
    for (int k = 1; k <= 21; ++k) {
        // Slots count from 1 and lines from 0, so slot 21 begins at 6 + 11 * 20 = 226. Copying
        // offsets 0 to 4 and 7 to 10 skips value4 and value5.
        const auto slot_start = full.begin() + static_cast<long>(header_lines) +
                                static_cast<long>(lines_per_slot) * (k - 1);
        lines.insert(lines.end(), slot_start, slot_start + 5);      // name, code, value1-3
        lines.insert(lines.end(), slot_start + 7, slot_start + 11); // volume .. power
    }
    lines.insert(lines.end(), full.begin() + slot_section_end, full.end());

    const DesignRecord loaded = read_into_reset_design(lines);
    EXPECT_EQ(loaded.slot(21).value3, design.slot(21).value3);
    EXPECT_EQ(loaded.slot(21).value4, 0);
    EXPECT_EQ(loaded.slot(21).value5, 0);
    EXPECT_EQ(loaded.slot(21).power, design.slot(21).power);
    EXPECT_EQ(loaded.craft_class(), craft::vehicle); // not in the file: as the reset left it
    EXPECT_EQ(loaded.sensor_choices, design.sensor_choices);
    EXPECT_EQ(loaded.face_armour, design.face_armour);
}

TEST(DesignFile, AnOlderFileEndsAfterTheAccessories) {
    DesignRecord design = design_with_every_field_set(4);
    std::vector<std::string> lines = design_file_lines(design);
    // 953 - 117 = 836 lines remain, the last being the tenth accessory. An end exactly here is
    // accepted; an end inside the features is refused, as the table of refusals shows.
    lines.resize(lines.size() - later_sections_lines);

    const DesignRecord loaded = read_into_reset_design(lines);
    EXPECT_EQ(loaded.accessory_choices, design.accessory_choices);
    for (int f = 1; f <= table_size::custom_features; ++f) {
        EXPECT_EQ(loaded.custom_features[static_cast<std::size_t>(f)].value1, 0);
    }
    for (int face = 1; face <= table_size::faces; ++face) {
        EXPECT_EQ(loaded.face_armour[static_cast<std::size_t>(face)], 0);
    }
}

TEST(DesignFile, ADesignNameIsCutAtItsCommaAndAWeaponNameKeepsItsCommas) {
    DesignRecord design = design_with_every_field_set(5);
    // Outside quotes a comma ends the design's name, and blanks fill it up to 30 characters.
    design.name = "Scout, long range             ";
    design.weapons[2].name = "Gun, 20mm, twin          ";
    const DesignRecord loaded = read_into_reset_design(design_file_lines(design));
    EXPECT_EQ(loaded.name, "Scout                         ");
    EXPECT_EQ(loaded.weapons[2].name, "Gun, 20mm, twin          ");
}

TEST(DesignFile, ItemsInQuotesKeepTheirCommasAndNulsInTheNameAreBlanks) {
    DesignRecord design = design_with_every_field_set(6);
    std::vector<std::string> lines = design_file_lines(design);
    // The length must be given, since the literal holds a NUL that would otherwise end it: 22
    // characters in all. Leading blanks, the quotes and the tail after them are dropped, and the
    // NUL turns into a second blank before "desert".
    lines[0] = std::string("  \"Mk 2, \0desert\" tail", 22);
    lines[header_lines] = "  \"Drive, geared\"";
    const DesignRecord loaded = read_into_reset_design(lines);
    EXPECT_EQ(loaded.name, "Mk 2,  desert                 ");
    EXPECT_EQ(loaded.slot(1).name, "Drive, geared       ");
}

TEST(DesignFile, AVehicleComesWithoutCraftSlots) {
    DesignRecord design = design_with_every_field_set(8);
    design.slot(slot::craft_class).value1 = craft::vehicle;
    const DesignRecord loaded = read_into_reset_design(design_file_lines(design));
    // For a vehicle the reader empties this run of slots even though the file holds values for
    // them. The crew has to be copied out first, or craft_crew would come back as zeros.
    for (int k = slot::engine_armour; k <= slot::craft_crew; ++k) {
        EXPECT_EQ(loaded.slot(k), SlotRecord{}) << "slot " << k;
    }
    EXPECT_EQ(loaded.slot(slot::special_capabilities), design.slot(slot::special_capabilities));
    // The craft crew was taken from slot 33 before it was cleared.
    EXPECT_EQ(loaded.craft_crew[3][2], design.slot(slot::craft_crew).value3);
}

TEST(DesignFile, ACountBeyondItsTableReadsOnlyTheTable) {
    DesignRecord design = design_with_every_field_set(9);
    std::vector<std::string> lines = design_file_lines(design);
    // An older file announcing eleven accessories: the eleventh value runs on as the count of
    // the custom features, as the main design program reads such a file too.
    lines.resize(lines.size() - later_sections_lines);
    // Index 836 - 11 = 825 holds the accessory count, with its ten values after it. The assertion
    // stops the test if a changed layout would make the edit hit another line.
    const std::size_t accessory_count = lines.size() - 11;
    ASSERT_EQ(lines[accessory_count], " 10 ");
    lines[accessory_count] = " 11 ";
    lines.push_back(" 0 ");
    const DesignRecord loaded = read_into_reset_design(lines);
    EXPECT_EQ(loaded.accessory_choices, design.accessory_choices);
    EXPECT_EQ(loaded.face_armour[1], 0);
}

// Where the sections begin in a file of every table: each count line.
constexpr std::size_t sensor_count_line = slot_section_end + 1;
// Counted from 1, as the messages do: 414 + 78 + 34 + 1 + 285 + 9 = 821. That puts the feature
// count at 821 + 5 + 11 = 837 and the first face at 837 + 1 + 110 = 948.
constexpr std::size_t vehicle_crew_count_line = sensor_count_line + 78 + 34 + 1 + 15 * 19 + 9;
constexpr std::size_t feature_count_line = vehicle_crew_count_line + 5 + 11;
constexpr std::size_t face_line = feature_count_line + 1 + 10 * lines_per_slot;

struct Refusal {
    const char* fault;
    std::size_t line;        // the line to change (from 1), or 0 to cut the file there
    const char* replacement; // the new line
    const char* message;
};

// GoogleTest finds this through the argument's namespace and shows the label of the case instead
// of the raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.fault;
}

class DesignFileRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(DesignFileRefusal, NamesTheFileAndTheLine) {
    std::vector<std::string> lines = design_file_lines(design_with_every_field_set(10));
    const Refusal& refusal = GetParam();
    if (refusal.replacement == nullptr) {
        lines.resize(refusal.line - 1);
    } else {
        lines[refusal.line - 1] = refusal.replacement;
    }
    EXPECT_EQ(refusal_of(lines), std::string("TEST.MTD ") + refusal.message);
}

INSTANTIATE_TEST_SUITE_P(
    NoWholeDesign, DesignFileRefusal,
    ::testing::Values(Refusal{"empty file", 1, nullptr, "is empty: this is not a design file"},
                      Refusal{"one line", 2, nullptr,
                              "line 2: the file ends inside the design's name and figures"},
                      Refusal{"short in the slots", 100, nullptr,
                              "line 100: the file ends inside the design slots"},
                      Refusal{"short in the crew", vehicle_crew_count_line + 2, nullptr,
                              "line 823: the file ends inside the vehicle crew"},
                      Refusal{"short in the features", feature_count_line + 20, nullptr,
                              "line 857: the file ends inside the custom features"},
                      Refusal{"short in the faces", face_line + 5, nullptr,
                              "line 953: the file ends inside the armour by face"},
                      Refusal{"no count", 6, "Tracks",
                              "line 6: \"Tracks\" is not the count of the design slots; "
                              "this is not a design file"},
                      Refusal{"real too large", 3, " 1E+39 ",
                              "line 3: 1E+39 is out of the range of a 32-bit real"},
                      Refusal{"real not finite", 9, "-nan", "line 9: -nan is not a finite number"},
                      // A count line is a real like any other.
                      Refusal{"slot count too large", 6, " 1E+39 ",
                              "line 6: 1E+39 is out of the range of a 32-bit real"},
                      Refusal{"crew count too large", vehicle_crew_count_line, "-1E+39",
                              "line 821: -1E+39 is out of the range of a 32-bit real"},
                      Refusal{"feature count not finite", feature_count_line, " INF",
                              "line 837: INF is not a finite number"},
                      Refusal{"tech level too large", 2, " 40000 ",
                              "line 2: 40000 is out of the range of a tech level"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        std::string name = info.param.fault;
        for (char& c : name) {
            c = c == ' ' ? '_' : c;
        }
        return name;
    });

TEST(DesignFile, ATextFileThatIsNoDesignIsRefused) {
    TempDir dir;
    dir.write("NOTES.MTN", "Notes on the scout car\r\n\r\nFast and light.\r\nCrew of 2.\r\n"
                           "Armour 3.\r\nRuns on diesel.\r\n");
    DesignRecord design;
    try {
        read_design_file(dir.path() / "NOTES.MTN", "A:\\NOTES.MTN", design);
        FAIL() << "accepted";
    } catch (const DesignFileError& error) {
        EXPECT_EQ(error.line, 6);
        EXPECT_THAT(error.what(), HasSubstr("A:\\NOTES.MTN line 6: \"Runs on diesel.\" is not"));
    }
}

TEST(DesignFile, AFailedWriteLeavesTheOldFile) {
    TempDir dir;
    dir.write("TANK.MTD", "old design\r\n");
    DesignRecord design;
    // Makes the write of this file fail as a full disk would. The old content must survive, so it
    // may not be given up before the new file is completely written.
    const testing_support::FailingStep full_disk(standutl::FileStep::write, "TANK.MTD", ENOSPC);
    EXPECT_THROW(write_design_file(dir.path() / "TANK.MTD", design), standutl::DiskError);
    EXPECT_EQ(dir.read("TANK.MTD"), "old design\r\n");
}

} // namespace
} // namespace motpost
