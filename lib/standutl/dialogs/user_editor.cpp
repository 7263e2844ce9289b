/*
 * Builds one command line from the user's editor and the mapped host paths, runs it on the
 * terminal and reports a failure.
 */
#include "standutl/dialogs/user_editor.h"

#include "standutl/context.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/host/disk_error.h"

namespace standutl {

void edit_in_user_editor(Context& context, const std::vector<std::string>& dos_paths) {
    std::vector<std::string> command = editor_command(context.environment);
    for (const std::string& dos_path : dos_paths) {
        try {
            command.push_back(context.drives.host_path(dos_path).string());
        } catch (const DiskError& error) {
            show_notice(context, "Cannot edit " + dos_path + ": " + error.what());
            // One path that cannot be mapped gives up the whole call: the editor is not started
            // for the others either.
            return;
        }
    }
    const ProgramOutcome outcome = context.programs.run_on_terminal(context.console, command);
    // A program that could not start is told apart from one that ran and failed.
    if (outcome.status == ProgramOutcome::Status::missing) {
        show_notice(context, "The editor could not be started: " + outcome.message);
    } else if (!outcome.succeeded()) {
        show_notice(context, "The editor failed: " + outcome.message);
    }
}

} // namespace standutl
