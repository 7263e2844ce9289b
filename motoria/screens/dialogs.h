// The library's dialogues as the design program uses them, with typed results: the program never
// reads the library state's mode words or the page codes of the lists itself.
#pragma once

#include "standutl/context.h"
#include "standutl/dialogs/dialog_choices.h"

#include <string>
#include <string_view>
#include <vector>

namespace motoria {

struct ListOptions {
    int row = 0;
    int col = 0;
    int first = 1;        // the entry highlighted first
    int entry_colour = 0; // 0: the library's
};

// The options one below the other (the library's option list); a "/" in an option shows as "-".
// The option chosen, or the page key that left the list.
standutl::Choice choose_from_list(standutl::Context& context,
                                  const std::vector<std::string>& options, const ListOptions& list);

// The options side by side on the prompt row (the library's option line); PgUp and PgDn keep the
// first choice.
int choose_on_line(standutl::Context& context, const std::vector<std::string>& options,
                   int first = 1);

struct FieldAnswer {
    bool abandoned = false; // Ctrl+Q
    std::string text;       // without blanks at the ends; "" for Enter alone
};

// The prompt on the prompt row and a field of `width` blanks (or `start`) after it.
FieldAnswer ask_on_prompt_row(standutl::Context& context, std::string_view prompt,
                              std::size_t width, std::string_view start = {});

// A question on the prompt row answered "No" (first) or "Yes"; true for "Yes".
bool confirmed(standutl::Context& context, std::string_view question);

} // namespace motoria
