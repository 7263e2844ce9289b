// Batch re-saving: every design of a directory loaded, recalculated and saved again (which
// rewrites its profile), with a list of which designs still fit; optionally building the
// help-source files of a help index over all the profiles. "5" on the menu runs it over one
// directory, "%" over the list of directories in DIRS.MOT in a drive's root; `motpost --resave`
// runs the same work without the screens.
#pragma once

#include "motpost/files/design_saving.h"
#include "motpost/files/directory_batch.h"
#include "motpost/model/design_record.h"
#include "standutl/context.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace motpost {

class HelpSources;

// What became of one design of a batch.
enum class DesignResult { fits, does_not_fit, not_loaded, not_saved };

struct DesignOutcome {
    std::string file; // the full DOS name, as listed
    DesignResult result = DesignResult::fits;
    std::string message; // why it was not loaded or not saved, or the first limit it exceeds
    std::vector<std::string> warnings; // of its load: choices outside their tables, figures moving
    // Not saved because the host refused the name of one of its files: the rest goes on.
    bool name_refused = false;
    std::string note{}; // what a save that went well left out: "no description: ..."
};

// "3 of 12 A:\DIR\TANK.MTD done √", "... done No TANK.MTD not ok: volume over by 12.3 kl",
// "... not loaded: <message>" or "... not saved: <message>"; `shown` is the file as the line names
// it. What a save that went well left out follows: "... done √, no description: ...".
std::string progress_text(int number, int count, std::string_view shown,
                          const DesignOutcome& outcome);

// What a directory's batch left in it.
enum class DirectoryResult {
    saved,     // every design that loaded is saved, with its profile and descriptions
    unchanged, // a design could not be saved: the batch stopped there, and nothing is changed
};

// Re-saves every design of the directory in its order (each loaded, recalculated and saved again
// under its name with the index mode, 1 with help-source files, else 2; a design that cannot be
// loaded is not saved, and the design in memory stays as it was), calling `after_each` with the
// design's number (from 1) and outcome, and puts the directory's files in place on every way out
// (an end of the program from inside `after_each` included, and a stop signal, which is looked for
// between two designs). A design that cannot be saved (a full disk, a file-size limit, a
// directory that cannot be written) ends the batch of the directory, and then nothing of it is
// put in place: every file stays as it was; one whose name the host refuses is passed over.
// Throws standutl::DiskError when the files cannot be put in place.
//
// With more than one loader the designs are loaded and recalculated ahead by that many threads,
// silently, while this one saves them in order: the files, the outcomes and their order are
// those of a batch that loads each in turn (the menu's, whose loads draw their screens).
[[nodiscard]] DirectoryResult
resave_directory(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                 DirectoryBatch& files, int index_mode,
                 const std::function<void(int, const DesignOutcome&)>& after_each,
                 unsigned loaders = 1);

// "5": the batch over one directory (a DOS path; a backslash is added when it has none), with
// its screens: "No files...", the question of the help-source files and their root, the
// progress list after each design, "Complete". The root of the help-source files is kept in
// help_root for the program's life. A batch that stops on a design it cannot save changes no
// file, the help-source files included, and says so instead of "Complete".
void batch(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
           std::string_view directory, std::string& help_root);

// "%": the batch over every directory listed in DIRS.MOT in the root of a chosen drive (the
// drive of the standard working directory offered first, A when there is none), after the user
// has edited the list; the edited list is written back unless the editing was abandoned or the
// file held more lines (or longer ones) than the editor shows, which writing would lose.
void block_batch(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                 std::string_view standard_directory, std::string& help_root);

// A line of DIRS.MOT as the directory it names: with a drive letter as it stands, otherwise
// below the root of the chosen drive; trailing blanks removed.
std::string listed_directory(char drive, std::string_view line);

} // namespace motpost
