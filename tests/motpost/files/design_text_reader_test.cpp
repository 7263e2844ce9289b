// Design texts written by hand, read as `motpost --import` reads them: one whose profile is worked
// out here figure by figure from the rules, the keys a text may leave out, every refusal with its
// message, and the warnings of what is taken but may not be what was meant.
#include "catalogue_fixture.h"
#include "motpost/files/design_text_reader.h"
#include "motpost/profile/profile_writer.h"
#include "standutl/format/text_util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace motpost {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A wheeled scout car against the catalogue fixture, as a referee would type it.
constexpr std::string_view scout_car = R"(# A scout car, written by hand.
[design]
name = "Scout Car"
tl = 9
class = "Vehicle"

[chassis]
hull_size = 4
hull_type = "Standard hull"
configuration = "Unstreamlined"
armour = 10
hull_form = "Open-topped"
form_percent = 50

[power_plant]
type = "Piston engine"
rating = 2
duration = 10

[drive]
type = "Wheels"
capacity = 16
volume = 2.7
weight = 0.4
cost = 1200
lift = 16

[electronics.communicators]
Radio = 1

[controls]
computer = "No computer"
panels = "Simple panel"

[environment]
"Life support" = 1

[crew]
adequate_seats = 2
vehicle_crew = [1, 0, 0, 0]

[slot_names]
configuration = "Unstreamlined"
drive = "Wheels"
)";

// The catalogue fixture with the names the profile shows.
Catalogue named_catalogue() {
    Catalogue catalogue = fixture::catalogue_fixture();
    catalogue.sensor_levels = {"None", "Basic", "Fair", "Good", "Very good", "Superior"};
    catalogue.vehicle_roles = {"", "Driver", "Gunner", "Commander", "Sensor operator"};
    catalogue.craft_roles = {"", "Pilot", "Co-pilot", "Navigator", "Gunner", "Engineer"};
    return catalogue;
}

DesignFromText imported(std::string_view text) {
    Catalogue catalogue = named_catalogue();
    return import_design_text(text, "SCOUT.toml", catalogue);
}

// The text with one line put in place of another (the first that holds `line`).
std::string with_line(std::string_view line, std::string_view replacement,
                      std::string_view text = scout_car) {
    std::string changed(text);
    const std::size_t at = changed.find(std::string(line) + "\n");
    EXPECT_NE(at, std::string::npos) << line;
    changed.replace(at, line.size(), replacement);
    return changed;
}

// The text without a table: its header and its lines up to the empty line after them.
std::string without_table(std::string_view header) {
    std::string text(scout_car);
    const std::size_t start = text.find(std::string(header) + "\n");
    text.erase(start, text.find("\n\n", start) + 2 - start);
    return text;
}

std::string indented(std::string_view text) {
    return std::string(16, ' ') + std::string(text);
}

