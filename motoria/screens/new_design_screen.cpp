/*
 * Asks for a class, a name and a TL in turn and replaces the session's design with a fresh one
 * built from the answers. The new design is put together in a local copy and handed over in the
 * last step, so the session keeps its old design while the questions run. Refusing the question
 * about an unsaved design ends everything before the first of them.
 */
#include "motoria/screens/new_design_screen.h"

#include "motoria/model/class_rules.h"
#include "motoria/model/design_choices.h"
#include "motoria/screens/dialogs.h"
#include "motoria/screens/screen_frame.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"

#include <string>

namespace motoria {
namespace {

namespace colour = standutl::colour;

constexpr int question_row = 7;
constexpr int lowest_tl = 1;
constexpr int highest_tl = 32;
constexpr std::string_view keys = "Left/Right: move   Enter: take   Q: quit   +: boss key";

int ask_class(standutl::Context& context, const DesignSession& session) {
    context.console.locate(question_row, 1);
    context.console.print_text("Class of the new design:");
    return choose_on_line(context, class_names(session.catalogue()));
}

std::string ask_name(standutl::Context& context) {
    for (;;) {
        const FieldAnswer answer =
            ask_on_prompt_row(context, "Name of the new design: ", motpost::design_name_width);
        // Asks again until the name would survive being read back whole.
        if (!cut_when_read(answer.text)) {
            return answer.text;
        }
        tell(context, cut_text_refusal("Name"));
    }
}

int ask_tl(standutl::Context& context) {
    for (;;) {
        const FieldAnswer answer = ask_on_prompt_row(
            context, "TL (1-32, Enter for " + std::to_string(new_design_tl) + "): ", 4);
        // Enter alone and Ctrl+Q both settle for the default instead of ending the dialogue.
        if (answer.text.empty() || answer.abandoned) {
            return new_design_tl;
        }
        const std::optional<double> typed = standutl::parse_typed_number(answer.text);
        // Tested before the cast, which would otherwise drop a fraction: 12.5 is refused, not
        // taken as 12.
        if (typed && standutl::is_whole_number_within(*typed, lowest_tl, highest_tl)) {
            return static_cast<int>(*typed);
        }
        tell(context, "The TL must be a whole number within 1-32");
    }
}

} // namespace

void ask_new_design(standutl::Context& context, DesignSession& session) {
    draw_frame(context, session, "New design");
    if (session.unsaved() &&
        !confirmed(context, "The design is not saved. Start a new one anyway?")) {
        return;
    }
    // Drawn a second time to clear away what the question may have left on the screen.
    draw_frame(context, session, "New design");
    show_keys(context, keys);
    const int craft_class = ask_class(context, session);
    const std::string name = ask_name(context);
    const int tl = ask_tl(context);
    motpost::DesignRecord design = session.design();
    // The reset comes before the name and TL are set, so it can't overwrite them.
    start_new_design(design, craft_class);
    design.name = standutl::fit_width(name, motpost::design_name_width);
    design.tl = tl;
    session.start_anew(design);
}

} // namespace motoria
