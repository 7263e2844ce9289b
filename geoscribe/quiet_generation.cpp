#include "geoscribe/quiet_generation.h"

#include "geoscribe/code_values.h"
#include "geoscribe/generation/world_generation.h"
#include "geoscribe/geoscribe_options.h"
#include "geoscribe/program_driver.h"
#include "geoscribe/star_system/star_system_reader.h"
#include "standutl/format/cp437.h"

namespace geoscribe {
namespace {

standutl::Context context_on(standutl::Host& host, standutl::Clock& clock,
                             standutl::Console& console, standutl::Dice& dice,
                             standutl::RuleProgress& progress) {
    host.use_clock(clock);
    return host.context(console, dice, program_options, &progress);
}

void warn_of_codes_without_value(const WorldRecord& world, std::ostream& errors,
                                 std::string_view whose) {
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
    : host_(directory), dice_(seed), context_(context_on(host_, clock, console_, dice_, silent_)) {}

WorldRecord QuietGeneration::generate(const std::vector<std::string>& lines, std::ostream& errors,
                                      std::string_view whose) {
    WorldRecord world;
    read_world_from_star_system_lines(context_, world, lines);
    warn_of_codes_without_value(world, errors, whose);
    resolve_code_values(context_, world);
    build_profile_code(world);
    generate_world(context_, world);
    return world;
}

} // namespace geoscribe
