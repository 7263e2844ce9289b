// The star-system reader through the whole command-line run: the input is a .STM file, generated
// from, written as the sheet, JSON or the web page, or filed into itself.
#include "fuzz_support.h"
#include "geoscribe/command_line_sheet.h"
#include "standutl/testing/fixed_clock.h"

#include <sstream>

using geoscribe::SheetOutput;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzzing::text_of(data, size);
    // The last byte picks the output, so that each gets its share of the inputs.
    constexpr SheetOutput outputs[] = {SheetOutput::sheet, SheetOutput::json, SheetOutput::html,
                                       SheetOutput::append};
    const SheetOutput output = size == 0 ? SheetOutput::sheet : outputs[data[size - 1] % 4];
    const bool force = size % 2 == 0;
    const auto file = fuzzing::scratch_file("FUZZ.STM", bytes);

    standutl::FixedClock clock{45123.45, "12-31-2026"};
    std::ostringstream out;
    std::ostringstream errors;
    const int status =
        geoscribe::run_command_line_sheet({file, 2025, output, force}, clock, out, errors);
    fuzzing::require(status == 0 || status == 2, "the run ends with status 0 or 2");
    fuzzing::require(out.str().find('\0') == std::string::npos, "no NUL byte reaches the output");
    if (status == 0 && output == SheetOutput::sheet) {
        fuzzing::require(out.str().starts_with("WORLD DETAIL SHEET"), "a sheet has its header");
    }
    return 0;
}
