// Where a save reads the files beside its design (the notes) and writes its own (the design
// file, the profile, the description lists, the help-source topics): straight through the drives
// for a save from the menu, or gathered for a whole directory in a batch, which lists the
// directory once, keeps its description list in memory and writes everything at the end.
#pragma once

#include "standutl/context.h"
#include "standutl/format/file_descriptions.h"
#include "standutl/host/directory_lock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motpost {

// The width a description is written at: the library's 40, or the whole description when it is
// longer. A design's description (its 30-character name, " TL", the digit, the class and the fit
// mark) is 41 characters when the mark is " No", which 40 would cut to " N".
std::size_t description_width_of(std::string_view description);

class HelpSources;

class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    SaveFiles() = default;
    SaveFiles(const SaveFiles&) = delete;
    SaveFiles& operator=(const SaveFiles&) = delete;

    // The lines of a file (a DOS path), or nothing when there is no such file. Throws
    // standutl::DiskError when the file is there but cannot be read.
    virtual std::optional<std::vector<std::string>> read_if_present(std::string_view file) = 0;
    // Whether there is such a file (one that cannot be read counts).
    virtual bool exists(std::string_view file);
    // The lock of the directory a save writes in, held from its first read to its last write,
    // so that two saves of one design never mix their files; nothing where the caller holds it
    // already (a batch holds its directory's for the whole batch). Throws standutl::DiskError:
    // another run is writing the directory (in use).
    virtual std::optional<standutl::DirectoryLock> hold_directory_of(std::string_view file);
    // Writes a file whole. Throws standutl::DiskError; the old file then stands.
    virtual void write(std::string_view file, const std::vector<std::string>& lines) = 0;
    // Sets the file's entry in its directory's description list, without asking. Throws
    // standutl::DiskError; the list then stands as it was.
    virtual void describe(std::string_view file, std::string_view description) = 0;
    // Sets several entries, each directory's list rewritten once (by default one by one).
    virtual void describe_all(const std::vector<standutl::FileDescription>& descriptions);
    // The help-source files a feeder batch is building, or nullptr.
    virtual HelpSources* help_sources() { return nullptr; }
    // The file's DOS name with its own name as the host spells it, when there is such a file
    // (found without regard to case, as opening it finds it); otherwise the name as given.
    virtual std::string as_spelt_on_host(std::string_view file) { return std::string(file); }
};

// A DOS path with its last part (the file's own name) replaced.
std::string with_own_name(std::string_view file, std::string_view name);

// A save from the menu: every file read and written at once, through the drives; the help-source
// files, when there are any, are those given.
class DirectSaveFiles : public SaveFiles {
public:
    explicit DirectSaveFiles(standutl::Context& context, HelpSources* help = nullptr)
        : context_(context), help_(help) {}

    std::optional<std::vector<std::string>> read_if_present(std::string_view file) override;
    bool exists(std::string_view file) override;
    std::optional<standutl::DirectoryLock> hold_directory_of(std::string_view file) override;
    void write(std::string_view file, const std::vector<std::string>& lines) override;
    void describe(std::string_view file, std::string_view description) override;
    void describe_all(const std::vector<standutl::FileDescription>& descriptions) override;
    HelpSources* help_sources() override { return help_; }
    std::string as_spelt_on_host(std::string_view file) override;

private:
    standutl::Context& context_;
    HelpSources* help_;
};

} // namespace motpost
