// The hand-over state between the main design program and this one: a TOML file holding the
// program version, the whole design record with its computed totals and support cost, the
// catalogue tables and their sizes, and the library state. It is written whole and read back
// unchanged: every real comes back as the same 32-bit value.
//
//   format = "motpost hand-over state", format_version = 1, program_version
//   [sizes]     the size of every table, checked on reading
//   [design]    the design record; its tables with their entry 0 first
//   [catalogue] the catalogue in the schema of the catalogue file
//   [library]   the library state
//   saved_design  the design file's text at the last load or save (unsaved_design.h); an empty
//                 array or none: no snapshot
//   warnings      texts to tell once under the next program's header; none: nothing to tell
#pragma once

#include "motpost/files/unsaved_design.h"
#include "motpost/model/design_record.h"
#include "standutl/lib_state.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace motpost {

struct HandOverState {
    DesignRecord design; // its program version is the state's
    Catalogue catalogue;
    standutl::LibState library;
    // What the design was when last loaded, saved or started new: whether it is unsaved.
    DesignSnapshot saved_design;
    // What the next program is to tell under its header once: the catalogue's unknown keys.
    std::vector<std::string> warnings{};
};

// A state file that is not ours, of another version, or damaged.
struct StateFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string state_text(const HandOverState& state);
// The state of a state file's text; `source` names it in the messages. Throws StateFileError.
HandOverState parse_state(std::string_view text, std::string_view source);

// Writes the state through a temporary file and a rename (keeping the file's permissions).
// Throws standutl::DiskError; the old file then stands.
void write_state_file(const std::filesystem::path& path, const HandOverState& state);
// Throws StateFileError, also when the file cannot be read.
HandOverState read_state_file(const std::filesystem::path& path);

} // namespace motpost
