/*
 * Reads the shipped catalogue and catalogues built in memory, and checks what is accepted, what is
 * refused and how the place of a fault is named. Most built texts start as a default Catalogue
 * turned into a TOML tree; a test's lambda changes the tree, catalogue_text prints it and
 * parse_catalogue reads it. Refusals arrive as a CatalogueError, whose message refusal_of returns.
 * Unknown keys do not stop the reading: they are gathered in a vector of warnings. Faults that a
 * tree cannot hold, such as broken syntax or a key given twice, are written as raw text instead.
 */
#include "motpost/files/catalogue_file.h"
#include "motpost/files/record_toml.h"
#include "standutl/format/plain_toml.h"
#include "standutl/format/tl_digits.h"
#include "standutl/format/toml.h"
#include "standutl/testing/toml_difference.h"
#include "temp_dir.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sstream>

namespace motpost {
namespace {

using ::testing::HasSubstr;

const std::string shipped_catalogue = std::string(SAMPLE_DATA_DIR) + "/catalogue.toml";

// A catalogue text of the file's schema, changed by the test before it is read.
std::string catalogue_text(const std::function<void(toml::table&)>& change) {
    Catalogue catalogue;
    // One recognisable record among the defaults, padded to the 20 characters of a name, so that
    // tests can see that the rest of a text was read.
    catalogue.drive_types.entry(7)->name = "Grav lifter         ";
    toml::table root = catalogue_to_toml(catalogue);
    // The change works on the tree and not on the text, so what is printed afterwards is still
    // well-formed TOML and the fault is one of content.
    change(root);
    std::ostringstream text;
    text << root;
    return text.str();
}

std::string refusal_of(const std::function<void(toml::table&)>& change) {
    try {
        parse_catalogue(catalogue_text(change), "test.toml");
    } catch (const CatalogueError& error) {
        return error.what();
    }
    // None of the expected messages occurs in this text, so a catalogue wrongly accepted fails the
    // comparison and shows why. An exception of another type is not caught and fails the test
    // itself.
    return "(accepted)";
}

// Counts entries from 1, as the messages do: entry 7 is element 6 of the array. The entry must
// exist, because get gives a null pointer beyond the end and it is dereferenced here. The
// reference points into root.
toml::table& drive_entry(toml::table& root, std::size_t entry) {
    return *root["drive_types"].as_array()->get(entry - 1)->as_table();
}

TEST(CatalogueFile, ShippedCatalogueHoldsEveryTableAtItsSize) {
    const Catalogue catalogue = read_catalogue_file(shipped_catalogue);
    EXPECT_EQ(catalogue.drive_types.size(), table_size::drive_types);
    EXPECT_EQ(catalogue.computer_models.at(1).name, "No computer         ");
    EXPECT_EQ(catalogue.computer_models.at(2).name, "Model 1             ");
    EXPECT_EQ(list_text(catalogue.class_names, craft::helicopter), "Helicopter");
    // Lists and armour_factors are indexed from 0, whereas at() on the record tables above counts
    // from 1.
    EXPECT_EQ(list_text(catalogue.sensor_levels, 0), "None");
    EXPECT_EQ(catalogue.armour_factors[0], 1.0f);
}

TEST(CatalogueFile, ShippedDriveCodesAreTechLevelDigits) {
    const Catalogue catalogue = read_catalogue_file(shipped_catalogue);
    for (int type = 1; type <= table_size::drive_types; ++type) {
        const SlotRecord& drive = catalogue.drive_types.at(type);
        // The first character of the code has to be a tech level digit above zero.
        EXPECT_GT(standutl::digit_to_tl(drive.code[0]), 0) << "drive type " << type;
        // Engines and rotors give thrust and burn a fuel of a known kind.
        if (type > 16) {
            EXPECT_GT(drive.value2, 0) << "drive type " << type;
            EXPECT_GE(drive.value4, 1) << "drive type " << type;
            EXPECT_LE(drive.value4, 3) << "drive type " << type;
        }
    }
}

TEST(CatalogueFile, ShippedSensorsHoldBandLevelsInValue2ToValue6) {
    const Catalogue catalogue = read_catalogue_file(shipped_catalogue);
    for (int entry = 1; entry <= table_size::sensors; ++entry) {
        const SlotRecord& sensor = catalogue.sensors.at(entry);
        EXPECT_EQ(sensor.value1, 0) << "sensor " << entry; // the design's choice, not the table's
        float best = 0;
        for (int band = 1; band <= table_size::sensor_bands; ++band) {
            // Position 1 is value1, which belongs to the design, so the bands are shifted by one:
            // band 1 is read from value2.
            const float level = sensor.real_at(band + 1);
            EXPECT_GE(level, 0);
            EXPECT_LE(level, 5);
            best = std::max(best, level);
        }
        // best starts at 0, so this fails for a sensor whose levels are zero in all bands.
        EXPECT_GT(best, 0) << "sensor " << entry << " sees in no band";
    }
}

// The weapons a design is fitted from: at least twenty, from several TLs, each a whole record
// that a design's weapon list can take as it is.
TEST(CatalogueFile, ShippedWeaponsAreWholeRecordsAcrossTheTls) {
    const Catalogue catalogue = read_catalogue_file(shipped_catalogue);
    ASSERT_GE(catalogue.weapons.size(), 20u);
    // Both start beyond the limits checked after the loop, so the weapons themselves have to bring
    // the lowest down to 5 or less and the highest up to 14 or more.
    float lowest = 99;
    float highest = 0;
    for (const WeaponRecord& weapon : catalogue.weapons) {
        EXPECT_NE(weapon.name, std::string(weapon_name_width, ' '));
        EXPECT_EQ(weapon.name.size(), std::size_t{weapon_name_width});
        EXPECT_EQ(weapon.count, 0) << weapon.name;
        EXPECT_GT(weapon.volume, 0) << weapon.name;
        EXPECT_GT(weapon.cost, 0) << weapon.name;
        // Texts are padded to their width, so one left out is all blanks and not an empty string.
        // Each comparison therefore uses the full width: five for damage, four for max_range and
        // rof, one for sig.
        EXPECT_NE(weapon.damage, "     ") << weapon.name;
        EXPECT_NE(weapon.max_range, "    ") << weapon.name;
        EXPECT_NE(weapon.rof, "    ") << weapon.name;
        EXPECT_NE(weapon.sig, " ") << weapon.name;
        EXPECT_GE(weapon.max_target, 1) << weapon.name;
        lowest = std::min(lowest, weapon.tl);
        highest = std::max(highest, weapon.tl);
    }
    EXPECT_LE(lowest, 5);
    EXPECT_GE(highest, 14);
}

// The table is optional: a catalogue without it has no weapons to offer, and one with it gives
// them back as written.
TEST(CatalogueFile, TheWeaponsTableIsOptional) {
    EXPECT_TRUE(parse_catalogue(catalogue_text([](toml::table&) {}), "test.toml").weapons.empty());
    const Catalogue catalogue = parse_catalogue(catalogue_text([](toml::table& root) {
                                                    root.insert("weapons", toml::array{toml::table{
                                                                               {"name", "Pike"},
                                                                               {"tl", 2},
                                                                               {"damage", "1D"},
                                                                           }});
                                                }),
                                                "test.toml");
    ASSERT_EQ(catalogue.weapons.size(), 1u);
    // Short texts are filled up with blanks on reading: 4 letters and 21 blanks make a name of 25,
    // and "1D" gets three to reach the 5 of damage.
    EXPECT_EQ(catalogue.weapons[0].name, "Pike" + std::string(21, ' '));
    EXPECT_EQ(catalogue.weapons[0].tl, 2);
    EXPECT_EQ(catalogue.weapons[0].damage, "1D   ");
}

TEST(CatalogueFile, AWeaponOfTheWrongShapeIsRefusedOrItsTypoTold) {
    EXPECT_THAT(refusal_of([](toml::table& root) {
                    // Six characters where damage holds five. The text is refused and not cut,
                    // since a shortened damage would still look like a valid one.
                    root.insert("weapons", toml::array{toml::table{{"damage", "10D6+4"}}});
                }),
                HasSubstr("table weapons, entry 1, damage is longer than 5 characters"));
    EXPECT_THAT(refusal_of([](toml::table& root) { root.insert("weapons", 3); }),
                HasSubstr("table weapons is a number, not an array"));
    std::vector<std::string> warnings;
    parse_catalogue(catalogue_text([](toml::table& root) {
                        // The first entry has a known key and the second a mistyped one, so the
                        // single warning must name entry 2, counted from 1.
                        root.insert("weapons", toml::array{toml::table{{"pen", 2}},
                                                           toml::table{{"rnage", "1km"}}});
                    }),
                    "typo.toml", warnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("unknown key \"rnage\" in table weapons, entry 2"));
}

TEST(CatalogueFile, WrittenAndReadBackUnchanged) {
    Catalogue catalogue = read_catalogue_file(shipped_catalogue);
    // Neither 0.1f nor a third is exact in binary, so a writer that printed too few digits would
    // give back a different float and the comparison of the whole catalogue would fail.
    catalogue.sensors.entry(3)->value4 = 0.1f;
    catalogue.armour_factors[17] = 1.0f / 3.0f;
    std::ostringstream text;
    text << catalogue_to_toml(catalogue);
    EXPECT_EQ(parse_catalogue(text.str(), "again.toml"), catalogue);
}

TEST(CatalogueFile, KeysLeftOutAreZeroOrBlank) {
    const Catalogue catalogue = parse_catalogue(catalogue_text([](toml::table& root) {
                                                    toml::table& entry = drive_entry(root, 7);
                                                    entry.erase("code");
                                                    entry.erase("value2");
                                                }),
                                                "test.toml");
    // A missing text reads as blanks of its width, here a single one, and a missing number as 0.
    // The name checked below shows that the other keys of the entry are kept.
    EXPECT_EQ(catalogue.drive_types.at(7).code, " ");
    EXPECT_EQ(catalogue.drive_types.at(7).value2, 0);
    EXPECT_EQ(catalogue.drive_types.at(7).name, "Grav lifter         ");
}

// One faulty catalogue: fault labels the test, change puts the fault into the tree, and message is
// a part of the expected error, not the whole of it.
struct Refusal {
    const char* fault;
    std::function<void(toml::table&)> change;
    const char* message;
};

// GoogleTest finds this by argument type and prints the label of a failing case; otherwise it
// would show the struct as raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.fault;
}

class CatalogueRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CatalogueRefusal, NamesTheTableAndTheEntry) {
    EXPECT_THAT(refusal_of(GetParam().change), HasSubstr(GetParam().message));
}

