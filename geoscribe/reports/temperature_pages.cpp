/*
 * Writes report pages 4, 5 and 6 from the rows of the world's temperature worksheet. Pages 4 and 5
 * share one row writer driven by tables of columns and fields, so a column is changed in its table
 * and in the page's heading strings, not in the loop. Page 6 prints the four season figures and
 * asks survivable() about each row to choose its colour and mark. Colour is state that stays in
 * the sink, so the headings, the rows and the closing note each set their own before they write.
 */
#include "geoscribe/reports/temperature_pages.h"

#include "geoscribe/reports/page_header.h"
#include "geoscribe/reports/page_layout.h"
#include "standutl/context.h"
#include "standutl/format/number_text.h"
#include "standutl/screen/console.h"

#include <array>
#include <span>
#include <string>

namespace geoscribe {
namespace {

namespace colour = standutl::colour;

constexpr std::string_view part_mask = masks::worksheet_part;
constexpr std::string_view total_mask = masks::worksheet_total;

// One figure of a worksheet row and the column it stands at.
struct WorksheetColumn {
    int column;
    // A pointer to member names a field without a row; the row loop applies it as row.*figure to
    // whichever row it has reached.
    double TemperatureRow::*figure;
};

// Columns count from 1 and have to agree with the blanks in the page's heading strings: HEX
// follows seven blanks there and so stands in column 8, over the row numbers.
constexpr int maximum_row_number_column = 8;
constexpr std::array<WorksheetColumn, 6> maximum_parts = {{
    {14, &TemperatureRow::base},
    {22, &TemperatureRow::latitude},
    {30, &TemperatureRow::summer_plus},
    {38, &TemperatureRow::axial_factor},
    {45, &TemperatureRow::daytime_plus},
    {54, &TemperatureRow::orbital_plus},
}};
constexpr WorksheetColumn maximum_total{63, &TemperatureRow::maximum};

constexpr int minimum_row_number_column = 1;
constexpr std::array<WorksheetColumn, 4> minimum_parts = {{
    {8, &TemperatureRow::winter_minus},
    {16, &TemperatureRow::winter_axial_factor},
    {24, &TemperatureRow::nighttime_minus},
    {32, &TemperatureRow::orbital_minus},
}};
constexpr WorksheetColumn minimum_total{43, &TemperatureRow::minimum};

// The season figures of the summary, in column order.
constexpr std::array<double TemperatureRow::*, 4> season_figures = {
    &TemperatureRow::summer_day, &TemperatureRow::summer_night, &TemperatureRow::winter_day,
    &TemperatureRow::winter_night};
// The summary's figures start in the second 14-column print zone.
constexpr int season_figures_column = 15;
constexpr const char* survivable_mark = "    L";

// The worksheet pages leave an empty line under their title.
void write_title(ReportSink& sink, const char* title) {
    section_title(sink, title);
    sink.newline();
}

void write_headings(ReportSink& sink, std::span<const char* const> headings) {
    sink.set_colour(colour::white);
    for (const char* heading : headings) {
        sink.line(heading);
    }
}

// Rows 1 to 11: the row number, the parts under the part mask and the total with its sign.
void write_worksheet_rows(const WorldRecord& world, ReportSink& sink, int row_number_column,
                          std::span<const WorksheetColumn> parts, WorksheetColumn total) {
    const std::string signed_degrees = degree_mask(total_mask);
    sink.set_colour(colour::cyan);
    // Hex rows count from 1 and index the worksheet directly, so element 0 is not read here.
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        const TemperatureRow& row = world.worksheet[static_cast<std::size_t>(hex)];
        sink.move_to(row_number_column);
        sink.number(hex);
        for (const WorksheetColumn& part : parts) {
            sink.move_to(part.column);
            sink.masked(part_mask, row.*part.figure);
        }
        sink.move_to(total.column);
        sink.masked(signed_degrees, row.*total.figure);
        sink.newline();
    }
}

bool within_survival_range(double temperature) {
    // Compared as the figure reads, so that a worksheet sum landing on a bound counts inside.
    const double figure = standutl::round7(temperature);
    // Both bounds count as inside. The rounding serves this test alone: the summary page prints
    // the unrounded value through its mask.
    return figure >= survival_low && figure <= survival_high;
}

// Where green cannot show the survivable rows, the "L" marks them: on paper, in the filed sheet,
// and in the terminal's monochrome look (NO_COLOR), where green on black is plain text.
bool marks_survivable_rows(const ReportPages& report) {
    // Either reason is enough, and NO_COLOR is tested for being set, whatever its value.
    return report.world.output_to_printer || report.context.environment("NO_COLOR").has_value();
}

void write_survival_note(ReportSink& sink, bool marked) {
    sink.line(" ");
    sink.set_colour(colour::white);
    sink.text(marked ? "Hex bands marked L are in human survival range (between"
                     : "Hex bands in green are in human survival range (between");
    // The bounds printed are the constants that within_survival_range() tests, so note and marking
    // cannot drift apart.
    sink.number(survival_high);
    sink.text("and ");
    sink.number(survival_low);
    sink.line(")");
}

} // namespace

