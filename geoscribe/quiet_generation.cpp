/*
 * Makes a world from star-system lines without menu or report pages, taking the same steps from
 * resolved codes to generation as the terminal program. The run is seeded once, at construction,
 * and generate does not seed it again. Codes without a numeric value give a warning instead of
 * stopping the work.
 */
#include "geoscribe/quiet_generation.h"

#include "geoscribe/code_values.h"
#include "geoscribe/generation/world_generation.h"
#include "geoscribe/geoscribe_options.h"
#include "geoscribe/program_driver.h"
#include "geoscribe/star_system/star_system_reader.h"
#include "standutl/format/cp437.h"

namespace geoscribe {
namespace {

void warn_of_codes_without_value(const WorldRecord& world, std::ostream& errors,
                                 std::string_view whose) {
    // Codes count from 1 but code_labels from 0, hence the code - 1 below.
    for (int code = 1; code <= code_count; ++code) {
        const std::string& text = world.text(code_text_slot(code));
        if (code_needs_question(text)) {
            errors << "geoscribe: warning: " << whose << code_labels[code - 1] << "="
                   << standutl::cp437::to_utf8(text) << " has no numeric value; it counts as 0\n";
        }
    }
}

} // namespace

QuietGeneration::QuietGeneration(const std::filesystem::path& directory, standutl::Clock& clock,
                                 double seed)
    : run_(directory, standutl::system_environment(), clock, program_options, seed) {}

WorldRecord QuietGeneration::generate(const std::vector<std::string>& lines, std::ostream& errors,
                                      std::string_view whose) {
    WorldRecord world;
    read_world_from_star_system_lines(run_.context(), world, lines);
    // Comes before the codes are resolved, so the warning quotes the text as it was read.
    warn_of_codes_without_value(world, errors, whose);
    resolve_code_values(run_.context(), world);
    build_profile_code(world);
    generate_world(run_.context(), world);
    return world;
}

} // namespace geoscribe
