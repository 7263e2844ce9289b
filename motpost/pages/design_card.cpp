/*
 * Builds a design's card as one HTML string, and words the verdict on whether the design fits. The
 * design is first turned into labelled profile sections; a fixed table then decides which labels
 * go under which card heading, and each section is written in that table's order. Weapons take a
 * path of their own, from rows computed from the design rather than from the profile's lines. The
 * whole page goes through one MarkupWriter whose close calls name no element, so every open needs
 * its close in the reverse order.
 */
#include "motpost/pages/design_card.h"

#include "motpost/model/cost_units.h"
#include "motpost/model/fit_check.h"
#include "motpost/pages/design_card_charts.h"
#include "motpost/pages/design_card_style.h"
#include "motpost/profile/profile_writer.h"
#include "standutl/format/text_util.h"
#include "standutl/format/tl_digits.h"
#include "standutl/web/html_page.h"
#include "standutl/web/page_date.h"

#include <array>
#include <cstdio>

namespace motpost {
namespace {

using standutl::MarkupWriter;
using standutl::trim_blanks;

// Width of the column at the start of a profile line that holds the section's label. The longest
// label in the table below, "COMMUNICATIONS:", has 15 characters and so still leaves a blank
// before the text.
constexpr std::size_t label_width = 16;

// The card's sections and the profile sections each one shows, by their labels.
struct CardSection {
    // Becomes the section's id in the page. "weapons" is also what write_section tests for and
    // what the style sheet selects, so the three must change together.
    std::string_view id;
    std::string_view title;
    // A section with one label leaves the second empty, and write_section takes that as the sign
    // to write no sub-headings.
    std::array<std::string_view, 2> labels;
};
constexpr std::array<CardSection, 9> card_sections = {{
    {"hull", "Hull", {"HULL:"}},
    {"power", "Power", {"POWER:"}},
    {"drives", "Drives", {"DRIVES:"}},
    {"electronics", "Electronics", {"COMMUNICATIONS:", "SENSORS:"}},
    {"weapons", "Weapons", {"WEAPONS:"}},
    {"defences", "Defences", {"DEFENCES:"}},
    {"control", "Control", {"CONTROL:"}},
    {"crew", "Crew and accommodation", {"CREW:", "ACCOMMODATION:"}},
    {"other", "Other", {"OTHER:"}},
}};

// Gives the first section with exactly this label, or null when the profile has none. The pointer
// leads into the caller's vector, so it holds only while that vector stays unchanged.
const ProfileSection* section_labelled(const std::vector<ProfileSection>& sections,
                                       std::string_view label) {
    for (const ProfileSection& section : sections) {
        if (section.label == label) {
            return &section;
        }
    }
    return nullptr;
}

// What a profile line says after its label column; a line that fills that column with something
// other than blanks or its label is shown whole.
std::string body_of(const std::string& line) {
    // The shorter of the two lengths is taken so that a line of under 16 characters counts as all
    // column; what follows it is then empty.
    const std::string column = line.substr(0, std::min(line.size(), label_width));
    const std::string label = trim_blanks(column);
    // The test for an empty label has to come first, as back() on an empty string is undefined.
    // "HULL:" or blanks in the column mean that the text starts at character 16; a column such as
    // "Two long-range s" has no colon at its end, so the line is kept from its start.
    const bool label_column = label.empty() || label.back() == ':';
    return trim_blanks(label_column ? line.substr(column.size()) : line);
}

// "COMMUNICATIONS:" as a heading: "Communications".
std::string heading_of(std::string_view label) {
    // Drops the last character unseen, so the label must end in its colon.
    std::string heading = standutl::to_lower(label.substr(0, label.size() - 1));
    if (!heading.empty()) {
        // Plain ASCII arithmetic that holds only for a first letter from a to z, which the labels
        // in card_sections give.
        heading[0] = static_cast<char>(heading[0] - 'a' + 'A');
    }
    return heading;
}

void write_items(MarkupWriter& out, const ProfileSection& section) {
    std::vector<std::string> items;
    for (const std::string& line : section.lines) {
        std::string body = body_of(line);
        // Lines with nothing after the label column are left out, so a section made up of such
        // lines ends as "None" and not as an empty list.
        if (!body.empty()) {
            items.push_back(std::move(body));
        }
    }
    if (items.empty()) {
        out.element("p", "None", {{"class", "none"}});
        return;
    }
    out.open("ul", {{"class", "items"}});
    for (const std::string& item : items) {
        out.element("li", item);
    }
    out.close();
}

// The order is the one in which write_weapons fills a row: the name as the row's heading, then
// eight cells. The count also sets how far the "None" and accessories rows span.
constexpr std::array<std::string_view, 9> weapon_headings = {
    "Name", "Number", "Pen/Att", "Damage", "M-Range", "M-Tgt", "Danger", "Sig", "ROF"};

void write_weapons(MarkupWriter& out, const DesignRecord& design, const Catalogue& catalogue) {
    const std::vector<WeaponRow> rows = weapon_rows(design, catalogue);
    standutl::open_table(out, "grid weapons", weapon_headings);
    if (rows.empty()) {
        out.open("tr", {{"class", "none"}});
        out.element("td", "None", {{"colspan", std::to_string(weapon_headings.size())}});
        out.close();
    }
    for (const WeaponRow& row : rows) {
        out.open("tr");
        out.open("th", {{"scope", "row"}});
        out.text(trim_blanks(row.name));
        // The mark is compared without its padding; a weapon marked "E" gets the letter after its
        // name, with the meaning as the abbreviation's title.
        if (trim_blanks(row.mark) == "E") {
            out.text(" ");
            out.element("abbr", "E", {{"class", "outside"}, {"title", "carried outside"}});
        }
        out.close();
        for (const std::string* cell : {&row.number, &row.pen_att, &row.damage, &row.max_range,
                                        &row.max_target, &row.danger, &row.sig, &row.rof}) {
            out.element("td", trim_blanks(*cell));
        }
        out.close();
        // Accessories take a row of their own under the weapon, across all nine columns.
        if (!row.accessories.empty()) {
            out.open("tr", {{"class", "accessories"}});
            out.element("td", trim_blanks(row.accessories),
                        {{"colspan", std::to_string(weapon_headings.size())}});
            out.close();
        }
    }
    standutl::close_table(out);
}

void write_section(MarkupWriter& out, const CardSection& card,
                   const std::vector<ProfileSection>& sections, const CardContent& content) {
    standutl::open_section(out, card.id, card.title);
    if (card.id == "weapons") {
        write_weapons(out, content.design, content.catalogue);
    } else {
        const bool headed = !card.labels[1].empty();
        for (const std::string_view label : card.labels) {
            const ProfileSection* section =
                label.empty() ? nullptr : section_labelled(sections, label);
            // A label the profile lacks is passed over without a word, whereas a section that is
            // there but has no text gets "None" from write_items.
            if (section == nullptr) {
                continue;
            }
            if (headed) {
                out.element("h3", heading_of(label));
            }
            write_items(out, *section);
        }
    }
    out.close();
}

// Rounds to one decimal, so 16.94 becomes "16.9"; snprintf keeps the text within the buffer
// whatever the figure's size.
std::string tenths(double figure) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", figure);
    return text;
}

} // namespace

