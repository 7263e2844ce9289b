// What a page of the programs says, apart from how it is written: headed sections of label and
// value pairs, tables, paragraphs, lists and figures. One content is written as a web page
// (html_content.h) and as Markdown (markdown_content.h), so that both say the same.
//
// The classes name the web page's style rules; Markdown has no styles and leaves them out.
// Texts are program text (code page 437).
#pragma once

#include "standutl/web/html_page.h"
#include "standutl/web/html_writer.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace standutl {

// Label and value pairs.
struct PageFacts {
    std::vector<LabelledValue> pairs;
    std::string css_class = "facts";
};

// A heading inside a section.
struct PageSubheading {
    std::string text;
};

struct PageParagraph {
    std::string text;
};

struct PageList {
    std::vector<std::string> items;
    std::string css_class{};
};

// A table whose rows begin with their row heading.
struct PageTable {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::string css_class{};
    std::vector<std::string> row_classes{};    // where one is given and not empty
    std::vector<std::string> column_classes{}; // the data cells' classes, by column
    bool heading_row_shown = true;             // without it, the web page shows the rows alone
    // Markdown writes the table as a list, one item a row (a legend reads better so).
    bool listed_in_markdown = false;
    // A column whose cells link to the addresses of `links`, one a row; the address is ASCII.
    std::optional<std::size_t> link_column{};
    std::vector<std::string> links{};
};

// A picture with its caption. The web page draws it; Markdown gives its figures as a table
// instead, or the caption alone where a table of the section holds them already.
struct PageFigure {
    std::function<void(MarkupWriter&)> draw;
    std::string caption;
    std::optional<PageTable> figures{};
    std::string css_class = "chart";
};

struct PageBlock;

// Blocks that the web page lays out together (side by side, say); Markdown writes them in turn.
struct PageGroup {
    std::string css_class;
    std::vector<PageBlock> blocks;
};

struct PageBlock : std::variant<PageFacts, PageSubheading, PageParagraph, PageList, PageTable,
                                PageFigure, PageGroup> {
    using variant::variant;
};

struct PageSection {
    std::string id; // the web page's anchor
    std::string title;
    std::vector<PageBlock> blocks;
};

} // namespace standutl
