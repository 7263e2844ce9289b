// The design text reader of the import, on the shipped catalogue: any bytes are refused with a
// message that names the file, or give a design whose figures are finite numbers, that draws its
// header and writes its profile, whose file loads again to the same design (vehicle_checks.h),
// and whose own text gives back its design file.
#include "fuzz_support.h"
#include "motpost/files/design_file.h"
#include "motpost/files/design_text.h"
#include "motpost/files/design_text_reader.h"
#include "motpost/motpost_options.h"
#include "motpost/screens/program_chain.h"
#include "vehicle_checks.h"

namespace {

constexpr std::string_view source = "FUZZ.toml";

motpost::DesignRecord starting_design() {
    motpost::DesignRecord start;
    start.program_version = motpost::stand_in_version;
    return start;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    motpost::Catalogue catalogue = fuzzing::shipped_catalogue();
    motpost::DesignRecord design;
    try {
        design = motpost::import_design_text(fuzzing::text_of(data, size), source, catalogue,
                                             starting_design())
                     .design;
    } catch (const motpost::DesignTextError& error) {
        fuzzing::require(std::string_view(error.what()).starts_with(source),
                         "a refusal names the file");
        return 0;
    }
    fuzzing::require_finite(design);
    const std::string text = motpost::design_text(design, catalogue);
    try {
        const motpost::DesignRecord again =
            motpost::import_design_text(text, source, catalogue, starting_design()).design;
        fuzzing::require(motpost::design_file_lines(again) == motpost::design_file_lines(design),
                         "a design's own text gives back its design file");
    } catch (const motpost::DesignTextError&) {
        fuzzing::require(false, "a design's own text is taken");
    }
    fuzzing::ScratchProgram program(motpost::program_options);
    fuzzing::check_design_in_use(program.context, design, catalogue);
    return 0;
}
