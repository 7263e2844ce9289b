// The date a page was made on, marked in the page, so that a run that makes a page again can
// tell whether anything but the date changed and leave the page alone when nothing did.
#pragma once

#include "standutl/web/html_writer.h"

#include <string_view>

namespace standutl {

// The date as the page shows it, in its mark: <span class="page-date">31 Dec 2026</span>.
void write_page_date(MarkupWriter& writer, std::string_view date);

// Whether two pages are the same but for the dates in their marks.
bool same_page_apart_from_date(std::string_view page, std::string_view other);

} // namespace standutl
