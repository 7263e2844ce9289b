/*
 * Converts text between UTF-8 and the one-byte character set of code page 437. One table gives the
 * Unicode character of each byte, and a map built from it on first use gives the way back. The
 * text conversions copy runs of ASCII whole and look up only what lies between them; a strict
 * decoder decides what counts as one UTF-8 character. Malformed bytes and characters outside the
 * code page become "?", so these conversions give a result for any input.
 */
#include "standutl/format/cp437.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace standutl::cp437 {
namespace {

// Unicode characters of the bytes 0-255. Byte 0 is a blank on screen; 0x01-0x1F and 0x7F are the
// display glyphs of the console's character set.
constexpr std::array<char32_t, 256> unicode_of_byte = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ',      U'!',      U'"',      U'#',      U'$',      U'%',      U'&',      U'\'',
    U'(',      U')',      U'*',      U'+',      U',',      U'-',      U'.',      U'/',
    U'0',      U'1',      U'2',      U'3',      U'4',      U'5',      U'6',      U'7',
    U'8',      U'9',      U':',      U';',      U'<',      U'=',      U'>',      U'?',
    U'@',      U'A',      U'B',      U'C',      U'D',      U'E',      U'F',      U'G',
    U'H',      U'I',      U'J',      U'K',      U'L',      U'M',      U'N',      U'O',
    U'P',      U'Q',      U'R',      U'S',      U'T',      U'U',      U'V',      U'W',
    U'X',      U'Y',      U'Z',      U'[',      U'\\',     U']',      U'^',      U'_',
    U'`',      U'a',      U'b',      U'c',      U'd',      U'e',      U'f',      U'g',
    U'h',      U'i',      U'j',      U'k',      U'l',      U'm',      U'n',      U'o',
    U'p',      U'q',      U'r',      U's',      U't',      U'u',      U'v',      U'w',
    U'x',      U'y',      U'z',      U'{',      U'|',      U'}',      U'~',      U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

const std::unordered_map<char32_t, unsigned char>& byte_of_unicode() {
    static const auto table = [] {
        std::unordered_map<char32_t, unsigned char> map;
        // Byte 0 is left out because it shares the blank with 0x20, and a blank must map to 0x20.
        // Counting down lets the lowest byte win if a character stood in the table twice.
        for (int byte = 255; byte >= 1; --byte) {
            map[unicode_of_byte[byte]] = static_cast<unsigned char>(byte);
        }
        return map;
    }();
    return table;
}

// The end of the run of ASCII bytes (below 0x80) that starts at pos, eight bytes at a time: texts
// are nearly all ASCII, and a run passes through every conversion unchanged.
std::size_t ascii_run_end(std::string_view text, std::size_t pos) {
    // The top bit of each of the eight bytes: a word with none of them set is pure ASCII, whatever
    // the byte order of the machine.
    constexpr std::uint64_t high_bits = 0x8080808080808080u;
    while (pos + sizeof(std::uint64_t) <= text.size()) {
        std::uint64_t word = 0;
        // Copied rather than read through a pointer, since pos need not be aligned for a 64-bit
        // word.
        std::memcpy(&word, text.data() + pos, sizeof word);
        if ((word & high_bits) != 0) {
            break;
        }
        pos += sizeof word;
    }
    // Finds the exact byte in the word that stopped the loop above, and handles a tail of fewer
    // than eight bytes.
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) {
        ++pos;
    }
    return pos;
}

// The bits a lead byte of each length keeps, and the smallest code that needs that length.
struct Utf8Form {
    unsigned char value_mask;
    char32_t smallest;
};
// Indexed by length - 1: a lead byte of a three-byte sequence keeps 4 bits, and its code must be
// at least 0x800.
constexpr Utf8Form utf8_forms[] = {{0x7F, 0}, {0x1F, 0x80}, {0x0F, 0x800}, {0x07, 0x10000}};

// Decodes one UTF-8 sequence at text[pos]; returns its length, or 0 when it is malformed.
std::size_t decode_utf8(std::string_view text, std::size_t pos, char32_t& code) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = utf8_length_of_lead(lead);
    // A sequence cut off by the end of the text is malformed, and this test keeps the loop below
    // from reading past it.
    if (length == 0 || pos + length > text.size()) {
        return 0;
    }
    const Utf8Form& form = utf8_forms[length - 1];
    char32_t value = lead & form.value_mask;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if (!is_utf8_continuation(next)) {
            return 0;
        }
        // Each continuation byte adds six bits. For C3 A9 the lead leaves 3, and (3 << 6) | 0x29
        // gives 0xE9.
        value = (value << 6) | (next & 0x3F);
    }
    // Refuses a code written longer than needed (E0 80 80 would give 0), one beyond Unicode's
    // range, and the surrogates, which UTF-8 may not contain.
    if (value < form.smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    code = value;
    return length;
}

} // namespace

