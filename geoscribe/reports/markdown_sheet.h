// The world detail sheet as Markdown, to paste into a campaign wiki: the same content as the
// web page, its tables as pipe tables, the code summary as lists and each picture as the table
// of the figures it draws.
#pragma once

#include "geoscribe/reports/sheet_content.h"
#include "geoscribe/world_record.h"

#include <string>

namespace geoscribe {

// The Markdown document in UTF-8.
std::string world_sheet_markdown(const WorldRecord& world, const SheetNotes& notes);

} // namespace geoscribe