// Stands between two unnamed namespaces because the fleet's index uses it as well. Only a valid
// flag of exactly 1 counts as fitting.
std::string fit_summary(const DesignRecord& design) {
    if (design.valid == 1) {
        return "Fits";
    }
    std::string text = "Does not fit:";
    // A blank before the first excess and a comma before each later one, which keeps the list free
    // of a trailing separator.
    const char* separator = " ";
    for (const Excess& excess : excesses(design)) {
        text += separator + std::string(excess.limit) + " over by " + tenths(excess.over_by) + " " +
                std::string(excess.unit);
        separator = ", ";
    }
    return text;
}

namespace {

void write_identification(MarkupWriter& out, const DesignRecord& design,
                          const Catalogue& catalogue) {
    out.open("header", {{"class", "card-title"}});
    out.element("p", list_text(catalogue.class_names, design.craft_class()), {{"class", "kicker"}});
    out.element("h1", trim_blanks(design.name));
    out.open("p", {{"class", "codes"}});
    out.element("span", "TL " + standutl::tl_to_digit(design.tl), {{"class", "tl"}});
    out.text(" ");
    out.element("span", trim_blanks(cost_text(design.total_cost)), {{"class", "cost"}});
    out.text(" ");
    // The wording and the colour class both rest on valid being 1, so they cannot disagree.
    out.element("span", fit_summary(design),
                {{"class", design.valid == 1 ? "fit fits" : "fit over"}});
    out.close();
    out.close();
}

// Without notes the section is left out altogether, heading included. Only blanks at the end of a
// line are removed, so its indentation stays in the markup.
void write_notes(MarkupWriter& out, const std::vector<std::string>& notes) {
    if (notes.empty()) {
        return;
    }
    standutl::open_section(out, "notes", "Notes");
    for (const std::string& line : notes) {
        out.element("p", standutl::trim_trailing_blanks(line));
    }
    out.close();
}

void write_footer(MarkupWriter& out, const CardContent& content) {
    out.open("footer");
    out.text(trim_blanks(designed_by(content.design)) + " on ");
    standutl::write_page_date(out, content.date);
    out.close();
}

} // namespace

std::string design_card_html(const CardContent& content) {
    const DesignRecord& design = content.design;
    // Split once here and shared by all the sections; it must outlive the loop below, since
    // section_labelled hands out pointers into it.
    const std::vector<ProfileSection> sections = profile_by_section(design, content.catalogue);
    MarkupWriter out;
    standutl::open_document(out,
                            trim_blanks(design.name) + " - " +
                                list_text(content.catalogue.class_names, design.craft_class()) +
                                " card",
                            card_style);
    out.open("main", {{"class", "card"}, {"data-page", std::string(card_mark)}});
    write_identification(out, design, content.catalogue);
    out.open("div", {{"class", "card-sections"}});
    for (const CardSection& card : card_sections) {
        write_section(out, card, sections, content);
    }
    // Written inside the two-column block, where the style sheet lets the notes span both columns;
    // the charts and footer come after that block is closed.
    write_notes(out, content.notes);
    out.close();
    write_load_charts(out, design);
    write_footer(out, content);
    out.close();
    return standutl::close_document(out);
}

} // namespace motpost
