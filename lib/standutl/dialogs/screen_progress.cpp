/*
 * Passes the rules' progress calls on to a console that it points to but does not own, so the
 * console must outlive it.
 */
#include "standutl/dialogs/screen_progress.h"

#include "standutl/dialogs/typed_answer.h"

namespace standutl {

void ScreenProgress::tell(std::string_view line) {
    console_->print_text(line);
}

void ScreenProgress::tell_header(std::string_view line) {
    console_->set_colour(colour::green);
    console_->print_text(line);
    console_->set_colour(colour::white);
}

void ScreenProgress::pause(std::string_view prompt) {
    console_->input_line(prompt);
}

double ScreenProgress::ask_number(std::string_view prompt) {
    // The qualification is needed: a plain ask_number would find this member.
    return standutl::ask_number(*console_, prompt);
}

} // namespace standutl
