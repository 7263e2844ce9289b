// Markdown for the programs' pages, to paste into a wiki: headings, paragraphs, pipe tables,
// lists and links, each block followed by a blank line.
//
// Texts given to the writer are the program's own, in code page 437; the document is UTF-8.
// Every character that Markdown would read as markup stands escaped, so that a text shows as it
// is: "*", "_", "`", "[", "]", "\" and "|" get a backslash, "<" and "&" are written as character
// references, and a block that begins like a heading, a list item or a quotation has its first
// character escaped. A line break inside a text is written as a blank, and the blanks around a
// text are left out.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standutl {

// The UTF-8 text escaped for Markdown, for a paragraph, a heading or a table cell alike.
std::string escape_markdown(std::string_view utf8);

// A link: [text](address); the address is ASCII and written as it stands.
struct MarkdownLink {
    std::string text; // program text
    std::string address;
};

class MarkdownWriter {
public:
    // "#" times the level, then the text.
    void heading(int level, std::string_view cp437);
    void paragraph(std::string_view cp437);
    // A paragraph in italics (a caption).
    void emphasized(std::string_view cp437);
    void link_paragraph(const MarkdownLink& link);
    // A pipe table: the heading row, the alignment row, one line a row; a row shorter than the
    // headings is filled with empty cells. Cells of the link column, where one is given, link
    // to their row's address.
    void table(std::span<const std::string> headings,
               const std::vector<std::vector<std::string>>& rows,
               std::span<const std::string> links = {}, std::size_t link_column = 0);
    // "- item" lines; an item may hold inline markup already (markdown_strong, say).
    void list(const std::vector<std::string>& markdown_items);

    std::string finish();

private:
    std::string out_;
};

// Program text escaped and in bold, for a list item put together by hand.
std::string markdown_strong(std::string_view cp437);
// Program text escaped, for the same.
std::string markdown_text(std::string_view cp437);

} // namespace standutl
