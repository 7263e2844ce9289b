/*
 * Turns one world record into the sections of its detail sheet. world_sheet_content fills in the
 * titles, then calls one function for each section and adds the results in page order. The section
 * functions read the record's text and number slots, write the figures through the web_ functions
 * and the masks, and return blocks of facts, tables, lists and figures. The three charts are held
 * as callbacks that refer to the record, so they are drawn when a writer runs them, while the
 * texts and tables beside them are fixed at once. Nothing here changes the record.
 */
#include "geoscribe/reports/sheet_content.h"

#include "geoscribe/generation/government_religion_law.h"
#include "geoscribe/generation/resource_generation.h"
#include "geoscribe/reports/city_groups.h"
#include "geoscribe/reports/code_summary_page.h"
#include "geoscribe/reports/hydrosphere_government_page.h"
#include "geoscribe/reports/page_layout.h"
#include "geoscribe/reports/temperature_pages.h"
#include "geoscribe/reports/web_figures.h"
#include "geoscribe/reports/web_page_files.h"
#include "geoscribe/reports/world_charts.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace geoscribe {
namespace {

using standutl::PageBlock;
using standutl::PageFacts;
using standutl::PageFigure;
using standutl::PageGroup;
using standutl::PageSection;
using standutl::PageSubheading;
using standutl::PageTable;
using Fact = standutl::LabelledValue;

// Type first, then size. The blank between them is put in even when one of the two texts is empty.
std::string star_of(const WorldRecord& world) {
    return world.text(TextSlot::star_type) + " " + world.text(TextSlot::star_size);
}

// The count is deduced from the array, so headings can be declared as constexpr arrays of any
// length.
template <std::size_t count>
std::vector<std::string> texts_of(const std::array<std::string_view, count>& headings) {
    // The iterator pair selects the vector's range constructor, which builds every string from its
    // view. A string_view does not turn into a string implicitly, so the array cannot be assigned
    // to the headings directly.
    return {headings.begin(), headings.end()};
}

// A table of figures or texts with a heading row; every row begins with its row heading.
PageTable grid(std::string_view css_class, std::vector<std::string> headings,
               std::vector<std::vector<std::string>> rows,
               std::vector<std::string> row_classes = {}) {
    // Fields that are not set here keep the table's defaults. The class given is added to "grid":
    // "figures" becomes "grid figures", so a style rule can address all grids or one kind of them.
    PageTable table;
    table.css_class = "grid " + std::string(css_class);
    table.headings = std::move(headings);
    table.rows = std::move(rows);
    table.row_classes = std::move(row_classes);
    return table;
}

// ---- Page 1 ----

PageSection physical_data(const WorldRecord& world) {
    // Measured values go through a two-place mask, counts such as plates and volcanoes through
    // web_plain, and text slots are taken as they stand. Gravity is one of the texts, so its form
    // is settled in the record.
    return {
        "physical",
        "Physical data",
        {PageFacts{{
            {"World profile", world.text(TextSlot::profile_code)},
            {"Core type", world.text(TextSlot::core_type)},
            {"Density", web_figure(masks::two_places, world.number(NumberSlot::density))},
            {"Mass in Earths", web_figure(masks::two_places, world.number(NumberSlot::mass))},
            {"Gravity", world.text(TextSlot::gravity_text)},
            {"Axial tilt", web_degrees(masks::two_places, world.number(NumberSlot::axial_tilt))},
            {"Orbital eccentricity",
             web_figure(masks::two_places, world.number(NumberSlot::eccentricity))},
            {"Seismic stress",
             web_figure(masks::two_places, world.number(NumberSlot::seismic_stress))},
            {"Tectonic plates", web_plain(world.number(NumberSlot::tectonic_plates))},
            {"Volcanoes", web_plain(world.number(NumberSlot::volcanoes))},
        }}}};
}

PageSection atmosphere(const WorldRecord& world) {
    // For modifiers whose sign matters: the mask is a signed one, so an increase and a decrease
    // can be told apart by the figure as well as by the label.
    const auto signed_degrees = [&world](NumberSlot slot) {
        return web_degrees(masks::signed_two_places, world.number(slot));
    };
    // The same signed figure as signed_degrees with the rate's suffix after it. The suffix is made
    // a string first because a string and a string_view cannot be joined with +.
    const auto per_hour = [&world](NumberSlot slot) {
        return web_degrees(masks::signed_two_places, world.number(slot)) +
               std::string(masks::per_hour);
    };
    // The subheading parts two separate fact lists. The latitude modifiers use the signed whole
    // mask, unlike the other signed figures, and the four axial factors give the hex number from
    // which each factor counts.
    return {
        "atmosphere",
        "Atmosphere and temperature modifiers",
        {PageFacts{{
             {"Atmospheric composition", world.text(TextSlot::atmosphere_composition)},
             {"Native life", world.text(TextSlot::life_present)},
             {"Weather control", world.text(TextSlot::weather_control)},
         }},
         PageSubheading{"Temperature modifiers"},
         PageFacts{{
             {"Orbital eccentricity, plus", signed_degrees(NumberSlot::ecc_temp_plus)},
             {"Orbital eccentricity, minus", signed_degrees(NumberSlot::ecc_temp_minus)},
             {"Latitude, hex 1",
              web_degrees(masks::signed_whole, world.number(NumberSlot::latitude_temp_first))},
             {"Latitude, each hex",
              web_degrees(masks::signed_whole, world.number(NumberSlot::latitude_temp_step))},
             {"Summer modifier", signed_degrees(NumberSlot::summer_temp_mod)},
             {"Winter modifier", signed_degrees(NumberSlot::winter_temp_mod)},
             {"Daytime rate", per_hour(NumberSlot::day_rate)},
             {"Nighttime rate", per_hour(NumberSlot::night_rate)},
             {"Day max increase", signed_degrees(NumberSlot::day_increase)},
             {"Night max decrease", signed_degrees(NumberSlot::night_decrease)},
             {"Axial factor .25 from hex", web_plain(world.number(NumberSlot::axial_mod_quarter))},
             {"Axial factor .5 from hex", web_plain(world.number(NumberSlot::axial_mod_half))},
             {"Axial factor .75 from hex",
              web_plain(world.number(NumberSlot::axial_mod_three_quarters))},
             {"Axial factor 1 from hex", web_plain(world.number(NumberSlot::axial_mod_full))},
         }}}};
}

// ---- Pages 4 to 6 ----

std::string hex_of(int hex) {
    return web_plain(hex);
}

// The hex number is the index, with nothing subtracted. The loops here run from 1 to
// worksheet_rows inclusive, so the worksheet must have an element at worksheet_rows itself, and
// element 0 is not read. The reference points into the record.
const TemperatureRow& row_of(const WorldRecord& world, int hex) {
    return world.worksheet[static_cast<std::size_t>(hex)];
}

// One class for each hex, in the order in which season_summary adds its rows: entry 0 belongs to
// hex 1.
std::vector<std::string> survivable_classes(const WorldRecord& world) {
    std::vector<std::string> classes;
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        // A hex that is not survivable still gets an entry, an empty one. Leaving it out would
        // move the later classes up to the wrong rows.
        classes.emplace_back(survivable(row_of(world, hex)) ? "survivable" : "");
    }
    return classes;
}

