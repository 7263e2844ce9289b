/*
 * Builds the index of a site and writes it as HTML or as Markdown. site_index_content gathers the
 * titles, the summary with its charts, the table of worlds and, when there are any, the files left
 * out. Both writers start from that same content, so they differ in form and not in what they say.
 * The charts rest on code_counts, which counts the worlds for one member of IndexedWorld chosen by
 * pointer. The content holds copies of the texts and counts, so it does not depend on the index
 * once it is made.
 */
#include "geoscribe/reports/site_index.h"

#include "geoscribe/reports/html_sheet_style.h"
#include "geoscribe/reports/web_page_files.h"
#include "standutl/web/html_content.h"
#include "standutl/web/html_page.h"
#include "standutl/web/markdown_content.h"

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

// The cells and the column classes in world_table follow this order, so a new column has to be
// added in all three places.
constexpr std::array<std::string_view, 11> world_headings = {
    "Name", "System", "Orbit", "Profile", "Star", "Pop.", "Gov.", "Law", "Tech", "Port", "Page"};
// The last column, counted from 0: 11 headings give 10. It follows by itself if columns are added
// before it.
constexpr std::size_t page_column = world_headings.size() - 1;
constexpr std::array<std::string_view, 2> left_out_headings = {"File", "Reason"};

// Describes one chart of the summary, so that count_figure can make them all alike.
struct ChartOf {
    std::string_view title;
    std::string_view code_heading; // over the codes in the table of the chart's figures
    // Says which text of a world is counted.
    std::string IndexedWorld::*code;
};
// Charts appear in this order. One more entry here is enough for another chart.
constexpr std::array<ChartOf, 3> summary_charts = {{
    {"Starports", "Starport", &IndexedWorld::starport},
    {"Populations", "Population", &IndexedWorld::population},
    {"Tech levels", "Tech level", &IndexedWorld::tech},
}};

template <std::size_t count>
std::vector<std::string> texts_of(const std::array<std::string_view, count>& headings) {
    return {headings.begin(), headings.end()};
}

// Only a count of 1 takes the singular, so 0 gives "0 worlds".
std::string count_text(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// Counts different system texts by putting them into a set: worlds in systems "a", "a" and "b"
// give 2. The texts are compared exactly, so two spellings of one file would count as two systems.
std::size_t system_count(const std::vector<IndexedWorld>& worlds) {
    std::set<std::string> systems;
    for (const IndexedWorld& world : worlds) {
        systems.insert(world.system);
    }
    return systems.size();
}

std::string from_line(const SiteIndex& index) {
    std::string from = "From ";
    for (std::size_t at = 0; at < index.directories.size(); ++at) {
        // The comma is put before every directory but the first, so the line does not end in one.
        from += (at == 0 ? "" : ", ") + index.directories[at];
    }
    return from;
}

// Makes the chart and the table of its figures from a single count, so the two cannot disagree.
standutl::PageFigure count_figure(const SiteIndex& index, const ChartOf& chart) {
    std::vector<standutl::CountColumn> counts = code_counts(index.worlds, chart.code);
    standutl::PageTable figures;
    figures.css_class = "grid figures";
    figures.headings = {std::string(chart.code_heading), "Worlds"};
    // Has to come before the counts are moved into the callback below, which leaves the vector
    // without its columns.
    for (const standutl::CountColumn& column : counts) {
        figures.rows.push_back({column.label, std::to_string(column.count)});
    }
    const std::string label = std::string(chart.title) + " of the worlds, by code";
    // The callback owns its counts and label, because it runs after this function has returned.
    return {[counts = std::move(counts), label](MarkupWriter& out) {
                standutl::write_count_chart(out, counts, label);
            },
            std::string(chart.title), std::move(figures)};
}

standutl::PageSection summary(const SiteIndex& index) {
    standutl::PageGroup charts{"summary-charts", {}};
    for (const ChartOf& chart : summary_charts) {
        charts.blocks.emplace_back(count_figure(index, chart));
    }
    // With 12 worlds in 3 systems and one file left out this reads "12 worlds in 3 star systems; 1
    // file left out". The part from the semicolon on is dropped when no file was left out.
    return {"summary",
            "Summary",
            {standutl::PageParagraph{
                 count_text(index.worlds.size(), "world", "worlds") + " in " +
                 count_text(system_count(index.worlds), "star system", "star systems") +
                 (index.left_out.empty()
                      ? std::string()
                      : "; " + count_text(index.left_out.size(), "file", "files") + " left out")},
             std::move(charts)}};
}

standutl::PageSection world_table(const SiteIndex& index) {
    standutl::PageTable table;
    table.css_class = "grid worlds";
    table.headings = texts_of(world_headings);
    // One class for each of the 11 headings. The name column has an empty one, which keeps the
    // later classes in their places.
    table.column_classes = {"",     "text", "text", "code", "text", "code",
                            "code", "code", "code", "code", "text"};
    // Tells which column carries the links, the one with the cells "World 1" and so on.
    table.link_column = page_column;
    for (const IndexedWorld& world : index.worlds) {
        table.rows.push_back({world.name, world.system, world.orbit, world.profile_code, world.star,
                              world.population, world.government, world.law, world.tech,
                              world.starport, "World " + std::to_string(world.world_line)});
        // One link is added with each row, so that link and row have the same index. Skipping one
        // would send the later rows to the wrong pages.
        table.links.push_back(world.page);
    }
    // Eleven columns may be wider than the page: the table then scrolls inside its section.
    return {"worlds", "Worlds", {standutl::PageGroup{"wide-table", {std::move(table)}}}};
}

// Called only when there are such files, so the table has at least one row.
standutl::PageSection left_out(const SiteIndex& index) {
    standutl::PageTable table;
    table.css_class = "grid left-out";
    table.headings = texts_of(left_out_headings);
    for (const LeftOutFile& file : index.left_out) {
        table.rows.push_back({file.file, file.reason});
    }
    return {"left-out", "Files left out", {std::move(table)}};
}

} // namespace

