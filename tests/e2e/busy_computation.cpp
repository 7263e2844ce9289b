// A test-only program on the real terminal backend that computes for ever after showing
// "computing", without a key wait: what a stop signal must end all the same.
#include "standutl/screen/terminal_console.h"

int main() {
    standutl::TerminalConsole console;
    console.clear_screen();
    console.print_text("computing");
    console.read_key(); // shows the screen
    volatile unsigned long steps = 0;
    for (;;) {
        steps = steps + 1;
    }
}
