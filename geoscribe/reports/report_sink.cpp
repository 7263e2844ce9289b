/*
 * Builds the number and line helpers on each sink's own text and newline, and gives the two sinks
 * their output. ScreenSink leaves the column to the console, while TextSink counts it itself
 * beside the collected text.
 */
#include "geoscribe/reports/report_sink.h"

#include "standutl/format/number_text.h"
#include "standutl/format/picture_mask.h"
#include "standutl/screen/console.h"

namespace geoscribe {

namespace colour = standutl::colour;

void ReportSink::masked(std::string_view mask, double value) {
    text(standutl::format_using(mask, value));
}

void ReportSink::number(double value) {
    text(standutl::number_item(value));
}

void ReportSink::line(std::string_view text_of_line) {
    text(text_of_line);
    newline();
}

// Every page is drawn on the whole screen, whatever window the screen before it left.
void ScreenSink::clear_screen() {
    console_.set_window();
    console_.set_colour(colour::white, colour::black);
    console_.clear_screen();
}

void ScreenSink::set_colour(int fg) {
    console_.set_colour(fg);
}

void ScreenSink::text(std::string_view text) {
    console_.print_text(text, standutl::LineEnd::none);
}

void ScreenSink::newline() {
    console_.print_text("", standutl::LineEnd::newline);
}

void ScreenSink::move_to(int column) {
    console_.tab_to(column);
}

void TextSink::text(std::string_view text) {
    collected_ += text;
    // One byte counts as one column, so line ends must go through newline() and not stand inside a
    // text.
    column_ += static_cast<int>(text.size());
}

void TextSink::newline() {
    collected_ += "\r\n";
    column_ = 1;
}

void TextSink::move_to(int column) {
    // At column 45, a move to 40 ends the line and then writes 39 blanks; at column 40 it writes
    // nothing.
    if (column_ > column) {
        newline();
    }
    if (column_ < column) {
        collected_.append(static_cast<std::size_t>(column - column_), ' ');
        column_ = column;
    }
}

} // namespace geoscribe