// Each case makes a single fault, so the message can come from no other. Sizes are told as found
// and as wanted: taking one from the 33 communicators gives "32 entries, not 33". The cost of 1e39
// fits the double of the TOML tree but lies above the largest 32-bit float, about 3.4e38, so it
// has to be caught on narrowing.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfFault, CatalogueRefusal,
    ::testing::Values(
        Refusal{"missing table", [](toml::table& root) { root.erase("sensors"); },
                "test.toml: table sensors is missing"},
        Refusal{"wrong size",
                [](toml::table& root) { root["communicators"].as_array()->pop_back(); },
                "test.toml: table communicators has 32 entries, not 33"},
        Refusal{"wrong type",
                [](toml::table& root) { drive_entry(root, 7).insert_or_assign("value2", "fast"); },
                "table drive_types, entry 7, value2 is a text, not a number"},
        Refusal{"text for a record",
                [](toml::table& root) {
                    root["mount_types"].as_array()->replace(root["mount_types"].as_array()->begin(),
                                                            5);
                },
                "table mount_types, entry 1 is a number, not a table"},
        Refusal{"name too long",
                [](toml::table& root) {
                    // This text has 22 characters, two more than a name can hold.
                    drive_entry(root, 2).insert_or_assign("name", "A name of twenty-one c");
                },
                "table drive_types, entry 2, name is longer than 20 characters"},
        Refusal{"not a number",
                [](toml::table& root) {
                    // TOML itself allows nan, so the parser lets it through and the check on the
                    // record's field has to refuse it.
                    drive_entry(root, 5).insert_or_assign("weight",
                                                          std::numeric_limits<double>::quiet_NaN());
                },
                "test.toml: table drive_types, entry 5, weight is not a finite number"},
        Refusal{"text among the reals",
                [](toml::table& root) {
                    // The message counts this table from 0: begin() + 3 is the fourth element and
                    // is called entry 3. Tables of records are counted from 1 instead.
                    root["armour_factors"].as_array()->replace(
                        root["armour_factors"].as_array()->begin() + 3, "heavy");
                },
                "test.toml: table armour_factors, entry 3 is a text, not a number"},
        Refusal{"empty table", [](toml::table& root) { root["hull_types"].as_array()->clear(); },
                "test.toml: table hull_types has 0 entries, not 7"},
        Refusal{"real out of range",
                [](toml::table& root) { drive_entry(root, 4).insert_or_assign("cost", 1e39); },
                "table drive_types, entry 4, cost is out of the range of a 32-bit real"},
        Refusal{"row of the wrong size",
                [](toml::table& root) {
                    // Rows of stabilizers are counted from 0 as well, so get(2) is entry 2 in the
                    // message. The added number makes six where five belong.
                    root["stabilizers"].as_array()->get(2)->as_array()->push_back(1);
                },
                "table stabilizers, entry 2 has 6 entries, not 5"},
        Refusal{"missing list",
                [](toml::table& root) { root["lists"].as_table()->erase("face_names"); },
                "list face_names is missing"},
        Refusal{
            "list of the wrong size",
            [](toml::table& root) { root["lists"]["class_names"].as_array()->push_back("Boat"); },
            "list class_names has 4 entries, not 3"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        // GoogleTest allows letters, digits and underscores in a test name, so "wrong size"
        // becomes "wrong_size". The labels must hold no other signs and stay distinct after the
        // change.
        std::string name = info.param.fault;
        for (char& c : name) {
            c = c == ' ' ? '_' : c;
        }
        return name;
    });

