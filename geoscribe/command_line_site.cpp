#include "geoscribe/command_line_site.h"

#include "geoscribe/program_driver.h"
#include "geoscribe/quiet_generation.h"
#include "geoscribe/reports/html_sheet.h"
#include "geoscribe/reports/markdown_sheet.h"
#include "geoscribe/reports/site_index.h"
#include "geoscribe/reports/web_page_files.h"
#include "geoscribe/star_system/star_system_layout.h"
#include "geoscribe/star_system/world_lines.h"
#include "geoscribe/world_seeds.h"
#include "standutl/format/cp437.h"
#include "standutl/format/progress_bar.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/ordered_work.h"
#include "standutl/host/text_file.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace geoscribe {
namespace {

namespace fs = std::filesystem;

constexpr int exit_bad_file = 2;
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
std::string index_address_from(const fs::path& folder, std::string_view index) {
    std::string address;
    for (const fs::path& part : folder) {
        if (!part.empty()) {
            address += "../";
        }
    }
    return address + std::string(index);
}

// What every world of the run shares; the workers only read it.
struct SiteRun {
    const SiteRequest& request;
    standutl::Clock& clock;
    double seed;
    std::string date; // one date for every page, though the run go past midnight
};

// A star-system file as read: the world lines that get pages, or why it gets none.
struct ReadSystem {
    const SystemFile* file = nullptr;
    std::string system; // as the site names it
    std::vector<std::string> lines;
    std::vector<WorldLine> world_lines;
    std::string left_out_reason; // listed on the index
    std::string read_error;      // the host's words, for standard error
};

// One world's page, made by a worker: what it tells standard error, its row of the index, and
// its page where that changed.
struct MadePage {
    std::string messages;
    IndexedWorld indexed;
    fs::path path;
    std::optional<std::string> changed; // the page, where its file does not hold it already
};

struct WorldJob {
    const ReadSystem* system;
    WorldLine world_line;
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

std::string page_text(const SiteRun& run, const WorldRecord& world, const SheetNotes& notes) {
    return run.request.format == PageFormat::markdown ? world_sheet_markdown(world, notes)
                                                      : world_sheet_html(world, notes);
}

MadePage make_page(const SiteRun& run, const WorldJob& job) {
    const SystemFile& file = *job.system->file;
    const WorldLine& world_line = job.world_line;
    const double seed =
        world_seed(run.seed, seed_key(file.relative.generic_string()), world_line.number);
    const std::string whose = job.system->system + " world " + std::to_string(world_line.number);
    std::ostringstream messages;
    messages << standutl::cp437::to_utf8(whose) << " (orbit " << orbit_designation(world_line)
             << ")  seed: " << seed_text(seed) << '\n';

    const std::vector<std::string> marked = lines_marking(job.system->lines, world_line);
    QuietGeneration generation(file.path.parent_path(), run.clock, seed);
    const WorldRecord world =
        generation.generate(marked, messages, standutl::cp437::to_utf8(whose) + ": ");
    const fs::path page_folder = file.folder / file.relative.parent_path();
    const fs::path page =
        page_folder / world_page_name(file.relative, world_line.number, run.request.format);
    MadePage made;
    made.path = run.request.pages / page;
    std::string text = page_text(run, world,
                                 {run.date, seed_text(seed),
                                  index_address_from(page_folder, index_name(run.request.format))});
    if (!holds_page(made.path, text)) {
        made.changed = std::move(text);
    }
    made.messages = messages.str();
    made.indexed = indexed(world, job.system->system, world_line, address_of(page));
    return made;
}

ReadSystem read_system(const SiteRun& run, const SystemFile& file) {
    ReadSystem system;
    system.file = &file;
    system.system = site_name(file.folder, file.relative);
    try {
        system.lines = standutl::read_text_lines(file.path).lines;
    } catch (const standutl::DiskError& error) {
        system.read_error = error.what();
        system.left_out_reason = "cannot be read: " + standutl::cp437::from_host_text(error.what());
        return system;
    }
    system.world_lines = chosen_world_lines(run, system.lines, system.left_out_reason);
    return system;
}

std::vector<WorldJob> world_jobs(const std::vector<ReadSystem>& systems) {
    std::vector<WorldJob> jobs;
    for (const ReadSystem& system : systems) {
        for (const WorldLine& world_line : system.world_lines) {
            jobs.push_back({&system, world_line});
        }
    }
    return jobs;
}

// What the pages of a run came to, as the last line of standard error tells it.
struct SiteTally {
    int pages_written = 0;
    int pages_unchanged = 0;
    bool file_unreadable = false;

