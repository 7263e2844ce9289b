// The dialogues with typed options and results. The option line, the option list, the field
// editor and the file selector take their defaults and mode words from the shared library state
// and leave their results in it (the hand-over to the main design program carries that state).
// The routines here set that state from an options struct, run the dialogue, and read its result
// back as a type, so that a caller never writes a mode word or compares a choice number that
// stands for a key.
#pragma once

#include "standutl/context.h"
#include "standutl/dialogs/file_selector.h"

#include <optional>
#include <string>
#include <string_view>

namespace standutl {

// How the option line or list draws its options, or whether it chooses without asking.
enum class OptionLook {
    plain,
    radio,  // a radio mark before each option
    random, // one option at random, nothing shown
};

struct OptionOptions {
    int highlighted = 1; // the option highlighted first (1 when it names none)
    OptionLook look = OptionLook::plain;
};

// How the user left the option line or list: by choosing, or by paging on with PgUp or PgDn.
enum class ChoiceKind { option, page_up, page_down };

struct Choice {
    ChoiceKind kind = ChoiceKind::option;
    int number = 0;   // the option chosen, 1..n; 0 after PgUp or PgDn
    std::string text; // the option chosen, or the one highlighted when the user paged on

    // True when the user chose option `option` (not paged away from it).
    bool is(int option) const { return kind == ChoiceKind::option && number == option; }
};

// The option line of row 23 (option_line.h).
Choice choose_option(Context& context, std::string_view options, const OptionOptions& given = {});

// The option list from (row, col) (option_list.h); how a list left by a key was left stays in
// key_word.
Choice choose_listed_option(Context& context, std::string_view options, int row, int col,
                            const OptionOptions& given = {});

struct FieldOptions {
    int row = 0;         // 0: the cursor's row
    int col = 0;         // 0: the cursor's column
    bool secret = false; // every non-blank character shown as "*"
};

// The key that ended a field edit.
enum class FieldExit { enter, tab, back_tab, f10, ctrl_q };

struct FieldEdit {
    std::string text; // the buffer without its trailing blanks
    FieldExit exit = FieldExit::enter;
};

// The field editor on the buffer (field_editor.h), edited in place.
FieldEdit edit_field(Context& context, std::string& buffer, const FieldOptions& given);

struct FileOptions {
    std::string directory = "A:\\"; // where the selector starts (last_dir replaces it when set)
    bool confirm = false;           // ask before a file is created or overwritten
    bool name_only = false;         // the chosen file without its directory
    ExistingFile existing = ExistingFile::overwritten;
};

// The file selector (file_selector.h): the chosen file, or nothing when the user abandons.
std::optional<std::string> choose_file(Context& context, std::string_view title,
                                       std::string_view ext, const FileOptions& given = {});

} // namespace standutl
