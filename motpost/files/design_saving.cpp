#include "motpost/files/design_saving.h"

#include "motpost/files/design_file.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"

#include <utility>

namespace motpost {
namespace {

bool is_blank(std::string_view text) {
    return standutl::trim_blanks(text).empty();
}

// The files of a save as the caller gives them, but for the descriptions: those are gathered and
// set together once the design file and its profile are written, so that each list is rewritten
// once, and not at all when the save fails before.
class DescriptionsLast : public SaveFiles {
public:
    explicit DescriptionsLast(SaveFiles& files) : files_(files) {}

    std::optional<std::vector<std::string>> read_if_present(std::string_view file) override {
        return files_.read_if_present(file);
    }
    bool exists(std::string_view file) override { return files_.exists(file); }
    void write(std::string_view file, const std::vector<std::string>& lines) override {
        files_.write(file, lines);
    }
    void describe(std::string_view file, std::string_view description) override {
        if (!standutl::can_be_described(file.substr(file.rfind('\\') + 1))) {
            left_out = true;
            return;
        }
        descriptions.push_back({std::string(file), std::string(description)});
    }
    HelpSources* help_sources() override { return files_.help_sources(); }
    std::string as_spelt_on_host(std::string_view file) override {
        return files_.as_spelt_on_host(file);
    }

    std::vector<standutl::FileDescription> descriptions;
    bool left_out = false; // a name that cannot be described

private:
    SaveFiles& files_;
};

// A save that went wrong: the message begins with what became of the design, then the error.
SaveOutcome failed_save(bool saved, const std::string& what_became,
                        const standutl::DiskError& error) {
    SaveOutcome outcome;
    outcome.saved = saved;
    outcome.message = what_became + standutl::shown_message(error);
    outcome.error = standutl::shown_message(error);
    outcome.error_number = error.number;
    return outcome;
}

// A design saved under a new name takes its notes along: copied to the new name when they are
// there under the old one and the new name has none of its own. Throws standutl::DiskError.
void take_notes_along(SaveFiles& files, std::string_view old_file, std::string_view new_file) {
    if (old_file.empty() || standutl::equal_ignoring_case(old_file, new_file)) {
        return;
    }
    const std::string new_notes = notes_name_of(new_file);
    if (files.read_if_present(new_notes)) {
        return;
    }
    if (const auto notes = files.read_if_present(notes_name_of(old_file))) {
        files.write(new_notes, *notes);
    }
}

} // namespace

SaveOutcome save_design(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                        std::string_view file, int index_mode, SaveFiles& files,
                        ProfileStep profile_step) {
    if (is_blank(file)) {
        return {};
    }
    const std::string name(file);
    std::optional<standutl::DirectoryLock> held;
    try {
        held = files.hold_directory_of(name);
    } catch (const standutl::DiskError& error) {
        return failed_save(false, "Design not saved: ", error);
    }
    try {
        files.write(name, design_file_lines(design));
    } catch (const standutl::DiskError& error) {
        // A file that was not there before is not said to be as it was.
        const std::string message = files.exists(name)
                                        ? "Design not saved, " + name + " is as it was: "
                                        : std::string("Design not saved: ");
        return failed_save(false, message, error);
    }
    // An existing file found without regard to case keeps its own name; the files made from the
    // design file's name follow it.
    const std::string saved_as = files.as_spelt_on_host(name);
    const std::string previous_file = std::exchange(design.design_file, saved_as);
    // From here on the file holds the design, whatever else fails.
    try {
        take_notes_along(files, previous_file, saved_as);
    } catch (const standutl::DiskError& error) {
        design.changed = 0;
        return failed_save(true, "Design saved, but not its notes: ", error);
    }
    DescriptionsLast files_of_save(files);
    files_of_save.describe(saved_as, design_description(design));
    try {
        profile_step(context, design, catalogue, saved_as, index_mode, files_of_save);
    } catch (const standutl::DiskError& error) {
        design.changed = 0;
        return failed_save(true, "Design saved, but not its profile: ", error);
    }
    design.changed = 0;
    try {
        files.describe_all(files_of_save.descriptions);
    } catch (const standutl::DiskError& error) {
        return failed_save(true, "Design and profile saved, but not their descriptions: ", error);
    }
    SaveOutcome saved;
    saved.saved = true;
    if (files_of_save.left_out) {
        saved.note = "no description: the name holds a line break";
    }
    return saved;
}

} // namespace motpost
