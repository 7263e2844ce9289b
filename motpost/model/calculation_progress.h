// What a recalculation tells as it works, without a screen: that a calculation of a design
// starts, the heading of each step, that it has ended; and the lines a load tells before it
// ("  Resetting arrays"). The screens draw it (calculation_screen.h); the command-line modes and
// the design texts give the silent one.
#pragma once

#include "motpost/model/design_record.h"

#include <string_view>

namespace motpost {

class CalculationProgress {
public:
    virtual ~CalculationProgress() = default;

    // A calculation of the design starts, its figures as they stand.
    virtual void calculation_started(const DesignRecord& design, const Catalogue& catalogue) = 0;
    // A line of progress: a step's heading.
    virtual void tell(std::string_view line) = 0;
    virtual void calculation_ended() = 0;
};

// A calculation that nobody sees.
class SilentCalculation final : public CalculationProgress {
public:
    void calculation_started(const DesignRecord&, const Catalogue&) override {}
    void tell(std::string_view) override {}
    void calculation_ended() override {}
};

} // namespace motpost