std::vector<standutl::CountColumn> code_counts(const std::vector<IndexedWorld>& worlds,
                                               std::string IndexedWorld::*code) {
    // The map sorts as it counts. It compares character by character, which puts digits before
    // capital letters, and an empty code before both.
    std::map<std::string, int> counts;
    for (const IndexedWorld& world : worlds) {
        // A code met for the first time starts at 0 and so becomes 1.
        ++counts[world.*code];
    }
    std::vector<standutl::CountColumn> columns;
    for (const auto& [value, count] : counts) {
        // An empty code would leave its column without a label, so it is shown as "-". Worlds with
        // "A", "5", "A" and an empty code give "-" 1, "5" 1, "A" 2.
        columns.push_back({value.empty() ? std::string("-") : value, count});
    }
    return columns;
}

SiteIndexContent site_index_content(const SiteIndex& index) {
    SiteIndexContent content;
    content.document_title = "Worlds of the site - World index";
    content.kicker = "World index";
    content.heading = "Worlds of the site";
    content.from = from_line(index);
    content.sections.push_back(summary(index));
    content.sections.push_back(world_table(index));
    // Agrees with the summary, which names files left out under the same condition.
    if (!index.left_out.empty()) {
        content.sections.push_back(left_out(index));
    }
    // The seed stands here without a test, as SiteIndex holds it as a plain text and not as an
    // optional one.
    content.footer =
        std::string(generation_date_label) + index.generation_date + ", seed " + index.seed;
    return content;
}

std::string site_index_html(const SiteIndex& index) {
    const SiteIndexContent content = site_index_content(index);
    MarkupWriter out;
    // The index's rules come second because, of two equally specific CSS rules, the later one
    // wins. They can thus adjust the shared style.
    standutl::open_document(out, content.document_title,
                            std::string(sheet_style) + std::string(index_style));
    // Each open needs its close in turn: the header must be closed before main is opened, or main
    // would lie inside it.
    out.open("header", {{"class", "sheet-title"}});
    out.element("p", content.kicker, {{"class", "kicker"}});
    out.element("h1", content.heading);
    out.element("p", content.from, {{"class", "codes"}});
    out.close();
    out.open("main");
    for (const standutl::PageSection& section : content.sections) {
        standutl::write_html_section(out, section);
    }
    out.close();
    out.element("footer", content.footer);
    // Ends the document that open_document began, so nothing may be written after it.
    return standutl::close_document(out);
}

std::string site_index_markdown(const SiteIndex& index) {
    const SiteIndexContent content = site_index_content(index);
    standutl::MarkdownWriter out;
    out.heading(1, content.heading);
    // Puts the kicker and the origin into one paragraph, where the web page has them above and
    // below the heading. The document title is not used in Markdown.
    out.paragraph(content.kicker + ". " + content.from);
    for (const standutl::PageSection& section : content.sections) {
        standutl::write_markdown_section(out, section);
    }
    out.paragraph(content.footer);
    return out.finish();
}

} // namespace geoscribe
