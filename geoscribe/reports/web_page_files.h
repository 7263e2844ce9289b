// Web pages (or Markdown pages) written into a directory of pages: a page is made new only when its
// content changed, the generation date in its footer aside, so that a re-run over the same files
// leaves the pages (and their times) as they were. Each page is written all at once, through a
// temporary file renamed over the old one.
#pragma once

#include <filesystem>
#include <string_view>

namespace geoscribe {

// What every page's footer begins with; the date (mm-dd-yyyy) follows it.
inline constexpr std::string_view generation_date_label = "Generation date: ";

// True when the two pages differ at most in the dates after their generation date labels.
bool same_page_but_for_date(std::string_view page, std::string_view other);

// The pages are web pages (.html) or Markdown (.md).
enum class PageFormat { html, markdown };

// The page of a star-system file's world line: "VELTRANE-4.html" for the fourth world line of
// VELTRANE.STM, the name's case kept; "VELTRANE-4.md" as Markdown.
std::filesystem::path world_page_name(const std::filesystem::path& star_system_file, int world_line,
                                      PageFormat format = PageFormat::html);

// The index of a site: "index.html", or "index.md".
std::string_view index_name(PageFormat format);

enum class PageWrite { written, unchanged };

// Writes the page unless the file holds it already, dates aside; makes the directories it needs.
// Throws DiskError; the old file then stands as it was.
PageWrite write_web_page(const std::filesystem::path& path, std::string_view page);

} // namespace geoscribe
