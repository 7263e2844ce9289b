/*
 * Puts typed options and results around dialogues that talk through the words and numbers in the
 * library state. Each routine first writes the mode into that state, then runs its dialogue, then
 * turns what was left there into a type. The same menu_word carries the mode in and the result
 * out, so it has to be set anew before a dialogue and read before the next one runs.
 */
#include "standutl/dialogs/dialog_choices.h"

#include "standutl/dialogs/field_editor.h"
#include "standutl/dialogs/option_line.h"
#include "standutl/dialogs/option_list.h"

namespace standutl {
namespace {

// The mode words of the library state, and the results it hands back in menu_word and
// menu_choice.
constexpr std::string_view random_word = "RANDOM";
constexpr std::string_view radio_word = "RADIO";
constexpr std::string_view secret_word = "SECRET";
constexpr std::string_view file_only_word = "FILEONLY";
constexpr std::string_view confirm_word = "Y";

struct ExitWord {
    std::string_view word;
    FieldExit exit;
};

constexpr ExitWord exit_words[] = {
    {"", FieldExit::enter},  {"TAB", FieldExit::tab},      {"BACKTAB", FieldExit::back_tab},
    {"F10", FieldExit::f10}, {"CTRLQ", FieldExit::ctrl_q},
};

// The option to highlight first and the look, as the option line and list read them.
void set_option_state(LibState& lib, const OptionOptions& given) {
    lib.menu_choice = given.highlighted;
    lib.menu_word = given.look == OptionLook::random ? std::string(random_word) : std::string();
}

// Paging leaves number at 0, while text is filled in either way, so callers must look at kind
// before they take the text for a choice.
Choice choice_from_state(const LibState& lib) {
    Choice choice;
    choice.text = lib.menu_word;
    if (lib.menu_choice == page_up_choice) {
        choice.kind = ChoiceKind::page_up;
    } else if (lib.menu_choice == page_down_choice) {
        choice.kind = ChoiceKind::page_down;
    } else {
        choice.number = static_cast<int>(lib.menu_choice);
    }
    return choice;
}

// A word missing from the table also reads as enter, so a new exit word in the field editor needs
// a row here.
FieldExit exit_of(std::string_view word) {
    for (const ExitWord& exit : exit_words) {
        if (word == exit.word) {
            return exit.exit;
        }
    }
    return FieldExit::enter;
}

} // namespace

Choice choose_option(Context& context, std::string_view options, const OptionOptions& given) {
    set_option_state(context.lib, given);
    // This has to follow set_option_state, which clears menu_word for the radio look. The option
    // list takes its radio mark as an argument instead.
    if (given.look == OptionLook::radio) {
        context.lib.menu_word = radio_word;
    }
    option_line(context, options);
    return choice_from_state(context.lib);
}

Choice choose_listed_option(Context& context, std::string_view options, int row, int col,
                            const OptionOptions& given) {
    set_option_state(context.lib, given);
    option_list(context, options, row, col, given.look == OptionLook::radio ? 1 : 0);
    return choice_from_state(context.lib);
}

FieldEdit edit_field(Context& context, std::string& buffer, const FieldOptions& given) {
    // Clearing the word matters as much as setting it: a SECRET left over from an earlier call
    // would mask this field too.
    context.lib.menu_word = given.secret ? std::string(secret_word) : std::string();
    // The editor writes the cursor's place back into a row or column of 0, so it gets copies and
    // the caller's options stay as given.
    int row = given.row;
    int col = given.col;
    FieldEdit edit;
    edit.text = edit_field(context, buffer, row, col);
    edit.exit = exit_of(context.lib.menu_word);
    return edit;
}

std::optional<std::string> choose_file(Context& context, std::string_view title,
                                       std::string_view ext, const FileOptions& given) {
    context.lib.menu_word = given.name_only ? std::string(file_only_word) : std::string();
    std::string directory = given.directory;
    std::string confirm = given.confirm ? std::string(confirm_word) : std::string("N");
    std::string chosen = select_file(context, title, directory, ext, confirm, given.existing);
    if (chosen.empty()) {
        return std::nullopt;
    }
    return chosen;
}

} // namespace standutl
