// Work kept when the program is told to stop. Before a program ends on a hang-up (the terminal
// went away) or a request to stop (SIGHUP, SIGTERM), what the user would lose (an unsaved
// design, notes being edited, a world neither printed nor filed) goes to a recovery file, through
// the careful file layer, and a line on standard error says where. The program that next opens
// that work offers the recovery file: taken, the work comes back; set aside, the file is renamed
// out of the way and kept.
#pragma once

#include "standutl/host/environment.h"
#include "standutl/program_flow.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace standutl {

// True for the signals before which unsaved work is kept: SIGHUP and SIGTERM.
bool keeps_work(int signal_number);

// What keeping the work said: where it went, or why it could not be kept.
using KeptWork = std::optional<std::string>;

// For the handler of a stop signal, before it lets the signal go on: when the signal is a
// hang-up or a request to stop, runs `keep` (which returns nothing when there was nothing to
// keep) with further stop signals held, and adds its line to the signal for main(). An error that
// `keep` throws becomes the line.
//
//     } catch (standutl::TerminalSignal& stop) {
//         standutl::keep_unsaved_work(stop, [&] { return keep_my_work(...); });
//         throw;
//     }
void keep_unsaved_work(TerminalSignal& stop, const std::function<KeptWork()>& keep);

// The user's own directory of program state for work that has no file of its own:
// $XDG_STATE_HOME/terragraph, else ~/.local/state/terragraph. Nothing when neither is set.
std::optional<std::filesystem::path> user_state_directory(const Environment& environment);

// The recovery file beside a file: its name with the extension replaced, in the case the file's
// own extension is spelt in ("jeep.mtd" gives "jeep.mtr", "JEEP.MTD" gives "JEEP.MTR").
std::filesystem::path recovery_file_beside(const std::filesystem::path& file,
                                           std::string_view extension);

// Renames a recovery file out of the way, to the first free name of "NAME.1", "NAME.2", ...
// beside it, so that it is offered no more and nothing is lost; returns the new name. Throws
// DiskError when it cannot be renamed.
std::filesystem::path set_recovery_file_aside(const std::filesystem::path& recovery);

// Removes a recovery file whose work has been taken back; a file that is gone already is no
// error. Throws DiskError when it cannot be removed.
void remove_recovery_file(const std::filesystem::path& recovery);

} // namespace standutl
