// A design's card read back as a browser finds it: every item of the text profile on it, the
// names escaped, and the pictures' bars read back through their axes as the groups' figures.
#include "markup_tags.h"
#include "motpost/cli/command_line_batch.h"
#include "motpost/cli/command_line_pages.h"
#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/pages/design_card.h"
#include "motpost/pages/slot_groups.h"
#include "motpost/screens/calculation_screen.h"
#include "sample_files.h"
#include "standutl/format/cp437.h"
#include "standutl/host/text_file.h"
#include "standutl/testing/fixed_clock.h"
#include "standutl/testing/memory_console.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace motpost {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using testing_support::collapsed_blanks;
using testing_support::start_tags;
using testing_support::Tag;
using testing_support::visible_text;

const fs::path sample_directory = fs::path(SAMPLE_DATA_DIR) / "designs";
const fs::path shipped_catalogue = fs::path(SAMPLE_DATA_DIR) / "catalogue.toml";
// A fixed date keeps what the commands print the same from run to run.
standutl::FixedClock sample_day{0, "12-31-2026"};

// Taken from the directory listing, so a design added to the samples is covered by the tests that
// loop over this list without being named in them.
std::vector<fs::path> sample_designs() {
    std::vector<fs::path> files;
    for (const std::string& name : testing_support::sample_files(sample_directory, ".MTD")) {
        files.push_back(sample_directory / name);
    }
    return files;
}

// What one run of the card command leaves behind: its exit status and the text of its two streams.
struct CommandRun {
    int status;
    std::string output;
    std::string errors;
};

// Runs the command's own function on string streams, so a test sees the page, the messages and the
// status apart, without starting a process.
CommandRun card_of(const fs::path& design) {
    std::ostringstream output;
    std::ostringstream errors;
    const int status = print_card(shipped_catalogue, design, sample_day, output, errors);
    return {status, output.str(), errors.str()};
}

