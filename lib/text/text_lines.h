// The text lines of the multi-line editor: a table the caller owns, line 1 first, loaded from a
// text file, edited in a window of the screen (text/text_editor.h) and written back. The result
// of each step travels in the library state's menu_word, and comes back as a type.
#pragma once

#include "standutl/context.h"

#include <string>
#include <string_view>
#include <vector>

namespace text {

// Line n of the text is entry n - 1.
using TextTable = std::vector<std::string>;

// The width of a line that load_text fills in or takes whole.
inline constexpr int loaded_width = 80;

// The words of menu_word after a load and after an edit given up.
inline constexpr std::string_view no_file_word = "NO FILE";
inline constexpr std::string_view overflow_word = "OVERFLOW";
inline constexpr std::string_view abandoned_word = "ABANDONED";

enum class TextLoad {
    loaded,
    no_file,  // there is no such file
    overflow, // the file does not fit the editor
};

// Reads up to `lines` lines of the file (a DOS path) into the table, which grows to hold them.
// menu_word then is "NO FILE" when there is no such file (lines 1..lines become 80 blanks),
// "OVERFLOW" when the file holds more than `lines` lines or a line longer than 80 characters
// (it does not fit the editor), and otherwise empty. Lines the file does not reach become 80
// blanks. A file that is there but cannot be read throws standutl::DiskError: editing on and
// saving would replace it. Returns what menu_word says.
TextLoad load_text(standutl::Context& context, TextTable& table, std::string_view file, int lines);

// Unless menu_word is "ABANDONED", writes text lines 1..lines to the file (a DOS path), whole
// or not at all. A failed write leaves the old file, says so on the status row and returns
// false.
bool save_text(standutl::Context& context, const TextTable& table, std::string_view file,
               int lines);

} // namespace text
