/*
 * Writes the frame of an HTML page and its sections, tables and figures through a MarkupWriter.
 * Opening functions leave elements open for the caller's content, and the matching close function,
 * or out.close() for a section, ends them again. The writer's stack of open elements is the only
 * state they share, so the calls must nest, and close_document comes last because it takes the
 * finished text out of the writer.
 */
#include "standutl/web/html_page.h"

#include <algorithm>

namespace standutl {
namespace {

constexpr std::size_t pairs_per_row = 2;

} // namespace

void open_document(MarkupWriter& out, std::string_view title, std::string_view style) {
    out.raw("<!DOCTYPE html>\n");
    out.open("html", {{"lang", "en"}});
    out.open("head");
    out.leaf("meta", {{"charset", "utf-8"}});
    out.leaf("meta", {{"name", "viewport"}, {"content", "width=device-width, initial-scale=1"}});
    out.element("title", title);
    out.open("style");
    // Not escaped, because browsers do not decode character references inside a style element: an
    // escaped quote would reach the style sheet as the letters of its reference. The text must
    // therefore not contain the end tag of style.
    out.raw(style);
    out.close();
    out.close();
    out.open("body");
}

std::string close_document(MarkupWriter& out) {
    // Ends body, then html. If the content left an element open, these two calls close the wrong
    // ones and finish throws.
    out.close();
    out.close();
    return out.finish();
}

void open_section(MarkupWriter& out, std::string_view id, std::string_view title) {
    out.open("section", {{"id", std::string(id)}});
    out.element("h2", title);
}

void open_table(MarkupWriter& out, std::string_view css_class,
                std::span<const std::string_view> headings) {
    out.open("table", {{"class", std::string(css_class)}});
    out.open("thead");
    out.open("tr");
    for (const std::string_view heading : headings) {
        out.element("th", heading, {{"scope", "col"}});
    }
    // Ends the heading row and thead; table and tbody stay open until close_table.
    out.close();
    out.close();
    out.open("tbody");
}

void close_table(MarkupWriter& out) {
    out.close();
    out.close();
}

void write_table(MarkupWriter& out, std::string_view css_class,
                 std::span<const std::string_view> headings,
                 const std::vector<std::vector<std::string>>& rows,
                 const std::vector<std::string>& row_classes) {
    open_table(out, css_class, headings);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Classes are matched to rows by index; the list may be shorter than rows, as its empty
        // default is.
        if (index < row_classes.size() && !row_classes[index].empty()) {
            out.open("tr", {{"class", row_classes[index]}});
        } else {
            out.open("tr");
        }
        const std::vector<std::string>& cells = rows[index];
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            if (cell == 0) {
                out.element("th", cells[cell], {{"scope", "row"}});
            } else {
                out.element("td", cells[cell]);
            }
        }
        out.close();
    }
    close_table(out);
}

void write_labelled_values(MarkupWriter& out, std::string_view css_class,
                           std::span<const LabelledValue> pairs) {
    out.open("table", {{"class", std::string(css_class)}});
    out.open("tbody");
    // index is the first pair of each row. Five pairs give rows starting at 0, 2 and 4, and the
    // min below ends the last row after its single pair, without filling it up with empty cells.
    for (std::size_t index = 0; index < pairs.size(); index += pairs_per_row) {
        out.open("tr");
        for (std::size_t pair = index; pair < std::min(index + pairs_per_row, pairs.size());
             ++pair) {
            out.element("th", pairs[pair].label, {{"scope", "row"}});
            out.element("td", pairs[pair].value);
        }
        out.close();
    }
    out.close();
    out.close();
}

void open_figure(MarkupWriter& out, std::string_view css_class) {
    out.open("figure", {{"class", std::string(css_class)}});
}

void close_figure(MarkupWriter& out, std::string_view caption) {
    // The caption goes in after the drawing, as the last child of the figure.
    out.element("figcaption", caption);
    out.close();
}

} // namespace standutl
