// Saving a design to its file.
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
// A save remembers the design file as the host spells its name (an existing file found without
// regard to case keeps its own name), so that the notes and the profile made from it follow the
// case of its extension: "A:\JEEP2.MTD" listed for the host's "jeep2.mtd" gives "jeep2.mtp".
//
// It does not show its outcome: the caller shows the message, since only
// the caller knows what the screen is for (the menu, a batch's progress list, the command line).
// The messages are in the program's characters, host paths in them too.
#pragma once

#include "motpost/files/save_files.h"
#include "motpost/model/design_record.h"
#include "motpost/profile/profile_writer.h"
#include "standutl/context.h"

#include <string>
#include <string_view>

namespace motpost {

struct [[nodiscard]] SaveOutcome {
    bool saved = false;  // the design file is written
    std::string message; // what went wrong: the design file, or the profile after it
    std::string error;   // the file layer's own words for it
    int error_number = 0;
    std::string note; // what a save that went well left out: "no description: ..."
};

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
