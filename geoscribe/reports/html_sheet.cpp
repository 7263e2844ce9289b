#include "geoscribe/reports/html_sheet.h"

#include "geoscribe/generation/government_religion_law.h"
#include "geoscribe/generation/resource_generation.h"
#include "geoscribe/reports/city_groups.h"
#include "geoscribe/reports/code_summary_page.h"
#include "geoscribe/reports/html_sheet_style.h"
#include "geoscribe/reports/hydrosphere_government_page.h"
#include "geoscribe/reports/page_layout.h"
#include "geoscribe/reports/temperature_pages.h"
#include "geoscribe/reports/web_figures.h"
#include "geoscribe/reports/web_page_files.h"
#include "geoscribe/reports/world_charts.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/web/html_page.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace geoscribe {
namespace {

// ---- Page structure ----

std::string star_of(const WorldRecord& world) {
    return world.text(TextSlot::star_type) + " " + world.text(TextSlot::star_size);
}

using standutl::MarkupWriter;
using Fact = standutl::LabelledValue;

// Label and figure pairs, two to a row as on the printed pages.
void write_facts(MarkupWriter& out, std::span<const Fact> facts) {
    standutl::write_labelled_values(out, "facts", facts);
}

using standutl::open_section;

// A table with a heading row; every row holds texts, the first of them its row heading.
void write_grid(MarkupWriter& out, std::string_view css_class,
                std::span<const std::string_view> headings,
                const std::vector<std::vector<std::string>>& rows,
                const std::vector<std::string>& row_classes = {}) {
    standutl::write_table(out, "grid " + std::string(css_class), headings, rows, row_classes);
}

void write_paragraph(MarkupWriter& out, std::string_view text) {
    out.element("p", text);
}

// A picture: open the figure, draw, close it with its caption.
void open_figure(MarkupWriter& out) {
    standutl::open_figure(out, "chart");
}

using standutl::close_figure;

// ---- Title ----

void write_title(MarkupWriter& out, const WorldRecord& world) {
    out.open("header", {{"class", "sheet-title"}});
    out.element("p", "World detail sheet", {{"class", "kicker"}});
    out.element("h1", world.text(TextSlot::world_name));
    out.open("p", {{"class", "codes"}});
    out.element("span", world.text(TextSlot::profile_code), {{"class", "profile-code"}});
    out.raw(" ");
    out.open("span", {{"class", "star"}});
    out.text("Star ");
    out.element("strong", star_of(world));
    out.close();
    out.close();
    out.close();
}

// ---- Page 1 ----

void write_physical_data(MarkupWriter& out, const WorldRecord& world) {
    open_section(out, "physical", "Physical data");
    const Fact facts[] = {
        {"World profile", world.text(TextSlot::profile_code)},
        {"Core type", world.text(TextSlot::core_type)},
        {"Density", web_figure(masks::two_places, world.number(NumberSlot::density))},
        {"Mass in Earths", web_figure(masks::two_places, world.number(NumberSlot::mass))},
        {"Gravity", world.text(TextSlot::gravity_text)},
        {"Axial tilt", web_degrees(masks::two_places, world.number(NumberSlot::axial_tilt))},
        {"Orbital eccentricity",
         web_figure(masks::two_places, world.number(NumberSlot::eccentricity))},
        {"Seismic stress", web_figure(masks::two_places, world.number(NumberSlot::seismic_stress))},
        {"Tectonic plates", web_plain(world.number(NumberSlot::tectonic_plates))},
        {"Volcanoes", web_plain(world.number(NumberSlot::volcanoes))},
    };
    write_facts(out, facts);
    out.close();
}

void write_atmosphere(MarkupWriter& out, const WorldRecord& world) {
    open_section(out, "atmosphere", "Atmosphere and temperature modifiers");
    const Fact atmosphere[] = {
        {"Atmospheric composition", world.text(TextSlot::atmosphere_composition)},
        {"Native life", world.text(TextSlot::life_present)},
        {"Weather control", world.text(TextSlot::weather_control)},
    };
    write_facts(out, atmosphere);
    out.element("h3", "Temperature modifiers");
    const auto signed_degrees = [&world](NumberSlot slot) {
        return web_degrees(masks::signed_two_places, world.number(slot));
    };
    const auto per_hour = [&world](NumberSlot slot) {
        return web_degrees(masks::signed_two_places, world.number(slot)) +
               std::string(masks::per_hour);
    };
    const Fact modifiers[] = {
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
    };
    write_facts(out, modifiers);
    out.close();
}

// ---- Pages 4 to 6 ----

std::string hex_of(int hex) {
    return web_plain(hex);
}

const TemperatureRow& row_of(const WorldRecord& world, int hex) {
    return world.worksheet[static_cast<std::size_t>(hex)];
}

std::vector<std::string> survivable_classes(const WorldRecord& world) {
    std::vector<std::string> classes;
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        classes.emplace_back(survivable(row_of(world, hex)) ? "survivable" : "");
    }
    return classes;
}

