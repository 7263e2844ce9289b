/*
 * Writes a one-row message and, for a notice, holds the program until a key is pressed; the text
 * stays on the row afterwards.
 */
#include "standutl/dialogs/status_notice.h"

#include "standutl/dialogs/screen_text.h"

#include <string>

namespace standutl {

void show_on_status_row(Context& context, std::string_view text) {
    Console& console = context.console;
    console.locate(status_row, 1);
    // The black background is set before blanking, so no earlier background colour fills the row.
    console.set_colour(colour::white, colour::black);
    console.print_text(std::string(ScreenGrid::cols, ' '), LineEnd::none);
    console.locate(status_row, 1);
    console.set_colour(colour::red);
    console.print_text(text.substr(0, ScreenGrid::cols), LineEnd::none);
    console.set_colour(colour::white);
}

void show_notice(Context& context, std::string_view text) {
    show_on_status_row(context, text);
    context.console.next_key();
}

} // namespace standutl
