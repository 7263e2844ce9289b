// A test-only program on the real terminal backend: it shows each key it reads as its codes
// ("key 0 72" for an extended key, "key 9" for Tab), one key a row, until "!" comes.
#include "standutl/screen/terminal_console.h"

#include <string>

int main() {
    standutl::TerminalConsole console;
    console.clear_screen();
    console.print_text("key echo: press keys, ! ends");
    for (;;) {
        const std::string key = console.next_key();
        if (key == "!") {
            return 0;
        }
        std::string shown = "key";
        for (const char c : key) {
            shown += " " + std::to_string(static_cast<unsigned char>(c));
        }
        if (console.cursor_row() >= standutl::ScreenGrid::rows) {
            console.clear_screen();
        }
        console.print_text(shown);
    }
}
