/*
 * Holds the loading steps that the command-line modes share. A catalogue is read first, then a
 * design is loaded from a host path against it, and failures come back as an empty result or a
 * message instead of an exception for the errors caught here. The load works on the caller's
 * record and catalogue in place, so the two belong together afterwards.
 */
#include "motpost/cli/command_line_support.h"

#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/model/calculation_progress.h"
#include "motpost/model/design_reset.h"
#include "motpost/screens/program_chain.h"
#include "standutl/format/cp437.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/drives.h"
#include "standutl/host/text_file.h"

namespace motpost {
namespace {

// A load's message, in the program's characters, in UTF-8: the name of the file that it starts
// with (`shown`) as the host spells it, since a name that the program's characters cannot show
// would come back from them as question marks.
std::string told_load_message(const std::string& message, const std::string& shown,
                              const std::filesystem::path& design_file) {
    if (message.starts_with(shown)) {
        // Only the rest of the message is converted; the host's path is put in as it is, since
        // converting it as well would garble it.
        return design_file.string() + standutl::cp437::to_utf8(message.substr(shown.size()));
    }
    return standutl::cp437::to_utf8(message);
}

} // namespace

void tell_warnings(const std::vector<std::string>& warnings, std::ostream& errors) {
    for (const std::string& warning : warnings) {
        errors << program_prefix << "warning: " << warning << '\n';
    }
}

std::optional<Catalogue> read_catalogue(const std::filesystem::path& file, std::ostream& errors) {
    try {
        std::vector<std::string> warnings;
        // On a CatalogueError the warnings gathered so far are dropped and only the error is told.
        Catalogue catalogue = read_catalogue_file(file, warnings);
        tell_warnings(warnings, errors);
        return catalogue;
    } catch (const CatalogueError& error) {
        errors << program_prefix << error.what() << '\n';
        return std::nullopt;
    }
}

LoadOutcome load_host_design(CalculationProgress& progress, DesignRecord& design,
                             Catalogue& catalogue, const std::filesystem::path& design_file) {
    std::vector<std::string> lines;
    try {
        lines = standutl::read_text_lines(design_file).lines;
    } catch (const standutl::DiskError& error) {
        // The file could not be read, so design and catalogue are still as the caller passed them.
        return {false, error.what(), {}};
    }
    const std::string shown = standutl::shown_name(design_file);
    LoadOutcome loaded = load_design_lines(progress, design, catalogue, lines, shown);
    if (!loaded.loaded) {
        loaded.message = told_load_message(loaded.message, shown, design_file);
    }
    return loaded;
}

std::optional<CommandDesign> load_command_design(const std::filesystem::path& catalogue_file,
                                                 const std::filesystem::path& design_file,
                                                 DesignRecord design, std::ostream& errors) {
    std::optional<Catalogue> catalogue = read_catalogue(catalogue_file, errors);
    if (!catalogue) {
        return std::nullopt;
    }
    SilentCalculation silent;
    const LoadOutcome loaded = load_host_design(silent, design, *catalogue, design_file);
    if (!loaded.loaded) {
        errors << program_prefix << loaded.message << '\n';
        return std::nullopt;
    }
    tell_warnings(loaded.warnings, errors);
    // The catalogue is handed back as the load left it, to be used with this design.
    return CommandDesign{std::move(*catalogue), std::move(design)};
}

DesignRecord stand_in_design() {
    DesignRecord design;
    reset_design(design);
    // Set after the reset, so that the reset cannot overwrite it.
    design.program_version = stand_in_version;
    return design;
}

// A lookup that finds no value for any name, so a run given it sees none of the host's settings.
standutl::Environment no_settings() {
    return [](std::string_view) { return std::optional<std::string>(); };
}

} // namespace motpost
