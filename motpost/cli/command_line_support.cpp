#include "motpost/cli/command_line_support.h"

#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/model/calculation_progress.h"
#include "motpost/model/design_reset.h"
#include "motpost/screens/program_chain.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"

namespace motpost {

void tell_warnings(const std::vector<std::string>& warnings, std::ostream& errors) {
    for (const std::string& warning : warnings) {
        errors << program_prefix << "warning: " << warning << '\n';
    }
}

std::optional<Catalogue> read_catalogue(const std::filesystem::path& file, std::ostream& errors) {
    try {
        std::vector<std::string> warnings;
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
        return {false, error.what(), {}};
    }
    return load_design_lines(progress, design, catalogue, lines, design_file.string());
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
    return CommandDesign{std::move(*catalogue), std::move(design)};
}

DesignRecord stand_in_design() {
    DesignRecord design;
    reset_design(design);
    design.program_version = stand_in_version;
    return design;
}

standutl::Environment no_settings() {
    return [](std::string_view) { return std::optional<std::string>(); };
}

} // namespace motpost
