// Markup for the programs' web pages and the pictures in them: escaping, and a writer that opens
// and closes elements in order, so that every element it starts is ended where it should be.
//
// Texts given to the writer are the program's own, in code page 437; the page is UTF-8, so each
// character goes out as its Unicode character, with "<", ">", "&" and both quotes escaped.
// Inside an <svg> element childless elements close themselves ("<line .../>"); outside it they
// are HTML's void elements ("<meta ...>").
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace standutl {

// The UTF-8 text with the characters that markup reads escaped, for element text and for
// attribute values alike.
std::string escape_markup(std::string_view utf8);

// An attribute; its value is program text (code page 437), escaped when written.
struct MarkupAttribute {
    std::string_view name;
    std::string value;
};

using MarkupAttributes = std::initializer_list<MarkupAttribute>;

class MarkupWriter {
public:
    // <tag attributes>, closed by the matching close().
    void open(std::string_view tag, MarkupAttributes attributes = {});
    void close();
    // An element without children: <tag attributes> in HTML, <tag attributes/> in SVG.
    void leaf(std::string_view tag, MarkupAttributes attributes = {});
    // <tag attributes>text</tag>.
    void element(std::string_view tag, std::string_view text, MarkupAttributes attributes = {});
    // Program text, escaped.
    void text(std::string_view cp437);
    // Markup as it stands (the style sheet, character references); never outside input.
    void raw(std::string_view markup);

    // The document; every element must be closed by then.
    std::string finish();

private:
    void start_tag(std::string_view tag, MarkupAttributes attributes);
    void line_break_after(std::string_view tag);
    bool in_svg() const;

    std::string out_;
    std::vector<std::string> open_;
};

} // namespace standutl
