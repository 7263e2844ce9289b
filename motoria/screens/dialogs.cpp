#include "motoria/screens/dialogs.h"

#include "standutl/dialogs/field_editor.h"
#include "standutl/dialogs/option_line.h"
#include "standutl/dialogs/option_list.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/format/text_util.h"

#include <algorithm>

namespace motoria {
namespace {

// The field editor's words for the way an edit ended.
constexpr std::string_view abandoned_word = "CTRLQ";
constexpr int without_radio_marks = 0;
constexpr int question_row = standutl::status_row;

std::string option_string(const std::vector<std::string>& options) {
    std::string joined;
    for (std::size_t k = 0; k < options.size(); ++k) {
        if (k > 0) {
            joined += '/';
        }
        std::string shown = options[k];
        std::replace(shown.begin(), shown.end(), '/', '-');
        joined += shown;
    }
    return joined;
}

ListEnd end_of(double choice) {
    if (choice == standutl::page_up_choice) {
        return ListEnd::page_up;
    }
    if (choice == standutl::page_down_choice) {
        return ListEnd::page_down;
    }
    return ListEnd::chosen;
}

} // namespace

ListAnswer choose_from_list(standutl::Context& context, const std::vector<std::string>& options,
                            const ListOptions& list) {
    context.lib.menu_choice = list.first;
    context.lib.menu_word.clear();
    context.lib.list_fg = list.entry_colour;
    const int before = standutl::first_highlight(list.first, static_cast<int>(options.size()));
    standutl::option_list(context, option_string(options), list.row, list.col, without_radio_marks);
    ListAnswer answer;
    answer.end = end_of(context.lib.menu_choice);
    if (answer.end == ListEnd::chosen) {
        answer.choice = static_cast<int>(context.lib.menu_choice);
    } else {
        // The list leaves the entry's text: find the entry by it.
        answer.choice = before;
        for (std::size_t k = 0; k < options.size(); ++k) {
            if (option_string({options[k]}) == context.lib.menu_word) {
                answer.choice = static_cast<int>(k) + 1;
                break;
            }
        }
    }
    return answer;
}

int choose_on_line(standutl::Context& context, const std::vector<std::string>& options, int first) {
    context.lib.menu_choice = first;
    context.lib.menu_word.clear();
    standutl::option_line(context, option_string(options));
    if (end_of(context.lib.menu_choice) != ListEnd::chosen) {
        return first;
    }
    return static_cast<int>(context.lib.menu_choice);
}

FieldAnswer ask_on_prompt_row(standutl::Context& context, std::string_view prompt,
                              std::size_t width, std::string_view start) {
    standutl::clear_prompt_line(context);
    context.console.set_colour(standutl::colour::white);
    context.console.print_text(prompt, standutl::LineEnd::none);
    std::string field = standutl::fit_width(start, width);
    int row = 0;
    int col = 0;
    context.lib.menu_word.clear();
    FieldAnswer answer;
    answer.text = standutl::trim_blanks(standutl::edit_field(context, field, row, col));
    answer.abandoned = context.lib.menu_word == abandoned_word;
    context.lib.menu_word.clear();
    return answer;
}

bool confirmed(standutl::Context& context, std::string_view question) {
    context.console.locate(question_row, 1);
    context.console.print_text(std::string(80, ' '), standutl::LineEnd::none);
    context.console.locate(question_row, 1);
    context.console.set_colour(standutl::colour::red);
    context.console.print_text(question, standutl::LineEnd::none);
    context.console.set_colour(standutl::colour::white);
    constexpr int yes = 2;
    return choose_on_line(context, {"No", "Yes"}) == yes;
}

} // namespace motoria
