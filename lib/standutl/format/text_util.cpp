/*
 * Helpers that take a view and return a new string or list, leaving the input as it was. Case is
 * changed for the letters A to Z alone, whatever the locale, so other bytes, such as accented
 * letters of a code page, pass unchanged.
 */
#include "standutl/format/text_util.h"

namespace standutl {
namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// A tab is no blank here, so the trims keep it, while split_on_blanks parts words at tabs too.
bool is_blank(char c) {
    return c == ' ';
}

} // namespace

std::string to_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = upper(c);
    }
    return out;
}

std::string to_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = lower(c);
    }
    return out;
}

std::string trim_leading_blanks(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && is_blank(text[start])) {
        ++start;
    }
    return std::string(text.substr(start));
}

std::string trim_trailing_blanks(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && is_blank(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(0, end));
}

std::string trim_blanks(std::string_view text) {
    return trim_leading_blanks(trim_trailing_blanks(text));
}

std::string nul_to_space(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\0') {
            c = ' ';
        }
    }
    return out;
}

std::string mid(std::string_view text, std::size_t from, std::size_t count) {
    // Refusing 0 keeps from - 1 from wrapping, and refusing a start past the end keeps substr from
    // throwing. For "ABCDE", from 2 and count 3 give "BCD".
    if (from == 0 || from > text.size()) {
        return {};
    }
    return std::string(text.substr(from - 1, count));
}

std::string fit_width(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    // The cut above leaves at most width characters, so this can only pad: "AB" at width 4 gets
    // two blanks.
    out.resize(width, ' ');
    return out;
}

std::vector<std::string> split_on_blanks(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
        } else {
            word += c;
        }
    }
    // The loop stores a word when it meets the blank after it; a word that ends the text has none
    // and is stored here.
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    // Equal sizes also make every index of a valid in b below.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace standutl
