// Web pages (or Markdown pages) written into a directory of pages: a page is made new only when its
// content changed, the generation date in its footer aside, so that a re-run over the same files
// leaves the pages (and their times) as they were. Each page is written all at once, through a
// temporary file renamed over the old one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// True when the file holds the page already, dates aside.
bool holds_page(const std::filesystem::path& path, std::string_view page);

// How many pages wait in temporary files at once in write_web_pages: each holds its directory
// open until it is renamed.
inline constexpr std::size_t pages_at_once = 256;

// Many pages made new, a batch at a time: each page written to a temporary file beside its
// file (its directories made), one flush of the file system for the batch, the renames, and one
// flush of each directory. A site of thousands of pages so costs a few flushes a batch, not two
// a page, and a directory is searched for a killed writer's temporary files once a batch, not
// once a page. Throws DiskError: the batches before stand, and the pages of the batch not yet
// renamed keep their old text, each page whole.
void write_web_pages(const std::vector<std::pair<std::filesystem::path, std::string>>& pages);

} // namespace geoscribe