// One worksheet table: the hex row, then the figures under the part mask and the total with
// its sign and degree.
struct WorksheetTable {
    // Used as the subheading above the table, not as part of the table.
    std::string_view title;
    // Covers the hex column and the total as well as the parts, so there must be two more headings
    // than parts: 8 headings for the 6 maximum parts, 6 for the 4 minimum parts.
    std::span<const std::string_view> headings;
    // Pointers to members of a row, in column order. Both spans only refer to their arrays, which
    // must live until worksheet_table has returned.
    std::span<double TemperatureRow::*const> parts;
    // The member that holds the finished total for the last column.
    double TemperatureRow::*total;
};

// Serves both worksheets: what differs between them comes in through the table description. The
// total is read from the row and not added up from the parts here.
PageBlock worksheet_table(const WorldRecord& world, const WorksheetTable& table) {
    std::vector<std::vector<std::string>> rows;
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        const TemperatureRow& row = row_of(world, hex);
        std::vector<std::string> cells{hex_of(hex)};
        // The order of the parts decides the order of the cells, so it has to follow the headings
        // between the first and the last.
        for (const auto part : table.parts) {
            cells.push_back(web_figure(masks::worksheet_part, row.*part));
        }
        // The total comes after the parts because its heading is the last one.
        cells.push_back(web_degrees(masks::worksheet_total, row.*table.total));
        rows.push_back(std::move(cells));
    }
    // The group keeps the subheading with its table, so that the two worksheets can be set side by
    // side as whole units.
    return PageGroup{
        "worksheet",
        {PageSubheading{std::string(table.title)},
         grid("figures", {table.headings.begin(), table.headings.end()}, std::move(rows))}};
}

