// The rules' progress on the console: each line printed at the cursor, a column header in green,
// a pause as a typed line, a number asked as a typed answer.
#pragma once

#include "standutl/rules/rule_progress.h"
#include "standutl/screen/console.h"

namespace standutl {

class ScreenProgress final : public RuleProgress {
public:
    explicit ScreenProgress(Console& console) : console_(&console) {}

    bool shown() const override { return true; }
    void tell(std::string_view line) override;
    void tell_header(std::string_view line) override;
    void pause(std::string_view prompt) override;
    double ask_number(std::string_view prompt) override;

private:
    Console* console_;
};

} // namespace standutl
