// A console without a user, for the programs' command-line modes: every question gets an empty
// answer and every key wait an Enter, so that each screen takes its default. Nothing reaches
// the terminal. A program that kept asking would be stopped instead of spinning for ever.
#pragma once

#include "standutl/screen/console.h"

#include <stdexcept>
#include <string>

namespace standutl {

struct TooManyQuestions : std::runtime_error {
    TooManyQuestions() : std::runtime_error("the program kept asking for input") {}
};

class AnsweringConsole : public Console {
public:
    void tone(int, int) override {}

protected:
    std::string poll_key() override;
    bool await_key(std::optional<std::chrono::milliseconds> timeout) override;
    std::string read_line() override;

private:
    void count_answer();

    int answers_ = 0;
};

} // namespace standutl