// Gives the four season figures of each hex, and marks survival twice: with a letter in the last
// column and with a class on the row.
PageTable season_summary(const WorldRecord& world) {
    static constexpr std::array<std::string_view, 6> headings = {
        "Hex", "Summer day", "Summer night", "Winter day", "Winter night", "Survival"};
    // In the order of the four middle headings. A figure added here needs its heading at the same
    // place.
    static constexpr std::array<double TemperatureRow::*, 4> figures = {
        &TemperatureRow::summer_day, &TemperatureRow::summer_night, &TemperatureRow::winter_day,
        &TemperatureRow::winter_night};
    // Derived from the worksheet's part mask and made once before the loop, since it is the same
    // for all the cells.
    const std::string season_mask = degree_mask(masks::worksheet_part);
    std::vector<std::vector<std::string>> rows;
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        const TemperatureRow& row = row_of(world, hex);
        std::vector<std::string> cells{hex_of(hex)};
        for (const auto figure : figures) {
            cells.push_back(web_figure(season_mask, row.*figure));
        }
        // The same test as in survivable_classes, so the letter and the shading agree. The letter
        // still tells the hex where shading does not show.
        cells.emplace_back(survivable(row) ? "L" : "");
        rows.push_back(std::move(cells));
    }
    return grid("figures", texts_of(headings), std::move(rows), survivable_classes(world));
}

std::string temperature_caption(const WorldRecord& world) {
    // The limits come from the constants survival_low and survival_high, so the caption follows
    // them if they change. The degree sign is the code page 437 character, one byte long, and not
    // UTF-8.
    std::string caption = "Hex bands marked L are in human survival range (between " +
                          web_plain(survival_low) + " and " + web_plain(survival_high) +
                          std::string(1, standutl::cp437::degree) + "C), shaded.";
    // The sentence on overlapping lines is added only when there are some. An empty text means
    // that the caption ends after "shaded."
    if (const std::string overlaps = temperature_overlaps(world); !overlaps.empty()) {
        caption += " Lines that lie on each other, told apart by their points: " + overlaps + ".";
    }
    return caption;
}