// One worksheet table: the hex row, then the figures under the part mask and the total with
// its sign and degree.
struct WorksheetTable {
    std::string_view title;
    std::span<const std::string_view> headings;
    std::span<double TemperatureRow::*const> parts;
    double TemperatureRow::*total;
};

void write_worksheet_table(MarkupWriter& out, const WorldRecord& world,
                           const WorksheetTable& table) {
    std::vector<std::vector<std::string>> rows;
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        const TemperatureRow& row = row_of(world, hex);
        std::vector<std::string> cells{hex_of(hex)};
        for (const auto part : table.parts) {
            cells.push_back(web_figure(masks::worksheet_part, row.*part));
        }
        cells.push_back(web_degrees(masks::worksheet_total, row.*table.total));
        rows.push_back(std::move(cells));
    }
    out.open("div", {{"class", "worksheet"}});
    out.element("h3", table.title);
    write_grid(out, "figures", table.headings, rows);
    out.close();
}

void write_season_summary(MarkupWriter& out, const WorldRecord& world) {
    static constexpr std::array<std::string_view, 6> headings = {
        "Hex", "Summer day", "Summer night", "Winter day", "Winter night", "Survival"};
    static constexpr std::array<double TemperatureRow::*, 4> figures = {
        &TemperatureRow::summer_day, &TemperatureRow::summer_night, &TemperatureRow::winter_day,
        &TemperatureRow::winter_night};
    const std::string season_mask = degree_mask(masks::worksheet_part);
    std::vector<std::vector<std::string>> rows;
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        const TemperatureRow& row = row_of(world, hex);
        std::vector<std::string> cells{hex_of(hex)};
        for (const auto figure : figures) {
            cells.push_back(web_figure(season_mask, row.*figure));
        }
        cells.emplace_back(survivable(row) ? "L" : "");
        rows.push_back(std::move(cells));
    }
    out.element("h3", "Summary");
    write_grid(out, "figures", headings, rows, survivable_classes(world));
}

void write_temperatures(MarkupWriter& out, const WorldRecord& world) {
    static constexpr std::array<std::string_view, 8> maximum_headings = {
        "Hex",          "Base",         "Latitude", "Summer plus",
        "Axial factor", "Daytime plus", "OE plus",  "Maximum"};
    static constexpr std::array<double TemperatureRow::*, 6> maximum_parts = {
        &TemperatureRow::base,         &TemperatureRow::latitude,
        &TemperatureRow::summer_plus,  &TemperatureRow::axial_factor,
        &TemperatureRow::daytime_plus, &TemperatureRow::orbital_plus};
    static constexpr std::array<std::string_view, 6> minimum_headings = {
        "Hex", "Winter minus", "Axial factor", "Nighttime minus", "OE minus", "Minimum"};
    static constexpr std::array<double TemperatureRow::*, 4> minimum_parts = {
        &TemperatureRow::winter_minus, &TemperatureRow::winter_axial_factor,
        &TemperatureRow::nighttime_minus, &TemperatureRow::orbital_minus};

    open_section(out, "temperatures", "Temperatures by latitude");
    open_figure(out);
    write_temperature_chart(out, world);
    std::string caption = "Hex bands marked L are in human survival range (between " +
                          web_plain(survival_low) + " and " + web_plain(survival_high) +
                          std::string(1, standutl::cp437::degree) + "C), shaded.";
    if (const std::string overlaps = temperature_overlaps(world); !overlaps.empty()) {
        caption += " Lines that lie on each other, told apart by their points: " + overlaps + ".";
    }
    close_figure(out, caption);
    write_season_summary(out, world);
    out.open("div", {{"class", "side-by-side"}});
    write_worksheet_table(out, world,
                          {"Maximum temperature worksheet", maximum_headings, maximum_parts,
                           &TemperatureRow::maximum});
    write_worksheet_table(out, world,
                          {"Minimum temperature worksheet", minimum_headings, minimum_parts,
                           &TemperatureRow::minimum});
    out.close();
    out.close();
}

// ---- Page 2 ----

