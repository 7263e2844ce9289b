// A test-only program on the real terminal backend, standing in for the vehicle program's "view
// profile" and "edit notes": it shows the first file in the text viewer, then edits the second in
// the notes window (15 lines of 80 from row 5) and saves it unless abandoned. Both are DOS names
// on drive A, the directory it starts in.
#include "motpost/motpost_options.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/dialogs/text_viewer.h"
#include "standutl/host/host.h"
#include "standutl/program_flow.h"
#include "standutl/screen/terminal_console.h"
#include "text/text_editor.h"

#include <iostream>

namespace {

constexpr text::TextWindow notes_window{15, 5, 1, 80};

void edit_notes(standutl::Context& context, const std::string& notes) {
    text::TextTable table;
    if (text::load_text(context, table, notes, notes_window.lines) == text::TextLoad::overflow) {
        return;
    }
    context.console.set_colour(standutl::colour::white, standutl::colour::black);
    context.console.clear_screen();
    standutl::print_centred(context, "Notes " + notes, 2, standutl::colour::green);
    if (text::edit_text(context, table, notes_window) == text::TextEditEnd::kept) {
        text::save_text(context, table, notes, notes_window.lines);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: text_tryout VIEWED-FILE NOTES-FILE\n";
        return 2;
    }
    standutl::Host host;
    standutl::RandomDice dice(1);
    try {
        standutl::TerminalConsole console;
        standutl::Context context = host.context(console, dice, motpost::program_options);
        standutl::view_text_file(context, argv[1]);
        edit_notes(context, argv[2]);
    } catch (const standutl::ProgramEnd&) {
        return 0;
    } catch (const standutl::TerminalSignal& caught) {
        return 128 + caught.number;
    } catch (const std::exception& error) {
        std::cerr << "text_tryout: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
