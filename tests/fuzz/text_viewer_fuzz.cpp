// The text viewer's reader, and the viewer on what it read: the first line of the input is the
// keys the user presses (the viewer's own keys, then typed characters, which a search takes),
// the rest is the file, a profile in practice. Escape then leaves, with menu_choice 1.
#include "fuzz_support.h"
#include "motpost/motpost_options.h"
#include "standutl/dialogs/text_viewer.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"

#include <filesystem>

namespace {

namespace keys = standutl::keys;

const std::string viewer_keys[] = {
    keys::page_up,
    keys::page_down,
    keys::up,
    keys::down,
    keys::home,
    keys::end,
    keys::left,
    keys::right,
    keys::ctrl_left,
    keys::ctrl_right,
    keys::f3,
    keys::ctrl_f3,
    "F",
    "R",
    "P",
    keys::enter,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [typed, file] = fuzzing::split_first_line(fuzzing::text_of(data, size));
    fuzzing::scratch_file("VIEW.MTP", file);
    fuzzing::ScratchProgram program(motpost::program_options);
    for (const std::string& key : fuzzing::keys_of(typed, viewer_keys)) {
        program.console.key(key);
    }
    program.console.key(keys::escape);
    try {
        standutl::view_text_file(program.context, "A:\\VIEW.MTP");
        fuzzing::require(program.context.lib.menu_choice == 1, "the viewer leaves menu_choice 1");
    } catch (const standutl::ScriptExhausted&) {
        // A search took the Escape.
    } catch (const standutl::ProgramEnd&) {
        // "Q" ends the program.
    }
    // Printouts go to PRN.TXT on drive A, which would grow with every input.
    std::error_code ignored;
    std::filesystem::remove(fuzzing::scratch_directory() / "PRN.TXT", ignored);
    return 0;
}
