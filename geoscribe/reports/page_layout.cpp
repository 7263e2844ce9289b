/*
 * Places titles, labels and values on a report line through the ReportSink. The three labelled
 * functions share label_and_colon, which leaves colour and column ready, so that each adds only
 * its value. The columns of a row must rise from left to right, because move_to starts a new line
 * when the column is already passed.
 */
#include "geoscribe/reports/page_layout.h"

#include "standutl/format/cp437.h"
#include "standutl/screen/console.h"

namespace geoscribe {
namespace {

namespace colour = standutl::colour;

// The label and its colon in colour 7; the cursor then waits at the value column in colour 3.
void label_and_colon(ReportSink& sink, LabelColumns item, std::string_view label) {
    label_at(sink, item.label, label);
    if (item.colon != 0) {
        sink.move_to(item.colon);
        sink.text(":");
    }
    // The colour changes only after the colon, which so keeps the label's colour.
    sink.set_colour(colour::cyan);
    sink.move_to(item.value);
}

} // namespace

void section_title(ReportSink& sink, std::string_view title) {
    sink.set_colour(colour::green);
    sink.line(title);
}

void label_at(ReportSink& sink, int column, std::string_view text) {
    sink.set_colour(colour::white);
    sink.move_to(column);
    sink.text(text);
}

void value_at(ReportSink& sink, int column, std::string_view text) {
    sink.set_colour(colour::cyan);
    sink.move_to(column);
    sink.text(text);
}

void labelled_text(ReportSink& sink, LabelColumns item, std::string_view label,
                   std::string_view value) {
    label_and_colon(sink, item, label);
    sink.text(value);
}

void labelled_masked(ReportSink& sink, LabelColumns item, std::string_view label,
                     std::string_view mask, double value) {
    label_and_colon(sink, item, label);
    sink.masked(mask, value);
}

void labelled_number(ReportSink& sink, LabelColumns item, std::string_view label, double value) {
    label_and_colon(sink, item, label);
    sink.number(value);
}

std::string degree_mask(std::string_view mask) {
    std::string with_degree(mask);
    // The sign is the code page 437 one, a single byte; in UTF-8 it would take two and put
    // TextSink's column count off by one.
    with_degree += standutl::cp437::degree;
    return with_degree;
}

} // namespace geoscribe
