/*
 * Sorts the names a batch's loads and saves ask for by where the file lies. A name directly in the
 * batch's directory goes to the index, the staged files and the pending descriptions; a name
 * elsewhere goes to elsewhere_ or the plain drives. The name_here method makes that choice for the
 * others. Writing and describing here only gather, and finish turns the gathered descriptions into
 * one more staged file before it commits. Loads ahead share the index with the writing thread
 * under index_mutex_; the staged files and descriptions have no lock and must stay with one
 * thread.
 */
#include "motpost/files/directory_batch.h"

#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"

#include <algorithm>

namespace motpost {
namespace {

// An empty directory gives "\" and "C:\CARS" gives "C:\CARS\", so a file name can be appended
// directly and name_here can compare a whole prefix.
std::string with_backslash(std::string_view directory) {
    std::string ended(directory);
    if (ended.empty() || ended.back() != '\\') {
        ended += '\\';
    }
    return ended;
}

} // namespace

// Members are set up in the order the class declares them, whatever the order here: directory_
// must stay declared before lock_ and index_, which read it, and lock_ before index_.
DirectoryBatch::DirectoryBatch(standutl::Context& context, std::string_view directory,
                               HelpSources* help)
    : context_(context), directory_(with_backslash(directory)), help_(help),
      lock_(context.drives.drive_path(directory_), directory_), index_(context.drives, directory_),
      elsewhere_(context, help) {
    // A list that cannot be read now stops the batch before any design is saved: its saves
    // could not describe what they write.
    const standutl::DescriptionList readable(index_.drive_path(standutl::description_list_name));
}

std::vector<std::string> DirectoryBatch::design_files() const {
    std::vector<std::string> files;
    for (const std::string& name : index_.files_matching("*.MTD")) {
        files.push_back(directory_ + name);
    }
    return files;
}

// With the directory "C:\CARS\" (8 characters), "c:\cars\A.MTD" gives "A.MTD". "C:\CARS\OLD\A.MTD"
// gives nothing, as a backslash remains after the prefix, and so does the directory's own name.
std::optional<std::string> DirectoryBatch::name_here(std::string_view file) const {
    if (file.size() <= directory_.size() ||
        !standutl::equal_ignoring_case(file.substr(0, directory_.size()), directory_)) {
        return std::nullopt;
    }
    const std::string_view name = file.substr(directory_.size());
    if (name.find('\\') != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(name);
}

std::filesystem::path DirectoryBatch::host_path(std::string_view file) const {
    const std::optional<std::string> name = name_here(file);
    return name ? index_.drive_path(*name).host() : context_.drives.host_path(file);
}

std::optional<std::vector<std::string>> DirectoryBatch::read_if_present(std::string_view file) {
    const std::optional<std::string> name = name_here(file);
    if (!name) {
        return elsewhere_.read_if_present(file);
    }
    std::optional<standutl::DrivePath> path;
    {
        // The lock covers the lookup alone. The path is copied out so that the slow disk read
        // below holds up neither the other loads nor a write.
        const std::lock_guard guard(index_mutex_);
        if (!index_.contains(*name)) {
            return std::nullopt;
        }
        path = index_.drive_path(*name);
    }
    return standutl::read_text_lines(*path).lines;
}

bool DirectoryBatch::exists(std::string_view file) {
    const std::optional<std::string> name = name_here(file);
    if (!name) {
        return elsewhere_.exists(file);
    }
    const std::lock_guard guard(index_mutex_);
    return index_.contains(*name);
}

std::optional<standutl::DirectoryLock> DirectoryBatch::hold_directory_of(std::string_view file) {
    // No lock is handed out for a file of this directory, because lock_ already covers it for the
    // batch's whole life.
    return name_here(file) ? std::nullopt : elsewhere_.hold_directory_of(file);
}

std::string DirectoryBatch::as_spelt_on_host(std::string_view file) {
    const std::optional<std::string> name = name_here(file);
    if (!name) {
        return elsewhere_.as_spelt_on_host(file);
    }
    const std::lock_guard guard(index_mutex_);
    if (!index_.contains(*name)) {
        return std::string(file);
    }
    // A disk error here costs only the host's spelling; the caller gets back the name it passed.
    try {
        return directory_ + standutl::shown_name(index_.drive_path(*name).host().filename());
    } catch (const standutl::DiskError&) {
        return std::string(file);
    }
}

void DirectoryBatch::write(std::string_view file, const std::vector<std::string>& lines) {
    const std::optional<std::string> name = name_here(file);
    if (!name) {
        elsewhere_.write(file, lines);
        return;
    }
    // Staging comes first: if it throws, the name has not entered the index.
    staged_.stage(index_.drive_path(*name), lines);
    const std::lock_guard guard(index_mutex_);
    index_.add(*name);
}

void DirectoryBatch::describe(std::string_view file, std::string_view description) {
    const std::optional<std::string> name = name_here(file);
    if (!name) {
        elsewhere_.describe(file, description);
        return;
    }
    // A second description of the same file is appended too, not merged, since a mark counts
    // entries and take_back_to cuts them from the end.
    descriptions_.emplace_back(*name,
                               standutl::fit_width(description, description_width_of(description)));
}

void DirectoryBatch::take_back_to(const Mark& mark) {
    staged_.take_back_to(mark.staged);
    // A mark of 5 taken before finish or discard emptied the list would make a bare resize add
    // five blank entries; the minimum keeps it at 0.
    descriptions_.resize(std::min(descriptions_.size(), mark.descriptions));
}

void DirectoryBatch::finish() {
    if (!descriptions_.empty()) {
        // Read again now, under the lock, rather than written back as it stood at the start.
        standutl::DescriptionList list(index_.drive_path(standutl::description_list_name));
        for (const auto& [name, text] : descriptions_) {
            list.set(name, text);
        }
        staged_.stage(list.list_file(), list.lines());
        // Emptied once the list is staged, so that finishing again does not stage the list a
        // second time.
        descriptions_.clear();
    }
    staged_.commit();
}

void DirectoryBatch::discard() {
    staged_.discard();
    descriptions_.clear();
}

} // namespace motpost
