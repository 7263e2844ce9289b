// Code page 437: the one-byte character set of the console's cells and of all text inside the
// programs. Files and the terminal speak UTF-8; these routines translate at those borders.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace standutl::cp437 {

// Glyphs the programs draw, as their code page 437 bytes.
inline constexpr char degree = '\xF8';          // °
inline constexpr char black_square = '\xFE';    // ■
inline constexpr char left_guillemet = '\xAE';  // «
inline constexpr char right_guillemet = '\xAF'; // »
inline constexpr char full_block = '\xDB';      // █
inline constexpr char square_root = '\xFB';     // √

// The Unicode character a byte shows as. Byte 0 shows as a blank.
char32_t to_unicode(unsigned char byte);
// The same character as UTF-8, as the terminal shows it (a control byte as its glyph).
std::string glyph_utf8(unsigned char byte);

// The byte of a Unicode character, or '?' when code page 437 has no such character.
char from_unicode(char32_t code);

// Whole texts: code page 437 bytes to UTF-8 and back.
std::string to_utf8(std::string_view text);
std::string from_utf8(std::string_view utf8);

// UTF-8 as the code page holds it, still in UTF-8: what to_utf8(from_utf8(utf8)) gives, without
// the way through the bytes (a character that the code page lacks as '?', a control glyph as its
// control byte).
std::string within_code_page(std::string_view utf8);

// True when every byte is ASCII (below 0x80): the same text in the code page and in UTF-8.
bool is_ascii(std::string_view bytes);

// True when the bytes are well-formed UTF-8.
bool is_valid_utf8(std::string_view bytes);

// A text of the host (a file's name, a message that names a host path) in the program's
// characters: from UTF-8 when it is well-formed UTF-8, else byte for byte.
std::string from_host_text(std::string_view text);

// How many bytes a UTF-8 character that begins with this byte has (1 to 4), or 0 when no
// character can begin with it (a continuation byte, C0, C1, F5 to FF).
std::size_t utf8_length_of_lead(unsigned char lead);

// True for a byte that continues a UTF-8 character (80 to BF).
bool is_utf8_continuation(unsigned char byte);

// The character of bytes that hold exactly one well-formed UTF-8 character, else nothing (a cut,
// an overlong form, a surrogate, a code beyond U+10FFFF).
std::optional<char32_t> utf8_character(std::string_view bytes);

// Appends a Unicode character (one at most U+10FFFF) as UTF-8.
void append_utf8(std::string& out, char32_t code);

} // namespace standutl::cp437
