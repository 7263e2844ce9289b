/*
 * Checks the TOML file that hands a running session (design, catalogue, library settings and saved
 * snapshot) from one program to another. sample_state builds a state with awkward values, which
 * the tests write and read back, either through a file or as text with state_text and parse_state.
 * The refusal tests spoil one line of a good text with with_line and compare the message that
 * refusal_of returns. The messages are compared closely, as they must name the file and the part
 * that is wrong.
 */
#include "motpost/files/catalogue_file.h"
#include "motpost/files/state_file.h"
#include "random_design.h"
#include "temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace motpost {
namespace {

using ::testing::HasSubstr;
using testing_support::TempDir;

const std::string shipped_catalogue = std::string(SAMPLE_DATA_DIR) + "/catalogue.toml";

// Builds a state whose values are easy to lose on the way: reals without an exact decimal, texts
// that need escapes, and settings unlike one another. Several tests search its text for exact
// lines such as "tl = 12" or "used_power = 0.1", so a change here may need one there.
HandOverState sample_state() {
    HandOverState state;
    state.design = testing_designs::design_with_every_field_set(11);
    DesignRecord& design = state.design;
    design.program_version = 3.2f;
    design.used_volume = 101.25f;
    design.used_weight = 1.0f / 3.0f;
    design.used_power = 0.1f;
    design.total_cost = 1234567.8f;
    // Above 2^24 a 32-bit real cannot hold every whole number. Here neighbouring values are 16
    // apart, so losing digits in the text would give a different number.
    design.support_cost = 185185168.0f;
    design.sensor_bands = {0, 3, 2, 1, 4, 5};
    design.vehicle_crew[0][0] = 4;
    design.craft_crew[0][0] = 2;
    design.valid = 0;
    design.changed = 1;
    design.recalc_all = 0;
    design.design_file = "A:\\SCOUT\\JEEP.MTD";
    design.slot(0).name[0] = '\0'; // the template may carry what a file put there
    // Quotes and the backslash need escapes in TOML, and the bytes 81 and 9B are not valid UTF-8
    // as they stand. The blanks at the end must survive too.
    design.slot(5).name = "Fusion \"mini\" \\ \x81\x9B  ";
    design.weapons[4].flags = "X";
    design.weapons[4].tl = 12;
    design.weapons[4].extras = {1, 2, 3, 4, 5, 6};
    state.catalogue = read_catalogue_file(shipped_catalogue);
    // Makes the catalogue differ from the shipped one, so a reader that took the shipped file in
    // place of the state's copy would be caught.
    state.catalogue.drive_types.entry(3)->value6 = 0.3f;
    state.library.menu_choice = 2.5;
    state.library.menu_word = "RADIO";
    state.library.key_word = "ESC";
    state.library.last_dir = "A:\\DESIGNS\\";
    state.library.list_fg = 14;
    state.library.list_bg = 1;
    state.library.file_pattern = "*.MTD";
    state.library.colour_scheme = "MONO";
    state.library.automatic_run = true;
    state.saved_design = design_snapshot(design);
    // Makes the snapshot differ from the design, so it cannot pass by being worked out again from
    // the design.
    state.saved_design.lines[0] = "Jeep \x81\x9B";
    return state;
}

// Compares field by field, so a failure names the setting that was lost. A field added to LibState
// goes unchecked until it gets a line here.
void expect_same_library(const standutl::LibState& got, const standutl::LibState& want) {
    EXPECT_EQ(got.menu_choice, want.menu_choice);
    EXPECT_EQ(got.menu_word, want.menu_word);
    EXPECT_EQ(got.key_word, want.key_word);
    EXPECT_EQ(got.last_dir, want.last_dir);
    EXPECT_EQ(got.list_fg, want.list_fg);
    EXPECT_EQ(got.list_bg, want.list_bg);
    EXPECT_EQ(got.file_pattern, want.file_pattern);
    EXPECT_EQ(got.colour_scheme, want.colour_scheme);
    EXPECT_EQ(got.automatic_run, want.automatic_run);
}

// Gives the message of the refusal, or "(accepted)" when the text was read, so a wrongly accepted
// text shows up as a plain mismatch. Another kind of exception passes through and fails the test.
std::string refusal_of(std::string_view text) {
    try {
        parse_state(text, "state.toml");
    } catch (const StateFileError& error) {
        return error.what();
    }
    return "(accepted)";
}

// The state text with one line replaced.
std::string with_line(const std::string& text, std::string_view old_line,
                      std::string_view new_line) {
    std::string changed = text;
    // Finds the first occurrence only, so old_line must be long enough to hit the line that is
    // meant. When it is missing, replace() throws std::out_of_range and the test ends there.
    const std::size_t at = changed.find(old_line);
    EXPECT_NE(at, std::string::npos) << old_line;
    return changed.replace(at, old_line.size(), new_line);
}

TEST(StateFile, WrittenAndReadBackUnchanged) {
    TempDir dir;
    const HandOverState state = sample_state();
    write_state_file(dir.path() / "state.toml", state);
    const HandOverState read = read_state_file(dir.path() / "state.toml");
    EXPECT_EQ(read.design, state.design);
    EXPECT_EQ(read.catalogue, state.catalogue);
    expect_same_library(read.library, state.library);
    EXPECT_EQ(read.saved_design, state.saved_design);
}

// The snapshot of the design as last loaded or saved goes with the design, so that the other
// program still knows whether the design is saved; a state without one holds no snapshot.
TEST(StateFile, TheSnapshotOfTheSavedDesignIsKeptAndMayBeLeftOut) {
    HandOverState state = sample_state();
    state.saved_design = {};
    const std::string none = state_text(state);
    EXPECT_EQ(parse_state(none, "state.toml").saved_design, DesignSnapshot{});
    // Leaving the key out reads the same as an empty list.
    EXPECT_EQ(parse_state(with_line(none, "saved_design = []\n", ""), "state.toml").saved_design,
              DesignSnapshot{});

    const std::string text = state_text(sample_state());
    EXPECT_EQ(refusal_of(with_line(text, "saved_design = [", "saved_design = [ 1, ")),
              "state.toml is damaged: saved_design, line 1 is not a text");
}

// The warnings for the next program's menu go with the state; a state without any has none.
TEST(StateFile, TheWarningsToTellAreKeptAndMayBeLeftOut) {
    HandOverState state = sample_state();
    // Without warnings the key is not written at all.
    EXPECT_EQ(state_text(state).find("warnings"), std::string::npos);
    state.warnings = {"catalogue.toml line 3: unknown key \"wieght\" in the catalogue, left out",
                      "d\x82j\x85"};
    EXPECT_EQ(parse_state(state_text(state), "state.toml").warnings, state.warnings);
}

TEST(StateFile, RealsAreTheirShortestDecimals) {
    const std::string text = state_text(sample_state());
    // Each real is written from its 32-bit value. Widened to double first, 3.2f would come out as
    // 3.200000047683716.
    EXPECT_THAT(text, HasSubstr("program_version = 3.2\n"));
    EXPECT_THAT(text, HasSubstr("used_power = 0.1\n"));
    // Eight digits are needed here: 0.3333333 would read back as a neighbouring 32-bit value.
    EXPECT_THAT(text, HasSubstr("used_weight = 0.33333334\n"));
}

TEST(StateFile, RewritingKeepsTheFilesPermissions) {
    TempDir dir;
    const auto path = dir.write("state.toml", "");
    ::chmod(path.c_str(), 0600);
    // The file already exists with mode 0600. Writing it must not widen that to the mode a newly
    // created file would get.
    write_state_file(path, sample_state());
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits, which st_mode carries as well.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(StateFile, AFileThatIsNotOursIsRefused) {
    // This text is not TOML at all, so the message passes on the parser's line and reason. The
    // catalogue below is well-formed TOML but holds no state, and is refused in the same words.
    EXPECT_EQ(refusal_of("[design\nname = 1\n"),
              "state.toml is not a state file of motpost (line 1: Error while parsing table "
              "header: expected ']', saw '\\n')");
    EXPECT_THAT(refusal_of(testing_support::read_file(shipped_catalogue)),
                HasSubstr("state.toml is not a state file of motpost"));
    EXPECT_EQ(refusal_of(with_line(state_text(sample_state()), "format_version = 1",
                                   "format_version = 7")),
              "state.toml is a state file of another version of motpost (7)");
}

TEST(StateFile, ADamagedFileIsRefusedNamingWhatIsWrong) {
    const std::string text = state_text(sample_state());
    // The state carries the sizes of its tables, and each must equal the program's own.
    EXPECT_EQ(refusal_of(with_line(text, "sensors = 77", "sensors = 70")),
              "state.toml is damaged: sizes, sensors is 70, not 77");
    // The design's own line (the catalogue's weapons carry a TL too).
    EXPECT_EQ(refusal_of(with_line(text, "\ntl = 12\n", "\ntl = 'twelve'\n")),
              "state.toml is damaged: design, tl is a text, not a whole number");
    EXPECT_EQ(refusal_of(with_line(text, "design_file = ", "design_fil = ")),
              "state.toml is damaged: design, design_file is missing");
    // Drops the leading 0.0, which leaves 6 of 7 entries. A short list is refused and not filled
    // up.
    EXPECT_EQ(refusal_of(with_line(text, "face_armour = [ 0.0, 10.0,", "face_armour = [ 10.0,")),
              "state.toml is damaged: design, face_armour has 6 entries, not 7");
    // A file cut short.
    EXPECT_EQ(refusal_of(text.substr(0, text.find("[sizes]"))),
              "state.toml is damaged: sizes is missing");
}

TEST(StateFile, AStateOfAnotherVersionIsRefusedWithTheVersion) {
    const std::string text = state_text(sample_state());
    EXPECT_EQ(refusal_of(with_line(text, "format_version = 1", "format_version = 0")),
              "state.toml is a state file of another version of motpost (0)");
    // The version has to be a whole number: the text '1' counts as no version, just like a missing
    // line.
    EXPECT_EQ(refusal_of(with_line(text, "format_version = 1", "format_version = '1'")),
              "state.toml is a state file of another version of motpost (none)");
    EXPECT_EQ(refusal_of(with_line(text, "format_version = 1\n", "")),
              "state.toml is a state file of another version of motpost (none)");
}

TEST(StateFile, ANegativeTableSizeOrAMenuChoiceThatIsNoNumberIsRefused) {
    const std::string text = state_text(sample_state());
    EXPECT_EQ(refusal_of(with_line(text, "hull_types = 7", "hull_types = -7")),
              "state.toml is damaged: sizes, hull_types is -7, not 7");
    // TOML itself allows nan and inf, so the parser lets them through and the check for finite
    // numbers has to catch them.
    EXPECT_EQ(refusal_of(with_line(text, "menu_choice = 2.5", "menu_choice = nan")),
              "state.toml is damaged: library, menu_choice is not a finite number");
    EXPECT_EQ(refusal_of(with_line(text, "used_power = 0.1", "used_power = inf")),
              "state.toml is damaged: design, used_power is not a finite number");
}

// A state file cut short anywhere (a full disk under the other program, a copy broken off) is
// refused with the file's name, never read as a state with parts missing.
TEST(StateFile, AFileCutShortAnywhereIsRefused) {
    const std::string text = state_text(sample_state());
    // The cuts fall in an empty text, after one character, inside a table header, within the
    // design, halfway, just before a table and in the last characters. Cutting before [library]
    // leaves whole lines, so there the missing table has to give the file away and not a syntax
    // error.
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{1}, text.find("[design]") + 3, text.find("[design]") + 500,
          text.size() / 2, text.find("[library]"), text.size() - 3}) {
        const std::string refusal = refusal_of(text.substr(0, length));
        // Checks just the beginning, because the reason given depends on where the cut falls.
        EXPECT_TRUE(refusal.starts_with("state.toml is ")) << length << ": " << refusal;
    }
}

TEST(StateFile, AMissingFileIsRefusedWithItsName) {
    TempDir dir;
    try {
        read_state_file(dir.path() / "gone.toml");
        FAIL() << "accepted";
    } catch (const StateFileError& error) {
        // A file that cannot be read gives the same exception type as a damaged one, so a caller
        // can handle both in one place.
        EXPECT_THAT(error.what(), HasSubstr("cannot read the state: "));
        EXPECT_THAT(error.what(), HasSubstr("gone.toml"));
    }
}

} // namespace
} // namespace motpost
