/*
 * Turns blocks of page content into HTML by sending each one, by its type, to the function that
 * writes it. write_html_section opens a section and passes its blocks in order to
 * write_html_block, whose visitor picks the function; write_group calls write_html_block again, so
 * groups may hold groups. They all write to one MarkupWriter, whose close ends the latest open
 * element, so each function has to close exactly what it opened or later blocks would land inside
 * the wrong element.
 */
#include "standutl/web/html_content.h"

#include "standutl/web/html_page.h"

namespace standutl {
namespace {

// column_classes may be shorter than a row; the columns past its end have no class.
std::string class_of_column(const PageTable& table, std::size_t column) {
    return column < table.column_classes.size() ? table.column_classes[column] : std::string();
}

void write_cell(MarkupWriter& out, const PageTable& table, std::size_t row, std::size_t column) {
    const std::string& text = table.rows[row][column];
    if (column == 0) {
        out.element("th", text, {{"scope", "row"}});
        return;
    }
    const std::string css_class = class_of_column(table, column);
    if (css_class.empty()) {
        out.open("td");
    } else {
        out.open("td", {{"class", css_class}});
    }
    // links is matched to the rows by index, and a row past its end keeps its plain text. The cell
    // is opened by hand above, not with element, because it may hold this link as a child.
    if (table.link_column == column && row < table.links.size()) {
        out.element("a", text, {{"href", table.links[row]}});
    } else {
        out.text(text);
    }
    out.close();
}

void write_table_body(MarkupWriter& out, const PageTable& table) {
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        // row_classes may be shorter than rows or hold empty texts; those rows go out without a
        // class attribute.
        if (row < table.row_classes.size() && !table.row_classes[row].empty()) {
            out.open("tr", {{"class", table.row_classes[row]}});
        } else {
            out.open("tr");
        }
        for (std::size_t column = 0; column < table.rows[row].size(); ++column) {
            write_cell(out, table, row, column);
        }
        out.close();
    }
}

void write_table(MarkupWriter& out, const PageTable& table) {
    if (table.heading_row_shown) {
        const std::vector<std::string_view> headings(table.headings.begin(), table.headings.end());
        open_table(out, table.css_class, headings);
    } else {
        // Leaves table and tbody open, the same two levels as open_table does, so that close_table
        // fits both branches.
        out.open("table", {{"class", table.css_class}});
        out.open("tbody");
    }
    write_table_body(out, table);
    close_table(out);
}

void write_list(MarkupWriter& out, const PageList& list) {
    if (list.css_class.empty()) {
        out.open("ul");
    } else {
        out.open("ul", {{"class", list.css_class}});
    }
    for (const std::string& item : list.items) {
        out.element("li", item);
    }
    out.close();
}

void write_figure(MarkupWriter& out, const PageFigure& figure) {
    open_figure(out, figure.css_class);
    // draw may be unset, and the figure then holds its caption alone. A draw that leaves an
    // element open would make close_figure end that element in place of the figure.
    if (figure.draw) {
        figure.draw(out);
    }
    close_figure(out, figure.caption);
}

void write_group(MarkupWriter& out, const PageGroup& group) {
    out.open("div", {{"class", group.css_class}});
    for (const PageBlock& block : group.blocks) {
        write_html_block(out, block);
    }
    out.close();
}

} // namespace

void write_html_block(MarkupWriter& out, const PageBlock& block) {
    // One overload for each kind of block and no catch-all, so a new kind with no fitting overload
    // stops the build instead of being dropped from the page.
    struct Writer {
        MarkupWriter& out;
        void operator()(const PageFacts& facts) const {
            write_labelled_values(out, facts.css_class, facts.pairs);
        }
        void operator()(const PageSubheading& heading) const { out.element("h3", heading.text); }
        void operator()(const PageParagraph& paragraph) const { out.element("p", paragraph.text); }
        void operator()(const PageList& list) const { write_list(out, list); }
        void operator()(const PageTable& table) const { write_table(out, table); }
        void operator()(const PageFigure& figure) const { write_figure(out, figure); }
        void operator()(const PageGroup& group) const { write_group(out, group); }
    };
    // The cast hands std::visit the variant itself, so this does not rely on the library accepting
    // a class derived from one.
    std::visit(Writer{out}, static_cast<const PageBlock::variant&>(block));
}

void write_html_section(MarkupWriter& out, const PageSection& section) {
    open_section(out, section.id, section.title);
    for (const PageBlock& block : section.blocks) {
        write_html_block(out, block);
    }
    out.close();
}

} // namespace standutl
