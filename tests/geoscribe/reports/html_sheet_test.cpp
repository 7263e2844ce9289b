// The world's web page read back as a browser would find it: the pictures' lines, bars and marks
// parsed out of the page and checked against the figures they draw.
#include "geoscribe/code_values.h"
#include "geoscribe/generation/resource_generation.h"
#include "geoscribe/generation/world_generation.h"
#include "geoscribe/reports/city_groups.h"
#include "geoscribe/reports/html_sheet.h"
#include "geoscribe/reports/temperature_pages.h"
#include "geoscribe/star_system/star_system_reader.h"
#include "markup_tags.h"
#include "report_test_world.h"
#include "standutl/format/cp437.h"
#include "standutl/host/text_file.h"
#include "test_host.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace geoscribe {
namespace {

namespace fs = std::filesystem;

using testing_support::start_tags;
using testing_support::Tag;

// Splits a points attribute at blanks, then each pair at its comma: "12.5,40 30,41.25" gives
// (12.5, 40) and (30, 41.25). An empty attribute gives no points, and text that is no number makes
// std::stod throw, which fails the test.
std::vector<std::pair<double, double>> points_of(const std::string& attribute) {
    std::vector<std::pair<double, double>> points;
    std::istringstream pairs(attribute);
    std::string pair;
    while (pairs >> pair) {
        const std::size_t comma = pair.find(',');
        points.emplace_back(std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1)));
    }
    return points;
}

// Runs the whole generation on a sample system file. The steps build on each other: the system
// lines fill the record, the codes are resolved to values and joined to a profile, and then the
// world is generated. The tests below expect figures of this one world, such as six city groups,
// so a change in the order or number of dice rolls can change what they must expect.
WorldRecord generated_world(const char* system_file) {
    testing_support::TestHost host(testing_support::TestDice::seeded);
    host.console.line("").line(""); // accept the parameters, keep the tilt
    WorldRecord world;
    read_world_from_star_system_lines(
        host.context, world,
        standutl::read_text_lines(fs::path(SAMPLE_DATA_DIR) / "systems" / system_file).lines);
    resolve_code_values(host.context, world);
    build_profile_code(world);
    generate_world(host.context, world);
    return world;
}

// The date and the seed, which the page prints together as "Generation date: 12-31-2026, seed
// 2025".
const SheetNotes notes{"12-31-2026", "2025"};

// Members are initialised in the order they are declared, and each needs the one before it: the
// page is made from the world and the tags from the page. Keep that order. A test that changed the
// world afterwards would still see the old page and tags. GoogleTest builds a new fixture for each
// test.
class WorldPage : public testing::Test {
protected:
    WorldRecord world = generated_world("VELTRANE.STM");
    std::string page = world_sheet_html(world, notes);
    std::vector<Tag> tags = start_tags(page);

    // Returns the matching tags in page order. The pointers lead into the fixture's tag list, so
    // they hold as long as that list is not changed.
    std::vector<const Tag*> tags_where(const std::string& name, const std::string& attribute) {
        std::vector<const Tag*> found;
        for (const Tag& tag : tags) {
            if (tag.name == name && tag.has(attribute)) {
                found.push_back(&tag);
            }
        }
        return found;
    }
};