// The caption and the tables are made now, but the chart reads the record when it is drawn. A
// record changed in between would give a picture that does not match its table.
PageSection temperatures(const WorldRecord& world) {
    // The first heading stands over the hex and the last over the total. The six between them name
    // maximum_parts one by one.
    static constexpr std::array<std::string_view, 8> maximum_headings = {
        "Hex",          "Base",         "Latitude", "Summer plus",
        "Axial factor", "Daytime plus", "OE plus",  "Maximum"};
    // Must keep the order of the headings: the first part, base, stands under the second heading,
    // because the hex takes the first column. The arrays are static, so the spans made from them
    // stay valid.
    static constexpr std::array<double TemperatureRow::*, 6> maximum_parts = {
        &TemperatureRow::base,         &TemperatureRow::latitude,
        &TemperatureRow::summer_plus,  &TemperatureRow::axial_factor,
        &TemperatureRow::daytime_plus, &TemperatureRow::orbital_plus};
    static constexpr std::array<std::string_view, 6> minimum_headings = {
        "Hex", "Winter minus", "Axial factor", "Nighttime minus", "OE minus", "Minimum"};
    // The winter worksheet has its own axial factor member, so the heading "Axial factor" stands
    // over different figures in the two tables.
    static constexpr std::array<double TemperatureRow::*, 4> minimum_parts = {
        &TemperatureRow::winter_minus, &TemperatureRow::winter_axial_factor,
        &TemperatureRow::nighttime_minus, &TemperatureRow::orbital_minus};

    // The chart draws the summary's figures: the table under it gives them.
    return {
        "temperatures",
        "Temperatures by latitude",
        {PageFigure{[&world](standutl::MarkupWriter& out) { write_temperature_chart(out, world); },
                    temperature_caption(world)},
         PageSubheading{"Summary"}, season_summary(world),
         PageGroup{"side-by-side",
                   {worksheet_table(world, {"Maximum temperature worksheet", maximum_headings,
                                            maximum_parts, &TemperatureRow::maximum}),
                    worksheet_table(world, {"Minimum temperature worksheet", minimum_headings,
                                            minimum_parts, &TemperatureRow::minimum})}}}};
}

// ---- Page 2 ----

PageSection hydrosphere(const WorldRecord& world) {
    // The set of four names depends on the world. Only the labels change with it: the figures come
    // from the same four slots in either case.
    const WaterFeatureNames& names = water_feature_names(world);
    // Counts on from the first water feature slot, so the four slots must follow each other in the
    // enumeration, in the order of the names. Offset 2 gives the figure that belongs to names[2].
    const auto feature = [&world](int offset) {
        return web_plain(world.number(number_slot_after(NumberSlot::water_feature_first, offset)));
    };
    return {"hydrosphere",
            "Hydrosphere",
            {PageFacts{{
                {"Actual hydrographic",
                 web_figure(masks::percent, world.number(NumberSlot::hydro_percent))},
                {"Composition", world.text(TextSlot::hydrosphere_composition)},
                {"Surface", world.text(TextSlot::surface_layout)},
                {std::string(names[0]), feature(0)},
                {std::string(names[1]), feature(1)},
                {std::string(names[2]), feature(2)},
                {std::string(names[3]), feature(3)},
            }}}};
}

// Only an exact "Y" counts as present. An empty text or any other letter means that the world does
// not have the resource.
bool has_resource(const WorldRecord& world, std::size_t index) {
    return world.text(text_slot_after(TextSlot::resource_first, static_cast<int>(index))) == "Y";
}

// What the resource chart draws: each resource's target, and whether the world has it.
PageTable resource_figures(const WorldRecord& world) {
    // Targets, names and presence slots share one index. Changing the order of one of them alone
    // would put figures against the wrong resource.
    const auto targets = resource_targets(world);
    std::vector<std::vector<std::string>> rows;
    for (std::size_t index = 0; index < resource_count; ++index) {
        // Absence is written as "N" whatever the slot holds, since has_resource gives just yes or
        // no.
        rows.push_back({std::string(resource_names[index]), web_plain(targets[index]),
                        has_resource(world, index) ? "Y" : "N"});
    }
    return grid("figures", {"Resource", "Target", "Present"}, std::move(rows));
}

// Tells the presence twice: as a sentence with the names of the resources found, and as a chart
// with a table of all targets.
PageSection resources(const WorldRecord& world) {
    std::string present;
    for (std::size_t index = 0; index < resource_count; ++index) {
        if (has_resource(world, index)) {
            // The comma goes before a name, not after it, and is left out while the text is still
            // empty. Two resources found give "first, second" with nothing to cut off at the end.
            present += (present.empty() ? "" : ", ") + std::string(resource_names[index]);
        }
    }
    // An empty list is written as "none", so the paragraph does not end at its colon.
    return {
        "resources",
        "Resources",
        {standutl::PageParagraph{"Present: " + (present.empty() ? std::string("none") : present)},
         PageFigure{[&world](standutl::MarkupWriter& out) { write_resource_chart(out, world); },
                    "Each bar is the world's target for the resource: a roll of 2D6 at or "
                    "under it gave the resource (Y), a higher roll none (N).",
                    resource_figures(world)}}};
}