// The reverse of the decoder: the lead byte takes the highest bits and each later byte six more.
// U+2502 becomes E2 94 82. The code is not checked, so the caller must pass a valid one.
void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Gives the screen glyph even for a control byte: byte 1 is U+263A here, while to_utf8 leaves it
// as byte 1.
char32_t to_unicode(unsigned char byte) {
    return unicode_of_byte[byte];
}

std::string glyph_utf8(unsigned char byte) {
    std::string out;
    append_utf8(out, unicode_of_byte[byte]);
    return out;
}

char from_unicode(char32_t code) {
    // ASCII goes straight through, so a tab or line end stays what it is and needs no look-up.
    if (code < 0x80) {
        return static_cast<char>(code);
    }
    const auto& table = byte_of_unicode();
    const auto found = table.find(code);
    // The glyphs of the low bytes are in the map too: U+263A gives byte 1, and U+2302 gives 0x7F.
    return found == table.end() ? '?' : static_cast<char>(found->second);
}

std::string to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Plain ASCII, tab and control bytes pass through unchanged in files.
        const std::size_t run_end = ascii_run_end(text, pos);
        out.append(text, pos, run_end - pos);
        if (run_end < text.size()) {
            append_utf8(out, unicode_of_byte[static_cast<unsigned char>(text[run_end])]);
        }
        // Steps over the byte just converted. When the run reached the end, pos passes the size by
        // one, which still ends the loop.
        pos = run_end + 1;
    }
    return out;
}

namespace {

// UTF-8 text made over character by character: runs of ASCII are copied whole, and each other
// character goes to take(out, its bytes, its code), a malformed byte with no code.
template <typename Take>
std::string converted(std::string_view utf8, Take take) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t run_end = ascii_run_end(utf8, pos);
        out.append(utf8, pos, run_end - pos);
        pos = run_end;
        if (pos == utf8.size()) {
            break;
        }
        char32_t code = 0;
        const std::size_t length = decode_utf8(utf8, pos, code);
        if (length == 0) {
            take(out, utf8.substr(pos, 1), std::optional<char32_t>());
            // Only one byte is skipped, so reading resumes right behind it: C3 followed by "(" is
            // taken as one malformed byte and then a normal bracket.
            ++pos;
        } else {
            take(out, utf8.substr(pos, length), std::optional<char32_t>(code));
            pos += length;
        }
    }
    return out;
}

} // namespace

// Each character becomes exactly one byte, so the result's size is its width in screen cells; a
// malformed sequence counts once for each byte refused.
std::string from_utf8(std::string_view utf8) {
    return converted(utf8, [](std::string& out, std::string_view, std::optional<char32_t> code) {
        out += code ? from_unicode(*code) : '?';
    });
}

// The result is still UTF-8, limited to what the code page can hold: é keeps its two bytes, and a
// character without a place becomes "?".
std::string within_code_page(std::string_view utf8) {
    return converted(
        utf8, [](std::string& out, std::string_view bytes, std::optional<char32_t> code) {
            const auto byte = static_cast<unsigned char>(code ? from_unicode(*code) : '?');
            // Holds for "?" and for glyphs of the low bytes, such as U+263A, which is written as
            // byte 1.
            if (byte < 0x80) {
                out += static_cast<char>(byte);
            } else {
                out.append(bytes); // the one character of the code page it names
            }
        });
}

// The text is judged as a whole: a single malformed sequence means that it is taken as code page
// bytes already and kept unchanged.
std::string from_host_text(std::string_view text) {
    return is_valid_utf8(text) ? from_utf8(text) : std::string(text);
}

std::size_t utf8_length_of_lead(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 could only begin overlong forms, F5 and above codes beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return 0;
    }
    // C2-DF begin two bytes, E0-EF three and F0-F4 four.
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

bool is_utf8_continuation(unsigned char byte) {
    // Continuation bytes have 10 as their top bits, which is the range 80-BF.
    return (byte & 0xC0) == 0x80;
}

std::optional<char32_t> utf8_character(std::string_view bytes) {
    char32_t code = 0;
    // The length must match the whole input, so a second character behind the first gives nothing,
    // as does a malformed one. The empty case comes first because the decoder reads the first
    // byte.
    if (bytes.empty() || decode_utf8(bytes, 0, code) != bytes.size()) {
        return std::nullopt;
    }
    return code;
}

bool is_ascii(std::string_view bytes) {
    return ascii_run_end(bytes, 0) == bytes.size();
}

bool is_valid_utf8(std::string_view bytes) {
    std::size_t pos = 0;
    // Each pass skips the ASCII run, then checks one longer sequence; reaching the end without a
    // refusal means valid, so an empty text is valid too.
    while ((pos = ascii_run_end(bytes, pos)) < bytes.size()) {
        char32_t code = 0;
        const std::size_t length = decode_utf8(bytes, pos, code);
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

} // namespace standutl::cp437
