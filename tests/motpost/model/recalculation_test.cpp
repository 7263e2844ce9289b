// The recalculation as a whole: its screen, the categories it runs, the flag that limits it, and
// figures that stand still once a design is calculated.
#include "catalogue_fixture.h"
#include "motpost/model/fit_check.h"
#include "motpost/model/recalculation.h"
#include "motpost/screens/calculation_screen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace motpost {
namespace {

using fixture::calculate;
using fixture::calculate_as_loaded;
using fixture::catalogue_fixture;
using fixture::new_design;

// On a blank row the search finds nothing and returns npos. Adding 1 wraps that to 0, so the erase
// removes the whole text and the result is an empty string.
std::string trimmed_row(const standutl::Console& console, int row) {
    std::string text = console.row_text(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Both ends are included: rows 5 to 21 give 17 texts. A last row before the first gives an empty
// list.
std::vector<std::string> rows(const standutl::Console& console, int first, int last) {
    std::vector<std::string> texts;
    for (int row = first; row <= last; ++row) {
        texts.push_back(trimmed_row(console, row));
    }
    return texts;
}

// A reset leaves the chassis choice at 0, so the volume is 0 as well, and the speed has to come
// out as a plain 0 despite the lack of a real craft.
TEST(Recalculation, TheResetDesignHasNoHullNoVolumeAndNoSpeed) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design;
    reset_design(design);

    calculate(design, catalogue);

    EXPECT_EQ(design.tl, 15);
    EXPECT_EQ(design.slot(slot::chassis).value1, 0);
    EXPECT_EQ(design.available_volume, 0);
    EXPECT_EQ(design.slot(slot::drive).value3, 0);
    // The calculation marks the design as changed even though there was nothing to work out.
    EXPECT_EQ(design.changed, 1);
}

// Each category prints the headings of its rules, then the three steps that always run.
struct CategoryHeadings {
    int category;
    std::vector<std::string> headings;
};

class RecalculationHeadings : public testing::TestWithParam<CategoryHeadings> {};

// The expected text is the opening line, a blank line, the category's own headings and the three
// closing ones, starting at row 5. For the drives that is 2 + 5 + 3 = 10 lines, which end at row
// 14 and so fit without scrolling.
TEST_P(RecalculationHeadings, FollowCalculatingInTheTextWindow) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    standutl::MemoryConsole console;

    recalculate(console, design, catalogue, GetParam().category);

    std::vector<std::string> expected = {"Calculating...", ""};
    expected.insert(expected.end(), GetParam().headings.begin(), GetParam().headings.end());
    for (const char* closing : {"    Grand totals", "    Road speed", "    DefDM & agility"}) {
        expected.push_back(closing);
    }
    // The last row is worked out from the number of lines, since the categories differ in length:
    // seven lines starting at row 5 end at row 4 + 7 = 11.
    EXPECT_EQ(rows(console, 5, 4 + static_cast<int>(expected.size())), expected);
    // Comparing seven characters ties the test to the start of the title row and leaves the rest
    // of that row free.
    EXPECT_EQ(trimmed_row(console, 1).substr(0, 7), "Vehicle");
}

// The lists hold 20 headings between them. With the two opening lines and the three closing ones
// they make up the 25 lines that a full calculation prints, so a new heading also affects the
// scrolling test below.
INSTANTIATE_TEST_SUITE_P(
    EachCategory, RecalculationHeadings,
    testing::Values(CategoryHeadings{recalc_category::chassis,
                                     {"    Chassis", "    Maneuver enhancement"}},
                    CategoryHeadings{recalc_category::power, {"    Power", "    Batteries"}},
                    CategoryHeadings{recalc_category::drives,
                                     {"    Drives", "    Aux water propulsion", "    STOL",
                                      "    VTOL", "    Seaplane"}},
                    CategoryHeadings{recalc_category::sensors,
                                     {"    Sensors", "    Communicators", "    EM Mask"}},
                    CategoryHeadings{recalc_category::weapons, {"    Weapons & ammunition"}},
                    CategoryHeadings{recalc_category::crew_and_accommodation,
                                     {"    Crew", "    Accommodation", "    Custom Features"}},
                    CategoryHeadings{recalc_category::environment_and_control,
                                     {"    Environ", "    Computers", "    CPs", "    Panels"}}));

TEST(Recalculation, AllCategoriesPrintEveryHeadingInOrderAndLeaveTheWholeScreen) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    standutl::MemoryConsole console;

