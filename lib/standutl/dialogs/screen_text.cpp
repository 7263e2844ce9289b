/*
 * Positions text by locating the cursor before printing.
 */
#include "standutl/dialogs/screen_text.h"

#include <string>

namespace standutl {

void print_centred(Context& context, std::string_view text, int row, int colour) {
    Console& console = context.console;
    // A text of 20 characters starts at column 30; up to 79 characters the column stays at 1 or
    // more.
    console.locate(row, 40 - static_cast<int>(text.size() / 2));
    console.set_colour(colour);
    console.print_text(text);
    if (context.options.centred_title_resets_colour) {
        console.set_colour(colour::white);
    }
}

void clear_prompt_line(Context& context) {
    Console& console = context.console;
    console.locate(prompt_row, 1);
    console.print_text(std::string(ScreenGrid::cols, ' '), LineEnd::none);
    // Printing the blanks moved the cursor, so it is put back.
    console.locate(prompt_row, 1);
}

} // namespace standutl
