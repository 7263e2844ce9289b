// The catalogue loader: any text is refused with a message that names the file, or gives a
// catalogue that is written and read back unchanged (a value that is no number would not compare
// equal to itself). Three sample designs, a
// vehicle, an aircraft and a helicopter, are then costed against it (vehicle_checks.h), so that
// no value a catalogue may hold makes a figure infinite or reads a table past its end.
#include "fuzz_support.h"
#include "motpost/files/catalogue_file.h"
#include "motpost/motpost_options.h"
#include "standutl/host/text_file.h"
#include "vehicle_checks.h"

#include <filesystem>
#include <sstream>

namespace {

constexpr std::string_view source = "FUZZ.TOML";

const std::vector<std::vector<std::string>>& sample_designs() {
    static const std::vector<std::vector<std::string>> designs = [] {
        std::vector<std::vector<std::string>> lines;
        for (const char* name : {"JEEP.MTD", "KESTREL.MTD", "TANDEM.MTD"}) {
            lines.push_back(
                standutl::read_text_lines(std::filesystem::path(SAMPLE_DATA_DIR) / "designs" / name)
                    .lines);
        }
        return lines;
    }();
    return designs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    motpost::Catalogue catalogue;
    try {
        catalogue = motpost::parse_catalogue(fuzzing::text_of(data, size), source);
    } catch (const motpost::CatalogueError& error) {
        fuzzing::require(std::string_view(error.what()).starts_with(source),
                         "a refusal names the file");
        return 0;
    }
    std::ostringstream text;
    text << motpost::catalogue_to_toml(catalogue);
    fuzzing::require(motpost::parse_catalogue(text.str(), source) == catalogue,
                     "a catalogue written and read back is the same");

    fuzzing::ScratchProgram program(motpost::program_options);
    for (const std::vector<std::string>& lines : sample_designs()) {
        std::optional<motpost::DesignRecord> design =
            fuzzing::loaded_design(program.context, catalogue, lines);
        fuzzing::require(design.has_value(), "a sample design loads on any catalogue");
        fuzzing::check_design_in_use(program.context, *design, catalogue);
    }
    return 0;
}
