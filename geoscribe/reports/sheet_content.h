// What the world's pages say, apart from how they are written: every figure of the seven report
// pages in headed sections, with the pictures of the temperatures, the resources and the cities
// and the figures they are drawn from. The web page (html_sheet.h) and the Markdown page
// (markdown_sheet.h) are both written from it.
#pragma once

#include "geoscribe/world_record.h"
#include "standutl/web/page_content.h"

#include <optional>
#include <string>
#include <vector>

namespace geoscribe {

// What the page tells of its making, in its footer.
struct SheetNotes {
    std::string generation_date; // mm-dd-yyyy, as the printed sheet ends
    // The seed that makes the same world again, as standard error tells it (all its digits).
    std::optional<std::string> seed;
    // On a page of a site: the address of the site's index, linked above the title.
    std::optional<std::string> index_link{};
};

// The text of the link to the site's index.
inline constexpr std::string_view index_link_text = "All worlds of the site";

struct SheetContent {
    std::string document_title; // "Veltrane A867A98-C - World detail sheet"
    std::string kicker;         // "World detail sheet"
    std::string world_name;
    std::string profile_code;
    std::string star; // type and size
    std::optional<std::string> index_link;
    // In the order of the page; the last (terraforming) stays with the footer on paper.
    std::vector<standutl::PageSection> sections;
    std::string footer;
};

// The pictures draw from `world`, which must outlive the content.
SheetContent world_sheet_content(const WorldRecord& world, const SheetNotes& notes);

} // namespace geoscribe