TEST(HandWrittenDesignText, GivesTheProfileTheRulesGive) {
    Catalogue catalogue = named_catalogue();
    const DesignFromText read = import_design_text(scout_car, "SCOUT.toml", catalogue);
    EXPECT_THAT(read.warnings, IsEmpty());
    const DesignRecord& car = read.design;
    // Available volume: 4 tons x 13.5 = 54 kl; power: rating 2 x 0.5 MW = 1 MW.
    // Chassis: 4 x 0.3 = 1.2 tons and 4 x 1350 = Cr5,400; armour 10 makes the factor 1.1, the era
    // of TL 9 (E, from TL 9) weighs 1.3 and costs 0.85, the open top takes 0.5 off both factors:
    // weight 1.2 x (1.1 x 1.3 - 0.5) = 1.116 tons, cost 5400 x (1.1 x 0.85 - 0.5) = Cr2,349.
    // Plant: 2 kl, 2 x 2 = 4 tons, Cr2,000; fuel for its 2 kl at 0.1 kl an hour each for 10 hours:
    // 2 kl of hydrocarbons, 2 tons, Cr500. Wheels as typed: 2.7 kl, 0.4 tons, Cr1,200. Radio at
    // TL 9: 1.5 / 60 = 0.025 kl, 0.3 / 60 = 0.005 tons, 0.15 / 60 = 0.0025 MW, Cr1,000. Two
    // adequate seats: 6 kl, 0.04 tons, Cr200; life support 1 kl, 0.5 tons, Cr1,000, 0.1 MW. No
    // computer, so one control point, and a tenth of a simple panel, cut to none.
    EXPECT_FLOAT_EQ(car.available_volume, 54);
    EXPECT_FLOAT_EQ(car.available_power, 1);
    EXPECT_FLOAT_EQ(car.used_volume, 13.725f); // 2 + 2 + 2.7 + 0.025 + 6 + 1
    EXPECT_FLOAT_EQ(car.used_weight, 8.061f);  // 1.116 + 4 + 2 + 0.4 + 0.005 + 0.04 + 0.5
    EXPECT_FLOAT_EQ(car.used_power, 0.1025f);  // 0.0025 + 0.1
    EXPECT_FLOAT_EQ(car.total_cost, 8249);     // 2349 + 2000 + 500 + 1200 + 1000 + 200 + 1000
    const std::vector<std::string> expected = {
        "VEHICLE ID:     Scout Car                       TL 9  Cr8,249.0",
        // Hull hits 54 / 15 = 3 light, 54 / 6 = 9 heavy.
        "HULL:           3/9, Displacement=4, Config=Unstreamlined US",
        // Unloaded: 8.061 less the 2 tons of fuel.
        indented("Armour=10E  Unloaded=    6.06 tons, Loaded=    8.06 tons"),
        indented("Open-topped=50%"),
        // The plant's and the drive's shares of the hull's 3 hits are below 1, so 1.
        "POWER:          1/2 Piston engine=1 MW, Duration=10 hrs",
        // 16 tons carried over 8.061 tons weighed, less 1: 0.98 g.
        "DRIVES:         1/2 Wheels  Thrust=16 tons 0.98g",
        // x = (16 / 8.061 - 1) x 200 = 196.97; the ground rule gives 2.5 x + 5 = 497.4 km/h.
        indented("Atmosphere  Max speed=  497.4 Kph/  310.9 Mph"),
        // 497.4 km/h for 10 hours.
        indented("Effective range= 4,974.3Km/ 3,109.0m"),
        // (1 MW - 0.1025 MW) / (8.061 - 2 tons of fuel) x 5.4 = 0.8, cut to 0.
        indented("Agility= 0 "),
        "COMMUNICATIONS: Radio               x 1 ",
        "SENSORS:        ",
        indented("Sensor scans: AOS/AOP=N  POS=N  POP=N  PES=N  PEP=N"),
        "WEAPONS:        ",
        indented(""),
        "Name                      Number Pen/Att Damage M-Range M-Tgt Danger Sig ROF",
        indented(""),
        // 2 + the computer's model number (none) + the agility (0).
        "DEFENCES:       DefDM= 2 ",
        "CONTROL:        Computer=No computer x 1   Panel=Simple panel        x 0 ",
        indented("Life support        x 1 "),
        "CREW:           Crew= 1 Driver=1 ",
        "ACCOMMODATION:  Adequate=2 ",
        "OTHER:          Fuel=Hydrocarbons 2 Kl  Full tank Cr500",
        // Below 1000 MW in less than 270 kl: moderate; below 100 tons: small.
        indented("EMLevel=Moderate    ObjSize=Small"),
        // 54 - 13.725 kl free, 40.275 / 13.5 = 2.98 tons of it.
        indented("Cargo=   40.28Kl/    2.98 tons"),
    };
    EXPECT_EQ(profile_sections(car, catalogue), expected);
}

TEST(HandWrittenDesignText, AKeyLeftOutKeepsTheValueOfANewDesign) {
    const DesignRecord car = imported(with_line("duration = 10", "")).design;
    EXPECT_EQ(car.slot(slot::fuel).value1, 24); // a new design's duration
    EXPECT_EQ(car.slot(slot::computer).value2, 1);
    EXPECT_EQ(car.slot(slot::special_capabilities).value2, 0);
    EXPECT_EQ(car.slot(slot::drive).value2, 16);
}

TEST(HandWrittenDesignText, NamesGoWithoutRegardToCaseAndNumbersStandForThemselves) {
    const DesignRecord car =
        imported(with_line("type = \"Piston engine\"", "type = \"PISTON ENGINE\"")).design;
    EXPECT_EQ(car.slot(slot::power_plant).value1, fixture::plant::piston);
    const DesignFromText numbered = imported(with_line("type = \"Wheels\"", "type = 2"));
    EXPECT_EQ(numbered.design.slot(slot::drive).value1, fixture::drive::tracks);
    EXPECT_THAT(numbered.warnings, IsEmpty());
}

struct Refusal {
    const char* what;
    std::string text;
    std::string message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.what;
}