void write_hydrosphere(MarkupWriter& out, const WorldRecord& world) {
    open_section(out, "hydrosphere", "Hydrosphere");
    const WaterFeatureNames& names = water_feature_names(world);
    const auto feature = [&world](int offset) {
        return web_plain(world.number(number_slot_after(NumberSlot::water_feature_first, offset)));
    };
    const Fact facts[] = {
        {"Actual hydrographic",
         web_figure(masks::percent, world.number(NumberSlot::hydro_percent))},
        {"Composition", world.text(TextSlot::hydrosphere_composition)},
        {"Surface", world.text(TextSlot::surface_layout)},
        {std::string(names[0]), feature(0)},
        {std::string(names[1]), feature(1)},
        {std::string(names[2]), feature(2)},
        {std::string(names[3]), feature(3)},
    };
    write_facts(out, facts);
    out.close();
}

void write_resources(MarkupWriter& out, const WorldRecord& world) {
    open_section(out, "resources", "Resources");
    std::string present;
    for (std::size_t index = 0; index < resource_count; ++index) {
        if (world.text(text_slot_after(TextSlot::resource_first, static_cast<int>(index))) == "Y") {
            present += (present.empty() ? "" : ", ") + std::string(resource_names[index]);
        }
    }
    write_paragraph(out, "Present: " + (present.empty() ? std::string("none") : present));
    open_figure(out);
    write_resource_chart(out, world);
    close_figure(out, "Each bar is the world's target for the resource: a roll of 2D6 at or "
                      "under it gave the resource (Y), a higher roll none (N).");
    out.close();
}

void write_government(MarkupWriter& out, const WorldRecord& world) {
    static constexpr std::array<std::string_view, 3> headings = {"Nation", "Government",
                                                                 "Law profile"};
    open_section(out, "government", "Government and law");
    std::vector<std::vector<std::string>> rows;
    for (int nation = 0; nation < nation_count(world); ++nation) {
        rows.push_back({web_plain(nation + 1),
                        world.text(text_slot_after(TextSlot::nation_government_text_first, nation)),
                        world.text(text_slot_after(TextSlot::law_profile_first, nation))});
    }
    write_grid(out, "texts", headings, rows);
    const Fact profiles[] = {
        {"Religious profile", world.text(TextSlot::religious_profile)},
        {"Tech profile", world.text(TextSlot::tech_profile)},
    };
    write_facts(out, profiles);
    out.close();
}

// ---- Page 3 ----

void write_population(MarkupWriter& out, const WorldRecord& world) {
    open_section(out, "population", "Population and cities");
    const Fact total[] = {
        {"Total population",
         web_figure(masks::population, world.number(NumberSlot::total_population))},
        {"Orbital cities", world.text(TextSlot::orbital_population)}};
    write_facts(out, total);
    const std::vector<CityGroup> groups = city_groups(world);
    if (groups.empty() || all_in_one_city(world)) {
        // A single city, or lines that do not read as groups: the lines as they stand.
        for (int line = 0; line < city_line_count; ++line) {
            const std::string& text = world.text(text_slot_after(TextSlot::city_line_first, line));
            if (!text.empty()) {
                write_paragraph(out, text);
            }
        }
    } else {
        static constexpr std::array<std::string_view, 3> headings = {"Cities", "Population level",
                                                                     "Port"};
        std::vector<std::vector<std::string>> rows;
        for (const CityGroup& group : groups) {
            rows.push_back(
                {web_plain(group.count), standutl::trim_blanks(group.level_text), group.port});
        }
        write_grid(out, "figures", headings, rows);
    }
    if (!groups.empty()) {
        open_figure(out);
        write_city_chart(out, world);
        close_figure(out, "Each bar is a city group: its cities times 10 to the power of their "
                          "population level, on a logarithmic scale, so that each step of the "
                          "scale is ten times the one before. The letter is the class of their "
                          "port.");
    }
    out.close();
}

void write_attitudes_and_customs(MarkupWriter& out, const WorldRecord& world) {
    open_section(out, "culture", "Attitudes and customs");
    const std::vector<std::vector<std::string>> attitudes = {
        {"Progressiveness", "Attitude: " + world.text(TextSlot::progressiveness_attitude),
         "Action: " + world.text(TextSlot::progressiveness_action)},
        {"Aggressiveness", "Attitude: " + world.text(TextSlot::aggressiveness_attitude),
         "Action: " + world.text(TextSlot::aggressiveness_action)},
        {"Extensiveness", "Global: " + world.text(TextSlot::extensiveness_global),
         "Interstellar: " + world.text(TextSlot::extensiveness_interstellar)},
    };
    out.open("table", {{"class", "attitudes"}});
    out.open("tbody");
    for (const auto& row : attitudes) {
        out.open("tr");
        out.element("th", row[0], {{"scope", "row"}});
        out.element("td", row[1]);
        out.element("td", row[2]);
        out.close();
    }
    out.close();
    out.close();
    out.element("h3", "Customs");
    out.open("ul", {{"class", "customs"}});
    bool any = false;
    for (int offset = 0; offset <= static_cast<int>(TextSlot::custom_last) -
                                       static_cast<int>(TextSlot::custom_first);
         ++offset) {
        const std::string& custom = world.text(text_slot_after(TextSlot::custom_first, offset));
        if (!custom.empty()) {
            out.element("li", custom);
            any = true;
        }
    }
    if (!any) {
        out.element("li", "None");
    }
    out.close();
    out.close();
}