// One row for each nation, then the religious and tech profiles, which the record holds once for
// the whole world.
PageSection government(const WorldRecord& world) {
    static constexpr std::array<std::string_view, 3> headings = {"Nation", "Government",
                                                                 "Law profile"};
    std::vector<std::vector<std::string>> rows;
    // Nations are counted from 0 for the slots and shown from 1: the row "1" reads the first slot
    // of both series. Each series must have its slots in a row.
    for (int nation = 0; nation < nation_count(world); ++nation) {
        rows.push_back({web_plain(nation + 1),
                        world.text(text_slot_after(TextSlot::nation_government_text_first, nation)),
                        world.text(text_slot_after(TextSlot::law_profile_first, nation))});
    }
    return {"government",
            "Government and law",
            {grid("texts", texts_of(headings), std::move(rows)),
             PageFacts{{
                 {"Religious profile", world.text(TextSlot::religious_profile)},
                 {"Tech profile", world.text(TextSlot::tech_profile)},
             }}}};
}

// ---- Page 3 ----

// What the city chart draws: each group's cities, level, people and port.
PageTable city_figures(const std::vector<CityGroup>& groups) {
    // The figures of the chart with one column more than the table in city_blocks: the people of
    // each group, worked out by city_group_people.
    std::vector<std::vector<std::string>> rows;
    for (const CityGroup& group : groups) {
        // The level is a text and may carry blanks around it, which are taken off for the cell.
        rows.push_back({web_plain(group.count), standutl::trim_blanks(group.level_text),
                        web_figure(masks::population, city_group_people(group)), group.port});
    }
    return grid("figures", {"Cities", "Population level", "People", "Port"}, std::move(rows));
}

// Gives either the record's own lines as paragraphs or one table of the groups, never both. The
// result can be empty when all the lines are empty.
std::vector<PageBlock> city_blocks(const WorldRecord& world, const std::vector<CityGroup>& groups) {
    std::vector<PageBlock> blocks;
    // Groups may well exist for a world with all its people in one city. The lines are still
    // preferred then, and population adds the chart all the same.
    if (groups.empty() || all_in_one_city(world)) {
        // A single city, or lines that do not read as groups: the lines as they stand.
        for (int line = 0; line < city_line_count; ++line) {
            const std::string& text = world.text(text_slot_after(TextSlot::city_line_first, line));
            // Unused lines are skipped, as they would make empty paragraphs.
            if (!text.empty()) {
                blocks.emplace_back(standutl::PageParagraph{text});
            }
        }
        return blocks;
    }
    // There is no column for the people here: that figure stands in the table of the chart.
    static constexpr std::array<std::string_view, 3> headings = {"Cities", "Population level",
                                                                 "Port"};
    std::vector<std::vector<std::string>> rows;
    for (const CityGroup& group : groups) {
        rows.push_back(
            {web_plain(group.count), standutl::trim_blanks(group.level_text), group.port});
    }
    blocks.emplace_back(grid("figures", texts_of(headings), std::move(rows)));
    return blocks;
}

PageSection population(const WorldRecord& world) {
    // Read once and handed to both the blocks and the chart's table, so the two show the same
    // groups.
    const std::vector<CityGroup> groups = city_groups(world);
    // The facts come first in the section. The city blocks and the chart are added after them,
    // because their number depends on the record.
    PageSection section{
        "population",
        "Population and cities",
        {PageFacts{{{"Total population",
                     web_figure(masks::population, world.number(NumberSlot::total_population))},
                    {"Orbital cities", world.text(TextSlot::orbital_population)}}}}};
    // The returned vector lives until the loop ends and is not used again, so its blocks can be
    // moved out.
    for (PageBlock& block : city_blocks(world, groups)) {
        section.blocks.push_back(std::move(block));
    }
    // Without groups there is nothing to draw, and the section ends with the city lines. The
    // callback refers to the record and not to the groups, which are local and gone by the time
    // the chart is drawn.
    if (!groups.empty()) {
        section.blocks.emplace_back(PageFigure{
            [&world](standutl::MarkupWriter& out) { write_city_chart(out, world); },
            "Each bar is a city group: its cities times 10 to the power of their population "
            "level, on a logarithmic scale, so that each step of the scale is ten times the one "
            "before. The letter is the class of their port.",
            city_figures(groups)});
    }
    return section;
}

