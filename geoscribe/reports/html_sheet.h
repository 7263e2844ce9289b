// The world detail sheet as one self-contained web page: every figure of the seven report pages,
// laid out for reading in headed sections and tables, with inline pictures of the temperatures,
// the resources and the cities. The page needs nothing from outside (no script, font, image or
// style sheet), and its print styles fit it to A4 and Letter paper.
#pragma once

#include "geoscribe/world_record.h"

#include <optional>
#include <string>

namespace geoscribe {

// What the page tells of its making, in its footer.
struct SheetNotes {
    std::string generation_date; // mm-dd-yyyy, as the printed sheet ends
    // The seed that makes the same world again, as standard error tells it (all its digits).
    std::optional<std::string> seed;
    // On a page of a site: the address of the site's index, linked above the title.
    std::optional<std::string> index_link{};
};

// The HTML5 document in UTF-8.
std::string world_sheet_html(const WorldRecord& world, const SheetNotes& notes);

} // namespace geoscribe
