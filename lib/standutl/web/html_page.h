// The parts every web page of the programs is built from: the HTML5 document with its style
// sheet inside, headed sections, tables with a heading row, label and value pairs, and figures
// with a caption. The page needs nothing from outside: no script, font, image or style sheet.
// Texts are program text (code page 437), escaped by the writer.
#pragma once

#include "standutl/web/html_writer.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standutl {

// <!DOCTYPE html>, <html lang="en">, the head with the character set, the viewport, the title and
// the style sheet (written as it stands), and an open <body>. Close it with close_document.
void open_document(MarkupWriter& out, std::string_view title, std::string_view style);

// Ends the body and the document, and gives the page.
std::string close_document(MarkupWriter& out);

// <section id="..."> with its <h2>; close it with out.close().
void open_section(MarkupWriter& out, std::string_view id, std::string_view title);

// A table with one heading row of column headings, and its body left open for the rows; close
// both with close_table.
void open_table(MarkupWriter& out, std::string_view css_class,
                std::span<const std::string_view> headings);
void close_table(MarkupWriter& out);

// A whole table of texts: the first text of every row is its row heading. A row class, where
// one is given and not empty, marks its row.
void write_table(MarkupWriter& out, std::string_view css_class,
                 std::span<const std::string_view> headings,
                 const std::vector<std::vector<std::string>>& rows,
                 const std::vector<std::string>& row_classes = {});

struct LabelledValue {
    std::string label;
    std::string value;
};

// Label and value pairs in a table without headings, two pairs to a row.
void write_labelled_values(MarkupWriter& out, std::string_view css_class,
                           std::span<const LabelledValue> pairs);

// A picture: open the figure, draw, close it with its caption.
void open_figure(MarkupWriter& out, std::string_view css_class);
void close_figure(MarkupWriter& out, std::string_view caption);

} // namespace standutl
