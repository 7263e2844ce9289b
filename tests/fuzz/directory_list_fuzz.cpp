// The DIRS.MOT reader of the block batch: the input is the list in the root of drive A, where a
// directory DESIGNS holds a sample design. The list is loaded into the editor, kept as it is
// (F10) and every directory it names is re-saved; a list that the editor took whole is then
// written back line for line, and any other is left as it was.
#include "fuzz_support.h"
#include "motpost/model/design_reset.h"
#include "motpost/motpost_options.h"
#include "motpost/screens/batch.h"
#include "standutl/format/text_util.h"
#include "standutl/host/text_file.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "vehicle_checks.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
namespace keys = standutl::keys;

constexpr int keys_for_the_batches = 100;

void lay_sample_directory() {
    static const bool laid = [] {
        const fs::path designs = fuzzing::scratch_directory() / "DESIGNS";
        fs::create_directories(designs);
        fs::copy_file(fs::path(SAMPLE_DATA_DIR) / "designs" / "JEEP.MTD", designs / "JEEP.MTD",
                      fs::copy_options::overwrite_existing);
        return true;
    }();
    (void)laid;
}

std::vector<std::string> trimmed(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        kept.push_back(standutl::trim_trailing_blanks(line));
    }
    while (!kept.empty() && kept.back().empty()) {
        kept.pop_back();
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lay_sample_directory();
    const std::string_view list = fuzzing::text_of(data, size);
    const auto path = fuzzing::scratch_file("DIRS.MOT", list);
    const std::vector<std::string> old_lines = standutl::text_lines_from_bytes(list).lines;

    fuzzing::ScratchProgram program(motpost::program_options);
    program.console.key(keys::enter); // drive A
    program.console.key(keys::f10);   // the list as it stands
    for (int key = 0; key < keys_for_the_batches; ++key) {
        program.console.key(keys::enter); // every question its default, every wait cut short
    }
    motpost::Catalogue catalogue = fuzzing::shipped_catalogue();
    motpost::DesignRecord design;
    motpost::reset_design(design);
    std::string help_root;
    try {
        motpost::block_batch(program.context, design, catalogue, "", help_root);
    } catch (const standutl::ScriptExhausted&) {
        return 0;
    } catch (const standutl::ProgramEnd&) {
        return 0;
    }
    const std::vector<std::string> now = standutl::read_text_lines(path).lines;
    const bool fitted = old_lines.size() <= 15 &&
                        std::all_of(old_lines.begin(), old_lines.end(), [](const std::string& l) {
                            return standutl::trim_trailing_blanks(l).size() <= 80;
                        });
    if (fitted) {
        fuzzing::require(trimmed(now) == trimmed(old_lines),
                         "a list kept as it stands is written back line for line");
    } else {
        fuzzing::require(now == old_lines, "a list longer than the editor's is left as it was");
    }
    fuzzing::require_finite(design);
    return 0;
}
