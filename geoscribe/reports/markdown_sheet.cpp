/*
 * Builds the Markdown text in one pass: world_sheet_content gathers the content, and a
 * MarkdownWriter takes the optional index link, the heading, the kicker line, the sections in
 * their order and the footer before finish() gives the document.
 */
#include "geoscribe/reports/markdown_sheet.h"

#include "standutl/web/markdown_content.h"

namespace geoscribe {

std::string world_sheet_markdown(const WorldRecord& world, const SheetNotes& notes) {
    const SheetContent content = world_sheet_content(world, notes);
    standutl::MarkdownWriter out;
    if (content.index_link) {
        out.link_paragraph({std::string(index_link_text), *content.index_link});
    }
    out.heading(1, content.world_name);
    out.paragraph(content.kicker + ": " + content.profile_code + ", star " + content.star);
    for (const standutl::PageSection& section : content.sections) {
        standutl::write_markdown_section(out, section);
    }
    out.paragraph(content.footer);
    return out.finish();
}

} // namespace geoscribe