TEST_F(WorldPage, TheTemperatureLinesReadBackAsTheWorksheetFigures) {
    // The temperature axis: its grid lines say which figure stands at which height.
    const std::vector<const Tag*> grid = tags_where("line", "data-value");
    ASSERT_GE(grid.size(), 2u);
    const Tag& lowest = *grid.front();
    const Tag& highest = *grid.back();
    // Two grid lines fix the scale. With -20 at height 200 and 50 at height 60, a degree is (60 -
    // 200) / 70 = -2 units, and a point at height 100 reads back as -20 + (100 - 200) / -2 = 30
    // degrees. The sign is negative because SVG heights grow downwards.
    const double per_degree = (highest.number("y1") - lowest.number("y1")) /
                              (highest.number("data-value") - lowest.number("data-value"));
    const auto figure_at = [&](double y) {
        return lowest.number("data-value") + (y - lowest.number("y1")) / per_degree;
    };
    EXPECT_LT(per_degree, 0); // warmer is higher up

    // Ties each line's key in the page to the worksheet field it has to show. The lookup with at()
    // throws for an unknown key, so a renamed or extra series fails the test instead of passing
    // unnoticed.
    const std::map<std::string, double TemperatureRow::*> series = {
        {"summer-day", &TemperatureRow::summer_day},
        {"summer-night", &TemperatureRow::summer_night},
        {"winter-day", &TemperatureRow::winter_day},
        {"winter-night", &TemperatureRow::winter_night}};
    const std::vector<const Tag*> lines = tags_where("polyline", "data-series");
    ASSERT_EQ(lines.size(), series.size());
    for (const Tag* line : lines) {
        const auto figure = series.at((*line)["data-series"]);
        const auto points = points_of((*line)["points"]);
        ASSERT_EQ(points.size(), static_cast<std::size_t>(worksheet_rows));
        // Eleven points have ten gaps between them, hence the division by one less than the number
        // of rows.
        const double band = (points.back().first - points.front().first) / (worksheet_rows - 1);
        EXPECT_GT(band, 0);
        for (int hex = 1; hex <= worksheet_rows; ++hex) {
            // The points count from 0 but the worksheet rows from 1: hex 1 is points[0] and
            // worksheet[1].
            const auto [x, y] = points[static_cast<std::size_t>(hex - 1)];
            EXPECT_NEAR(x, points[0].first + (hex - 1) * band, 0.02) << "hex " << hex;
            EXPECT_NEAR(figure_at(y), world.worksheet[static_cast<std::size_t>(hex)].*figure, 0.01)
                << (*line)["data-series"] << " hex " << hex;
        }
    }
}

// Compares sets in both directions, so a band too many fails as much as one missing. Both sides
// hold the row numbers as text, which sorts "10" before "2", but alike on either side.
TEST_F(WorldPage, TheSurvivableBandsAreTheRowsTheSummaryMarks) {
    std::set<std::string> marked;
    for (const Tag* band : tags_where("rect", "data-hex")) {
        marked.insert((*band)["data-hex"]);
    }
    std::set<std::string> survivable_rows;
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        if (survivable(world.worksheet[static_cast<std::size_t>(hex)])) {
            survivable_rows.insert(std::to_string(hex));
        }
    }
    EXPECT_EQ(marked, survivable_rows);
    EXPECT_EQ(marked, (std::set<std::string>{"1", "2", "3"})); // as the golden sheet marks them
    // The table marks the same rows by a class on the row. These carry no hex number here, so
    // their count is compared.
    std::size_t green_rows = 0;
    for (const Tag& tag : tags) {
        green_rows += tag.name == "tr" && tag.has_class("survivable") ? 1 : 0;
    }
    EXPECT_EQ(green_rows, survivable_rows.size());
}

TEST_F(WorldPage, EverySeriesHasPointsOfItsOwnShapeAndEveryShadingIsInTheLegend) {
    // The points of each line: inside its group, after its polyline, one shape for all of them.
    std::map<std::string, std::set<std::string>> shapes;
    std::map<std::string, int> points;
    std::string series;
    // The tags form a flat list, so the loop remembers which line it is in. A polyline starts a
    // series, the markers after it belong to it, and the next group or legend entry ends it.
    for (const Tag& tag : tags) {
        if (tag.name == "polyline") {
            series = tag["data-series"];
        } else if (tag.has("data-legend") || tag.name == "g") {
            // Without this reset, a marker drawn later, as in a legend entry, would be added to
            // the last line and push its count past the number of rows.
            series.clear();
        } else if (!series.empty() && tag.has("data-marker")) {
            shapes[series].insert(tag["data-marker"]);
            ++points[series];
        }
    }
    std::set<std::string> all_shapes;
    for (const auto& [key, shape] : shapes) {
        // One shape within a series, and four different shapes over the four series: together
        // these let a reader tell lines apart where they cross or coincide.
        ASSERT_EQ(shape.size(), 1u) << key;
        all_shapes.insert(*shape.begin());
        EXPECT_EQ(points[key], worksheet_rows) << key;
    }
    EXPECT_EQ(shapes.size(), 4u);
    EXPECT_EQ(all_shapes.size(), 4u); // no two lines share a shape

    // Every series and every shading drawn has its legend entry.
    std::set<std::string> legend;
    for (const Tag* entry : tags_where("g", "data-legend")) {
        legend.insert((*entry)["data-legend"]);
    }
    for (const char* key : {"summer-day", "summer-night", "winter-day", "winter-night"}) {
        EXPECT_TRUE(legend.contains(key)) << key;
    }
    // Shadings are looked up from what is drawn, so a world without survivable rows needs no entry
    // for that band. The four lines above are required outright.
    for (const Tag& tag : tags) {
        for (const char* shading : {"survival-range", "survivable-band"}) {
            if (tag.name == "rect" && tag.has_class(shading)) {
                EXPECT_TRUE(legend.contains(shading)) << shading;
            }
        }
    }
    EXPECT_NE(page.find(">Human survival range, -20 to 50°C</text>"), std::string::npos);
    // The temperature axis is titled in degrees Celsius.
    EXPECT_NE(page.find("class=\"axis-title\" x=\"16\""), std::string::npos);
    EXPECT_NE(page.find(">Temperature (°C)</text>"), std::string::npos);
}

