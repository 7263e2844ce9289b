/*
 * Fills a world record from typed answers, one question after another. The code texts come first,
 * each resolved as soon as it is stored; orbit, zone, star and the remaining figures follow.
 * Codes, satellite count and multiplier digit are checked with the same tests that
 * acceptable_parameter_value applies to star-system parameters, so both ways in keep to one set of
 * limits. The star row is not asked for but derived from the star type.
 */
#include "geoscribe/star_system/manual_input.h"

#include "geoscribe/code_values.h"
#include "geoscribe/star_system/star_row.h"
#include "geoscribe/star_system/star_system_layout.h"
#include "standutl/context.h"
#include "standutl/dialogs/typed_answer.h"
#include "standutl/format/cp437.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"

#include <string>

namespace geoscribe {
namespace {

using standutl::Console;
using standutl::LineEnd;

void ask_codes(standutl::Context& context, WorldRecord& world) {
    Console& console = context.console;
    for (int code = 1; code <= code_count; ++code) {
        console.print_text(code_labels[static_cast<std::size_t>(code - 1)], LineEnd::none);
        world.text(code_text_slot(code)) =
            standutl::to_upper(standutl::ask_text(console, "", [code](const std::string& text) {
                // Tests the upper-case form because that is what gets stored; a code typed in
                // small letters is judged as it will stand in the record.
                return acceptable_code_text(code, standutl::to_upper(text));
            }));
        // Has to follow the assignment, since it is given only the record and the code's number,
        // not the typed text.
        resolve_code_value(context, world, code);
    }
}

// A zone typed in small letters becomes the capital of its first letter ("outer" is "O");
// anything else stays as typed.
std::string zone_from_answer(const std::string& answer) {
    // Whole strings are compared, so an empty answer sorts below "a" and is returned unchanged.
    if (answer >= "a" && answer <= "z") {
        return standutl::to_upper(answer.substr(0, 1));
    }
    return answer;
}

} // namespace

void enter_world_by_hand(standutl::Context& context, WorldRecord& world) {
    Console& console = context.console;
    ask_codes(context, world);

    world.number(NumberSlot::main_orbit) = standutl::ask_number(console, "Give main orbit ");
    world.number(NumberSlot::satellite_orbit) =
        standutl::ask_number(console, "Give orbit if satellite ");
    // Satellites are asked for only when the world is not one itself; with an orbit other than 0
    // the record keeps the count it already had.
    if (world.number(NumberSlot::satellite_orbit) == 0) {
        world.number(NumberSlot::satellite_count) =
            standutl::ask_number(console, "Give number of satellites ", fits_satellite_tables);
    }

    world.text(TextSlot::orbit_zone) =
        zone_from_answer(standutl::ask_text(console, "Give zone (I,H,O) "));
    world.text(TextSlot::star_type) =
        standutl::to_upper(standutl::ask_text(console, "Give star type "));
    world.text(TextSlot::star_size) =
        standutl::to_upper(standutl::ask_text(console, "Give star size "));
    // Needs the star type stored just above: "G2" gives row "G0".
    world.text(TextSlot::star_row) = star_row_of(world.text(TextSlot::star_type));

    const std::string temperature_prompt =
        std::string("Give base temperature in ") + standutl::cp437::degree + "c ";
    world.number(NumberSlot::base_temperature) = standutl::ask_number(console, temperature_prompt);
    world.number(NumberSlot::day_length) =
        standutl::ask_number(console, "Give day length in hours ");
    world.number(NumberSlot::population_multiplier) =
        standutl::ask_number(console, "Give population multiplier digit ", is_multiplier_digit);
}

} // namespace geoscribe