PageSection attitudes_and_customs(const WorldRecord& world) {
    PageTable attitudes;
    attitudes.css_class = "attitudes";
    // With the heading row hidden, the cells must explain themselves. This is why each begins with
    // its own label, and why the third row can have "Global" and "Interstellar" where the others
    // have "Attitude" and "Action".
    attitudes.heading_row_shown = false;
    attitudes.headings = {"Trait", "Attitude", "Action"};
    attitudes.rows = {
        {"Progressiveness", "Attitude: " + world.text(TextSlot::progressiveness_attitude),
         "Action: " + world.text(TextSlot::progressiveness_action)},
        {"Aggressiveness", "Attitude: " + world.text(TextSlot::aggressiveness_attitude),
         "Action: " + world.text(TextSlot::aggressiveness_action)},
        {"Extensiveness", "Global: " + world.text(TextSlot::extensiveness_global),
         "Interstellar: " + world.text(TextSlot::extensiveness_interstellar)},
    };
    standutl::PageList customs{{}, "customs"};
    // The bound is taken from the enumeration and includes the last slot: a first slot of 10 and a
    // last of 14 would give offsets 0 to 4, five customs. The custom slots must follow each other
    // without gaps.
    for (int offset = 0; offset <= static_cast<int>(TextSlot::custom_last) -
                                       static_cast<int>(TextSlot::custom_first);
         ++offset) {
        const std::string& custom = world.text(text_slot_after(TextSlot::custom_first, offset));
        // Empty slots are passed over wherever they stand, so the list has no blank items.
        if (!custom.empty()) {
            customs.items.push_back(custom);
        }
    }
    // Keeps the list from being empty under its subheading when the world has no customs.
    if (customs.items.empty()) {
        customs.items.emplace_back("None");
    }
    return {"culture",
            "Attitudes and customs",
            {std::move(attitudes), PageSubheading{"Customs"}, std::move(customs)}};
}

// ---- Page 7 ----

// A profile read through the legend: each character with what its position stands for; the
// separators are left out. Law profiles stand side by side, one column a nation.
PageBlock profile_legend(std::string title, ProfileLegend legend,
                         const std::vector<std::string>& profiles) {
    // One meaning for each position of the profile, the separators included, so that a position
    // can index both.
    const std::vector<std::string_view> meanings = profile_meanings(legend);
    PageTable table;
    table.css_class = "grid";
    table.headings = {"Digit", "Stands for"};
    // One column for each profile. A single profile gets the heading "Code", and three get "Nation
    // 1" to "Nation 3".
    for (std::size_t nation = 1; nation <= profiles.size(); ++nation) {
        table.headings.push_back(
            profiles.size() == 1 ? "Code" : "Nation " + web_plain(static_cast<double>(nation)));
    }
    table.column_classes = {"", "meaning"};
    // Fills up the classes to one for each column. With three nations there are 5 headings, so
    // "digit" is added three times after the first two classes.
    table.column_classes.resize(table.headings.size(), "digit");
    table.listed_in_markdown = true;
    for (std::size_t position = 0; position < meanings.size(); ++position) {
        // The row is left out but the position is still counted. With a separator in fourth place
        // the digits read 1, 2, 3, 5, which are the real places in the profile.
        if (meanings[position] == "-") {
            continue;
        }
        std::vector<std::string> row = {web_plain(static_cast<double>(position + 1)),
                                        std::string(meanings[position])};
        for (const std::string& profile : profiles) {
            // A profile shorter than the legend gets empty cells for the rest. The test also keeps
            // substr from being asked for a place past the end, where it would throw.
            row.push_back(position < profile.size() ? profile.substr(position, 1) : "");
        }
        table.rows.push_back(std::move(row));
    }
    return PageGroup{"legend", {PageSubheading{std::move(title)}, std::move(table)}};
}

