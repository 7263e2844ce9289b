/*
 * Turns blocks of page content into Markdown, in a form chosen by each block's type.
 * write_markdown_section writes the heading and passes the blocks in order to
 * write_markdown_block, whose visitor picks the function; a group just sends its inner blocks
 * through the same way and leaves no mark of its own. Texts must be escaped exactly once:
 * MarkdownWriter does it for headings, paragraphs, captions and table cells, but takes list items
 * as finished Markdown, so those are escaped here.
 */
#include "standutl/web/markdown_content.h"

namespace standutl {
namespace {

constexpr int section_level = 2;
constexpr int subheading_level = 3;

void write_facts(MarkdownWriter& out, const PageFacts& facts) {
    const std::string headings[] = {std::string(markdown_fact_heading),
                                    std::string(markdown_value_heading)};
    std::vector<std::vector<std::string>> rows;
    // Labels and values go over as they are, since table escapes its cells; doing it here too
    // would double the backslashes.
    for (const LabelledValue& pair : facts.pairs) {
        rows.push_back({pair.label, pair.value});
    }
    out.table(headings, rows);
}

// "**1** Devotion: 5" for a row of a one-value legend; with several value columns each value is
// followed by its heading: "**1** Overall: 5 (Nation 1), 3 (Nation 2)".
std::string list_item(const PageTable& table, const std::vector<std::string>& row) {
    if (row.empty()) {
        return {};
    }
    std::string item = markdown_strong(row[0]);
    if (row.size() > 1) {
        item += " " + markdown_text(row[1]);
    }
    // The first two cells are the mark and the name, so a row of three has one value, which needs
    // no heading, and a row of four has two, which do.
    const bool named_values = row.size() > 3;
    for (std::size_t column = 2; column < row.size(); ++column) {
        item += column == 2 ? ": " : ", ";
        item += markdown_text(row[column]);
        // A value past the last heading is written without a name after it.
        if (named_values && column < table.headings.size()) {
            item += " (" + markdown_text(table.headings[column]) + ")";
        }
    }
    return item;
}

void write_table(MarkdownWriter& out, const PageTable& table) {
    if (table.listed_in_markdown) {
        std::vector<std::string> items;
        for (const std::vector<std::string>& row : table.rows) {
            items.push_back(list_item(table, row));
        }
        out.list(items);
        return;
    }
    // Without a link column 0 is passed in its place; table links a cell only where links has an
    // entry for the row, so with links empty column 0 stays plain.
    out.table(table.headings, table.rows, table.links, table.link_column.value_or(0));
}

void write_list(MarkdownWriter& out, const PageList& list) {
    std::vector<std::string> items;
    for (const std::string& item : list.items) {
        // Escaped here because list itself only guards the first characters of an item.
        items.push_back(markdown_text(item));
    }
    out.list(items);
}

void write_figure(MarkdownWriter& out, const PageFigure& figure) {
    // The drawing is not called for in Markdown: the caption stands for it, with the table of its
    // figures where there is one.
    out.emphasized(figure.caption);
    if (figure.figures) {
        write_table(out, *figure.figures);
    }
}

} // namespace

void write_markdown_block(MarkdownWriter& out, const PageBlock& block) {
    struct Writer {
        MarkdownWriter& out;
        void operator()(const PageFacts& facts) const { write_facts(out, facts); }
        void operator()(const PageSubheading& heading) const {
            out.heading(subheading_level, heading.text);
        }
        void operator()(const PageParagraph& paragraph) const { out.paragraph(paragraph.text); }
        void operator()(const PageList& list) const { write_list(out, list); }
        void operator()(const PageTable& table) const { write_table(out, table); }
        void operator()(const PageFigure& figure) const { write_figure(out, figure); }
        void operator()(const PageGroup& group) const {
            for (const PageBlock& inner : group.blocks) {
                write_markdown_block(out, inner);
            }
        }
    };
    // Cast to the variant for std::visit; the visitor holds the writer by reference, so inner
    // blocks are added to the same text.
    std::visit(Writer{out}, static_cast<const PageBlock::variant&>(block));
}

void write_markdown_section(MarkdownWriter& out, const PageSection& section) {
    out.heading(section_level, section.title);
    for (const PageBlock& block : section.blocks) {
        write_markdown_block(out, block);
    }
}

} // namespace standutl
