/*
 * Names, compares and writes the pages of a site, making their directories first. Two paths lead
 * to the disk: write_web_page() reads the old file and leaves an unchanged page alone, while
 * write_web_pages() compares nothing and writes each page it is given. A caller of the second that
 * wants unchanged pages kept has to ask holds_page() beforehand.
 */
#include "geoscribe/reports/web_page_files.h"

#include "standutl/host/disk_error.h"
#include "standutl/host/file_replacement.h"
#include "standutl/host/text_file.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace geoscribe {
namespace {

namespace fs = std::filesystem;

bool is_date_character(char c) {
    return (c >= '0' && c <= '9') || c == '-';
}

// The page with the date after each label left out.
std::string without_dates(std::string_view page) {
    std::string kept;
    kept.reserve(page.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t label = page.find(generation_date_label, from);
        if (label == std::string_view::npos) {
            kept.append(page.substr(from));
            return kept;
        }
        std::size_t after = label + generation_date_label.size();
        // The label itself is kept, so a page that lacks it still differs from one that has it. A
        // label followed by "12-3<" leaves the label and "<".
        kept.append(page.substr(from, after - from));
        while (after < page.size() && is_date_character(page[after])) {
            ++after;
        }
        from = after;
    }
}

void make_directories_for(const fs::path& path) {
    const fs::path directory = path.parent_path();
    // A bare file name has an empty parent path, and then there is no directory to make.
    if (directory.empty()) {
        return;
    }
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        standutl::throw_disk_error(error.value(),
                                   "cannot make the directory " + directory.string());
    }
}

} // namespace

bool same_page_but_for_date(std::string_view page, std::string_view other) {
    return without_dates(page) == without_dates(other);
}

fs::path world_page_name(const fs::path& star_system_file, int world_line, PageFormat format) {
    return star_system_file.stem().string() + "-" + std::to_string(world_line) +
           (format == PageFormat::markdown ? ".md" : ".html");
}

std::string_view index_name(PageFormat format) {
    return format == PageFormat::markdown ? "index.md" : "index.html";
}

bool holds_page(const fs::path& path, std::string_view page) {
    const std::optional<std::string> old = standutl::existing_file_bytes(path);
    return old && same_page_but_for_date(*old, page);
}

void write_web_pages(const std::vector<std::pair<fs::path, std::string>>& pages) {
    for (std::size_t first = 0; first < pages.size(); first += pages_at_once) {
        // With 600 pages the batches are 0 to 255, 256 to 511 and 512 to 599.
        const std::size_t end = std::min(pages.size(), first + pages_at_once);
        std::vector<std::unique_ptr<standutl::PendingFile>> pending;
        for (std::size_t index = first; index < end; ++index) {
            make_directories_for(pages[index].first);
            pending.push_back(std::make_unique<standutl::PendingFile>(
                standutl::DrivePath(pages[index].first), pages[index].second,
                standutl::PendingFile::Flush::later));
        }
        standutl::put_in_place_together(pending);
    }
}

PageWrite write_web_page(const fs::path& path, std::string_view page) {
    // Compared first, so that an unchanged page touches neither file nor directory.
    if (holds_page(path, page)) {
        return PageWrite::unchanged;
    }
    make_directories_for(path);
    standutl::replace_file(path, page);
    return PageWrite::written;
}

} // namespace geoscribe
