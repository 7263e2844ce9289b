// The quick plain TOML reader against toml++: wherever it gives a document, toml++ reads the same
// text into the same document (keys, their positions, values and their types), also when its
// top-level entries are handed over as they come; wherever toml++ refuses a text, the quick reader
// gives nothing.
#include "fuzz_support.h"
#include "standutl/format/plain_toml.h"
#include "standutl/testing/toml_difference.h"

#include <optional>
#include <string>

namespace {

constexpr std::string_view source = "FUZZ.TOML";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzing::text_of(data, size);
    const std::optional<toml::table> plain = standutl::parse_plain_toml(text, source);
    if (!plain) {
        return 0;
    }
    toml::table full;
    try {
        full = toml::parse(text, source);
    } catch (const toml::parse_error&) {
        fuzzing::require(false, "a text the plain reader takes is TOML");
    }
    const std::optional<std::string> difference = standutl::toml_difference(*plain, full);
    fuzzing::require(!difference, difference.value_or(""));
    const std::optional<toml::table> taken = standutl::plain_toml_taken_whole(text, source);
    fuzzing::require(taken.has_value(), "a plain text is plain when its entries are taken");
    const std::optional<std::string> taken_difference = standutl::toml_difference(*taken, full);
    fuzzing::require(!taken_difference, taken_difference.value_or(""));
    return 0;
}
