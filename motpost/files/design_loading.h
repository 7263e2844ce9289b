// Loading a design from its file.
//
// A load reads into a fresh design record (keeping the program version and the blank template of
// the hand-over), reset first, which also sets the used totals to 0, and takes it over only when
// the whole file has been read; it then recalculates until the figures settle (at least three
// full passes, then until a pass changes no figure, within a bound: figures that still move at
// the bound are kept and said to move, as a warning) and leaves the changed flag at 0. One file
// therefore always gives the same figures, whatever was loaded before it, and the recalculation of
// SPACE, the profile and a batch changes none of them. A file that is no whole design leaves the
// design in memory exactly as it was.
//
// A load remembers the design file as the host spells its name (an existing file found without
// regard to case keeps its own name), as a save does (design_saving.h), so that the notes and the
// profile made from it follow the case of its extension: "A:\JEEP2.MTD" listed for the host's
// "jeep2.mtd" gives "jeep2.mtp".
//
// Neither shows its outcome: the caller shows the message (and a load's warnings), since only
// the caller knows what the screen is for (the menu, a batch's progress list, the command line).
// The messages are in the program's characters, host paths in them too.
#pragma once

#include "motpost/files/save_files.h"
#include "motpost/model/calculation_progress.h"
#include "motpost/model/design_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace motpost {

struct LoadOutcome {
    bool loaded = false;
    std::string message; // why the design was not loaded
    // Loaded, but with choices outside their tables, which count as the blank entry:
    // "drive type 45 is outside its table (1-38) and counts as none"; or with figures that had
    // not settled when the recalculations stopped.
    std::vector<std::string> warnings;
};

// The name of a design file: ".MTD" added when the name does not end in it (in any case).
std::string design_file_name(std::string_view file);

// The choices of a design that name no entry of their table (a drive type 45, a computer model
// 0), each as a warning.
std::vector<std::string> choices_outside_tables(const DesignRecord& design,
                                                const Catalogue& catalogue);

// The end of a load, on a design read whole: the catalogue's panel capacity corrected, then
// passes until the figures settle. False when they still move at the bound (a warning).
[[nodiscard]] bool settle_loaded_figures(CalculationProgress& progress, DesignRecord& design,
                                         Catalogue& catalogue);

// Loads a design from a design file's lines, `file` naming it (remembered as the design file).
// Tells "  Resetting arrays" and the recalculations' progress.
LoadOutcome load_design_lines(CalculationProgress& progress, DesignRecord& design,
                              Catalogue& catalogue, const std::vector<std::string>& lines,
                              std::string_view file);

// Loads the design file of a DOS name (".MTD" added when it does not end so) through `files`. A
// name that is empty or names no file loads nothing, and the design stays as it was.
LoadOutcome load_design(CalculationProgress& progress, DesignRecord& design, Catalogue& catalogue,
                        std::string_view file, SaveFiles& files);

} // namespace motpost
