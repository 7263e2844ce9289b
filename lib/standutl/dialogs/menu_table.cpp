#include "standutl/dialogs/menu_table.h"

#include "standutl/screen/console.h"

namespace standutl {

void print_menu_heads(Console& console) {
    console.set_colour(colour::cyan);
    console.print_text("", LineEnd::zone);
    console.print_text("Press", LineEnd::zone);
    console.print_text("Action");
}

} // namespace standutl