bool survivable(const TemperatureRow& row) {
    for (const auto figure : season_figures) {
        // One figure outside the range settles the row, so the rest are not looked at.
        if (!within_survival_range(row.*figure)) {
            return false;
        }
    }
    return true;
}

void write_maximum_worksheet_page(ReportPages& report, ReportSink& sink) {
    static constexpr std::array<const char*, 2> headings = {
        "                      LATT  SUMMER   AXIAL DAYTIME   OE    MAXIMUM",
        "       HEX    BASE     MOD    PLUS  FACTOR    PLUS  PLUS   TEMPERATURE"};
    begin_page(report, sink, 4);
    write_title(sink, "MAXIMUM TEMPERATURE WORKSHEET");
    write_headings(sink, headings);
    // Parts and total come from the record as they stand; the total is not added up from the parts
    // here.
    write_worksheet_rows(report.world, sink, maximum_row_number_column, maximum_parts,
                         maximum_total);
    end_page(report, sink);
}

void write_minimum_worksheet_page(ReportPages& report, ReportSink& sink) {
    static constexpr std::array<const char*, 3> headings = {
        " ", "HEX    WINTER   AXIAL NIGHTIME  OE    MINIMUM",
        "       MINUS  FACTOR   MINUS   MINUS TEMPERATURE"};
    begin_page(report, sink, 5);
    write_title(sink, "MINIMUM TEMPERATURE WORKSHEET");
    write_headings(sink, headings);
    write_worksheet_rows(report.world, sink, minimum_row_number_column, minimum_parts,
                         minimum_total);
    end_page(report, sink);
}

void write_worksheet_summary_page(ReportPages& report, ReportSink& sink) {
    static constexpr std::array<const char*, 1> headings = {
        "HEX            SMR DAY  SMR NGT  WTR DAY  WTR NGT"};
    const WorldRecord& world = report.world;
    // Settled once, before the rows, so that the closing note describes the same marking the rows
    // carry.
    const bool marked = marks_survivable_rows(report);
    // The four figures follow one another with no move_to() between them, so the blank at the
    // mask's end keeps them apart.
    const std::string season_mask = degree_mask(part_mask) + " ";
    begin_page(report, sink, 6);
    write_title(sink, "TEMPERATURE WORKSHEET SUMMARY");
    write_headings(sink, headings);
    for (int hex = 1; hex <= worksheet_rows; ++hex) {
        const TemperatureRow& row = world.worksheet[static_cast<std::size_t>(hex)];
        const bool green = survivable(row);
        sink.set_colour(green ? colour::green : colour::cyan);
        sink.number(hex);
        sink.move_to(season_figures_column);
        for (const auto figure : season_figures) {
            sink.masked(season_mask, row.*figure);
        }
        if (green && marked) {
            sink.text(survivable_mark);
        }
        sink.newline();
        // Green must not run on past its row: after the last one, the blank line that opens the
        // note is written in cyan.
        sink.set_colour(colour::cyan);
    }
    write_survival_note(sink, marked);
    end_page(report, sink);
}

} // namespace geoscribe
