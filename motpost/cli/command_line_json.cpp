#include "motpost/cli/command_line_json.h"

#include "motpost/files/catalogue_file.h"
#include "motpost/files/design_json.h"
#include "motpost/files/design_loading.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/text_file.h"

#include <string>
#include <vector>

namespace motpost {
namespace {

constexpr int exit_bad_file = 2;

} // namespace

int run_command_line_json(const JsonRequest& request, std::ostream& output, std::ostream& errors) {
    Catalogue catalogue;
    std::vector<std::string> lines;
    std::vector<std::string> catalogue_warnings;
    try {
        catalogue = read_catalogue_file(request.catalogue, catalogue_warnings);
        lines = standutl::read_text_lines(request.design_file).lines;
    } catch (const CatalogueError& error) {
        errors << "motpost: " << error.what() << '\n';
        return exit_bad_file;
    } catch (const standutl::DiskError& error) {
        errors << "motpost: " << error.what() << '\n';
        return exit_bad_file;
    }

    for (const std::string& warning : catalogue_warnings) {
        errors << "motpost: warning: " << warning << '\n';
    }
    SilentCalculation silent;
    DesignRecord design;
    const LoadOutcome loaded =
        load_design_lines(silent, design, catalogue, lines, request.design_file.string());
    if (!loaded.loaded) {
        errors << "motpost: " << loaded.message << '\n';
        return exit_bad_file;
    }
    for (const std::string& warning : loaded.warnings) {
        errors << "motpost: warning: " << warning << '\n';
    }
    output << design_json(design, catalogue);
    return output ? 0 : 1;
}

} // namespace motpost