// ---- Page 7 ----

// A profile read through the legend: each character with what its position stands for; the
// separators are left out. Law profiles stand side by side, one column a nation.
void write_profile_legend(MarkupWriter& out, std::string_view title, ProfileLegend legend,
                          const std::vector<std::string>& profiles) {
    const std::vector<std::string_view> meanings = profile_meanings(legend);
    out.open("div", {{"class", "legend"}});
    out.element("h3", title);
    std::vector<std::string> headings = {"Digit", "Stands for"};
    for (std::size_t nation = 1; nation <= profiles.size(); ++nation) {
        headings.push_back(
            profiles.size() == 1 ? "Code" : "Nation " + web_plain(static_cast<double>(nation)));
    }
    const std::vector<std::string_view> heading_views(headings.begin(), headings.end());
    standutl::open_table(out, "grid", heading_views);
    for (std::size_t position = 0; position < meanings.size(); ++position) {
        if (meanings[position] == "-") {
            continue;
        }
        out.open("tr");
        out.element("th", web_plain(static_cast<double>(position + 1)), {{"scope", "row"}});
        out.element("td", meanings[position], {{"class", "meaning"}});
        for (const std::string& profile : profiles) {
            out.element("td", position < profile.size() ? profile.substr(position, 1) : "",
                        {{"class", "digit"}});
        }
        out.close();
    }
    standutl::close_table(out);
    out.close();
}

void write_code_summary(MarkupWriter& out, const WorldRecord& world) {
    open_section(out, "code-summary", "Code summary");
    out.open("div", {{"class", "side-by-side"}});
    write_profile_legend(out, "Religious profile " + world.text(TextSlot::religious_profile),
                         ProfileLegend::religious, {world.text(TextSlot::religious_profile)});
    std::vector<std::string> laws;
    std::string law_title = "Law profile";
    for (int nation = 0; nation < nation_count(world); ++nation) {
        laws.push_back(world.text(text_slot_after(TextSlot::law_profile_first, nation)));
        law_title += " " + laws.back().substr(0, laws.back().find(' '));
    }
    write_profile_legend(out, law_title, ProfileLegend::law, laws);
    write_profile_legend(out, "Tech profile " + world.text(TextSlot::tech_profile),
                         ProfileLegend::technology, {world.text(TextSlot::tech_profile)});
    out.close();
    out.close();
}

void write_terraforming(MarkupWriter& out, const WorldRecord& world) {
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
    open_section(out, "terraforming", "Terraforming");
    const std::string list = standutl::trim_blanks(world.terraforming_list);
    write_paragraph(out, "Terraforming: " + (list.empty() ? std::string("none") : list));
    std::vector<Fact> facts;
    for (const Flag& flag : flags) {
        facts.push_back({flag.label, world.text(flag.slot)});
    }
    write_facts(out, facts);
    out.close();
}

void write_footer(MarkupWriter& out, const SheetNotes& notes) {
    std::string text = std::string(generation_date_label) + notes.generation_date;
    if (notes.seed) {
        text += ", seed " + *notes.seed;
    }
    out.element("footer", text);
}

} // namespace

std::string world_sheet_html(const WorldRecord& world, const SheetNotes& notes) {
    MarkupWriter out;
    standutl::open_document(out,
                            world.text(TextSlot::world_name) + " " +
                                world.text(TextSlot::profile_code) + " - World detail sheet",
                            sheet_style);
    if (notes.index_link) {
        out.open("nav", {{"class", "site"}});
        out.element("a", "All worlds of the site", {{"href", *notes.index_link}});
        out.close();
    }
    write_title(out, world);
    out.open("main");
    write_physical_data(out, world);
    write_atmosphere(out, world);
    write_temperatures(out, world);
    write_hydrosphere(out, world);
    write_resources(out, world);
    write_population(out, world);
    write_attitudes_and_customs(out, world);
    write_government(out, world);
    write_code_summary(out, world);
    // The last section and the footer move together, so that no printed page holds the footer
    // alone.
    out.open("div", {{"class", "sheet-end"}});
    write_terraforming(out, world);
    write_footer(out, notes);
    out.close();
    out.close();
    return standutl::close_document(out);
}

} // namespace geoscribe
