// What the rules tell and ask while they work, without a screen: a step's heading, a figure
// worked out, a note to acknowledge, a number the user may give instead of a rolled one. The
// screens show it on the console (standutl/dialogs/screen_progress.h); the command-line modes
// give the silent progress, which shows nothing and answers as an empty answer would.
//
// Nothing here may reach for the screen: the rules of the programs build without it.
#pragma once

#include "standutl/host/dice.h"

#include <string_view>

namespace standutl {

class RuleProgress {
public:
    virtual ~RuleProgress() = default;

    // Whether what the rules tell reaches a screen. The silent progress says no, and the pages
    // drawn around the rules' work (a status header over a calculation) are then left out too.
    virtual bool shown() const = 0;
    // A line of progress: a step's heading, a figure worked out.
    virtual void tell(std::string_view line) = 0;
    // A line that heads the lines after it (a table's column header), shown apart from them.
    virtual void tell_header(std::string_view line) = 0;
    // A note the user acknowledges (the prompt as shown) before the rules go on.
    virtual void pause(std::string_view prompt) = 0;
    // A number the user may give; 0 when none is given, as for an empty answer.
    virtual double ask_number(std::string_view prompt) = 0;
};

// Progress that nobody sees: the command-line modes, a benchmark.
class SilentProgress final : public RuleProgress {
public:
    bool shown() const override { return false; }
    void tell(std::string_view) override {}
    void tell_header(std::string_view) override {}
    void pause(std::string_view) override {}
    double ask_number(std::string_view) override { return 0; }
};

// What the rules of a program work with: their dice and where their progress goes. A program's
// Context is one, its progress on its console.
struct RuleContext {
    Dice& dice;
    RuleProgress& progress;
};

} // namespace standutl
