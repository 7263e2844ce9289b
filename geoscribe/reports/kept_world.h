// A world kept when the program is told to stop: generated, but neither printed nor filed. Its
// sheet (the seven pages as printed) and its seed go to a recovery file in the start directory
// (drive A's root), which the next start of the program offers: taken, the sheet is printed or
// filed into a star-system file as the report's own choices do it; set aside, the file is
// renamed and kept.
#pragma once

#include "geoscribe/world_record.h"
#include "standutl/host/work_recovery.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace standutl {
struct Context;
}

namespace geoscribe {

// The recovery file's name on drive A.
inline constexpr const char* kept_world_file = "A:\\GEOSCRIB.RCV";

// What a recovery file holds: the world's name and seed as it tells them, and the sheet.
struct KeptWorld {
    std::string world_name;
    std::string seed;  // "" when the dice had no seed to tell
    std::string pages; // the seven pages as the printer gets them, lines ended by CR LF
};

// The recovery file's lines for a world, and the world read back from them (nothing when the
// lines are no recovery file).
std::vector<std::string> kept_world_lines(const KeptWorld& world);
std::optional<KeptWorld> kept_world_from_lines(const std::vector<std::string>& lines);

// Writes the world's sheet and seed to the recovery file; the line that says where.
standutl::KeptWork keep_world(standutl::Context& context, WorldRecord& world);

// At the start: when the recovery file is there, says what it holds and offers it.
void offer_kept_world(standutl::Context& context);

} // namespace geoscribe
