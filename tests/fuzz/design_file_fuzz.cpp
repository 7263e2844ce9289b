// The design file reader through the load and the full recalculation, on the shipped catalogue:
// any bytes are refused with a short message that names the file, or load to a design whose
// figures are finite numbers, that draws its header and writes its profile, and whose file
// loads again to the same design (vehicle_checks.h).
#include "fuzz_support.h"
#include "motpost/motpost_options.h"
#include "standutl/host/text_file.h"
#include "vehicle_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const standutl::TextLines text = standutl::text_lines_from_bytes(fuzzing::text_of(data, size));
    fuzzing::ScratchProgram program(motpost::program_options);
    motpost::Catalogue catalogue = fuzzing::shipped_catalogue();
    std::optional<motpost::DesignRecord> design =
        fuzzing::loaded_design(program.context, catalogue, text.lines);
    if (design) {
        fuzzing::require_finite(*design);
        fuzzing::check_design_in_use(program.context, *design, catalogue);
    }
    return 0;
}
