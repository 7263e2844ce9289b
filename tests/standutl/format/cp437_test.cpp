/*
 * Checks UTF-8 encoding and decoding against each other: each row is appended to a string,
 * compared with its expected bytes, then decoded back to its code.
 */
#include "standutl/format/cp437.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace standutl {
namespace {

// Each length of UTF-8 at both of its ends and between, after text already there.
TEST(Cp437, AppendsACharacterAsUtf8) {
    const struct {
        char32_t code;
        // The U+0000 row needs a view with an explicit length, since a plain literal would end at
        // its first zero byte and compare as empty.
        std::string_view bytes;
    } cases[] = {
        {U'\0', std::string_view("\0", 1)},
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x221A, "\xE2\x88\x9A"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.code));
        std::string text = "x";
        cp437::append_utf8(text, c.code);
        EXPECT_EQ(text, "x" + std::string(c.bytes));
        EXPECT_EQ(cp437::utf8_character(std::string_view(text).substr(1)), c.code);
    }
}

} // namespace
} // namespace standutl
