// motpost without the terminal: a design file as text on standard output (--export), and a design
// text made into a design file, its profile and their descriptions (--import), as a save from the
// menu writes them. File names are host paths.
#pragma once

#include "standutl/host/environment.h"
#include "standutl/host/host_clock.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace motpost {

// Writes the text of a design file loaded as the program loads it. Returns 0, or 2 after a
// message on `errors` for a design file or catalogue that is missing, unreadable or refused;
// choices outside their tables are warned of on `errors`.
int export_design(const std::filesystem::path& catalogue_file,
                  const std::filesystem::path& design_file, std::ostream& output,
                  std::ostream& errors);

struct ImportRequest {
    std::filesystem::path catalogue;
    std::filesystem::path text_file;
    // The design file to write; by default the text's name with the extension .MTD, beside it.
    std::optional<std::filesystem::path> design_file;
};

// The design file that an import writes: the one asked for (".MTD" added when its name has no
// such ending), else the text's own name made a design file's.
std::filesystem::path imported_design_file(const ImportRequest& request);

// Builds the design of the text, recalculated as a load leaves it, and saves it as a save from the
// menu does: the design file, the profile (with the notes beside it, dated by the clock) and both
// descriptions. Says which file it saved on `output`, warnings on `errors`. Returns 0 when the
// design fits, 1 when it does not (it is saved all the same), 2 after a message when the text is
// refused or the catalogue cannot be read (nothing is written then), or a file could not be
// written.
int import_design(const ImportRequest& request, standutl::Clock& clock, std::ostream& output,
                  std::ostream& errors);

// The clock of the command-line modes: the system's, but for the date when SOURCE_DATE_EPOCH
// holds a time (seconds since 1970, UTC), so that the same design gives the same profile on any
// day.
class CommandLineClock : public standutl::Clock {
public:
    explicit CommandLineClock(standutl::Environment environment = standutl::system_environment())
        : environment_(std::move(environment)) {}

    double seconds_since_midnight() const override { return system_.seconds_since_midnight(); }
    std::string date_text() const override;

private:
    standutl::Environment environment_;
    standutl::SystemClock system_;
};

} // namespace motpost
