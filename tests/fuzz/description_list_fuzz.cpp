// The description list: the first line is a file name, the rest is a DESCRIPT.ION. The name's
// description is looked up, then set; the list then has the same lines less the one replaced,
// or one line more.
#include "fuzz_support.h"
#include "standutl/format/file_descriptions.h"
#include "standutl/host/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [name, list] = fuzzing::split_first_line(fuzzing::text_of(data, size));
    const auto path = fuzzing::scratch_file("DESCRIPT.ION", list);
    fuzzing::ScratchProgram program;
    standutl::file_description(program.context, "A:\\", name);
    // A name is one line of the list: one with a line end in it is no file's name.
    if (name.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        return 0;
    }
    const std::size_t before = standutl::read_text_lines(path).lines.size();
    try {
        standutl::set_file_description(program.context, "A:\\", name, "fuzzed", "N");
    } catch (const standutl::ScriptExhausted&) {
        return 0; // a notice waited for a key: the list was not written
    }
    const std::size_t after = standutl::read_text_lines(path).lines.size();
    fuzzing::require(after == before || after == before + 1,
                     "setting a description replaces one line or adds one");
    return 0;
}
