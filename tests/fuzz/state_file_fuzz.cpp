// The hand-over state loader: any text is refused with a message that names the file, or gives a
// state that is written and read back unchanged, and whose design, costed against its catalogue,
// meets the demands of every design in use (vehicle_checks.h).
#include "fuzz_support.h"
#include "motpost/files/state_file.h"
#include "motpost/motpost_options.h"
#include "vehicle_checks.h"

namespace {

constexpr std::string_view source = "FUZZ.STATE";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    motpost::HandOverState state;
    try {
        state = motpost::parse_state(fuzzing::text_of(data, size), source);
    } catch (const motpost::StateFileError& error) {
        fuzzing::require(std::string_view(error.what()).starts_with(source),
                         "a refusal names the file");
        return 0;
    }
    const motpost::HandOverState again = motpost::parse_state(motpost::state_text(state), source);
    fuzzing::require(again.design == state.design && again.catalogue == state.catalogue &&
                         again.library == state.library && again.saved_design == state.saved_design,
                     "a state written and read back is the same");

    fuzzing::ScratchProgram program(motpost::program_options);
    program.context.lib = state.library;
    fuzzing::check_design_in_use(program.context, state.design, state.catalogue);
    return 0;
}
