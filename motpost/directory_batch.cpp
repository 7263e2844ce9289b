/*
 * Serves the files of a run over one directory of designs. Operations on a named file first ask
 * name_here whether the name lies directly in that directory: if so they use the index and the
 * staged writes, otherwise they pass the call to elsewhere_. Writes and descriptions gather until
 * finish commits them together or discard drops them.
 */
#include "motpost/directory_batch.h"

#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"

namespace motpost {
namespace {

std::string with_backslash(std::string_view directory) {
    std::string ended(directory);
    if (ended.empty() || ended.back() != '\\') {
        ended += '\\';
    }
    return ended;
}

} // namespace

// Each member here builds on an earlier one: index_ needs the directory with its backslash, and
// the description list is found through index_. Members are initialised in the order of their
// declaration, so the class must declare them in this order. Two copies of the list are held:
// descriptions_ takes the changes, listed_descriptions_ stays as read for discard.
DirectoryBatch::DirectoryBatch(standutl::Context& context, std::string_view directory,
                               HelpSources* help)
    : context_(context), directory_(with_backslash(directory)), help_(help),
      index_(context.drives, directory_),
      listed_descriptions_(index_.host_path(standutl::description_list_name)),
      descriptions_(listed_descriptions_), elsewhere_(context, help) {}

std::vector<std::string> DirectoryBatch::design_files() const {
    std::vector<std::string> files;
    for (const std::string& name : index_.files_matching("*.MTD")) {
        files.push_back(directory_ + name);
    }
    return files;
}

// With directory_ "A:\SHIPS\", "a:\ships\JEEP.MTD" gives "JEEP.MTD", while "A:\SHIPS\OLD\JEEP.MTD"
// gives nothing because a backslash is left in the rest. The directory's own name gives nothing
// either, being no longer than directory_.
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
    return name ? index_.host_path(*name) : context_.drives.host_path(file);
}

std::optional<std::vector<std::string>> DirectoryBatch::read_if_present(std::string_view file) {
    const std::optional<std::string> name = name_here(file);
    if (!name) {
        return elsewhere_.read_if_present(file);
    }
    if (!index_.contains(*name)) {
        return std::nullopt;
    }
    return standutl::read_text_lines(index_.host_path(*name)).lines;
}

std::string DirectoryBatch::as_spelt_on_host(std::string_view file) {
    const std::optional<std::string> name = name_here(file);
    if (!name) {
        return elsewhere_.as_spelt_on_host(file);
    }
    if (!index_.contains(*name)) {
        return std::string(file);
    }
    try {
        return directory_ + standutl::shown_name(index_.host_path(*name).filename());
    } catch (const standutl::DiskError&) {
        // A name that cannot be shown is no reason to stop: the caller gets back its own spelling.
        return std::string(file);
    }
}

void DirectoryBatch::write(std::string_view file, const std::vector<std::string>& lines) {
    const std::optional<std::string> name = name_here(file);
    if (!name) {
        elsewhere_.write(file, lines);
        return;
    }
    staged_.stage(index_.host_path(*name), lines);
    index_.add(*name);
}

void DirectoryBatch::describe(std::string_view file, std::string_view description) {
    const std::optional<std::string> name = name_here(file);
    if (!name) {
        elsewhere_.describe(file, description);
        return;
    }
    descriptions_.set(*name, standutl::fit_width(description, description_width_of(description)));
    descriptions_changed_ = true;
}

void DirectoryBatch::finish() {
    // The list is staged once, after the designs, however many descriptions were set. Clearing the
    // flag keeps a second finish from staging it again.
    if (descriptions_changed_) {
        staged_.stage(descriptions_.list_file(), descriptions_.lines());
        descriptions_changed_ = false;
    }
    staged_.commit();
}

void DirectoryBatch::discard() {
    staged_.discard();
    descriptions_ = listed_descriptions_;
    descriptions_changed_ = false;
}

} // namespace motpost
