// The recalculation and the load as the screens show them. A calculation clears the screen,
// draws the status header of the design being calculated, "Calculating..." and the heading of
// each step in the text window of rows 5-22, and leaves the whole screen as the window.
//
// The forms that take a console always draw there; those that take a context draw on its console
// when its rules' progress is shown, and draw nothing when it is silent (the command-line modes).
#pragma once

#include "motpost/files/design_loading.h"
#include "motpost/model/calculation_progress.h"
#include "motpost/model/recalculation.h"
#include "standutl/context.h"
#include "standutl/screen/console.h"

#include <string>
#include <string_view>
#include <vector>

namespace motpost {

class CalculationScreen final : public CalculationProgress {
public:
    explicit CalculationScreen(standutl::Console& console) : console_(&console) {}

    void calculation_started(const DesignRecord& design, const Catalogue& catalogue) override;
    void tell(std::string_view line) override;
    void calculation_ended() override;

private:
    standutl::Console* console_;
};

// The calculation's progress for a context: on its console, or silent with its rules.
class ContextCalculation final : public CalculationProgress {
public:
    explicit ContextCalculation(standutl::Context& context)
        : screen_(context.console), shown_(context.progress.shown()) {}

    void calculation_started(const DesignRecord& design, const Catalogue& catalogue) override;
    void tell(std::string_view line) override;
    void calculation_ended() override;

private:
    CalculationScreen screen_;
    bool shown_;
};

// The recalculation as every screen runs it: the panel capacity corrected first.
void correct_and_recalculate(CalculationProgress& progress, DesignRecord& design,
                             Catalogue& catalogue, int category = recalc_category::all);
void recalculate(standutl::Console& console, DesignRecord& design, Catalogue& catalogue,
                 int category = recalc_category::all);
void recalculate(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                 int category = recalc_category::all);
[[nodiscard]] bool recalculate_until_settled(standutl::Console& console, DesignRecord& design,
                                             Catalogue& catalogue);

LoadOutcome load_design_lines(standutl::Console& console, DesignRecord& design,
                              Catalogue& catalogue, const std::vector<std::string>& lines,
                              std::string_view file);
LoadOutcome load_design(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                        std::string_view file, SaveFiles& files);

// The status header of the design drawn again over the screen (as a save lists the profile's
// description), when the context's rules are shown.
void redraw_status_header(standutl::Context& context, const DesignRecord& design,
                          const Catalogue& catalogue);

} // namespace motpost
