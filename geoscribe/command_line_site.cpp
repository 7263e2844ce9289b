#include "geoscribe/command_line_site.h"

#include "geoscribe/program_driver.h"
#include "geoscribe/quiet_generation.h"
#include "geoscribe/reports/html_sheet.h"
#include "geoscribe/reports/site_index.h"
#include "geoscribe/reports/web_page_files.h"
#include "geoscribe/star_system/star_system_layout.h"
#include "geoscribe/star_system/world_lines.h"
#include "geoscribe/world_seeds.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"

#include <algorithm>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace geoscribe {
namespace {

namespace fs = std::filesystem;

constexpr int exit_bad_file = 2;
constexpr std::string_view index_name = "index.html";
constexpr std::string_view star_system_extension = ".STM";

// A star-system file found below one of the directories.
struct SystemFile {
    fs::path path;     // where it is read
    fs::path relative; // below its directory: the key of its seeds
    fs::path folder;   // its directory's folder in the site; empty with one directory
};

// How the site names a file or folder: its place in the site, in the program's characters.
std::string site_name(const fs::path& folder, const fs::path& relative) {
    return standutl::cp437::from_host_text((folder / relative).generic_string());
}

struct Listing {
    std::vector<SystemFile> files;
    std::vector<LeftOutFile> unreadable;
};

bool is_star_system_name(const fs::path& name) {
    return standutl::to_upper(name.extension().string()) == star_system_extension;
}

// The files of a folder and its subfolders, in the order of their names; links to folders are
// not followed, so that a link back up does not list the same files for ever.
void list_folder(const fs::path& root, const fs::path& relative, const fs::path& folder,
                 Listing& listing) {
    std::error_code error;
    fs::directory_iterator entries(root / relative, error);
    if (error) {
        listing.unreadable.push_back(
            {site_name(folder, relative) + "/", "the folder cannot be read: " + error.message()});
        return;
    }
    std::vector<fs::directory_entry> found;
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        if (error) {
            break;
        }
        found.push_back(*entries);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.path().filename() < b.path().filename();
    });
    for (const fs::directory_entry& entry : found) {
        const fs::path name = relative / entry.path().filename();
        std::error_code kind_error;
        if (entry.is_directory(kind_error) && !entry.is_symlink(kind_error)) {
            list_folder(root, name, folder, listing);
        } else if (is_star_system_name(name)) {
            listing.files.push_back({entry.path(), name, folder});
        }
    }
}

// The folder name of a directory: its last name, made unique among those already taken.
fs::path folder_for(const fs::path& directory, std::set<std::string>& taken) {
    fs::path name = fs::absolute(directory).lexically_normal();
    if (!name.has_filename()) {
        name = name.parent_path();
    }
    std::string base = name.filename().string();
    if (base.empty()) {
        base = "root";
    }
    std::string unique = base;
    for (int count = 2; !taken.insert(unique).second; ++count) {
        unique = base + "-" + std::to_string(count);
    }
    return unique;
}

// Characters that stand in an address as they are; every other byte goes as %XX.
bool stands_in_address(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

std::string address_of(const fs::path& relative) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string address;
    for (const char c : relative.generic_string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (stands_in_address(byte)) {
            address += c;
        } else {
            address += '%';
            address += hex[byte >> 4];
            address += hex[byte & 0xF];
        }
    }
    return address;
}

// From a page in the folder back to the index at the top of the site.
std::string index_address_from(const fs::path& folder) {
    std::string address;
    for (const fs::path& part : folder) {
        if (!part.empty()) {
            address += "../";
        }
    }
    return address + std::string(index_name);
}

struct SiteRun {
    const SiteRequest& request;
    standutl::Clock& clock;
    std::ostream& errors;
    double seed;
    SiteIndex index;
    int pages_written = 0;
    int pages_unchanged = 0;
    bool file_unreadable = false;
};

// The world lines of a file that get pages, or why it gets none.
std::vector<WorldLine> chosen_world_lines(const SiteRun& run, const std::vector<std::string>& lines,
                                          std::string& reason) {
    const std::vector<WorldLine> world_lines = world_lines_of(lines);
    if (run.request.all) {
        if (world_lines.empty()) {
            reason = std::string(no_world_line_reason);
        }
        return world_lines;
    }
    if (const auto marked = marked_world_line(lines, world_lines)) {
        return {*marked};
    }
    const StarSystemExtract extract = extract_star_system_lines(lines);
    reason = extract.world_line.empty() ? no_marked_world_reason(lines, extract)
                                        : "has a marked line that carries no world code";
    return {};
}