    recalculate(console, design, catalogue);

    // 25 lines in a window of 18 rows: the last 17 stay, and the row below them is empty.
    const std::vector<std::string> last_headings = {"    STOL",
                                                    "    VTOL",
                                                    "    Seaplane",
                                                    "    Sensors",
                                                    "    Communicators",
                                                    "    EM Mask",
                                                    "    Weapons & ammunition",
                                                    "    Crew",
                                                    "    Accommodation",
                                                    "    Custom Features",
                                                    "    Environ",
                                                    "    Computers",
                                                    "    CPs",
                                                    "    Panels",
                                                    "    Grand totals",
                                                    "    Road speed",
                                                    "    DefDM & agility"};
    // Each line ends with a line feed, so 25 lines need 26 rows. The window has 18, from row 5 to
    // row 22, and therefore scrolls 8 times: the opening line, the blank one and the headings from
    // Chassis to Aux water propulsion are gone.
    EXPECT_EQ(rows(console, 5, 21), last_headings);
    EXPECT_EQ(trimmed_row(console, 22), "");
    // The window is the whole screen again: a line feed from row 24 reaches row 25.
    console.locate(24, 1);
    console.print_text("");
    EXPECT_EQ(console.cursor_row(), 25);
}

// The flag holds back a single category, not a full calculation. Both calls use the same design
// with the flag at 0, and the second one still runs.
TEST(Recalculation, OneCategoryDoesNothingWithoutTheRecalcAllFlag) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.recalc_all = 0;
    // A full copy lets the check below cover the whole record, including figures that the sensors
    // do not normally touch.
    const DesignRecord before = design;
    standutl::MemoryConsole console;

    recalculate(console, design, catalogue, recalc_category::sensors);
    EXPECT_EQ(design, before);
    // An empty title row shows that the call returned before it drew anything.
    EXPECT_EQ(trimmed_row(console, 1), "");

    recalculate(console, design, catalogue, recalc_category::all);
    // A volume of 135 proves that the chassis rules ran, and with them the full calculation.
    EXPECT_EQ(design.available_volume, 135);
    EXPECT_EQ(design.changed, 1);
}

// The power category has to give the plant's 4 while the volume keeps the 0 that the reset gave
// it. Had the chassis rules run too, the volume would be 135.
TEST(Recalculation, OneCategoryLeavesTheOthersAsTheyAre) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::power_plant).value2 = 4;

    calculate(design, catalogue, recalc_category::power);

    EXPECT_EQ(design.available_power, 4);
    EXPECT_EQ(design.available_volume, 0); // the chassis did not run
}

// Both NaN and infinity fail this check. A single one would spread through sums and divisions into
// later results, so it looks at the headline figures, the slots and the vehicle crew table instead
// of the totals alone.
void expect_all_finite(const DesignRecord& design) {
    for (const float figure : {design.available_volume, design.available_lift,
                               design.available_power, design.used_volume, design.used_weight,
                               design.used_power, design.total_cost, design.support_cost}) {
        EXPECT_TRUE(std::isfinite(figure));
    }
    // The bound is inclusive because slot::last is itself a valid slot.
    for (int k = 0; k <= slot::last; ++k) {
        const SlotRecord& record = design.slot(k);
        // The numbered real positions do not stand for the four amounts here, which are checked by
        // name below.
        for (int position = 0; position < SlotRecord::real_positions; ++position) {
            EXPECT_TRUE(std::isfinite(record.real_at(position))) << "slot " << k;
        }
        for (const float amount : {record.volume, record.weight, record.cost, record.power}) {
            EXPECT_TRUE(std::isfinite(amount)) << "slot " << k;
        }
    }
    for (const auto& row : design.vehicle_crew) {
        for (const float value : row) {
            EXPECT_TRUE(std::isfinite(value));
        }
    }
}

