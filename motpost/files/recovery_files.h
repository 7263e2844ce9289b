// The vehicle program's work kept when it is told to stop (standutl/host/work_recovery.h). On a
// hang-up or a request to stop, an unsaved design (unsaved_design.h) goes to NAME.MTR beside its
// design file, a name no batch re-saves, or to UNFILED.MTR in the user's state directory when it
// has no file or its directory cannot be written; notes being edited go to NAME.MNR beside their
// file, when they differ from it. The recovery file's extension follows the case of its file's.
//
// The offers: the first menu of a run offers the design's own recovery file and the one in the
// state directory, a load from the menu the loaded design's. Taken, the design comes back into
// memory under its own file's name, still unsaved (its snapshot stays that of the file), and the
// recovery file is removed. The notes editor offers the notes' recovery file before it starts:
// taken, the editor starts from the kept lines.
#pragma once

#include "motpost/post_design_run.h"
#include "standutl/context.h"
#include "standutl/host/work_recovery.h"
#include "text/text_lines.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace motpost {

inline constexpr std::string_view design_recovery_extension = "MTR";
inline constexpr std::string_view notes_recovery_extension = "MNR";
inline constexpr std::string_view unfiled_design_recovery = "UNFILED.MTR";

// The recovery file beside the design's file; nothing without a design file or when its drive
// is not mapped.
std::optional<std::filesystem::path> design_recovery_beside(standutl::Context& context,
                                                            const DesignRecord& design);

// The recovery file of a design without a file of its own; nothing without a state directory.
std::optional<std::filesystem::path> unfiled_design_recovery_file(standutl::Context& context);

// Writes the run's design to its recovery file when it is unsaved; the line that says where.
standutl::KeptWork keep_unsaved_design(standutl::Context& context, const PostDesignRun& run);

// Which recovery files an offer looks for.
enum class DesignRecoveries {
    beside_design,                 // after a load
    beside_design_and_unfiled_one, // at the first menu
};

// Offers each recovery file that is there, one after the other.
void offer_design_recoveries(standutl::Context& context, PostDesignRun& run,
                             DesignRecoveries which);

// The recovery file of notes (a DOS name). Throws standutl::DiskError for an unmapped drive.
std::filesystem::path notes_recovery_file(standutl::Context& context, std::string_view notes);

// Writes the notes being edited to their recovery file when they differ from the notes as they
// were loaded (blanks at the ends of lines and empty last lines do not count).
standutl::KeptWork keep_unsaved_notes(standutl::Context& context, std::string_view notes,
                                      const text::TextTable& edited,
                                      const text::TextTable& as_loaded);

// Offers the notes' recovery file when it is there; taken, `table` holds its lines.
void offer_notes_recovery(standutl::Context& context, const PostDesignRun& run,
                          std::string_view notes, text::TextTable& table);

} // namespace motpost
