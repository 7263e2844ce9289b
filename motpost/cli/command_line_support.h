// What the command-line modes share: the catalogue read with its refusal told on the error stream,
// a design as the stand-in main design program hands it over, a design file loaded, and the
// settings of a run that reads none.
#pragma once

#include "motpost/files/design_loading.h"
#include "motpost/model/calculation_progress.h"
#include "motpost/model/design_record.h"
#include "standutl/host/environment.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace motpost {

inline constexpr std::string_view program_prefix = "motpost: ";

// Each warning on `errors`, a line each after the program's name.
void tell_warnings(const std::vector<std::string>& warnings, std::ostream& errors);

// The catalogue of the file, with a warning on `errors` for each key of it that the program does
// not know; or nothing after the message on `errors`.
std::optional<Catalogue> read_catalogue(const std::filesystem::path& file, std::ostream& errors);

// A design fresh from the stand-in main design program, as a save from it would find it.
DesignRecord stand_in_design();

// The design file at a host path loaded over `design` as a load does it; a file that cannot be
// read is not loaded, with the disk's message. The design remembers its file as the programs show
// host names, in their own characters. The message is in UTF-8, for the error stream as it is:
// the file named as the user gave it, the lines of the file that it quotes turned from the
// program's characters.
LoadOutcome load_host_design(CalculationProgress& progress, DesignRecord& design,
                             Catalogue& catalogue, const std::filesystem::path& design_file);

// What a command-line mode works on: the catalogue and a design file's design.
struct CommandDesign {
    Catalogue catalogue;
    DesignRecord design;
};

// The catalogue, then the design file loaded over `design` as a load does it (silently,
// recalculated until it settles), each warning of either told on `errors`; or nothing after the
// message on `errors`.
std::optional<CommandDesign> load_command_design(const std::filesystem::path& catalogue_file,
                                                 const std::filesystem::path& design_file,
                                                 DesignRecord design, std::ostream& errors);

// No settings: the command-line modes take their files from their arguments alone.
standutl::Environment no_settings();

} // namespace motpost
