// The multi-line text editor: a block of text lines edited in a fixed window of the screen, in
// insert or overtype mode, with simple word wrap, line splitting and joining.
#pragma once

#include "standutl/context.h"
#include "text/text_lines.h"

namespace text {

// Where the lines stand: line 1 at (top_row, left_col), one line a row, `width` characters
// each. The status row is the row below the last line.
struct TextWindow {
    int lines = 1;
    int top_row = 1;
    int left_col = 1;
    int width = 80;
};

// How an edit ended: the text kept, or given up.
enum class TextEditEnd { kept, abandoned };

// Edits text lines 1..window.lines of the table (lines are padded or cut to the width; the
// table grows to hold them all). F10 ends with menu_word empty (keep the text), Ctrl+Q with
// "ABANDONED". An error inside the editing offers to save or abandon the text, with the same two
// results. The colours are 7 on 0 afterwards. Returns what menu_word says.
TextEditEnd edit_text(standutl::Context& context, TextTable& table, const TextWindow& window);

} // namespace text
