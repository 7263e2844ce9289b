#include "standutl/dialogs/key_wait.h"

#include "standutl/format/text_util.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"

namespace standutl {

std::string upper_key(const std::string& key) {
    return keys::is_extended(key) ? key : to_upper(key);
}

void end_program(Context& context) {
    context.console.set_window();
    context.console.clear_screen();
    throw ProgramEnd{};
}

void boss_key(Context& context) {
    Console& console = context.console;
    const ScreenGrid before = console.saved_screen();
    console.set_window();
    console.set_colour(colour::white, colour::black);
    console.clear_screen();
    if (upper_key(console.next_key()) == "Q") {
        end_program(context);
    }
    console.restore_screen(before);
}

std::string wait_choice_key(Context& context, std::string_view allowed) {
    if (context.options.key_wait_sets_key_word) {
        context.lib.key_word.clear();
    }
    std::string key;
    for (;;) {
        key = upper_key(context.console.next_key());
        if (key == "+") {
            boss_key(context);
            key.clear();
        } else if (key == "Q") {
            end_program(context);
        }
        if (allowed.find(key) != std::string_view::npos) {
            break;
        }
    }
    if (context.options.key_wait_sets_key_word && key == keys::escape) {
        context.lib.key_word = "ESC";
    }
    return key;
}

} // namespace standutl