// The line of a text's first line that holds `part`, counted from 1.
int line_of(const std::string& text, std::string_view part) {
    const std::size_t at = text.find(part);
    return at == std::string::npos
               ? 0
               : 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

// A typo in the catalogue is told, with its file, line and key, and the rest of it read.
TEST(CatalogueFile, UnknownKeysAreToldWithFileLineAndKey) {
    const std::string text =
        "armour_factor = [1.0]\n" + catalogue_text([](toml::table& root) {
            // Element 2 of the array is entry 3 in the warning.
            root["sensors"].as_array()->get(2)->as_table()->insert("wieght", 2);
            root["lists"].as_table()->insert("clas_names", toml::array{});
        });
    std::vector<std::string> warnings;
    const Catalogue catalogue = parse_catalogue(text, "typo.toml", warnings);
    EXPECT_EQ(catalogue.drive_types.at(7).name, "Grav lifter         ");
    // Compared in any order, since the sequence of the warnings is not part of what is checked.
    EXPECT_THAT(warnings,
                ::testing::UnorderedElementsAre(
                    "typo.toml line 1: unknown key \"armour_factor\" in the catalogue, left out",
                    "typo.toml line " + std::to_string(line_of(text, "wieght")) +
                        ": unknown key \"wieght\" in table sensors, entry 3, left out",
                    "typo.toml line " + std::to_string(line_of(text, "clas_names")) +
                        ": unknown key \"clas_names\" in table lists, left out"));
    EXPECT_GT(line_of(text, "wieght"), 1);
}

// The known keys are those the writer writes: a catalogue as written has none unknown.
TEST(CatalogueFile, ACatalogueAsWrittenHasNoUnknownKey) {
    // Both readings share this vector, so one check at the end covers the written and the shipped
    // catalogue. A key added to the writer but not to the reader's known ones shows up here.
    std::vector<std::string> warnings;
    parse_catalogue(catalogue_text([](toml::table&) {}), "clean.toml", warnings);
    read_catalogue_file(shipped_catalogue, warnings);
    EXPECT_THAT(warnings, ::testing::IsEmpty());
}

// The shipped catalogue is read by the quick plain reader, into toml++'s own document.
TEST(CatalogueFile, TheShippedCatalogueIsPlainToml) {
    const std::string text = record_toml::read_toml_file(shipped_catalogue);
    // The result is empty when the plain reader cannot take the text, so this fails as soon as the
    // shipped file uses TOML beyond what that reader knows.
    const std::optional<toml::table> plain = standutl::parse_plain_toml(text, shipped_catalogue);
    ASSERT_TRUE(plain.has_value());
    // The full toml++ parser reads the same text under the same source name and serves as the
    // measure; no difference is reported as an empty optional.
    EXPECT_EQ(standutl::toml_difference(*plain, toml::parse(text, shipped_catalogue)),
              std::nullopt);
}

TEST(CatalogueFile, TextThatIsNoTomlIsRefusedWithItsLine) {
    try {
        // Neither the table nor the array is closed, and the text ends within its second line,
        // which is the line the message must name.
        parse_catalogue("hull_types = [\n  { name = \"open\" \n", "broken.toml");
        FAIL() << "accepted";
    } catch (const CatalogueError& error) {
        EXPECT_THAT(error.what(), HasSubstr("broken.toml line 2: "));
    }
}

// Tables and keys given twice: the first would stand and the second be lost without a word.
TEST(CatalogueFile, ATableOrKeyGivenTwiceIsRefusedWithItsLine) {
    const std::string text = catalogue_text([](toml::table&) {});
    for (const auto& [doubled, line] : std::vector<std::pair<std::string, std::string>>{
             {text + "\n[lists]\nclass_names = [\"A\", \"B\", \"C\"]\n", "line "},
             {"armour_factors = [1.0]\n" + text, "line "},
             {"[lists]\nface_names = []\nface_names = []\n", "line 3: "}}) {
        try {
            parse_catalogue(doubled, "twice.toml");
            // Unlike FAIL, this does not leave the test, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const CatalogueError& error) {
            EXPECT_THAT(error.what(), HasSubstr("twice.toml " + line));
        }
    }
}

TEST(CatalogueFile, MissingFileIsRefusedWithItsName) {
    testing_support::TempDir dir;
    try {
        read_catalogue_file(dir.path() / "none.toml");
        FAIL() << "accepted";
    } catch (const CatalogueError& error) {
        // Checked in two parts because the path between them lies in a temporary directory.
        EXPECT_THAT(error.what(), HasSubstr("cannot read the catalogue: "));
        EXPECT_THAT(error.what(), HasSubstr("none.toml"));
    }
}

TEST(CatalogueFile, DefaultCatalogueIsTheShippedOneWhenNoneLiesBesideTheProgram) {
    // Holds where no catalogue lies beside the test program, so none should be copied there.
    EXPECT_EQ(default_catalogue_path(), std::filesystem::path(shipped_catalogue));
}

} // namespace
} // namespace motpost
