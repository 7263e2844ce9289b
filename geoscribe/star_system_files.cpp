/*
 * Lets the user pick a star-system file in the file selector, either to hand its path back to the
 * caller or to open it in the editor. Both ways go through one helper, so they differ only in the
 * title shown and in what follows the choice.
 */
#include "star_system_files.h"

#include "context.h"
#include "disk_error.h"
#include "file_selector.h"
#include "status_notice.h"

#include <string_view>
#include <vector>

namespace geoscribe {
namespace {

constexpr std::string_view star_system_ext = "STM";

std::string select_star_system_file(standutl::Context& context, std::string_view title) {
    // Both texts are made anew for each call, so a selection does not start from where the last
    // one ended.
    std::string dir = "A:\\";
    std::string confirm = "N";
    return standutl::select_file(context, title, dir, star_system_ext, confirm);
}

} // namespace

std::string choose_star_system_file(standutl::Context& context) {
    return select_star_system_file(context, "Select star system layout file");
}

void edit_star_system_file(standutl::Context& context) {
    const std::string chosen = select_star_system_file(context, "Select STM file to edit");
    if (chosen.empty()) {
        return;
    }
    std::vector<std::string> command = standutl::editor_command(context.environment);
    try {
        // The path is one element of the command, so blanks in it do not split it into several
        // arguments.
        command.push_back(context.drives.host_path(chosen).string());
    } catch (const standutl::DiskError& error) {
        standutl::show_notice(context, "Cannot edit " + chosen + ": " + error.what());
        return;
    }
    const standutl::ProgramOutcome outcome =
        context.programs.run_on_terminal(context.console, command);
    if (outcome.status == standutl::ProgramOutcome::Status::missing) {
        standutl::show_notice(context, "The editor could not be started: " + outcome.message);
    } else if (!outcome.succeeded()) {
        standutl::show_notice(context, "The editor failed: " + outcome.message);
    }
}

} // namespace geoscribe
