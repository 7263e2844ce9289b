#include "motpost/cli/command_line_support.h"

#include "motpost/files/catalogue_file.h"
#include "motpost/model/design_reset.h"
#include "motpost/screens/program_chain.h"

namespace motpost {

std::optional<Catalogue> read_catalogue(const std::filesystem::path& file, std::ostream& errors) {
    try {
        std::vector<std::string> warnings;
        Catalogue catalogue = read_catalogue_file(file, warnings);
        for (const std::string& warning : warnings) {
            errors << program_prefix << "warning: " << warning << '\n';
        }
        return catalogue;
    } catch (const CatalogueError& error) {
        errors << program_prefix << error.what() << '\n';
        return std::nullopt;
    }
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

std::filesystem::path directory_of(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

} // namespace motpost
