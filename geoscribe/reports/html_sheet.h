// The world detail sheet as one self-contained web page: every figure of the seven report pages,
// laid out for reading in headed sections and tables, with inline pictures of the temperatures,
// the resources and the cities. The page needs nothing from outside (no script, font, image or
// style sheet), and its print styles fit it to A4 and Letter paper.
#pragma once

#include "geoscribe/reports/sheet_content.h"
#include "geoscribe/world_record.h"

#include <string>

namespace geoscribe {

// The HTML5 document in UTF-8.
std::string world_sheet_html(const WorldRecord& world, const SheetNotes& notes);

} // namespace geoscribe
