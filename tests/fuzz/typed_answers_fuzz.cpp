// Typed answers: each input line after the first is one answer, to the manual input when the
// first line is "manual", else to the override screen of a star-system file, and the world is
// then generated from them. Each line is also read as a
// number the way answers and file columns are (VAL and the strict typed form), and a number read
// is written as number text and read back.
#include "fuzz_support.h"
#include "geoscribe/code_values.h"
#include "geoscribe/generation/world_generation.h"
#include "geoscribe/star_system/manual_input.h"
#include "geoscribe/star_system/star_system_reader.h"
#include "standutl/format/number_text.h"

#include <cmath>

namespace {

// A layout of our own with every kind of line the reader takes.
const std::vector<std::string> layout = {
    "Fuzzhome/Spinward  G2V ",
    " 3>      B 867A98 C       Std        8000   24                   15",
    "    4    Y 300000 0                   2000",
    "   10    R-Rings -",
    "        IIHHOOOOOOOO   PAG: 4 1 2",
};

void check_number_text(std::string_view line) {
    standutl::numeric_value(line);
    const auto typed = standutl::parse_typed_number(line);
    if (!typed || !std::isfinite(*typed) || (*typed != 0 && std::fabs(*typed) < 1e-300)) {
        return;
    }
    const auto again = standutl::parse_typed_number(standutl::number_bare(*typed));
    fuzzing::require(again.has_value(), "number text reads back as a number");
    fuzzing::require(standutl::round7(*again) == standutl::round7(*typed),
                     "number text reads back to the same 7 digits");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [mode, answers] = fuzzing::split_first_line(fuzzing::text_of(data, size));
    fuzzing::ScratchProgram program;
    for (const std::string& line : fuzzing::lines_of(answers)) {
        check_number_text(line);
        program.console.line(line);
    }
    // Enough empty answers after them to accept and go on wherever the input ends.
    for (int extra = 0; extra < 4; ++extra) {
        program.console.line("");
    }
    geoscribe::WorldRecord world;
    try {
        if (mode == "manual") {
            geoscribe::enter_world_by_hand(program.context, world);
        } else {
            geoscribe::read_world_from_star_system_lines(program.context, world, layout);
            geoscribe::resolve_code_values(program.context, world);
        }
        geoscribe::build_profile_code(world);
        geoscribe::generate_world(program.context, world);
    } catch (const standutl::ScriptExhausted&) {
        // The answers ran out before the world was done.
    }
    return 0;
}
