/*
 * Loads one design, starting from a default-made record, and writes it as JSON; a failed load
 * returns 2 with nothing written to the output, a failed output stream 1.
 */
#include "motpost/cli/command_line_json.h"

#include "motpost/cli/command_line_support.h"
#include "motpost/files/design_json.h"

namespace motpost {
namespace {

constexpr int exit_bad_file = 2;

} // namespace

int run_command_line_json(const JsonRequest& request, std::ostream& output, std::ostream& errors) {
    const std::optional<CommandDesign> loaded =
        load_command_design(request.catalogue, request.design_file, DesignRecord{}, errors);
    if (!loaded) {
        return exit_bad_file;
    }
    output << design_json(loaded->design, loaded->catalogue);
    return output ? 0 : 1;
}

} // namespace motpost