// Walks the resource groups in page order, which must be the order of resource_names, and compares
// each with its target and with the world's "Y" mark.
TEST_F(WorldPage, ResourceBarsAreAsLongAsTheTargetsAndFilledWhereTheResourceIs) {
    const std::array<int, resource_count> targets = resource_targets(world);
    std::size_t index = 0;
    double per_point = 0;
    for (std::size_t at = 0; at < tags.size(); ++at) {
        const Tag& group = tags[at];
        if (group.name != "g" || !group.has("data-resource")) {
            continue;
        }
        // Stops before an extra group could index past the arrays; the count after the loop
        // catches a missing one.
        ASSERT_LT(index, resource_count);
        EXPECT_EQ(group["data-resource"], resource_names[index]);
        const bool present =
            world.text(text_slot_after(TextSlot::resource_first, static_cast<int>(index))) == "Y";
        EXPECT_EQ(group.has_class("present"), present) << group["data-resource"];
        // Nesting is not kept in the tag list, so a group's bar is taken to be the first tag of
        // class "bar" after it.
        std::size_t bar_at = at + 1;
        while (bar_at < tags.size() && !tags[bar_at].has_class("bar")) {
            ++bar_at;
        }
        ASSERT_LT(bar_at, tags.size());
        const Tag& bar = tags[bar_at];
        // The scale comes from the first bar, and the others must agree with it: 6 points drawn 60
        // wide make 10 a point, so 9 points must be 90 wide. The first target must not be 0, as
        // the width is divided by it.
        if (per_point == 0) {
            per_point = bar.number("width") / targets[index];
        }
        // A negative target has no length to draw, so it is expected as width 0.
        EXPECT_NEAR(bar.number("width"), per_point * std::max(targets[index], 0), 0.02);
        ++index;
    }
    EXPECT_EQ(index, resource_count);
}

