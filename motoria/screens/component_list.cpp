/*
 * Shows a long list as pages of lines and gives back the one picked. The two public functions turn
 * a catalogue table or the catalogue's weapons into a PagedChoice of finished text lines;
 * choose_paged then draws a page, asks, and turns pages until a line or the closing words are
 * picked. Lines count from 1 over the whole list, not per page, and choose_component turns such a
 * number back into a table entry. The design is only read: the caller gets a number or nothing and
 * makes the change itself.
 */
#include "motoria/screens/component_list.h"

#include "motoria/screens/dialogs.h"
#include "motoria/screens/screen_frame.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"
#include "standutl/format/tl_digits.h"

#include <string>
#include <vector>

namespace motoria {
namespace {

namespace colour = standutl::colour;

constexpr int heads_row = 6;
constexpr int first_row = 7;
constexpr int list_col = 2;
constexpr std::size_t name_width = 20;
constexpr std::size_t weapon_name_width = 24;
constexpr std::size_t figure_width = 10;
constexpr std::size_t short_figure_width = 7;
constexpr int legend_row = 22;
// With the closing words a full page has 15 options, rows 7 to 21 counted from first_row, which
// leaves legend_row free.
constexpr int entries_per_page = 14;
constexpr std::string_view keys =
    "Up/Down: move   Enter: choose   PgUp/PgDn: other pages   Q: quit   +: boss key";

// The result is exactly `width` characters and begins with a blank: 4000 in a width of 10 becomes
// six blanks and the figure. Text that would fill or overrun the column is cut at its end, so the
// columns after it stay under their heads.
std::string figure_text(float value, std::size_t width = figure_width) {
    const std::string text = standutl::number_bare(value);
    if (text.size() >= width) {
        return " " + text.substr(0, width - 1);
    }
    return std::string(width - text.size(), ' ') + text;
}

std::string column_text(std::string_view text, std::size_t width) {
    return standutl::fit_width(" " + standutl::trim_trailing_blanks(text), width);
}

std::string entry_line(const ComponentTable& table, const motpost::SlotRecord& entry) {
    std::string line = standutl::fit_width(standutl::trim_trailing_blanks(entry.name), name_width);
    for (const Column& column : table.columns) {
        // The column holds a pointer to a member of SlotRecord, so the table's description decides
        // which figures are shown and in what order.
        line += figure_text(entry.*column.figure);
    }
    return line;
}

std::string heads_line(const ComponentTable& table) {
    std::string line = standutl::fit_width("Name", name_width);
    for (const Column& column : table.columns) {
        // A heading may have at most figure_width characters: the subtraction is unsigned, and a
        // longer heading would ask for an enormous string.
        line +=
            std::string(figure_width - column.heading.size(), ' ') + std::string(column.heading);
    }
    return line;
}

// The figures of a weapon that matter for choosing it.
std::string weapon_line(const motpost::WeaponRecord& weapon) {
    return standutl::fit_width(standutl::trim_trailing_blanks(weapon.name), weapon_name_width) +
           figure_text(weapon.volume, short_figure_width) +
           figure_text(weapon.weight, short_figure_width) + figure_text(weapon.cost) +
           figure_text(weapon.power, short_figure_width) +
           figure_text(weapon.pen, short_figure_width - 2) + column_text(weapon.damage, 6) +
           column_text(weapon.max_range, 6);
}

// The blanks follow the widths in weapon_line: 24 for the name, then 7, 7, 10, 7, 5, 6 and 6, 72
// in all. A width changed there needs the same change here.
std::string weapon_heads() {
    return standutl::fit_width("Name", weapon_name_width) + "     kl   Tons        Cr     MW" +
           "  Pen Dmg   Range";
}

// A list of lines to choose one of, a page at a time: the heads over them, each line with the TL
// it is built at (0: none shown), the line highlighted first (from 1; 0 for none), and the last
// entry's words ("Keep ..."), which choose nothing.
struct PagedChoice {
    std::string title;
    std::string heads;
    std::vector<std::string> lines;
    std::vector<int> tls; // empty: the lines carry no TL
    int current = 0;
    std::string keep;
};

struct Page {
    int first; // lines, from 1
    int last;
};

// Rounded up: 30 lines give (30 + 13) / 14 = 3 pages. An empty list still has one page, which
// keeps the remainders by `pages` in choose_paged from dividing by zero.
int page_count(int lines) {
    return lines <= 0 ? 1 : (lines + entries_per_page - 1) / entries_per_page;
}

// `page` counts from 0. Of 30 lines, page 1 holds 15 to 28 and page 2 holds 29 and 30. With no
// lines the result is 1 to 0, an empty page.
Page page_at(int lines, int page) {
    const int first = 1 + page * entries_per_page;
    return {first, std::min(lines, first + entries_per_page - 1)};
}

void draw_page(standutl::Context& context, const DesignSession& session, const PagedChoice& choice,
               const Page& page, int page_number, int pages) {
    std::string title = choice.title;
    if (pages > 1) {
        title += " (page " + std::to_string(page_number + 1) + " of " + std::to_string(pages) + ")";
    }
    draw_frame(context, session, title);
    standutl::Console& console = context.console;
    console.locate(heads_row, list_col);
    console.set_colour(colour::cyan);
    const bool carries_tl = !choice.tls.empty();
    console.print_text(choice.heads + (carries_tl ? "  TL" : ""), standutl::LineEnd::none);
    if (carries_tl) {
        // Two columns past the heads, under the "TL" just printed; lines wider than the heads
        // would run into it.
        const int tl_col = list_col + static_cast<int>(choice.heads.size()) + 2;
        for (int line = page.first; line <= page.last; ++line) {
            // The TLs run over the whole list, so there must be one for each line, not only for
            // those of this page.
            const int tl = choice.tls[static_cast<std::size_t>(line - 1)];
            console.locate(first_row + line - page.first, tl_col);
            console.set_colour(tl > session.design().tl ? above_tl_colour : colour::white);
            console.print_text(tl > 0 ? standutl::tl_to_digit(tl) : "-", standutl::LineEnd::none);
        }
        console.locate(legend_row, 1);
        console.set_colour(above_tl_colour);
        console.print_text("A TL in this colour is above the design's TL " +
                               standutl::tl_to_digit(session.design().tl) +
                               ": it may be chosen all the same",
                           standutl::LineEnd::none);
    }
    show_keys(context, keys);
}

// The line chosen (from 1), or nothing.
std::optional<int> choose_paged(standutl::Context& context, const DesignSession& session,
                                const PagedChoice& choice) {
    const int lines = static_cast<int>(choice.lines.size());
    const int pages = page_count(lines);
    int page_number = choice.current >= 1 ? (choice.current - 1) / entries_per_page : 0;
    for (;;) {
        const Page page = page_at(lines, page_number);
        draw_page(context, session, choice, page, page_number, pages);
        // For an empty page the end is held at the start, so that only the closing words are
        // offered.
        std::vector<std::string> options(choice.lines.begin() + page.first - 1,
                                         choice.lines.begin() +
                                             std::max(page.first - 1, page.last));
        options.push_back(choice.keep);
        // The line there is, or with none the first line; on another page, "Keep".
        int first = static_cast<int>(options.size());
        if (choice.current >= page.first && choice.current <= page.last) {
            first = choice.current - page.first + 1;
        } else if (choice.current < 1 && page_number == 0) {
            first = 1;
        }
        const standutl::Choice answer =
            choose_from_list(context, options, {first_row, list_col, first, colour::white});
        if (answer.kind == standutl::ChoiceKind::page_down) {
            page_number = (page_number + 1) % pages;
        } else if (answer.kind == standutl::ChoiceKind::page_up) {
            // Adding pages - 1 steps back without a negative remainder: from page 0 of 3 it gives
            // 2, the last page.
            page_number = (page_number + pages - 1) % pages;
        } else if (answer.number == static_cast<int>(options.size())) {
            return std::nullopt;
        } else {
            return page.first + answer.number - 1;
        }
    }
}

} // namespace

std::optional<int> choose_component(standutl::Context& context, const DesignSession& session,
                                    const Choice& choice) {
    const ComponentTable& table = component_table(choice.component);
    const motpost::CatalogueTable& entries = session.catalogue().*table.table;
    const EntryRange range = entries_of(choice, session.design(), session.catalogue());
    const int current = static_cast<int>(value_of(choice, session.design()));
    // A table that allows none offers it first.
    const int first_entry = table.allows_none ? 0 : range.first;
    PagedChoice paged;
    paged.title = "Choose the " + std::string(table.noun);
    paged.heads = heads_line(table);
    for (int entry = first_entry; entry <= range.last; ++entry) {
        // Entry 0 stands for none and is not looked up in the table; its line is made from the
        // noun.
        paged.lines.push_back(entry == 0
                                  ? standutl::fit_width("No " + std::string(table.noun), name_width)
                                  : entry_line(table, entries.at(entry)));
        if (table.carries_tl) {
            paged.tls.push_back(entry_tl(choice.component, session.catalogue(), entry));
        }
    }
    // A value outside the entries offered leaves `current` at 0, and the list then opens at its
    // first line.
    if (current >= first_entry && current <= range.last) {
        paged.current = current - first_entry + 1;
    }
    paged.keep = "Keep " + value_text(choice, session.design(), session.catalogue());
    const std::optional<int> line = choose_paged(context, session, paged);
    if (!line) {
        return std::nullopt;
    }
    return first_entry + *line - 1;
}

std::optional<int> choose_catalogue_weapon(standutl::Context& context,
                                           const DesignSession& session) {
    PagedChoice paged;
    paged.title = "Fit a weapon from the table";
    paged.heads = weapon_heads();
    for (const motpost::WeaponRecord& weapon : session.catalogue().weapons) {
        paged.lines.push_back(weapon_line(weapon));
        paged.tls.push_back(motpost::table_index(weapon.tl));
    }
    paged.keep = "Fit none";
    // No line is current here, so the first weapon is highlighted on the first page and "Fit none"
    // on the others.
    return choose_paged(context, session, paged);
}

} // namespace motoria
