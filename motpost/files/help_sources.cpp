/*
 * Gathers a batch's topics and index lines in memory and lays them out as five text files. The add
 * methods only append; files() builds the fixed category page, one index for each class and the
 * topics, and write() puts that result on the disk. Neither of these two changes what was
 * gathered, so either can be called again with the same outcome.
 */
#include "motpost/files/help_sources.h"

#include "standutl/format/text_util.h"
#include "standutl/host/directory_index.h"
#include "standutl/host/directory_lock.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"

#include <algorithm>
#include <filesystem>

namespace motpost {
namespace {

constexpr std::array<std::string_view, 13> category_page = {
    ".context h.vmcontents",
    "",
    "                           VEHICLE PROFILE INDEX SYSTEM",
    "",
    "Category",
    "",
    "\\a\\bVehicle Index\\b\\vh.vcontents",
    "",
    "\\a\\bAircraft Index\\b\\vh.acontents",
    "",
    "\\a\\bHelicopter Index\\b\\vh.hcontents",
    "",
    "\\a\\bMain Index\\b\\vh.contents",
};

// The links that close every class index.
constexpr std::array<std::string_view, 2> index_closing_links = {
    "\\a\\bVehicle/Aircraft/Helicopter Index\\b\\vh.mcontents",
    "\\a\\bMain Index\\b\\vh.contents",
};

// The range constructor builds each string explicitly, which is needed because a string_view does
// not convert to a string by itself.
template <std::size_t Size>
std::vector<std::string> as_lines(const std::array<std::string_view, Size>& texts) {
    return {texts.begin(), texts.end()};
}

// Case is ignored so that a file listed as "motindv.txt" still counts as "MOTINDV.TXT" and is
// kept.
bool is_written_here(std::string_view name, const std::vector<HelpSourceFile>& files) {
    return std::any_of(files.begin(), files.end(), [&](const HelpSourceFile& file) {
        return standutl::equal_ignoring_case(file.name, name);
    });
}

} // namespace

// Only a reference to the drives is kept, so they must outlive this object.
HelpSources::HelpSources(const standutl::Drives& drives, std::string root)
    : drives_(drives), root_(std::move(root)) {}

void HelpSources::add_topic(const std::vector<std::string>& lines) {
    topics_.insert(topics_.end(), lines.begin(), lines.end());
}

// Classes 1 to 3 pass; 0, 4 or a negative number drops the line silently. The test is made on the
// signed value, before the cast would turn -1 into a huge index.
void HelpSources::add_index_line(int craft_class, std::string line) {
    if (craft_class >= 1 && craft_class < static_cast<int>(class_lines_.size())) {
        class_lines_[static_cast<std::size_t>(craft_class)].push_back(std::move(line));
    }
}

std::vector<HelpSourceFile> HelpSources::files() const {
    std::vector<HelpSourceFile> files;
    files.push_back({std::string(category_page_name), as_lines(category_page)});
    for (std::size_t kind = 1; kind < class_index_names.size(); ++kind) {
        // A copy, so that the closing links never enter class_lines_ and are not doubled by a
        // later call. A class without designs still gets a file, holding just the two links.
        std::vector<std::string> lines = class_lines_[kind];
        lines.insert(lines.end(), index_closing_links.begin(), index_closing_links.end());
        files.push_back({std::string(class_index_names[kind]), std::move(lines)});
    }
    files.push_back({std::string(help_topics_name), topics_});
    return files;
}

void HelpSources::write() const {
    // Named so that the lock lasts until after the commit, and taken before the listing so that
    // the listing stays true.
    const standutl::DirectoryLock held(drives_.drive_path(root_), root_);
    const standutl::DirectoryIndex root(drives_, root_);
    const std::vector<HelpSourceFile> written = files();
    standutl::StagedTextFiles staged;
    for (const HelpSourceFile& file : written) {
        staged.stage(root.drive_path(file.name), file.lines);
    }
    // The pattern also matches the three indexes just staged. Without the check their old files
    // would be removed before the commit replaces them.
    for (const std::string& name : root.files_matching(class_index_pattern)) {
        if (!is_written_here(name, written)) {
            drives_.remove(root_ + name);
        }
    }
    staged.commit();
}

} // namespace motpost