TEST_F(WorldPage, CityBarsCarryTheirPortsAndGrowWithTheirPeopleOnALogarithmicAxis) {
    const std::vector<CityGroup> groups = city_groups(world);
    ASSERT_EQ(groups.size(), 6u);
    // The axis: a grid line at each power of ten, evenly spaced.
    const std::vector<const Tag*> powers = tags_where("line", "data-power");
    ASSERT_GE(powers.size(), 2u);
    const double first_power = powers.front()->number("data-power");
    const double first_x = powers.front()->number("x1");
    // The width of one power of ten, taken from the outermost grid lines. The loop below then
    // holds the lines between them to it.
    const double per_power = (powers.back()->number("x1") - first_x) /
                             (powers.back()->number("data-power") - first_power);
    EXPECT_GT(per_power, 0);
    for (const Tag* power : powers) {
        EXPECT_NEAR(power->number("x1"),
                    first_x + (power->number("data-power") - first_power) * per_power, 0.02);
    }
    // VELTRANE's groups run from 2476 x 10^5 to 2 x 10^10 people: the powers 8 to 11.
    EXPECT_EQ(first_power, 8);
    EXPECT_EQ(powers.back()->number("data-power"), 11);
    EXPECT_NE(page.find(">10<tspan class=\"power\" dy=\"-5\">8</tspan></text>"), std::string::npos);
    EXPECT_NE(page.find(">People in the group (a logarithmic scale: each power of ten as "
                        "long)</text>"),
              std::string::npos);

    // Each bar ends where its people stand on the axis.
    std::size_t index = 0;
    for (std::size_t at = 0; at < tags.size(); ++at) {
        if (tags[at].name != "g" || !tags[at].has("data-port")) {
            continue;
        }
        ASSERT_LT(index, groups.size());
        EXPECT_EQ(tags[at]["data-port"], groups[index].port);
        const Tag* bar = nullptr;
        for (std::size_t next = at + 1; next < tags.size() && bar == nullptr; ++next) {
            bar = tags[next].has_class("bar") ? &tags[next] : nullptr;
        }
        ASSERT_NE(bar, nullptr);
        // A group's people are its cities times ten to the power of its level: 2476 cities at
        // level 5 are 247,600,000. The logarithm of that is about 8.39, so the bar ends 0.39 of
        // the way from the grid line for 8 to the one for 9.
        const double people = groups[index].count * std::pow(10.0, groups[index].level);
        // A logarithmic axis has no zero, so the length of a bar says nothing by itself. What is
        // checked is its right end, x plus width.
        EXPECT_NEAR(bar->number("x") + bar->number("width"),
                    first_x + (std::log10(people) - first_power) * per_power, 0.02)
            << groups[index].count;
        ++index;
    }
    EXPECT_EQ(index, groups.size());
    // The city line pads a one-digit level with a second blank; the page's words have a single
    // one.
    EXPECT_NE(page.find(">2476 cities @ population 5</text>"), std::string::npos);
    EXPECT_NE(page.find("<title>2476 cities @ population 5, port D: about 247,600,000 "
                        "people</title>"),
              std::string::npos);
}

TEST_F(WorldPage, NeedsNothingFromOutside) {
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a test for a prefix.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_TRUE(standutl::cp437::is_valid_utf8(page));
    // Each of these would make a browser fetch something. The blank before src and href keeps
    // longer attribute names that merely end in those letters from matching.
    for (const char* outside : {"<script", "<link", "<img", "<iframe", " src=", " href=", "url(",
                                "@import", "@font-face"}) {
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    }
    // The one address is the SVG namespace's name, which nothing loads.
    std::size_t addresses = 0;
    for (std::size_t at = page.find("http"); at != std::string::npos;
         at = page.find("http", at + 1)) {
        // 26 is the length of the namespace name. The search is for the bare "http", so it also
        // stops at https addresses.
        EXPECT_EQ(page.compare(at, 26, "http://www.w3.org/2000/svg"), 0);
        ++addresses;
    }
    EXPECT_EQ(addresses, 3u); // one per picture
}

TEST(WorldPageText, NamesShowAsTypedAndLinesThatAreNoGroupsAsTheyStand) {
    WorldRecord world = report_testing::sample_world();
    // A hex escape takes in all hex digits that follow it. The t ends the first one here, but a
    // letter from a to f in its place would be read as part of the number.
    world.text(TextSlot::world_name) = "Kor<b>& \"Sons' \x82t\x82"; // code page 437 for "été"
    const std::string page = world_sheet_html(world, notes);
    EXPECT_NE(page.find("<h1>Kor&lt;b&gt;&amp; &quot;Sons&#39; été</h1>"), std::string::npos);
    EXPECT_NE(page.find("<title>Kor&lt;b&gt;&amp; &quot;Sons&#39; été A-788899-C - World detail "
                        "sheet</title>"),
              std::string::npos);
    EXPECT_EQ(page.find("Kor<b>"), std::string::npos);
    // The hand-made world's city lines are no groups: no picture, the lines themselves.
    EXPECT_NE(page.find("<p>3 cities of over 10,000,000</p>"), std::string::npos);
    EXPECT_NE(page.find("<p>Rest in small towns</p>"), std::string::npos);
    EXPECT_EQ(page.find("data-port"), std::string::npos);
    // A figure with a degree sign, in UTF-8.
    EXPECT_NE(page.find("<td>123.46°</td>"), std::string::npos);
    EXPECT_NE(page.find("Generation date: 12-31-2026, seed 2025"), std::string::npos);
}

