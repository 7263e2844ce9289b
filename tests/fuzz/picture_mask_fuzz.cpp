// Picture masks: the first line is a mask, the rest gives the values (numbers of both widths and
// texts), formatted in turn as the screens and pages do.
#include "fuzz_support.h"
#include "standutl/format/picture_mask.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [mask, rest] = fuzzing::split_first_line(fuzzing::text_of(data, size));
    std::vector<standutl::MaskValue> values;
    std::string_view left = rest;
    // Eight bytes a double, four a float, then the rest as a text.
    while (left.size() >= sizeof(double) && values.size() < 6) {
        double number = 0;
        std::memcpy(&number, left.data(), sizeof number);
        values.emplace_back(number);
        left.remove_prefix(sizeof number);
        if (left.size() >= sizeof(float)) {
            float single = 0;
            std::memcpy(&single, left.data(), sizeof single);
            values.emplace_back(single);
            left.remove_prefix(sizeof single);
        }
    }
    values.emplace_back(std::string(left));
    standutl::format_using(mask, values);
    for (const standutl::MaskValue& value : values) {
        standutl::format_using(mask, std::span<const standutl::MaskValue>(&value, 1));
    }
    return 0;
}
