// The files of one directory while a batch re-saves every design in it. The batch holds the
// directory's lock from its listing to its last rename, so that no other run writes there
// meanwhile (another run waits, then goes on after it or gives up saying so). The directory is
// listed once; the design files and profiles are written to temporary files as the batch goes,
// the descriptions kept in memory, and finish() reads the description list again, sets them in
// it and puts everything in place with one flush to the disk and the renames. So a batch's cost
// for a design does not grow with the number of designs beside it, a batch cut short still
// leaves every design it saved, complete, with its description, and a description that was set
// in the list since the batch began stays.
//
// The batch's loads may run ahead of its saves on other threads: read_if_present, exists and
// as_spelt_on_host may be called from them while the batch writes; the rest belongs to one thread.
#pragma once

#include "motpost/files/save_files.h"
#include "standutl/format/file_descriptions.h"
#include "standutl/host/directory_index.h"
#include "standutl/host/directory_lock.h"
#include "standutl/host/text_file.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace motpost {

class DirectoryBatch : public SaveFiles {
public:
    // Locks the directory (a DOS path ending in a backslash, or not), lists it and checks that
    // its description list can be read. Throws standutl::DiskError: the drive or directory is
    // not there or cannot be read, another run is writing it (in use), or its description list
    // cannot be read.
    DirectoryBatch(standutl::Context& context, std::string_view directory,
                   HelpSources* help = nullptr);
    // Takes back what was not finished: the old files stand.
    ~DirectoryBatch() override = default;

    // The directory, ending in a backslash.
    const std::string& directory() const { return directory_; }
    // The full names (directory and name) of the directory's design files, in its order.
    std::vector<std::string> design_files() const;
    // The host path of a file of the directory (a DOS path in it), as the listing found it.
    std::filesystem::path host_path(std::string_view file) const;

    std::optional<std::vector<std::string>> read_if_present(std::string_view file) override;
    bool exists(std::string_view file) override;
    std::optional<standutl::DirectoryLock> hold_directory_of(std::string_view file) override;
    void write(std::string_view file, const std::vector<std::string>& lines) override;
    void describe(std::string_view file, std::string_view description) override;
    HelpSources* help_sources() override { return help_; }
    std::string as_spelt_on_host(std::string_view file) override;
    // The help-source files the batch's profiles go into from now on.
    void gather_help_into(HelpSources* help) { help_ = help; }

    // What the batch has written so far, to take back what one design wrote after it.
    struct Mark {
        std::size_t staged = 0;
        std::size_t descriptions = 0;
    };
    Mark mark() const { return {staged_.mark(), descriptions_.size()}; }
    // Takes back every file written and every description set since the mark.
    void take_back_to(const Mark& mark);

    // Puts every written file and the description list in place. Throws standutl::DiskError;
    // the files not yet in place then keep their old text. Finishing again writes nothing new.
    void finish();
    // Takes back every file written so far and every description set: the directory's files
    // stay as they were.
    void discard();

private:
    // The name of a file of this directory, or nothing for a file elsewhere.
    std::optional<std::string> name_here(std::string_view file) const;

    standutl::Context& context_;
    std::string directory_;
    HelpSources* help_;
    standutl::DirectoryLock lock_; // taken before the listing
    standutl::DirectoryIndex index_;
    // Held where a load ahead reads the index and where a write adds to it.
    mutable std::mutex index_mutex_;
    std::vector<std::pair<std::string, std::string>> descriptions_; // name, text: in their order
    standutl::StagedTextFiles staged_;
    DirectSaveFiles elsewhere_; // a file outside the directory, as a save from the menu
};

} // namespace motpost
