/*
 * Writes a date inside a marked span and compares two pages with the text of those spans cut out.
 * The comparison looks for the opening tag literally, so date_start must match what
 * write_page_date makes the writer produce.
 */
#include "standutl/web/page_date.h"

#include <string>

namespace standutl {
namespace {

constexpr std::string_view date_start = "<span class=\"page-date\">";
constexpr std::string_view date_end = "</span>";

// The page with the texts of its date marks left out.
std::string without_dates(std::string_view page) {
    std::string kept;
    std::size_t from = 0;
    for (std::size_t at = page.find(date_start); at != std::string_view::npos;
         at = page.find(date_start, from)) {
        const std::size_t text = at + date_start.size();
        const std::size_t end = page.find(date_end, text);
        if (end == std::string_view::npos) {
            break;
        }
        // The tags themselves stay, so a page with a mark still differs from one without.
        kept.append(page.substr(from, text - from));
        from = end;
    }
    kept.append(page.substr(from));
    return kept;
}

} // namespace

void write_page_date(MarkupWriter& writer, std::string_view date) {
    writer.element("span", date, {{"class", "page-date"}});
}

bool same_page_apart_from_date(std::string_view page, std::string_view other) {
    return page == other || without_dates(page) == without_dates(other);
}

} // namespace standutl
