/*
 * Draws a calculation's progress on the text console and gives recalculating and loading their
 * console and context forms. Most of these forms build a progress object for the length of the
 * call and hand it to the overload that takes a CalculationProgress, which reports back through
 * calculation_started, tell and calculation_ended. The start narrows the text window and the end
 * widens it again, so the two belong together.
 */
#include "motpost/screens/calculation_screen.h"

#include "motpost/screens/status_header.h"

namespace motpost {
namespace {

constexpr int window_top = 5;
constexpr int window_bottom = 22;

} // namespace

void correct_and_recalculate(CalculationProgress& progress, DesignRecord& design,
                             Catalogue& catalogue, int category) {
    // A category that calculates nothing must leave the panel capacity alone too, hence the
    // question first. The correction comes before recalculate so that the calculation works from
    // the corrected figure.
    if (recalculates(design, category)) {
        correct_panel_capacity(catalogue, design);
    }
    recalculate(progress, design, catalogue, category);
}

void CalculationScreen::calculation_started(const DesignRecord& design,
                                            const Catalogue& catalogue) {
    console_->set_colour(standutl::colour::white, standutl::colour::black);
    console_->clear_screen();
    draw_status_header(*console_, design, catalogue);
    // Set only after the clear and the header, which need the whole screen; the lines told later
    // then keep to these rows.
    console_->set_window(window_top, window_bottom);
    console_->set_colour(standutl::colour::white);
    console_->print_text("Calculating...");
    console_->print_text("");
}

void CalculationScreen::tell(std::string_view line) {
    console_->print_text(line);
}

void CalculationScreen::calculation_ended() {
    console_->set_window();
}

void ContextCalculation::calculation_started(const DesignRecord& design,
                                             const Catalogue& catalogue) {
    // shown_ was read once, at construction, so start and end agree: a window narrowed by the one
    // is widened again by the other.
    if (shown_) {
        screen_.calculation_started(design, catalogue);
    }
}

void ContextCalculation::tell(std::string_view line) {
    if (shown_) {
        screen_.tell(line);
    }
}

void ContextCalculation::calculation_ended() {
    if (shown_) {
        screen_.calculation_ended();
    }
}

void recalculate(standutl::Console& console, DesignRecord& design, Catalogue& catalogue,
                 int category) {
    CalculationScreen screen(console);
    correct_and_recalculate(screen, design, catalogue, category);
}

void recalculate(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                 int category) {
    ContextCalculation progress(context);
    correct_and_recalculate(progress, design, catalogue, category);
}

bool recalculate_until_settled(standutl::Console& console, DesignRecord& design,
                               Catalogue& catalogue) {
    // No category is given here, so the correction is made unconditionally. The call below passes
    // a CalculationScreen, which selects the overload for a CalculationProgress and not this
    // function again.
    correct_panel_capacity(catalogue, design);
    CalculationScreen screen(console);
    return recalculate_until_settled(screen, design, catalogue);
}

LoadOutcome load_design_lines(standutl::Console& console, DesignRecord& design,
                              Catalogue& catalogue, const std::vector<std::string>& lines,
                              std::string_view file) {
    CalculationScreen screen(console);
    return load_design_lines(screen, design, catalogue, lines, file);
}

LoadOutcome load_design(standutl::Context& context, DesignRecord& design, Catalogue& catalogue,
                        std::string_view file, SaveFiles& files) {
    ContextCalculation progress(context);
    return load_design(progress, design, catalogue, file, files);
}

void redraw_status_header(standutl::Context& context, const DesignRecord& design,
                          const Catalogue& catalogue) {
    // There is no progress object here, so the context is asked at the time of the call.
    if (context.progress.shown()) {
        draw_status_header(context.console, design, catalogue);
    }
}

} // namespace motpost
