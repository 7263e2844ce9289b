/*
 * Lists the custom features of the design and opens a screen for the one picked, until the user
 * goes back. The list is built and drawn anew after each visit, because the feature may have been
 * changed or removed there. A removal goes through DesignSession::change, so it is one step for
 * undo and the figures settle again.
 */
#include "motoria/screens/custom_features_screen.h"

#include "motoria/model/design_choices.h"
#include "motoria/model/fitted_weapons.h"
#include "motoria/screens/dialogs.h"
#include "motoria/screens/group_screen.h"
#include "motoria/screens/screen_frame.h"

#include <string>
#include <vector>

namespace motoria {
namespace {

constexpr int first_row = 7;
constexpr int list_col = 2;
constexpr std::string_view title = "Custom features";
constexpr std::string_view keys =
    "Up/Down: move   Enter: change   PgUp/PgDn or the last entry: back   Q: quit";

void show_feature_screen(standutl::Context& context, DesignSession& session, int feature) {
    // Both lambdas hold the feature's number by copy, and the session they change is the one
    // handed in when the action runs.
    const std::vector<ScreenAction> actions = {
        {"Remove this feature", [feature](standutl::Context&, DesignSession& changed) {
             changed.change(
                 [feature](motpost::DesignRecord& design) { remove_feature(design, feature); });
             return false;
         }}};
    show_choice_screen(context, session, "Custom feature " + std::to_string(feature),
                       feature_choices(feature), actions, "Back to the custom features");
}

} // namespace

void show_custom_features_screen(standutl::Context& context, DesignSession& session) {
    // Kept outside the loop, so that coming back from a feature finds it highlighted again.
    int highlighted = 1;
    for (;;) {
        draw_frame(context, session, title);
        show_keys(context, keys);
        std::vector<std::string> lines;
        for (int feature = 1; feature <= motpost::table_size::custom_features; ++feature) {
            lines.push_back(
                std::to_string(feature) + ". " +
                feature_summary(
                    session.design().custom_features[static_cast<std::size_t>(feature)]));
        }
        // One past the features: with ten of them, this is option 11. The numbers before it are
        // the feature numbers themselves.
        lines.emplace_back(back_to_design_menu);
        const standutl::Choice answer =
            choose_from_list(context, lines, {first_row, list_col, highlighted, 0});
        // The number is looked at only when an option was chosen; another kind of answer, such as
        // a page key, goes back at once.
        if (answer.kind != standutl::ChoiceKind::option ||
            answer.number == static_cast<int>(lines.size())) {
            return;
        }
        highlighted = answer.number;
        show_feature_screen(context, session, answer.number);
    }
}

} // namespace motoria
