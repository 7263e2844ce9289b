#include "geoscribe/reports/site_index.h"

#include "geoscribe/reports/html_sheet_style.h"
#include "geoscribe/reports/web_page_files.h"
#include "standutl/web/html_page.h"

#include <array>
#include <map>
#include <set>
#include <string_view>

namespace geoscribe {
namespace {

using standutl::MarkupWriter;

// The index's own rules, after the world page's style sheet that it shares.
constexpr std::string_view index_style = R"css(
.summary-charts { display: flex; flex-wrap: wrap; gap: .5rem 2rem; align-items: flex-end; }
.summary-charts figure { margin: .4rem 0; }
.summary-charts figure svg { width: auto; max-width: 100%; height: 7.5rem; }
svg .count-column { fill: var(--accent); }
svg .count-value { fill: var(--muted); font-size: 11px; }
svg .count-label { font: bold 12px "DejaVu Sans Mono", Consolas, monospace; }
.wide-table { max-width: 100%; overflow-x: auto; }
table.grid.worlds { font-size: .88rem; }
table.grid.worlds th, table.grid.worlds td { padding: .18rem .4rem; }
table.grid.worlds td.text, table.grid.worlds th { text-align: left; }
table.grid.worlds tbody th { color: var(--ink); }
table.grid.worlds td.code { text-align: center; font-family: "DejaVu Sans Mono", Consolas, monospace; }
table.grid.left-out td { text-align: left; white-space: normal; }
@media print { table.grid.worlds a { color: inherit; text-decoration: none; } }
)css";

constexpr std::array<std::string_view, 11> world_headings = {
    "Name", "System", "Orbit", "Profile", "Star", "Pop.", "Gov.", "Law", "Tech", "Port", "Page"};
constexpr std::array<std::string_view, 2> left_out_headings = {"File", "Reason"};

struct ChartOf {
    std::string_view title;
    std::string IndexedWorld::*code;
};
constexpr std::array<ChartOf, 3> summary_charts = {{
    {"Starports", &IndexedWorld::starport},
    {"Populations", &IndexedWorld::population},
    {"Tech levels", &IndexedWorld::tech},
}};

std::string count_text(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::size_t system_count(const std::vector<IndexedWorld>& worlds) {
    std::set<std::string> systems;
    for (const IndexedWorld& world : worlds) {
        systems.insert(world.system);
    }
    return systems.size();
}

void write_title(MarkupWriter& out, const SiteIndex& index) {
    out.open("header", {{"class", "sheet-title"}});
    out.element("p", "World index", {{"class", "kicker"}});
    out.element("h1", "Worlds of the site");
    std::string from = "From ";
    for (std::size_t at = 0; at < index.directories.size(); ++at) {
        from += (at == 0 ? "" : ", ") + index.directories[at];
    }
    out.element("p", from, {{"class", "codes"}});
    out.close();
}

void write_summary(MarkupWriter& out, const SiteIndex& index) {
    standutl::open_section(out, "summary", "Summary");
    out.element(
        "p", count_text(index.worlds.size(), "world", "worlds") + " in " +
                 count_text(system_count(index.worlds), "star system", "star systems") +
                 (index.left_out.empty()
                      ? std::string()
                      : "; " + count_text(index.left_out.size(), "file", "files") + " left out"));
    out.open("div", {{"class", "summary-charts"}});
    for (const ChartOf& chart : summary_charts) {
        const std::vector<standutl::CountColumn> counts = code_counts(index.worlds, chart.code);
        standutl::open_figure(out, "chart");
        standutl::write_count_chart(out, counts,
                                    std::string(chart.title) + " of the worlds, by code");
        standutl::close_figure(out, chart.title);
    }
    out.close();
    out.close();
}

void write_world_row(MarkupWriter& out, const IndexedWorld& world) {
    out.open("tr");
    out.element("th", world.name, {{"scope", "row"}});
    out.element("td", world.system, {{"class", "text"}});
    out.element("td", world.orbit, {{"class", "text"}});
    out.element("td", world.profile_code, {{"class", "code"}});
    out.element("td", world.star, {{"class", "text"}});
    for (const std::string* code :
         {&world.population, &world.government, &world.law, &world.tech, &world.starport}) {
        out.element("td", *code, {{"class", "code"}});
    }
    out.open("td", {{"class", "text"}});
    out.element("a", "World " + std::to_string(world.world_line), {{"href", world.page}});
    out.close();
    out.close();
}

void write_world_table(MarkupWriter& out, const SiteIndex& index) {
    standutl::open_section(out, "worlds", "Worlds");
    // Eleven columns may be wider than the page: the table then scrolls inside its section.
    out.open("div", {{"class", "wide-table"}});
    standutl::open_table(out, "grid worlds", world_headings);
    for (const IndexedWorld& world : index.worlds) {
        write_world_row(out, world);
    }
    standutl::close_table(out);
    out.close();
    out.close();
}

void write_left_out(MarkupWriter& out, const SiteIndex& index) {
    if (index.left_out.empty()) {
        return;
    }
    standutl::open_section(out, "left-out", "Files left out");
    std::vector<std::vector<std::string>> rows;
    for (const LeftOutFile& file : index.left_out) {
        rows.push_back({file.file, file.reason});
    }
    standutl::write_table(out, "grid left-out", left_out_headings, rows);
    out.close();
}

} // namespace

std::vector<standutl::CountColumn> code_counts(const std::vector<IndexedWorld>& worlds,
                                               std::string IndexedWorld::*code) {
    std::map<std::string, int> counts;
    for (const IndexedWorld& world : worlds) {
        ++counts[world.*code];
    }
    std::vector<standutl::CountColumn> columns;
    for (const auto& [value, count] : counts) {
        columns.push_back({value.empty() ? std::string("-") : value, count});
    }
    return columns;
}

std::string site_index_html(const SiteIndex& index) {
    MarkupWriter out;
    standutl::open_document(out, "Worlds of the site - World index",
                            std::string(sheet_style) + std::string(index_style));
    write_title(out, index);
    out.open("main");
    write_summary(out, index);
    write_world_table(out, index);
    write_left_out(out, index);
    out.close();
    out.element("footer", std::string(generation_date_label) + index.generation_date + ", seed " +
                              index.seed);
    return standutl::close_document(out);
}

} // namespace geoscribe
