// Loading a design from its file and saving it to one.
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
// A save writes the whole file through a temporary file and a rename; under a new name it then
// copies the notes of the old name to the new one when the new name has none; it runs the profile
// step, then sets the descriptions of both files in the directory's list (one rewrite of the
// list), and leaves the changed flag at 0; it holds the directory's lock throughout, so that two
// saves of one design never mix their files. A save that cannot write the file leaves the old
// file, the design and its changed flag as they were; one that fails later stops there, so that
// each file is its old or its new self: the design file without its notes or a new profile, or
// both without new descriptions. A file whose name holds a line end gets no description, and the
// save says so.
//
// Both remember the design file as the host spells its name (an existing file found without
// regard to case keeps its own name), so that the notes and the profile made from it follow the
// case of its extension: "A:\JEEP2.MTD" listed for the host's "jeep2.mtd" gives "jeep2.mtp".
//
// Neither shows its outcome: the caller shows the message (and a load's warnings), since only
// the caller knows what the screen is for (the menu, a batch's progress list, the command line).
// The messages are in the program's characters, host paths in them too.
#pragma once

#include "motpost/design_record.h"
#include "motpost/profile_writer.h"
#include "motpost/save_files.h"
#include "standutl/context.h"
#include "standutl/screen/console.h"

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

struct [[nodiscard]] SaveOutcome {
    bool saved = false;  // the design file is written
    std::string message; // what went wrong: the design file, or the profile after it
    std::string error;   // the file layer's own words for it
    int error_number = 0;
    std::string note; // what a save that went well left out: "no description: ..."
};

// The name of a design file: ".MTD" added when the name does not end in it (in any case).
std::string design_file_name(std::string_view file);

// The choices of a design that name no entry of their table (a drive type 45, a computer model
// 0), each as a warning.
std::vector<std::string> choices_outside_tables(const DesignRecord& design,
                                                const Catalogue& catalogue);

// Loads a design from a design file's lines, `file` naming it (remembered as the design file).
// Prints "  Resetting arrays" and the recalculation's screens on the console.
LoadOutcome load_design_lines(standutl::Console& console, DesignRecord& design,
                              Catalogue& catalogue, const std::vector<std::string>& lines,
                              std::string_view file);

// Loads the design file of a DOS name (".MTD" added when it does not end so) through `files`. A
// name that is empty or names no file loads nothing, and the design stays as it was.
LoadOutcome load_design(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                        std::string_view file, SaveFiles& files);

// What a save runs once the design file and its description are written: the profile writer,
// with the file's name and the save's index mode. Throws standutl::DiskError when it cannot
// write its files.
using ProfileStep = void (*)(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                             std::string_view design_file, int index_mode, SaveFiles& files);

// Saves the design under a DOS name through `files`: the design file, the profile step, then the
// descriptions. An empty name saves nothing.
SaveOutcome save_design(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                        std::string_view file, int index_mode, SaveFiles& files,
                        ProfileStep profile_step = write_profile);

} // namespace motpost