    void count(PageWrite written) {
        ++(written == PageWrite::written ? pages_written : pages_unchanged);
    }
};

// A file that gives no page, listed on the index and told on standard error.
void leave_out(const ReadSystem& system, SiteIndex& index, standutl::ProgressBar& bar,
               SiteTally& tally) {
    index.left_out.push_back({system.system, system.left_out_reason});
    if (!system.read_error.empty()) {
        bar.write_above("geoscribe: " + system.read_error + "\n");
        tally.file_unreadable = true;
        return;
    }
    bar.write_above("geoscribe: warning: " + standutl::cp437::to_utf8(system.system) + " " +
                    system.left_out_reason + "; it is listed on the index\n");
}

// Takes the pages from the workers in the order of the index, tells them on standard error in
// that order, and writes the changed ones a batch at a time. Throws DiskError.
void take_pages(const std::vector<ReadSystem>& systems, standutl::OrderedWork<MadePage>& work,
                SiteIndex& index, standutl::ProgressBar& bar, SiteTally& tally) {
    std::vector<std::pair<fs::path, std::string>> changed;
    for (const ReadSystem& system : systems) {
        for (std::size_t count = 0; count < system.world_lines.size(); ++count) {
            MadePage made = work.next();
            bar.write_above(made.messages);
            if (made.changed) {
                changed.emplace_back(std::move(made.path), std::move(*made.changed));
                tally.count(PageWrite::written);
            } else {
                tally.count(PageWrite::unchanged);
            }
            if (changed.size() == pages_at_once) {
                write_web_pages(changed);
                changed.clear();
            }
            index.worlds.push_back(std::move(made.indexed));
            bar.advance();
        }
        if (!system.left_out_reason.empty()) {
            leave_out(system, index, bar, tally);
        }
    }
    write_web_pages(changed);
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
    const SiteRun run{request, clock, seed, clock.date_text()};
    SiteIndex index;
    for (const fs::path& directory : request.directories) {
        index.directories.push_back(standutl::cp437::from_host_text(directory.string()));
    }
    index.left_out = listing.unreadable;
    index.generation_date = run.date;
    index.seed = seed_text(seed);
    SiteTally tally{0, 0, !listing.unreadable.empty()};

    // The files are listed by system (in the order of the directories, each by the files'
    // paths below it) and each file's worlds by world line: the order of the index. The files
    // are read first, so that the workers share out their worlds.
    std::vector<ReadSystem> systems;
    for (const SystemFile& file : listing.files) {
        systems.push_back(read_system(run, file));
    }
    const std::vector<WorldJob> jobs = world_jobs(systems);
    try {
        {
            standutl::OrderedWork<MadePage> work(
                jobs.size(), standutl::worker_count(request.jobs),
                [&run, &jobs](std::size_t at) { return make_page(run, jobs[at]); });
            standutl::ProgressBar bar(errors, jobs.size(), "worlds", request.progress_shown);
            take_pages(systems, work, index, bar, tally);
        }
        tally.count(write_web_page(request.pages / std::string(index_name(request.format)),
                                   request.format == PageFormat::markdown
                                       ? site_index_markdown(index)
                                       : site_index_html(index)));
    } catch (const standutl::DiskError& error) {
        errors << "geoscribe: " << error.what() << ": the site is not complete\n";
        return exit_bad_file;
    }
    errors << "site: " << index.worlds.size() << " worlds, " << index.left_out.size()
           << " files left out; " << tally.pages_written << " pages written, "
           << tally.pages_unchanged << " unchanged, in " << request.pages.string() << '\n';
    return tally.file_unreadable ? exit_bad_file : 0;
}

} // namespace geoscribe