// The text profile of the same design, cut into lines to hold against the card. A failed status is
// recorded without stopping, so the caller still gets whatever lines were printed.
std::vector<std::string> profile_lines_of(const fs::path& design) {
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(print_profile(shipped_catalogue, design, sample_day, output, errors), 0);
    std::vector<std::string> lines;
    std::istringstream text(output.str());
    for (std::string line; std::getline(text, line);) {
        // getline splits at the line feed only, so the carriage return of a CR LF ending is still
        // on the line and would spoil comparisons.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// A sample loaded as the command line loads it, with the catalogue the load leaves.
struct LoadedSample {
    // Read anew for every sample, since the load is handed this catalogue to work on; one sample's
    // load then can't colour the next. It is initialised before the constructor body runs, which
    // needs it.
    Catalogue catalogue = read_catalogue_file(shipped_catalogue);
    DesignRecord design;

    explicit LoadedSample(const std::string& name) {
        standutl::MemoryConsole console;
        const fs::path file = sample_directory / (name + ".MTD");
        const LoadOutcome loaded = load_design_lines(
            console, design, catalogue, standutl::read_text_lines(file).lines, file.string());
        // A constructor can't hold a fatal assertion, which returns from the function, so a failed
        // load is only recorded here and the test carries on with the design as it stands.
        EXPECT_TRUE(loaded.loaded) << loaded.message;
    }
};

TEST(DesignCard, EveryItemOfTheTextProfileIsOnTheCardOfEverySample) {
    const std::vector<fs::path> samples = sample_designs();
    // Without a floor on the count, an empty or wrong directory would let the loop pass with
    // nothing checked. The floor on the lines below does the same for a profile that comes out
    // nearly empty.
    ASSERT_GE(samples.size(), 10u);
    for (const fs::path& sample : samples) {
        const CommandRun card = card_of(sample);
        ASSERT_EQ(card.status, 0) << sample << card.errors;
        const std::string text = visible_text(card.output);
        const std::vector<std::string> lines = profile_lines_of(sample);
        ASSERT_GT(lines.size(), 20u);
        // The identification line's figures, then every line after it: a line of a section as
        // one item; the weapons table's heading and rows cell by cell, since the card sets them
        // in columns of their own.
        bool in_weapons_table = false;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            std::string line = lines[index];
            if (line.rfind("WEAPONS:", 0) == 0) {
                in_weapons_table = true;
            } else if (line.rfind("DEFENCES:", 0) == 0) {
                in_weapons_table = false;
            }
            // The first 16 characters are the label column. It counts as one when blank or ending
            // in a colon, as "POWER:" does, and is then dropped, since the card need not repeat
            // the label in the same words. A weapon's row has its name there, so the whole line is
            // kept.
            const std::string column = collapsed_blanks(line.substr(0, 16));
            const bool label_column = column.empty() || column.back() == ':';
            // substr throws when it starts beyond the end of the string, so the start is held to
            // the length of a line shorter than the label column.
            const std::string body = collapsed_blanks(
                label_column ? line.substr(std::min<std::size_t>(16, line.size())) : line);
            // Word by word, the order and spacing of the figures don't matter, only that each is
            // somewhere in the card's text.
            if (index == 0 || in_weapons_table) {
                std::istringstream words(body);
                for (std::string word; words >> word;) {
                    if (word != "E") { // the card marks a weapon outside a craft apart
                        EXPECT_NE(text.find(word), std::string::npos)
                            << sample << " line " << index << ": " << word;
                    }
                }
                continue;
            }
            if (!body.empty()) {
                EXPECT_NE(text.find(body), std::string::npos)
                    << sample << " line " << index << ": " << body;
            }
        }
    }
}

TEST(DesignCard, TheIdentificationHoldsNameClassTechLevelCostAndTheFit) {
    const CommandRun card = card_of(sample_directory / "HAULER.MTD");
    ASSERT_EQ(card.status, 0) << card.errors;
    EXPECT_THAT(card.output, HasSubstr("<h1>Overloaded Hauler</h1>"));
    EXPECT_THAT(card.output, HasSubstr("<p class=\"kicker\">Vehicle</p>"));
    EXPECT_THAT(card.output, HasSubstr("<span class=\"tl\">TL 7</span>"));
    EXPECT_THAT(card.output, HasSubstr("<span class=\"cost\">KCr   24.1</span>"));
    EXPECT_THAT(card.output,
                HasSubstr("<span class=\"fit over\">Does not fit: volume over by 16.9 kl</span>"));
    // A second sample that fits, so that both the class and the wording of the fit mark are seen
    // to change with the design.
    EXPECT_THAT(card_of(sample_directory / "BASTION.MTD").output,
                HasSubstr("<span class=\"fit fits\">Fits</span>"));
}

TEST(DesignCard, NamesAndNotesAreEscapedAndTheCardNeedsNothingFromOutside) {
    LoadedSample sample("BASTION");
    // Holds all five characters that HTML gives a meaning to: angle brackets, ampersand, double
    // and single quote. The note below is a whole script element, which must come out as plain
    // text.
    sample.design.name = "<b>Tank & \"Co\" 'A'</b>";
    const std::string page = design_card_html(
        {sample.design, sample.catalogue, {"<script>alert(1)</script>"}, "31 Dec 2026"});
    EXPECT_THAT(page,
                HasSubstr("<h1>&lt;b&gt;Tank &amp; &quot;Co&quot; &#39;A&#39;&lt;/b&gt;</h1>"));
    EXPECT_THAT(page, HasSubstr("<p>&lt;script&gt;alert(1)&lt;/script&gt;</p>"));
    // rfind with position 0 can only match at the very start, so this asks that the page begins
    // with the doctype.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
    EXPECT_TRUE(standutl::cp437::is_valid_utf8(page));
    // Marks of a page that runs a script or fetches something: elements, attributes and style
    // rules. The note's own script tag would also be caught here if it came through unescaped.
    for (const char* outside : {"<script", "<link", "<img", "<iframe", " src=", " href=", "url(",
                                "@import", "@font-face"}) {
        EXPECT_THAT(page, Not(HasSubstr(outside)));
    }
}

TEST(DesignCard, TheGroupsAddUpToTheUsedTotalsOfEverySample) {
    for (const char* name : {"BASTION", "JEEP", "KESTREL", "TANDEM", "HAULER", "LANCER"}) {
        LoadedSample sample(name);
        double volume = 0;
        double weight = 0;
        double power = 0;
        double cost = 0;
        // Each slot's figures must land in exactly one group for the sums to match: one left out
        // makes a sum too small, one counted twice too large.
        for (const GroupFigures& group : group_figures(sample.design)) {
            volume += group.volume;
            weight += group.weight;
            power += group.power;
            cost += group.cost;
        }
        // Volume, weight and cost may differ by a thousandth of the total, which leaves room for
        // the rounding of float figures; power is held to a fixed 0.001 instead.
        EXPECT_NEAR(volume, sample.design.used_volume, 1e-3 * sample.design.used_volume) << name;
        EXPECT_NEAR(weight, sample.design.used_weight, 1e-3 * sample.design.used_weight) << name;
        EXPECT_NEAR(power, sample.design.used_power, 1e-3) << name;
        EXPECT_NEAR(cost, sample.design.total_cost, 1e-3 * sample.design.total_cost) << name;
    }
}

// One chart of the card: its axis (figure per drawing unit from the grid lines), its parts and
// its limit line, as the page draws them.
struct DrawnChart {
    // Place of the first grid line, which the reading back takes as the figure 0.
    double zero_x = 0;
    // Drawing units for one unit of the figure, so a width divided by it gives the figure. It
    // stays 0 when the axis could not be read.
    double per_unit = 0;
    // The tags are pointed to, not copied: the list of tags must outlive the chart and must not
    // grow meanwhile.
    std::vector<std::pair<std::string, const Tag*>> parts; // part name, its bar
    std::vector<std::string> beyond;                       // parts marked beyond the limit
    const Tag* limit = nullptr;
    const Tag* limit_line = nullptr;
};

// The first tag of a name after a place in the page.
const Tag* next_tag(const std::vector<Tag>& tags, std::size_t after, const std::string& name) {
    for (std::size_t at = after + 1; at < tags.size(); ++at) {
        if (tags[at].name == name) {
            return &tags[at];
        }
    }
    return nullptr;
}

// Reads the page in one pass. A group with data-resource opens a chart, and every grid line, part
// and limit up to the next such group belongs to it; tags before the first chart are passed over.
std::map<std::string, DrawnChart> drawn_charts(const std::vector<Tag>& tags) {
    std::map<std::string, DrawnChart> charts;
    DrawnChart* chart = nullptr;
    std::vector<const Tag*> grid;
    // Sets the axis from the first and last grid lines of the chart just read. Lines at x 40 for 0
    // and x 140 for 50 would give (140 - 40) / (50 - 0) = 2 drawing units for each unit. Fewer
    // than two lines give no scale.
    const auto finish = [&] {
        if (chart && grid.size() >= 2) {
            chart->zero_x = grid.front()->number("x1");
            chart->per_unit =
                (grid.back()->number("x1") - chart->zero_x) /
                (grid.back()->number("data-value") - grid.front()->number("data-value"));
        }
        grid.clear();
    };
    for (std::size_t at = 0; at < tags.size(); ++at) {
        const Tag& tag = tags[at];
        if (tag.name == "g" && tag.has("data-resource")) {
            // Closes the chart before, while the pointer still leads to it and the grid list still
            // holds its lines.
            finish();
            // The address stays good while more charts are added, because a map does not move its
            // elements.
            chart = &charts[tag["data-resource"]];
        } else if (chart && tag.name == "line" && tag.has_class("grid")) {
            grid.push_back(&tag);
        } else if (chart && tag.name == "g" && tag.has("data-part")) {
            // The bar is the first rect after the part's group tag, so the page has to draw it
            // ahead of any other rect of that part.
            chart->parts.emplace_back(tag["data-part"], next_tag(tags, at, "rect"));
            if (tag.has_class("beyond")) {
                chart->beyond.push_back(tag["data-part"]);
            }
        } else if (chart && tag.name == "g" && tag.has_class("limit")) {
            chart->limit = &tag;
            chart->limit_line = next_tag(tags, at, "line");
        }
    }
    // No further chart follows to close the last one.
    finish();
    return charts;
}

// The pointer leads into the caller's list and lasts only as long as that list; null when no group
// has the name.
const GroupFigures* group_named(const std::vector<GroupFigures>& groups, const std::string& name) {
    for (const GroupFigures& group : groups) {
        if (group.name == name) {
            return &group;
        }
    }
    return nullptr;
}

TEST(DesignCard, TheBarsReadBackThroughTheirAxesAsTheGroupsFigures) {
    LoadedSample sample("HAULER"); // volume over by 16.9 kl: the custom features overflow
    const std::string page = design_card_html({sample.design, sample.catalogue, {}, "31 Dec 2026"});
    const std::vector<Tag> tags = start_tags(page);
    const std::map<std::string, DrawnChart> charts = drawn_charts(tags);
    ASSERT_EQ(charts.size(), 4u); // volume, weight (the wheels give lift), power, cost
    const std::vector<GroupFigures> groups = group_figures(sample.design);
    struct Expected {
        const char* resource;
        // A pointer to member lets one loop read volume, weight or power out of the same group.
        double GroupFigures::*figure;
        double available;
    };
    for (const Expected& expected :
         {Expected{"volume", &GroupFigures::volume, sample.design.available_volume},
          Expected{"weight", &GroupFigures::weight, sample.design.available_lift},
          Expected{"power", &GroupFigures::power, sample.design.available_power}}) {
        const DrawnChart& chart = charts.at(expected.resource);
        // Guards the divisions below: a scale of 0 means that the grid lines were not found.
        ASSERT_GT(chart.per_unit, 0) << expected.resource;
        // The bars are stacked end to end: with figures 3 and 5 the second bar starts at 3 and a
        // third at 8. The sum is of the exact figures, so drawing errors do not pile up from bar
        // to bar.
        double end_so_far = 0;
        for (const auto& [name, bar] : chart.parts) {
            const GroupFigures* group = group_named(groups, name);
            ASSERT_NE(group, nullptr) << name;
            const double figure = group->*expected.figure;
            // The page's coordinates are rounded, so 0.02 drawing units are allowed, turned into
            // the chart's own unit by the scale, and a little more for the figures themselves.
            EXPECT_NEAR(bar->number("width") / chart.per_unit, figure, 0.02 / chart.per_unit + 1e-4)
                << expected.resource << " " << name;
            EXPECT_NEAR((bar->number("x") - chart.zero_x) / chart.per_unit, end_so_far,
                        0.02 / chart.per_unit + 1e-3)
                << expected.resource << " " << name;
            end_so_far += figure;
        }
        ASSERT_NE(chart.limit_line, nullptr);
        // The limit line stands at what the design has available, measured on the same axis as the
        // bars.
        EXPECT_NEAR((chart.limit_line->number("x1") - chart.zero_x) / chart.per_unit,
                    expected.available, 0.02 / chart.per_unit)
            << expected.resource;
    }
    EXPECT_EQ(charts.at("volume").beyond, std::vector<std::string>{"Custom features"});
    EXPECT_TRUE(charts.at("weight").beyond.empty());
    EXPECT_THAT(page, HasSubstr("over by 16.94 kl; beyond the line: Custom features"));

    // The cost's bars as shares of the total.
    const DrawnChart& cost = charts.at("cost");
    ASSERT_FALSE(cost.parts.empty());
    for (const auto& [name, bar] : cost.parts) {
        const GroupFigures* group = group_named(groups, name);
        ASSERT_NE(group, nullptr) << name;
        // Cost has no limit to stack against: each bar starts at zero, and its length is the
        // group's percentage of the total, so a group of 5 in a total of 20 reads as 25.
        EXPECT_NEAR(bar->number("width") / cost.per_unit,
                    group->cost / sample.design.total_cost * 100, 0.01)
            << name;
        EXPECT_NEAR(bar->number("x"), cost.zero_x, 0.01);
    }
}

TEST(DesignCard, AnAircraftWithoutLiftShowsNoWeightChart) {
    LoadedSample sample("LANCER"); // a grav craft: no lift figure
    ASSERT_EQ(sample.design.available_lift, 0);
    // The list of tags is a temporary that ends with this statement, and the charts' pointers with
    // it, so only the names of the charts may be looked at afterwards.
    const std::map<std::string, DrawnChart> charts = drawn_charts(
        start_tags(design_card_html({sample.design, sample.catalogue, {}, "31 Dec 2026"})));
    EXPECT_EQ(charts.count("weight"), 0u);
    EXPECT_EQ(charts.count("volume"), 1u);
    EXPECT_EQ(charts.count("power"), 1u);
}

// The message goes to the error stream and names the file, and the output stays empty, so a page
// redirected into a file is not left half made.
TEST(DesignCard, AnUnreadableDesignIsRefusedWithItsMessage) {
    const CommandRun missing = card_of("/nonexistent/TANK.MTD");
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.errors, HasSubstr("motpost: "));
    EXPECT_THAT(missing.errors, HasSubstr("TANK.MTD"));
    EXPECT_TRUE(missing.output.empty());
}

} // namespace
} // namespace motpost
