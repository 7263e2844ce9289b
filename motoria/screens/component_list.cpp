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
constexpr std::size_t figure_width = 10;
constexpr int legend_row = 22;
constexpr std::string_view keys =
    "Up/Down: move   Enter: choose   PgUp/PgDn: other pages   Q: quit   +: boss key";

std::string figure_text(float value) {
    const std::string text = standutl::number_bare(value);
    if (text.size() >= figure_width) {
        return " " + text.substr(0, figure_width - 1);
    }
    return std::string(figure_width - text.size(), ' ') + text;
}

std::string entry_line(const ComponentTable& table, const motpost::SlotRecord& entry) {
    std::string line = standutl::fit_width(standutl::trim_trailing_blanks(entry.name), name_width);
    for (const Column& column : table.columns) {
        line += figure_text(entry.*column.figure);
    }
    return line;
}

std::string heads_line(const ComponentTable& table) {
    std::string line = standutl::fit_width("Name", name_width);
    for (const Column& column : table.columns) {
        line +=
            std::string(figure_width - column.heading.size(), ' ') + std::string(column.heading);
    }
    return table.carries_tl ? line + "  TL" : line;
}

struct Page {
    int first;
    int last;
};

Page page_at(const EntryRange& entries, int page) {
    const int first = entries.first + page * entries_per_page;
    return {first, std::min(entries.last, first + entries_per_page - 1)};
}

int page_count(const EntryRange& entries) {
    const int count = entries.last - entries.first + 1;
    return count <= 0 ? 1 : (count + entries_per_page - 1) / entries_per_page;
}

void draw_page(standutl::Context& context, const DesignSession& session, const Choice& choice,
               const Page& page, int page_number, int pages) {
    const ComponentTable& table = component_table(choice.component);
    std::string title = "Choose the " + std::string(table.noun);
    if (pages > 1) {
        title += " (page " + std::to_string(page_number + 1) + " of " + std::to_string(pages) + ")";
    }
    draw_frame(context, session, title);
    standutl::Console& console = context.console;
    console.locate(heads_row, list_col);
    console.set_colour(colour::cyan);
    console.print_text(heads_line(table), standutl::LineEnd::none);
    if (table.carries_tl) {
        const int tl_col = list_col + static_cast<int>(entry_line(table, {}).size()) + 2;
        for (int entry = page.first; entry <= page.last; ++entry) {
            const int tl = entry_tl(choice.component, session.catalogue(), entry);
            console.locate(first_row + entry - page.first, tl_col);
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

} // namespace

std::optional<int> choose_component(standutl::Context& context, const DesignSession& session,
                                    const Choice& choice) {
    const ComponentTable& table = component_table(choice.component);
    const motpost::CatalogueTable& entries = session.catalogue().*table.table;
    const EntryRange range = entries_of(choice, session.design(), session.catalogue());
    const int current = static_cast<int>(value_of(choice, session.design()));
    const int pages = page_count(range);
    int page_number = range.contains(current) ? (current - range.first) / entries_per_page : 0;
    for (;;) {
        const Page page = page_at(range, page_number);
        draw_page(context, session, choice, page, page_number, pages);
        std::vector<std::string> options;
        for (int entry = page.first; entry <= page.last; ++entry) {
            options.push_back(entry_line(table, entries.at(entry)));
        }
        options.push_back("Keep " + value_text(choice, session.design(), session.catalogue()));
        // The entry there is, or with none the first entry; on another page, "Keep".
        int first = static_cast<int>(options.size());
        if (current >= page.first && current <= page.last) {
            first = current - page.first + 1;
        } else if (!range.contains(current) && page_number == 0) {
            first = 1;
        }
        const ListAnswer answer =
            choose_from_list(context, options, {first_row, list_col, first, colour::white});
        if (answer.end == ListEnd::page_down) {
            page_number = (page_number + 1) % pages;
        } else if (answer.end == ListEnd::page_up) {
            page_number = (page_number + pages - 1) % pages;
        } else if (answer.choice == static_cast<int>(options.size())) {
            return std::nullopt;
        } else {
            return page.first + answer.choice - 1;
        }
    }
}

} // namespace motoria
