// The notes loader of the multi-line editor, and the editor after it. The first line of the
// input is the keys the user presses (the editor's own keys, then typed characters), the rest is
// the notes file. A file that fits loads into lines of at most 80 characters; the lines as
// edited, saved and loaded again, are the lines that were saved.
#include "fuzz_support.h"
#include "motpost/motpost_options.h"
#include "standutl/format/text_util.h"
#include "standutl/host/text_file.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "text/text_editor.h"
#include "text/text_lines.h"

#include <algorithm>

namespace {

namespace keys = standutl::keys;

constexpr std::string_view notes_file = "A:\\NOTES.MTN";
constexpr int notes_lines = 15;
constexpr text::TextWindow notes_window{notes_lines, 5, 1, 80};

const std::string editor_keys[] = {
    keys::up,         keys::down,   keys::left,  keys::right,     keys::ctrl_left,
    keys::ctrl_right, keys::home,   keys::end,   keys::ctrl_home, keys::ctrl_end,
    keys::ctrl_y,     keys::insert, keys::enter, keys::backspace, keys::del,
    keys::f3,         "Y",          "N",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [typed, notes] = fuzzing::split_first_line(fuzzing::text_of(data, size));
    const auto path = fuzzing::scratch_file("NOTES.MTN", notes);
    fuzzing::ScratchProgram program(motpost::program_options);
    text::TextTable table;
    const text::TextLoad loaded = text::load_text(program.context, table, notes_file, notes_lines);
    fuzzing::require(loaded != text::TextLoad::no_file, "a notes file loads or overflows");
    fuzzing::require(table.size() >= static_cast<std::size_t>(notes_lines),
                     "the table holds every line of the window");
    if (loaded == text::TextLoad::overflow) {
        return 0; // the user's own editor takes it
    }
    for (const std::string& line : table) {
        fuzzing::require(standutl::trim_trailing_blanks(line).size() <= 80,
                         "a notes file that fits has lines of at most 80 characters");
    }

    for (const std::string& key : fuzzing::keys_of(typed, editor_keys)) {
        program.console.key(key);
    }
    program.console.key(keys::f10);
    text::TextEditEnd ended{};
    try {
        ended = text::edit_text(program.context, table, notes_window);
    } catch (const standutl::ScriptExhausted&) {
        return 0; // a question took the last key
    } catch (const standutl::ProgramEnd&) {
        return 0; // "Q" in the error choice
    }
    if (!text::save_text(program.context, table, notes_file, notes_lines)) {
        return 0;
    }
    if (ended == text::TextEditEnd::abandoned) {
        fuzzing::require(standutl::read_text_lines(path).lines ==
                             standutl::text_lines_from_bytes(notes).lines,
                         "abandoned notes leave the file as it was");
        return 0;
    }
    const std::vector<std::string> again = standutl::read_text_lines(path).lines;
    fuzzing::require(again.size() == static_cast<std::size_t>(notes_lines),
                     "the saved notes are the window's lines");
    fuzzing::require(std::equal(again.begin(), again.end(), table.begin()),
                     "saved notes load again as they were edited");
    return 0;
}
