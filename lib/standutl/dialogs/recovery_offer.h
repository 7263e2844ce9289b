// The offer of a recovery file (standutl/host/work_recovery.h): what it holds, and the choice to
// take the work back or to set the file aside.
#pragma once

#include "standutl/context.h"

#include <filesystem>
#include <string>
#include <vector>

namespace standutl {

enum class RecoveryAnswer {
    take,      // the caller takes the work back and removes the file
    set_aside, // the file is renamed out of the way (and kept)
    not_now,   // PgUp or PgDn, or a file that could not be set aside: offered again next time
};

// Shows the lines that say what the file holds from the row on, in yellow, and asks on the
// prompt row: "Take it/Set it aside". Setting it aside renames the file and says to what; a
// rename that fails says why, and the file stays where it is.
RecoveryAnswer offer_recovery(Context& context, const std::vector<std::string>& about,
                              const std::filesystem::path& recovery, int first_row);

} // namespace standutl
