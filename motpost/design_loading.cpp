#include "motpost/design_loading.h"

#include "motpost/design_file.h"
#include "motpost/design_reset.h"
#include "motpost/recalculation.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"

#include <utility>

namespace motpost {
namespace {

constexpr std::string_view design_extension = ".MTD";

// A choice of the design that indexes a table: the first and last entry it may name.
struct TableChoice {
    std::string_view name;
    float value;
    int first;
    int last;
};

constexpr int last_configuration = 3;
constexpr int no_choice = 0;

std::string unsettled_warning() {
    return "the figures still changed after " + std::to_string(most_settling_passes) +
           " calculations; the last ones are kept";
}

std::string choice_warning(const TableChoice& choice) {
    return std::string(choice.name) + " " + standutl::number_bare(choice.value) +
           " is outside its table (" + std::to_string(choice.first) + "-" +
           std::to_string(choice.last) + ") and counts as " +
           (choice.first == no_choice ? "none" : "the blank entry");
}

bool names_an_entry(const TableChoice& choice) {
    const int index = table_index(choice.value);
    return static_cast<float>(index) == choice.value && index >= choice.first &&
           index <= choice.last;
}

std::vector<TableChoice> table_choices(const DesignRecord& design, const Catalogue& catalogue) {
    const auto& s = design.slots;
    std::vector<TableChoice> choices = {
        {"hull type", static_cast<float>(standutl::numeric_value(s[slot::configuration].code)), 1,
         catalogue.hull_types.size()},
        {"configuration", s[slot::configuration].value1, 1, last_configuration},
        {"plant type", s[slot::power_plant].value1, 1, catalogue.power_plant_types.size()},
        {"drive type", s[slot::drive].value1, no_choice, catalogue.drive_types.size()},
        {"computer model", s[slot::computer].value1, 1, catalogue.computer_models.size()},
        {"panel type", s[slot::panels].value1, 1, catalogue.panel_types.size()},
        {"craft class", s[slot::craft_class].value1, craft::vehicle, craft::helicopter},
    };
    // Armour given per face is worked out from the faces.
    if (s[slot::armour].value3 != 1) {
        choices.push_back({"armour value", s[slot::armour].value1, 0,
                           static_cast<int>(catalogue.armour_factors.size()) - 1});
    }
    const int last_guide = static_cast<int>(catalogue.laser_guides.size()) - 1;
    const int last_stabilizer = static_cast<int>(catalogue.stabilizers.size()) - 1;
    for (int w = 1; w <= table_size::weapons; ++w) {
        const WeaponRecord& weapon = design.weapons[static_cast<std::size_t>(w)];
        if (weapon.count <= 0) {
            continue;
        }
        const auto& extras = weapon.extras;
        choices.push_back(
            {"mount type", extras[weapon_extra::mount], no_choice, catalogue.mount_types.size()});
        choices.push_back(
            {"laser guide level", extras[weapon_extra::laser_guide], no_choice, last_guide});
        choices.push_back(
            {"stabilizer level", extras[weapon_extra::stabilizer], no_choice, last_stabilizer});
    }
    return choices;
}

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

std::string design_file_name(std::string_view file) {
    std::string name(file);
    const bool has_extension =
        name.size() >= design_extension.size() &&
        standutl::equal_ignoring_case(name.substr(name.size() - design_extension.size()),
                                      design_extension);
    if (!has_extension) {
        name += design_extension;
    }
    return name;
}

std::vector<std::string> choices_outside_tables(const DesignRecord& design,
                                                const Catalogue& catalogue) {
    std::vector<std::string> warnings;
    for (const TableChoice& choice : table_choices(design, catalogue)) {
        if (!names_an_entry(choice)) {
            warnings.push_back(choice_warning(choice));
        }
    }
    return warnings;
}

LoadOutcome load_design_lines(standutl::Console& console, DesignRecord& design,
                              Catalogue& catalogue, const std::vector<std::string>& lines,
                              std::string_view file) {
    // A fresh record, so that nothing of the design in memory (its weapons' fields that the
    // file does not store) reaches the loaded one; only what the hand-over gave stays.
    DesignRecord loaded;
    loaded.program_version = design.program_version;
    loaded.slot(slot::template_slot) = design.slot(slot::template_slot);
    reset_design(console, loaded);
    loaded.design_file = std::string(file);
    try {
        read_design_lines(lines, file, loaded);
    } catch (const DesignFileError& error) {
        return {false, error.what(), {}};
    }
    LoadOutcome outcome{true, {}, choices_outside_tables(loaded, catalogue)};
    if (!recalculate_until_settled(console, loaded, catalogue)) {
        outcome.warnings.push_back(unsettled_warning());
    }
    loaded.changed = 0;
    design = std::move(loaded);
    return outcome;
}

LoadOutcome load_design(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                        std::string_view file, SaveFiles& files) {
    if (is_blank(file)) {
        return {};
    }
    const std::string name = design_file_name(file);
    std::optional<std::vector<std::string>> lines;
    try {
        lines = files.read_if_present(name);
    } catch (const standutl::DiskError& error) {
        return {false, standutl::shown_message(error), {}};
    }
    if (!lines) {
        return {false, "There is no file " + name, {}};
    }
    LoadOutcome outcome = load_design_lines(context.console, design, catalogue, *lines, name);
    if (outcome.loaded) {
        // The files made from its name (the notes, the profile) follow the host's spelling.
        design.design_file = files.as_spelt_on_host(name);
    }
    return outcome;
}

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