IndexedWorld indexed(const WorldRecord& world, const std::string& system,
                     const WorldLine& world_line, std::string page) {
    return {world.text(TextSlot::world_name),
            system,
            orbit_designation(world_line),
            world.text(TextSlot::profile_code),
            standutl::trim_blanks(world.text(TextSlot::star_type) + " " +
                                  world.text(TextSlot::star_size)),
            world.text(TextSlot::population_code),
            world.text(TextSlot::government_code),
            world.text(TextSlot::law_code),
            world.text(TextSlot::tech_code),
            world.text(TextSlot::starport_code),
            world_line.number,
            std::move(page)};
}

void make_page(SiteRun& run, const SystemFile& file, const std::vector<std::string>& lines,
               const WorldLine& world_line) {
    const std::string system = site_name(file.folder, file.relative);
    const double seed =
        world_seed(run.seed, seed_key(file.relative.generic_string()), world_line.number);
    const std::string whose = system + " world " + std::to_string(world_line.number);
    run.errors << standutl::cp437::to_utf8(whose) << " (orbit " << orbit_designation(world_line)
               << ")  seed: " << seed_text(seed) << '\n';

    const std::vector<std::string> marked = lines_marking(lines, world_line);
    QuietGeneration generation(file.path.parent_path(), run.clock, seed);
    const WorldRecord world =
        generation.generate(marked, run.errors, standutl::cp437::to_utf8(whose) + ": ");
    const fs::path page_folder = file.folder / file.relative.parent_path();
    const fs::path page = page_folder / world_page_name(file.relative, world_line.number);
    const PageWrite written = write_web_page(
        run.request.pages / page, world_sheet_html(world, {run.clock.date_text(), seed_text(seed),
                                                           index_address_from(page_folder)}));
    ++(written == PageWrite::written ? run.pages_written : run.pages_unchanged);
    run.index.worlds.push_back(indexed(world, system, world_line, address_of(page)));
}

void make_pages_of(SiteRun& run, const SystemFile& file) {
    const std::string system = site_name(file.folder, file.relative);
    std::vector<std::string> lines;
    try {
        lines = standutl::read_text_lines(file.path).lines;
    } catch (const standutl::DiskError& error) {
        run.index.left_out.push_back(
            {system, "cannot be read: " + standutl::cp437::from_host_text(error.what())});
        run.errors << "geoscribe: " << error.what() << '\n';
        run.file_unreadable = true;
        return;
    }
    std::string reason;
    for (const WorldLine& world_line : chosen_world_lines(run, lines, reason)) {
        make_page(run, file, lines, world_line);
    }
    if (!reason.empty()) {
        run.index.left_out.push_back({system, reason});
        run.errors << "geoscribe: warning: " << standutl::cp437::to_utf8(system) << " " << reason
                   << "; it is listed on the index\n";
    }
}

std::string missing_directory(const std::vector<fs::path>& directories) {
    for (const fs::path& directory : directories) {
        std::error_code error;
        if (!fs::is_directory(directory, error)) {
            return directory.string() + " is not a directory";
        }
    }
    return {};
}

Listing list_directories(const std::vector<fs::path>& directories) {
    Listing listing;
    std::set<std::string> taken;
    for (const fs::path& directory : directories) {
        const fs::path folder = directories.size() > 1 ? folder_for(directory, taken) : fs::path();
        list_folder(directory, {}, folder, listing);
    }
    return listing;
}

} // namespace

int run_command_line_site(const SiteRequest& request, standutl::Clock& clock,
                          std::ostream& errors) {
    if (const std::string missing = missing_directory(request.directories); !missing.empty()) {
        errors << "geoscribe: " << missing << ": no site made\n";
        return exit_bad_file;
    }
    const Listing listing = list_directories(request.directories);
    const double seed =
        request.seed ? *request.seed : seed_from_clock(clock.seconds_since_midnight());
    errors << "seed: " << seed_text(seed) << '\n';
    SiteRun run{request, clock, errors, seed, {}, 0, 0, !listing.unreadable.empty()};
    for (const fs::path& directory : request.directories) {
        run.index.directories.push_back(standutl::cp437::from_host_text(directory.string()));
    }
    run.index.left_out = listing.unreadable;
    run.index.generation_date = clock.date_text();
    run.index.seed = seed_text(seed);
    try {
        // The files are listed by system (in the order of the directories, each by the files'
        // paths below it) and each file's worlds by world line: the order of the index.
        for (const SystemFile& file : listing.files) {
            make_pages_of(run, file);
        }
        const PageWrite written =
            write_web_page(request.pages / index_name, site_index_html(run.index));
        ++(written == PageWrite::written ? run.pages_written : run.pages_unchanged);
    } catch (const standutl::DiskError& error) {
        errors << "geoscribe: " << error.what() << ": the site is not complete\n";
        return exit_bad_file;
    }
    errors << "site: " << run.index.worlds.size() << " worlds, " << run.index.left_out.size()
           << " files left out; " << run.pages_written << " pages written, " << run.pages_unchanged
           << " unchanged, in " << request.pages.string() << '\n';
    return run.file_unreadable ? exit_bad_file : 0;
}

} // namespace geoscribe