TEST(WorldPageText, NightsNoCoolerThanTheirDaysDrawNoLinesOfTheirOwnAndTheLegendSaysSo) {
    WorldRecord world = report_testing::sample_world();
    // Holds the world by reference and renders it anew on each call, so each list shows the
    // worksheet as it stands at that moment.
    const auto series_drawn = [&world] {
        std::vector<std::string> drawn;
        for (const Tag& tag : start_tags(world_sheet_html(world, notes))) {
            if (tag.name == "polyline") {
                drawn.push_back(tag["data-series"]);
            }
        }
        return drawn;
    };
    EXPECT_EQ(series_drawn(), (std::vector<std::string>{"summer-day", "summer-night", "winter-day",
                                                        "winter-night"}));
    // Makes the nights equal to their days in all rows. A night line is left out when no row is
    // cooler, so the single change to row 5 below brings back the winter night while the summer
    // night stays away.
    for (TemperatureRow& row : world.worksheet) {
        row.summer_night = row.summer_day;
        row.winter_night = row.winter_day;
    }
    world.worksheet[5].winter_night -= 1; // one cooler winter night is a line
    EXPECT_EQ(series_drawn(),
              (std::vector<std::string>{"summer-day", "winter-day", "winter-night"}));
    const std::string page = world_sheet_html(world, notes);
    EXPECT_NE(page.find(">Summer night: same as summer day</text>"), std::string::npos);
    EXPECT_NE(page.find(">Winter night</text>"), std::string::npos);
    // The winter night lies on its day in every row but the fifth, and the words say where.
    EXPECT_NE(page.find("Lines that lie on each other, told apart by their points: winter day and "
                        "winter night at hex rows 1-4, 6-11.</figcaption>"),
              std::string::npos);
}

// The rows are made equal on purpose, and the caption must name them as runs: rows 1, 3, 4, 5 and
// 9 become "1, 3-5, 9", two neighbours become "1-2", and a single row takes the singular "hex
// row". With no rows the caption has to end right after its first sentence, which also shows that
// the sample's own lines do not coincide.
TEST(WorldPageText, LinesThatLieOnEachOtherAreNamedWithTheirRows) {
    struct Case {
        std::vector<int> rows; // where the winter day is the summer day
        const char* words;     // what the caption then says, after its first sentence
    };
    const Case cases[] = {
        {{}, "shaded.</figcaption>"},
        {{1, 2},
         "shaded. Lines that lie on each other, told apart by their points: summer day "
         "and winter day at hex rows 1-2.</figcaption>"},
        {{11}, "summer day and winter day at hex row 11.</figcaption>"},
        {{1, 3, 4, 5, 9}, "summer day and winter day at hex rows 1, 3-5, 9.</figcaption>"},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps the rows made equal by one case out of the next.
        WorldRecord world = report_testing::sample_world();
        for (const int hex : c.rows) {
            world.worksheet[static_cast<std::size_t>(hex)].winter_day =
                world.worksheet[static_cast<std::size_t>(hex)].summer_day;
        }
        EXPECT_NE(world_sheet_html(world, notes).find(c.words), std::string::npos) << c.words;
    }
}

// The legend counts characters with the separators included. In 3A5722-4 the dash is the seventh,
// so the 4 is the eighth; in the technology profile dashes take places 3, 9, 14 and 17, which
// brings the last C to 18. The page must keep that count while leaving out the rows for the
// dashes.
TEST(WorldPageText, TheProfilesReadThroughTheLegend) {
    const WorldRecord world = report_testing::sample_world();
    const std::string page = world_sheet_html(world, notes);
    // Religious profile 3A5722-4: its eighth character is the factor of adherents.
    EXPECT_NE(page.find("<th scope=\"row\">8</th><td class=\"meaning\">Factor of "
                        "Adherents</td><td class=\"digit\">4</td>"),
              std::string::npos);
    // Tech profile CC-C9A9B-AAB9-AB-C: the novelty is its eighteenth.
    EXPECT_NE(page.find("<td class=\"meaning\">Novelty</td><td class=\"digit\">C</td>"),
              std::string::npos);
    // The separators are no areas.
    EXPECT_EQ(page.find("<td class=\"meaning\">-</td>"), std::string::npos);
}

} // namespace
} // namespace geoscribe
