/*
 * Shows one screen and turns the user's answer into a StandInChoice. The drawing reads the design
 * and the catalogue without changing them, and is repeated in full before each question, so
 * nothing left from the last pass matters.
 */
#include "motoria/stand_in_screen.h"

#include "motpost/screens/program_chain.h"
#include "motpost/screens/status_header.h"
#include "standutl/dialogs/dialog_choices.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/format/number_text.h"

namespace motoria {
namespace {

using standutl::LineEnd;
namespace colour = standutl::colour;

// These rows are fixed and have to stay below what draw_status_header prints.
constexpr int title_row = 6;
constexpr int name_row = 8;
constexpr int note_row = 10;

void draw_stand_in_screen(standutl::Context& context, const motpost::DesignRecord& design,
                          const motpost::Catalogue& catalogue) {
    standutl::Console& console = context.console;
    // The window and colours are set before clearing, so that the clearing works with them and not
    // with what an earlier screen left. The header follows, as clearing would wipe it.
    console.set_window();
    console.set_colour(colour::white, colour::black);
    console.clear_screen();
    motpost::draw_status_header(console, design, catalogue);
    standutl::print_centred(context,
                            "MOTORIA v" + standutl::number_bare(motpost::stand_in_version) +
                                " Main Design Program (stand-in)",
                            title_row, colour::green);
    console.locate(name_row, 1);
    console.set_colour(colour::white);
    console.print_text("Name: ", LineEnd::none);
    console.set_colour(colour::cyan);
    console.print_text(design.name);
    console.locate(note_row, 1);
    console.set_colour(colour::white);
    console.print_text("This stand-in only keeps the design for the post-design program.");
}

} // namespace

StandInChoice show_stand_in_screen(standutl::Context& context, const motpost::DesignRecord& design,
                                   const motpost::Catalogue& catalogue) {
    for (;;) {
        draw_stand_in_screen(context, design, catalogue);
        const standutl::Choice choice =
            standutl::choose_option(context, "Return to post-design menu/Quit");
        // The numbers follow the order of the texts between the slashes of the option line: 1 is
        // the return, 2 is "Quit". Reordering that line means changing these tests too.
        if (choice.is(1)) {
            return StandInChoice::return_to_post_design;
        }
        if (choice.is(2)) {
            return StandInChoice::quit;
        }
        // PgUp or PgDn: the screen again.
    }
}

} // namespace motoria
