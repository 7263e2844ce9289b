// Small text helpers shared by both programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standutl {

std::string to_upper(std::string_view text); // ASCII letters only, as DOS names
std::string to_lower(std::string_view text);
std::string trim_blanks(std::string_view text);
std::string trim_trailing_blanks(std::string_view text);
std::string trim_leading_blanks(std::string_view text);
// The text with every character of code 0 replaced by a blank.
std::string nul_to_space(std::string_view text);
// Characters from..from+count-1 (counted from 1), as much of them as the text has.
std::string mid(std::string_view text, std::size_t from,
                std::size_t count = std::string_view::npos);
// The text cut or padded with blanks on the right to exactly width characters.
std::string fit_width(std::string_view text, std::size_t width);
// Splits on runs of blanks, dropping empty words (command lines of settings).
std::vector<std::string> split_on_blanks(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);

} // namespace standutl
