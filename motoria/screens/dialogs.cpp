/*
 * Wraps the library's option list, option line and field editor so that callers get plain numbers,
 * text and flags. Both choosers hand their options over as one joined string, and the yes/no
 * question is itself asked on the option line. The list's colour and the menu word live in the
 * shared context, so the one is set before the list opens and the other cleared after a field is
 * edited.
 */
#include "motoria/screens/dialogs.h"

#include "standutl/dialogs/dialog_choices.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/format/text_util.h"

#include <algorithm>

namespace motoria {
namespace {

std::string option_string(const std::vector<std::string>& options) {
    std::string joined;
    for (std::size_t k = 0; k < options.size(); ++k) {
        if (k > 0) {
            joined += '/';
        }
        std::string shown = options[k];
        // A slash separates the options in the joined string, so one inside an option would split
        // it and shift the numbers after it: "A/B" and "C" become "A-B/C".
        std::replace(shown.begin(), shown.end(), '/', '-');
        joined += shown;
    }
    return joined;
}

} // namespace

standutl::Choice choose_from_list(standutl::Context& context,
                                  const std::vector<std::string>& options,
                                  const ListOptions& list) {
    context.lib.list_fg = list.entry_colour;
    return standutl::choose_listed_option(context, option_string(options), list.row, list.col,
                                          {.highlighted = list.first});
}

int choose_on_line(standutl::Context& context, const std::vector<std::string>& options, int first) {
    const standutl::Choice chosen =
        standutl::choose_option(context, option_string(options), {.highlighted = first});
    // A page key names no option, so the caller gets its own `first` back and can read an equal
    // number as no change.
    if (chosen.kind != standutl::ChoiceKind::option) {
        return first;
    }
    return chosen.number;
}

FieldAnswer ask_on_prompt_row(standutl::Context& context, std::string_view prompt,
                              std::size_t width, std::string_view start) {
    standutl::clear_prompt_line(context);
    context.console.set_colour(standutl::colour::white);
    context.console.print_text(prompt, standutl::LineEnd::none);
    std::string field = standutl::fit_width(start, width);
    const standutl::FieldEdit edit = standutl::edit_field(context, field, {});
    FieldAnswer answer;
    answer.text = standutl::trim_blanks(edit.text);
    answer.abandoned = edit.exit == standutl::FieldExit::ctrl_q;
    // The edit's word is no mode for the next dialogue.
    context.lib.menu_word.clear();
    return answer;
}

bool confirmed(standutl::Context& context, std::string_view question) {
    standutl::show_on_status_row(context, question);
    // Options count from 1 and a page key gives back the default 1, so "Yes" has to be chosen to
    // return true.
    constexpr int yes = 2;
    return choose_on_line(context, {"No", "Yes"}) == yes;
}

} // namespace motoria
