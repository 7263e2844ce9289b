/*
 * Turns a DOS path into a host path, appends it to the editor's command and runs that on the
 * console's terminal; each way this can fail ends in a notice instead of an exception or a result
 * for the caller.
 */
#include "geoscribe/user_editor.h"

#include "standutl/context.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/host/disk_error.h"

#include <vector>

namespace geoscribe {

void edit_in_user_editor(standutl::Context& context, const std::string& dos_path) {
    std::vector<std::string> command = standutl::editor_command(context.environment);
    try {
        command.push_back(context.drives.host_path(dos_path).string());
    } catch (const standutl::DiskError& error) {
        standutl::show_notice(context, "Cannot edit " + dos_path + ": " + error.what());
        return;
    }
    const standutl::ProgramOutcome outcome =
        context.programs.run_on_terminal(context.console, command);
    // Tested before succeeded(), so that an editor that never started gets its own message.
    if (outcome.status == standutl::ProgramOutcome::Status::missing) {
        standutl::show_notice(context, "The editor could not be started: " + outcome.message);
    } else if (!outcome.succeeded()) {
        standutl::show_notice(context, "The editor failed: " + outcome.message);
    }
}

} // namespace geoscribe
