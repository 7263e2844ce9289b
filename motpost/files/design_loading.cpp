/*
 * Takes a design from its file into memory. load_design completes the name and reads the lines;
 * load_design_lines parses them into a separate record, checks its table choices, recalculates it
 * and only then moves it over the caller's design. Every return before that move therefore leaves
 * the caller's design untouched. Odd choices and figures that do not settle become warnings and do
 * not stop the load.
 */
#include "motpost/files/design_loading.h"

#include "motpost/files/design_file.h"
#include "motpost/model/design_reset.h"
#include "motpost/model/recalculation.h"
#include "motpost/model/slot_fields.h"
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

// As the first entry of a range this makes 0 a valid choice. choice_warning also reads it to pick
// its wording, so the armour value, whose range starts at 0 too, is said to count as none.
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

// The index is compared back with the value, so a fraction never passes: 2.5 equals no whole
// index, whatever table_index makes of it.
bool names_an_entry(const TableChoice& choice) {
    const int index = table_index(choice.value);
    return static_cast<float>(index) == choice.value && index >= choice.first &&
           index <= choice.last;
}

std::vector<TableChoice> table_choices(const DesignRecord& design, const Catalogue& catalogue) {
    // The hull type is read from the code text of the configuration slot, while the configuration
    // has a numeric field of its own. Ranges that start at 1 report a 0; those that start at
    // no_choice accept it.
    std::vector<TableChoice> choices = {
        {"hull type",
         static_cast<float>(standutl::numeric_value(design.slot(slot::configuration).code)), 1,
         catalogue.hull_types.size()},
        {"configuration", design[field::configuration], 1, configuration_code::last},
        {"plant type", design[field::plant_type], 1, catalogue.power_plant_types.size()},
        {"drive type", design[field::drive_type], no_choice, catalogue.drive_types.size()},
        {"computer model", design[field::computer_model], 1, catalogue.computer_models.size()},
        {"panel type", design[field::panel_type], 1, catalogue.panel_types.size()},
        {"craft class", design[field::craft_class], craft::vehicle, craft::helicopter},
    };
    // Armour given per face is worked out from the faces.
    if (design[field::armour_by_face] != 1) {
        // The factors are counted from 0, so ten of them allow the values 0 to 9.
        choices.push_back({"armour value", design[field::armour_value], 0,
                           static_cast<int>(catalogue.armour_factors.size()) - 1});
    }
    // These two are indexed from 0 and end one below their size, unlike the tables above, whose
    // size is itself the last entry.
    const int last_guide = static_cast<int>(catalogue.laser_guides.size()) - 1;
    const int last_stabilizer = static_cast<int>(catalogue.stabilizers.size()) - 1;
    for (int w = 1; w <= table_size::weapons; ++w) {
        const WeaponRecord& weapon = design.weapons[static_cast<std::size_t>(w)];
        // The extras of a weapon that is not fitted are not checked, so values left in them raise
        // no warning.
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

} // namespace

std::string design_file_name(std::string_view file) {
    std::string name(file);
    // The length is tested first: for "AB" the subtraction 2 - 4 would wrap round and substr would
    // throw. "jeep.mtd" stays as it is, "JEEP" becomes "JEEP.MTD".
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

bool settle_loaded_figures(CalculationProgress& progress, DesignRecord& design,
                           Catalogue& catalogue) {
    // Has to come before the passes, so that they calculate with the corrected capacity. The
    // correction is made in the caller's catalogue and stays there after the load.
    correct_panel_capacity(catalogue, design);
    return recalculate_until_settled(progress, design, catalogue);
}

LoadOutcome load_design_lines(CalculationProgress& progress, DesignRecord& design,
                              Catalogue& catalogue, const std::vector<std::string>& lines,
                              std::string_view file) {
    // A fresh record, so that nothing of the design in memory (its weapons' fields that the
    // file does not store) reaches the loaded one; only what the hand-over gave stays.
    DesignRecord loaded;
    loaded.program_version = design.program_version;
    loaded.slot(slot::template_slot) = design.slot(slot::template_slot);
    progress.tell("  Resetting arrays");
    reset_design(loaded);
    loaded.design_file = std::string(file);
    try {
        read_design_lines(lines, file, loaded);
    } catch (const DesignFileError& error) {
        return {false, error.what(), {}};
    }
    // Checked on the choices as the file gives them, before the passes below work on the record.
    LoadOutcome outcome{true, {}, choices_outside_tables(loaded, catalogue)};
    if (!settle_loaded_figures(progress, loaded, catalogue)) {
        outcome.warnings.push_back(unsettled_warning());
    }
    // Cleared after the passes, so that nothing done to the flag while reading or calculating
    // marks a fresh load as changed.
    loaded.changed = 0;
    design = std::move(loaded);
    return outcome;
}

LoadOutcome load_design(CalculationProgress& progress, DesignRecord& design, Catalogue& catalogue,
                        std::string_view file, SaveFiles& files) {
    // A blank name gives loaded as false with an empty message, which sets it apart from the
    // failures below, each of which brings a message.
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
    LoadOutcome outcome = load_design_lines(progress, design, catalogue, *lines, name);
    // After a failure the record still holds the former design, whose file name must stay with it.
    if (outcome.loaded) {
        // The files made from its name (the notes, the profile) follow the host's spelling.
        design.design_file = files.as_spelt_on_host(name);
    }
    return outcome;
}

} // namespace motpost
