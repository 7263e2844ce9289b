/*
 * Writes the population page from texts and one number already stored in the world record: the
 * total, the ten distribution lines, then three rows of paired attitudes. begin_page must come
 * first, since it sets the page number and starts the page. end_page must come last, since on the
 * screen it waits in the menu line and sets the report's next choice.
 */
#include "geoscribe/reports/population_page.h"

#include "geoscribe/reports/page_header.h"
#include "geoscribe/reports/page_layout.h"
#include "standutl/screen/console.h"

#include <array>

namespace geoscribe {
namespace {

namespace colour = standutl::colour;

// The ten lines under the total, one text each; an empty text is an empty line.
constexpr std::array<TextSlot, 10> distribution_lines = {
    TextSlot::city_line_first,
    text_slot_after(TextSlot::city_line_first, 1),
    TextSlot::city_line_last,
    TextSlot::orbital_population,
    TextSlot::custom_first,
    text_slot_after(TextSlot::custom_first, 1),
    text_slot_after(TextSlot::custom_first, 2),
    text_slot_after(TextSlot::custom_first, 3),
    text_slot_after(TextSlot::custom_first, 4),
    TextSlot::custom_last,
};

// One printed row: two labels, each with the slot its word is read from when the page is written.
struct AttitudeRow {
    const char* left_label;
    TextSlot left_word;
    const char* right_label;
    TextSlot right_word;
};

constexpr std::array<AttitudeRow, 3> attitude_rows = {{
    {"Prog/Att", TextSlot::progressiveness_attitude, "Prog/Act", TextSlot::progressiveness_action},
    {"Aggr/Att", TextSlot::aggressiveness_attitude, "Aggr/Act", TextSlot::aggressiveness_action},
    {"Extn/Gbl", TextSlot::extensiveness_global, "Extn/Intrstlr",
     TextSlot::extensiveness_interstellar},
}};

// The left attitude has no colon before its word.
constexpr LabelColumns attitude_left{1, 0, 20};

} // namespace

void write_population_page(ReportPages& report, ReportSink& sink) {
    const WorldRecord& world = report.world;
    begin_page(report, sink, 3);
    section_title(sink, "POPULATION RELATED");
    labelled_masked(sink, left_half, "Total population", masks::population,
                    world.number(NumberSlot::total_population));
    sink.newline();
    for (const TextSlot slot : distribution_lines) {
        // No colour is set here: the lines keep colour 3, which labelled_masked left behind.
        sink.line(world.text(slot));
    }
    for (const AttitudeRow& row : attitude_rows) {
        labelled_text(sink, attitude_left, row.left_label, world.text(row.left_word));
        // The right label stands at column 40 and the left word starts at 20, so a word of up to
        // 20 characters shares the row; with 21 the line is past column 40 and the right half
        // drops to a new line.
        labelled_text(sink, right_half, row.right_label, world.text(row.right_word));
        sink.newline();
    }
    end_page(report, sink);
}

} // namespace geoscribe