class RefusedDesignText : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedDesignText, NamesTheFileAndTheLine) {
    Catalogue catalogue = named_catalogue();
    try {
        (void)import_design_text(GetParam().text, "SCOUT.toml", catalogue);
        FAIL() << "taken";
    } catch (const DesignTextError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

const std::string helicopter =
    with_line("class = \"Vehicle\"", "class = \"Helicopter\"",
              with_line("lift = 16", "lift = 16\nrotor_arrangement = 4"));

INSTANTIATE_TEST_SUITE_P(
    EveryKind, RefusedDesignText,
    ::testing::Values(
        Refusal{"an unknown catalogue name", with_line("type = \"Wheels\"", "type = \"Wheals\""),
                "SCOUT.toml line 21: the catalogue has no drive type \"Wheals\"; nearest: "
                "\"Wheels\", \"Tracks\", \"Grav\""},
        Refusal{"an unknown item fitted", with_line("Radio = 1", "Radoi = 1"),
                "SCOUT.toml line 29: the catalogue has no communicator \"Radoi\"; nearest: "
                "\"Radio\""},
        Refusal{"an unknown word",
                with_line("configuration = \"Unstreamlined\"", "configuration = \"Streamlind\""),
                "SCOUT.toml line 10: there is no configuration \"Streamlind\"; nearest: "
                "\"Streamlined\", \"Unstreamlined\", \"Airframe\""},
        Refusal{"an unknown key", with_line("hull_size = 4", "hul_size = 4"),
                "SCOUT.toml line 8: [chassis] has no key \"hul_size\"; nearest: \"hull_size\", "
                "\"hull_type\", \"hull_form\""},
        Refusal{"an unknown table", with_line("[controls]", "[control]"),
                "SCOUT.toml line 31: a design text has no table [control]; nearest: "
                "\"controls\", \"crew\", \"chassis\""},
        Refusal{"a negative count", with_line("adequate_seats = 2", "adequate_seats = -2"),
                "SCOUT.toml line 39: adequate_seats -2 is negative: a count, size or armour "
                "value is 0 or more"},
        Refusal{"a negative number fitted", with_line("Radio = 1", "Radio = -1"),
                "SCOUT.toml line 29: Radio -1 is negative: a count, size or armour value is 0 "
                "or more"},
        Refusal{"a negative hull size", with_line("hull_size = 4", "hull_size = -4"),
                "SCOUT.toml line 8: hull_size -4 is negative: a count, size or armour value is "
                "0 or more"},
        Refusal{"a rotor arrangement beyond 3", helicopter,
                "SCOUT.toml line 27: rotor_arrangement 4 is out of range: the rotor arrangement "
                "is 1, 2 or 3"},
        Refusal{"a tech level of 0", with_line("tl = 9", "tl = 0"),
                "SCOUT.toml line 4: tl 0 is out of range: a tech level is 1 to 32"},
        Refusal{"a tech level that is no whole number", with_line("tl = 9", "tl = 9.5"),
                "SCOUT.toml line 4: tl 9.5 is out of range: a tech level is 1 to 32"},
        Refusal{"a text for a number", with_line("hull_size = 4", "hull_size = \"four\""),
                "SCOUT.toml line 8: hull_size is a text, not a number"},
        Refusal{"an array of the wrong size",
                with_line("vehicle_crew = [1, 0, 0, 0]", "vehicle_crew = [1, 0]"),
                "SCOUT.toml line 40: vehicle_crew must be an array of 4 values"},
        Refusal{"a name longer than its field",
                with_line("name = \"Scout Car\"", "name = \"Scout Car of the Ninth Light Horse\""),
                "SCOUT.toml line 3: name \"Scout Car of the Ninth Light Horse\" is longer than the "
                "30 characters a design file keeps"},
        Refusal{"a value given twice",
                std::string(scout_car) + "\n[kept]\ndrive = { name = \"Tracks\" }\n",
                "SCOUT.toml line 47: drive.name sets again what line 44 set (drive)"},
        Refusal{"broken TOML", with_line("hull_size = 4", "hull_size = "),
                "SCOUT.toml line 8: this is not TOML: Error while parsing key-value pair: "
                "expected value, saw '\\n'"},
        Refusal{"a missing table", without_table("[chassis]"),
                "SCOUT.toml: the table [chassis] is missing: every design has one"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(DesignTextWarnings, AComponentAboveTheDesignsTlIsTaken) {
    const DesignFromText read =
        imported(with_line("type = \"Wheels\"", "type = \"Thruster\"",
                           with_line("capacity = 16", "", with_line("volume = 2.7", ""))));
    EXPECT_EQ(read.design.slot(slot::drive).value1, fixture::drive::thruster);
    EXPECT_THAT(read.warnings, ElementsAre("SCOUT.toml line 21: \"Thruster\" is of TL 12, above "
                                           "the design's TL 9; taken as it is"));
}

TEST(DesignTextWarnings, ANameCutAtItsCommaAsTheDesignFileReadsIt) {
    const DesignFromText read =
        imported(with_line("name = \"Scout Car\"", "name = \"Scout, Mk 2\""));
    EXPECT_EQ(read.design.name, standutl::fit_width("Scout", design_name_width));
    EXPECT_THAT(read.warnings,
                ElementsAre("SCOUT.toml line 3: name \"Scout, Mk 2\" reads back from the design "
                            "file as \"Scout\": a design file reads this text up to a comma, "
                            "without the blanks before it"));
}

TEST(DesignTextWarnings, AVehicleKeepsNoValueOfACraft) {
    const DesignFromText read =
        imported(with_line("adequate_seats = 2", "adequate_seats = 2\ncockpit_armour = 3"));
    EXPECT_EQ(read.design.slot(slot::cockpit_armour).value1, 0);
    EXPECT_THAT(read.warnings,
                ElementsAre("SCOUT.toml line 40: cockpit_armour 3 reads back from the design file "
                            "as 0: a vehicle keeps no value of an aircraft or helicopter"));
}

TEST(DesignTextWarnings, AChoiceThatNamesNoEntryIsTakenAsItsNumber) {
    const DesignFromText read = imported(with_line("type = \"Wheels\"", "type = 45"));
    EXPECT_EQ(read.design.slot(slot::drive).value1, 45);
    EXPECT_THAT(read.warnings, ElementsAre("SCOUT.toml: drive type 45 is outside its table (0-38) "
                                           "and counts as none"));
}

} // namespace
} // namespace motpost