PageSection code_summary(const WorldRecord& world) {
    std::vector<std::string> laws;
    std::string law_title = "Law profile";
    for (int nation = 0; nation < nation_count(world); ++nation) {
        // Kept in nation order, as profile_legend numbers its columns by the place in this vector.
        laws.push_back(world.text(text_slot_after(TextSlot::law_profile_first, nation)));
        // Adds the part of the profile before its first blank: "AB CD" adds "AB". If there is no
        // blank, find gives npos and substr takes the whole text. The profile must already be in
        // laws, since it is read from the back.
        law_title += " " + laws.back().substr(0, laws.back().find(' '));
    }
    return {
        "code-summary",
        "Code summary",
        {PageGroup{
            "side-by-side",
            {profile_legend("Religious profile " + world.text(TextSlot::religious_profile),
                            ProfileLegend::religious, {world.text(TextSlot::religious_profile)}),
             profile_legend(law_title, ProfileLegend::law, laws),
             profile_legend("Tech profile " + world.text(TextSlot::tech_profile),
                            ProfileLegend::technology, {world.text(TextSlot::tech_profile)})}}}};
}

PageSection terraforming(const WorldRecord& world) {
    // Pairs a label with its slot, so that the two cannot get out of step as in separate arrays.
    struct Flag {
        const char* label;
        TextSlot slot;
    };
    static constexpr std::array<Flag, 5> flags = {{
        {"Atmosphere", TextSlot::terraform_atmosphere},
        {"Greenhouse", TextSlot::terraform_greenhouse},
        {"Albedo", TextSlot::terraform_albedo},
        {"Hydrographics", TextSlot::terraform_hydrographic},
        {"Terrain", TextSlot::terraform_terrain},
    }};
    // Trimmed before the test for emptiness, so a list of nothing but blanks also reads "none".
    const std::string list = standutl::trim_blanks(world.terraforming_list);
    PageFacts facts;
    // The flags are shown as the record has them, in the order of the array.
    for (const Flag& flag : flags) {
        facts.pairs.push_back({flag.label, world.text(flag.slot)});
    }
    return {
        "terraforming",
        "Terraforming",
        {standutl::PageParagraph{"Terraforming: " + (list.empty() ? std::string("none") : list)},
         std::move(facts)}};
}

std::string footer_of(const SheetNotes& notes) {
    std::string text = std::string(generation_date_label) + notes.generation_date;
    // The seed is optional. Without one the footer ends after the date, with no comma left over.
    if (notes.seed) {
        text += ", seed " + *notes.seed;
    }
    return text;
}

} // namespace

// Needs a complete record, since the sections only read and format it. The notes are copied into
// the content and need not outlive it.
SheetContent world_sheet_content(const WorldRecord& world, const SheetNotes& notes) {
    SheetContent content;
    content.document_title = world.text(TextSlot::world_name) + " " +
                             world.text(TextSlot::profile_code) + " - World detail sheet";
    content.kicker = "World detail sheet";
    content.world_name = world.text(TextSlot::world_name);
    content.profile_code = world.text(TextSlot::profile_code);
    content.star = star_of(world);
    // Copied with its absence: a page that belongs to no site has no link.
    content.index_link = notes.index_link;
    // The order of these calls is the order on the page. It is not that of the page numbers in the
    // headings above: temperatures come before the hydrosphere, and government after the customs.
    content.sections.push_back(physical_data(world));
    content.sections.push_back(atmosphere(world));
    content.sections.push_back(temperatures(world));
    content.sections.push_back(hydrosphere(world));
    content.sections.push_back(resources(world));
    content.sections.push_back(population(world));
    content.sections.push_back(attitudes_and_customs(world));
    content.sections.push_back(government(world));
    content.sections.push_back(code_summary(world));
    content.sections.push_back(terraforming(world));
    content.footer = footer_of(notes);
    return content;
}

} // namespace geoscribe