// Nothing weighs anything: a drive of every kind, and the divisions by the used weight, the
// computer's capacity and the agility's denominator all meet 0.
TEST(Recalculation, ADesignThatWeighsNothingGetsFiniteFigures) {
    // A catalogue without the fixture's entries supplies no weights, which is what drives the used
    // weight to 0.
    Catalogue catalogue;
    // Wheels, a plant-driven drive, an engine and a rotor take different routes to the speed, and
    // each of them divides by the weight. With two craft classes that makes eight designs.
    for (const int drive : {fixture::drive::wheels, fixture::drive::air_cushion,
                            fixture::drive::jet, fixture::drive::rotor}) {
        for (const int craft_class : {craft::vehicle, craft::aircraft}) {
            DesignRecord design;
            reset_design(design);
            design.slot(slot::drive).value1 = static_cast<float>(drive);
            design.slot(slot::drive).value2 = 10;
            design.slot(slot::drive).value5 = 2;
            design.slot(slot::craft_class).value1 = static_cast<float>(craft_class);
            // Agility divides by 100 less this value, so 100 brings the denominator to 0. The 1
            // below switches on the afterburners, whose speed is another division by the weight.
            design.slot(slot::manoeuvre).value1 = 100;
            design.slot(slot::manoeuvre).value2 = 1;

            calculate(design, catalogue, recalc_category::all, 2);

            EXPECT_EQ(design.used_weight, 0);
            EXPECT_EQ(design.slot(slot::drive).value3, 0) << "drive " << drive;
            EXPECT_EQ(design.slot(slot::weapons).value3, 0) << "drive " << drive;
            // One control point goes to the panels when there is no computer, and a panel capacity
            // of 0 is raised to 1, so the count is 1 / 1 = 1 and not a division by 0.
            EXPECT_EQ(design.slot(slot::panels).value2, 1) << "drive " << drive;
            expect_all_finite(design);
        }
    }
}

// A hull of 10 gives a volume of 135. At that rate 3e38 would give about 4e39, while the largest
// float is about 3.4e38. Left alone the result would become infinity, and subtracting two
// infinities later on would give NaN.
TEST(Recalculation, FiguresBeyondTheRealRangeAreHeldAtTheLargestReal) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(3e38f);

    calculate(design, catalogue, recalc_category::all, 2);

    expect_all_finite(design);
    EXPECT_EQ(design.available_volume, std::numeric_limits<float>::max());
}

TEST(Recalculation, SetsTheValidFlagFromTheFitCheck) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    design.slot(slot::power_plant).value2 = 4;
    calculate(design, catalogue);
    // The fit check is also called directly, so the stored flag is compared with its source and
    // not just with a fixed number.
    EXPECT_TRUE(check_fit(design).fits());
    EXPECT_EQ(design.valid, 1);

    design.custom_features[1].value1 = 1;
    // A volume of 500 is far more than the 135 available, and no other figure of the feature is
    // set, so volume is the limit that must be reported.
    design.custom_features[1].volume = 500;
    calculate(design, catalogue);
    EXPECT_TRUE(check_fit(design).volume_over);
    // The flag drops from 1 back to 0, which shows that it is set afresh by each calculation.
    EXPECT_EQ(design.valid, 0);
}

// An aircraft with VTOL: its surcharge is half the cost and a tenth of the weight of the rest of
// the craft, and it stays so however often the design is calculated.
DesignRecord vtol_aircraft() {
    DesignRecord design = fixture::jet_aircraft(4);
    design.slot(slot::special_capabilities).value2 = 2;
    // Accommodation types lie in consecutive slots from the base, so adding the type to the base
    // gives the slot. The seats, crew, computer and life support make the rest of the craft more
    // than a bare hull and engine.
    design.slot(slot::accommodation_base + fixture::crew_seat).value1 = 2;
    design.craft_crew[1][2] = 1;
    design.slot(slot::computer).value1 = fixture::model_1;
    design.environment_choices[fixture::life_support] = 1;
    return design;
}

