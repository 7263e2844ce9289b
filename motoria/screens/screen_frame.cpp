/*
 * Draws what the screens share: the cleared page with its status header and title, the mark beside
 * a choice, the row of keys and notices. `draw_frame` clears the whole screen, so it has to come
 * before the others. Colour is console state that outlasts a call, which is why it is set before
 * printing.
 */
#include "motoria/screens/screen_frame.h"

#include "motpost/screens/status_header.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/dialogs/status_notice.h"

namespace motoria {

namespace colour = standutl::colour;

void draw_frame(standutl::Context& context, const DesignSession& session, std::string_view title) {
    standutl::Console& console = context.console;
    console.set_window();
    console.set_colour(colour::white, colour::black);
    console.clear_screen();
    motpost::draw_status_header(console, session.design(), session.catalogue());
    standutl::print_centred(context, title, title_row, colour::green);
    // White again for whatever the caller prints next, after the title's green.
    console.set_colour(colour::white);
}

// Leaves the console in the mark's colour; in `draw_choices` the call to `show_keys` that follows
// brings white back.
void mark_above_tl(standutl::Console& console, int row, int col) {
    console.locate(row, col);
    console.set_colour(above_tl_colour);
    console.print_text("above TL", standutl::LineEnd::none);
}

void show_keys(standutl::Context& context, std::string_view keys) {
    context.console.locate(keys_row, 1);
    context.console.set_colour(colour::cyan);
    context.console.print_text(keys, standutl::LineEnd::none);
    context.console.set_colour(colour::white);
}

void tell(standutl::Context& context, std::string_view text) {
    standutl::show_notice(context, text);
}

} // namespace motoria
