/*
 * Prints the legend page from one constant table and hands out the same table's columns as lists
 * of meanings, so that an edit to the table changes both. A cell holds either a fixed text or the
 * slot of a profile; the slot is looked up in the world only when the line is written, which lets
 * the table itself be constant. The page is written between begin_page and end_page, with the
 * heading passed through the same line writer as the legend.
 */
#include "geoscribe/reports/code_summary_page.h"

#include "geoscribe/reports/page_header.h"
#include "geoscribe/reports/page_layout.h"
#include "standutl/context.h"
#include "standutl/screen/console.h"

#include <array>
#include <optional>

namespace geoscribe {
namespace {

namespace colour = standutl::colour;

// One cell of the legend: a fixed text in colour 7, or one of the world's profiles in colour 3.
struct LegendCell {
    // The text is ignored once a profile is set. A cell with neither prints as an empty label and
    // ends its column's list of meanings.
    const char* text = "";
    std::optional<TextSlot> profile{};
};

// The members stand in the order of legend_columns; write_legend_line pairs the two by index, so a
// new member needs a column and a place in its cell array.
struct LegendLine {
    LegendCell digit;
    LegendCell religious;
    LegendCell law;
    LegendCell technology;
};

// Keeps only the slot, so it can be evaluated at compile time without a world.
constexpr LegendCell profile_cell(TextSlot slot) {
    return LegendCell{"", slot};
}
// Nations count from 1 and slots from the first: nation 1 gives law_profile_first itself, nation 4
// the slot three after it.
constexpr LegendCell law_of_nation(int nation) {
    return profile_cell(text_slot_after(TextSlot::law_profile_first, nation - 1));
}

// Start columns for digit, religious, law and technology cells, in that order.
constexpr std::array<int, 4> legend_columns = {1, 10, 35, 60};

// The row is the position of the character in the profile, so "-" rows have to stay: they hold the
// place of a separator. Trade, in the row of digit 4, is the law column's entry at index 3.
// Profiles have to stand below the last meaning of their column, since a profile cell ends the
// list just as an empty one does. The religious column gives 8 meanings, the law column 7 and the
// technology column all 18.
constexpr std::array<LegendLine, 18> legend = {{
    {{"1"}, {"God View"}, {"Overall"}, {"High Common"}},
    {{"2"}, {"Spiritual Aim"}, {"-"}, {"Low Common"}},
    {{"3"}, {"Devotion Required"}, {"Weapons"}, {"- "}},
    {{"4"}, {"Organisation"}, {"Trade"}, {"Energy"}},
    {{"5"}, {"Liturgical Formality"}, {"Criminal Law"}, {"Computer / robotic"}},
    {{"6"}, {"Missionary Fervour"}, {"Civil Law"}, {"Communications"}},
    {{"7"}, {"-"}, {"Personal Freedom"}, {"Medical"}},
    {{"8"}, {"Factor of Adherents"}, {}, {"Environment"}},
    {{"9 "}, {}, law_of_nation(1), {"-"}},
    {{"10"}, profile_cell(TextSlot::religious_profile), law_of_nation(2), {"Land Transport"}},
    {{"11"}, {}, law_of_nation(3), {"Water Transport"}},
    {{"12"}, {}, law_of_nation(4), {"Air Transport"}},
    {{"13"}, {}, {}, {"Space Transport"}},
    {{"14"}, {}, {}, {"-"}},
    {{"15"}, {}, profile_cell(TextSlot::tech_profile), {"Personal Military"}},
    {{"16"}, {}, {}, {"Heavy Military"}},
    {{"17"}, {}, {}, {"-"}},
    {{"18"}, {}, {}, {"Novelty"}},
}};

void write_legend_line(const WorldRecord& world, ReportSink& sink, const LegendLine& line) {
    // Pointers spare a copy of the cells; they refer into the line, which outlives the call.
    const std::array<const LegendCell*, 4> cells = {&line.digit, &line.religious, &line.law,
                                                    &line.technology};
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const LegendCell& cell = *cells[index];
        if (cell.profile) {
            value_at(sink, legend_columns[index], world.text(*cell.profile));
        } else {
            label_at(sink, legend_columns[index], cell.text);
        }
    }
    sink.newline();
}

// The reference points into the given line and is good only as long as that line is.
const LegendCell& cell_of(const LegendLine& line, ProfileLegend legend_column) {
    switch (legend_column) {
    case ProfileLegend::religious:
        return line.religious;
    case ProfileLegend::law:
        return line.law;
    // Leaves the switch for the return below it, so that the function also ends in a return for a
    // value outside the enumeration.
    case ProfileLegend::technology:
        break;
    }
    return line.technology;
}

} // namespace

// The views point at string literals of the constant table, so they stay valid after the return.
std::vector<std::string_view> profile_meanings(ProfileLegend legend_column) {
    std::vector<std::string_view> meanings;
    for (const LegendLine& line : legend) {
        const LegendCell& cell = cell_of(line, legend_column);
        const std::string_view text = cell.text;
        // Ends the list instead of skipping the cell: a meaning taken from below a gap would get
        // the wrong index. The technology column has no gap and runs to the end of the table.
        if (cell.profile || text.empty()) {
            break;
        }
        // "- " on the third technology line: a separator like the others.
        meanings.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
    }
    return meanings;
}

void write_code_summary_page(ReportPages& report, ReportSink& sink) {
    const WorldRecord& world = report.world;
    begin_page(report, sink, 7);
    section_title(sink, "CODE SUMMARY");
    // Built as a legend line so that the headings use the same start columns as the cells below
    // them.
    const LegendLine heading{{"Digit"}, {"Religious"}, {"Law"}, {"Technology"}};
    write_legend_line(world, sink, heading);
    for (const LegendLine& line : legend) {
        write_legend_line(world, sink, line);
    }
    // The date is read from the context's clock when the page is written, and the line appears
    // only with output to the printer.
    if (world.output_to_printer) {
        sink.newline();
        sink.line("Generation date: " + report.context.clock.date_text());
    }
    end_page(report, sink);
}

} // namespace geoscribe
