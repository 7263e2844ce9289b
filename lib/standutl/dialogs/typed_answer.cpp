/*
 * Repeats a question until the line typed can be used, printing the same refusal whether the form
 * or the caller's check failed.
 */
#include "standutl/dialogs/typed_answer.h"

#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"

namespace standutl {
namespace {

std::string question(std::string_view prompt) {
    return std::string(prompt) + "? ";
}

} // namespace

double ask_number(Console& console, std::string_view prompt,
                  const std::function<bool(double)>& accepts) {
    for (;;) {
        const std::string answer = console.input_line(question(prompt));
        // The caller's check runs only on an answer that was a number, so it need not deal with
        // other input.
        if (const auto value = parse_typed_number(answer); value && (!accepts || accepts(*value))) {
            return *value;
        }
        console.print_text(redo_from_start);
    }
}

std::string ask_text(Console& console, std::string_view prompt,
                     const std::function<bool(const std::string&)>& accepts) {
    for (;;) {
        const std::string answer = console.input_line(question(prompt));
        // The comma is looked for before the check is called, so accepts sees only trimmed texts
        // without one.
        if (answer.find(',') == std::string::npos) {
            std::string text = trim_blanks(answer);
            if (!accepts || accepts(text)) {
                return text;
            }
        }
        console.print_text(redo_from_start);
    }
}

} // namespace standutl