// The surcharge depends on the last totals less its own part, which is what lets it settle. With a
// rest of 100,000 it is 50,000 and the total 150,000; the next run takes the 50,000 off again and
// gets the same 100,000.
TEST(Recalculation, AVtolDesignStandsStillOnceLoaded) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = vtol_aircraft();
    calculate_as_loaded(design, catalogue);
    const DesignRecord loaded = design;

    calculate(design, catalogue, recalc_category::all, 2);

    // Records are compared exactly, so even a rounding drift of one bit between runs would fail.
    EXPECT_EQ(design, loaded);
    const SlotRecord& vtol = design.slot(slot::special_capabilities);
    EXPECT_FLOAT_EQ(vtol.cost, (design.total_cost - vtol.cost) * 0.5f);
    EXPECT_FLOAT_EQ(vtol.weight, (design.used_weight - vtol.weight) * 0.1f);
}

TEST(Recalculation, ALoadedDesignDoesNotDependOnTheDesignBeforeIt) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord first = vtol_aircraft();
    calculate_as_loaded(first, catalogue);

    // A larger design of another hull is calculated first, so that the record is full of totals
    // that do not belong to the aircraft loaded into it afterwards.
    DesignRecord second = new_design(40, fixture::hull::heavy);
    calculate(second, catalogue, recalc_category::all, 3);
    // What the reset keeps of the design before it, then the same choices again.
    const DesignRecord fresh = vtol_aircraft();
    // Three tables are replaced and nothing else. Totals and other results of the heavy design
    // remain in the record, and loading has to get rid of their influence, or the VTOL surcharge
    // would be a share of the wrong craft.
    second.slots = fresh.slots;
    second.environment_choices = fresh.environment_choices;
    second.craft_crew = fresh.craft_crew;
    calculate_as_loaded(second, catalogue);

    // The first design was loaded into a clean record, so equality shows that nothing from the
    // heavy one survived.
    EXPECT_EQ(second, first);
}

// A vehicle with auxiliary water propulsion whose weight without it is just within its volume:
// it floats, and the propulsion's own weight, which takes it over, does not sink it on the next
// calculation.
TEST(Recalculation, ADesignAtTheFloatingLimitKeepsFloating) {
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(1);
    design.slot(slot::drive).value1 = fixture::drive::wheels;
    design.slot(slot::drive).value2 = 20;
    // The rating fixes the weight of the propulsion, 10 * 0.05 = 0.5 t, which is more than the 0.1
    // t of margin left below.
    design.slot(slot::power_plant).value2 = 10;
    design.slot(slot::special_capabilities).value1 = 1;
    // This run measures the craft without ballast, because the ballast is worked out from its used
    // weight.
    calculate(design, catalogue);
    const float water_propulsion = design.slot(slot::special_capabilities).weight;
    // An assertion that stops the test is used because the ballast and the later checks make no
    // sense with another weight.
    ASSERT_FLOAT_EQ(water_propulsion, 0.5f);
    // Ballast up to 0.1 t short of the available volume, without the propulsion.
    design.custom_features[1].value1 = 1;
    // The brackets hold the weight without the propulsion. Adding the ballast brings that to 0.1 t
    // under the volume, and the propulsion's 0.5 t then takes the whole craft 0.4 t over it.
    design.custom_features[1].weight =
        design.available_volume - 0.1f - (design.used_weight - water_propulsion);

    calculate_as_loaded(design, catalogue);
    const DesignRecord loaded = design;
    // The total is over the limit, yet the propulsion below keeps its weight: floating is judged
    // without it.
    EXPECT_GT(design.used_weight, design.available_volume);
    EXPECT_FLOAT_EQ(design.slot(slot::special_capabilities).weight, water_propulsion);

    // If the propulsion counted against floating, the craft would sink, lose the 0.5 t, float
    // again and regain it, changing from one run to the next. Repeated runs would expose that.
    calculate(design, catalogue, recalc_category::all, 3);
    EXPECT_EQ(design, loaded);
}

} // namespace
} // namespace motpost
