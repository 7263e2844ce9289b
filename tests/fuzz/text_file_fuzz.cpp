// The text file reader: any bytes give lines without line ends or NUL bytes, and those lines,
// written whole and read again, come back the same.
#include "fuzz_support.h"
#include "standutl/format/cp437.h"
#include "standutl/host/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const standutl::TextLines text = standutl::text_lines_from_bytes(fuzzing::text_of(data, size));
    for (const std::string& line : text.lines) {
        fuzzing::require(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                         "a line holds no line end and no NUL");
    }
    const auto path = fuzzing::scratch_directory() / "FUZZ.TXT";
    standutl::write_text_lines(path, text.lines);
    const standutl::TextLines again = standutl::read_text_lines(path);
    fuzzing::require(again.lines == text.lines, "lines written whole read back the same");
    fuzzing::require(again.encoding == standutl::FileEncoding::utf8, "files are written in UTF-8");
    return 0;
}
