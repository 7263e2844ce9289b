#include "standutl/screen/answering_console.h"

#include "standutl/screen/keys.h"

namespace standutl {
namespace {

// Far more answers than any run of the programs asks for.
constexpr int most_answers = 10000;

} // namespace

void AnsweringConsole::count_answer() {
    if (++answers_ > most_answers) {
        throw TooManyQuestions();
    }
}

std::string AnsweringConsole::poll_key() {
    count_answer();
    return keys::enter;
}

bool AnsweringConsole::await_key(std::optional<std::chrono::milliseconds>) {
    return true;
}

std::string AnsweringConsole::read_line() {
    count_answer();
    grid_.newline();
    return {};
}

} // namespace standutl
