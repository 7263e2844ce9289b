/*
 * Turns the prepared contents of a world's sheet into one HTML document. The figures and texts are
 * gathered first by world_sheet_content; what follows only places them, in the order navigation,
 * title, main part. One MarkupWriter collects the whole page, so elements have to be opened and
 * closed in strictly nested order until close_document returns the text.
 */
#include "geoscribe/reports/html_sheet.h"

#include "geoscribe/reports/html_sheet_style.h"
#include "geoscribe/reports/sheet_content.h"
#include "standutl/web/html_content.h"
#include "standutl/web/html_page.h"

namespace geoscribe {
namespace {

using standutl::MarkupWriter;

// The class names here are the ones the style sheet selects, so the two have to be changed
// together.
void write_title(MarkupWriter& out, const SheetContent& content) {
    out.open("header", {{"class", "sheet-title"}});
    out.element("p", content.kicker, {{"class", "kicker"}});
    out.element("h1", content.world_name);
    out.open("p", {{"class", "codes"}});
    out.element("span", content.profile_code, {{"class", "profile-code"}});
    // A blank between two inline elements, without which the profile code and the star would run
    // together when the page is read as plain text.
    out.raw(" ");
    out.open("span", {{"class", "star"}});
    out.text("Star ");
    out.element("strong", content.star);
    // The three closes end the star span, the codes paragraph and the header, from the inside out.
    out.close();
    out.close();
    out.close();
}

} // namespace

std::string world_sheet_html(const WorldRecord& world, const SheetNotes& notes) {
    const SheetContent content = world_sheet_content(world, notes);
    MarkupWriter out;
    standutl::open_document(out, content.document_title, sheet_style);
    // The navigation is left out altogether when the notes give no index to go back to.
    if (content.index_link) {
        out.open("nav", {{"class", "site"}});
        out.element("a", index_link_text, {{"href", *content.index_link}});
        out.close();
    }
    write_title(out, content);
    out.open("main");
    // Leaves the last section for the block below. The test adds 1 to the index because size() - 1
    // would wrap to a huge unsigned number for an empty list; with three sections it writes 0 and
    // 1.
    for (std::size_t index = 0; index + 1 < content.sections.size(); ++index) {
        standutl::write_html_section(out, content.sections[index]);
    }
    // The last section and the footer move together, so that no printed page holds the footer
    // alone.
    out.open("div", {{"class", "sheet-end"}});
    // Calling back() on an empty list is undefined, so a sheet without sections gets the footer
    // alone.
    if (!content.sections.empty()) {
        standutl::write_html_section(out, content.sections.back());
    }
    out.element("footer", content.footer);
    // Ends the sheet-end block, then main.
    out.close();
    out.close();
    return standutl::close_document(out);
}

} // namespace geoscribe
