#include "motoria/screens/group_screen.h"

#include "motoria/screens/component_list.h"
#include "motoria/screens/dialogs.h"
#include "motoria/screens/screen_frame.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"

#include <string>
#include <vector>

namespace motoria {
namespace {

namespace colour = standutl::colour;

constexpr int first_row = 7;
constexpr int list_col = 2;
constexpr std::size_t label_width = 32;
constexpr std::size_t value_width = 24;
constexpr int mark_col = list_col + static_cast<int>(label_width + value_width) + 2;
constexpr std::size_t number_field_width = 14;
constexpr std::string_view back_entry = "Back to the design menu";
constexpr std::string_view keys =
    "Up/Down: move   Enter: change   PgUp/PgDn or the last entry: back   Q: quit";
constexpr std::string_view class_question =
    "A new class clears what only the other classes use. Change it?";

std::vector<const Choice*> offered_choices(const ChoiceGroup& group,
                                           const motpost::DesignRecord& design) {
    std::vector<const Choice*> offered;
    for (const Choice& choice : group.choices) {
        if (is_offered(choice, design)) {
            offered.push_back(&choice);
        }
    }
    return offered;
}

std::string entry_text(const Choice& choice, const DesignSession& session) {
    return standutl::fit_width(label_of(choice, session.catalogue()), label_width) +
           standutl::fit_width(value_text(choice, session.design(), session.catalogue()),
                               value_width);
}

void draw_group(standutl::Context& context, const DesignSession& session, const ChoiceGroup& group,
                const std::vector<const Choice*>& offered) {
    draw_frame(context, session, group.title);
    for (std::size_t k = 0; k < offered.size(); ++k) {
        if (is_above_tl(*offered[k], session.design(), session.catalogue())) {
            context.console.locate(first_row + static_cast<int>(k), mark_col);
            context.console.set_colour(above_tl_colour);
            context.console.print_text("above TL", standutl::LineEnd::none);
        }
    }
    show_keys(context, keys);
}

void change_text(standutl::Context& context, DesignSession& session, const Choice& choice) {
    const std::string current = value_text(choice, session.design(), session.catalogue());
    const FieldAnswer answer = ask_on_prompt_row(
        context, label_of(choice, session.catalogue()) + ": ", motpost::design_name_width, current);
    if (answer.abandoned || answer.text == current) {
        return;
    }
    // A design file reads a name up to its first comma.
    if (answer.text.find(',') != std::string::npos) {
        tell(context, "A name cannot hold a comma: it stays " + current);
        return;
    }
    session.change(
        [&](motpost::DesignRecord& design) { set_text_value(choice, design, answer.text); });
}

void change_number(standutl::Context& context, DesignSession& session, const Choice& choice) {
    const std::string label = label_of(choice, session.catalogue());
    const FieldAnswer answer = ask_on_prompt_row(
        context,
        label + " (" + range_text(choice.range) + ", Enter keeps it): ", number_field_width);
    if (answer.abandoned || answer.text.empty()) {
        return;
    }
    const std::string current = value_text(choice, session.design(), session.catalogue());
    const std::optional<double> typed = standutl::parse_typed_number(answer.text);
    if (!typed) {
        tell(context, label + ": \"" + answer.text + "\" is not a number; it stays " + current);
        return;
    }
    const float value = static_cast<float>(*typed);
    if (const std::optional<std::string> why = refusal(choice, value)) {
        tell(context, label + " " + *why + ": it stays " + current);
        return;
    }
    session.change([&](motpost::DesignRecord& design) {
        set_value(choice, design, session.catalogue(), value);
    });
}

void change_word(standutl::Context& context, DesignSession& session, const Choice& choice) {
    std::vector<std::string> words(choice.words.begin(), choice.words.end());
    const float current = value_of(choice, session.design());
    const int place = static_cast<int>(current - choice.first_word_value) + 1;
    const int chosen = choose_on_line(context, words, place);
    if (chosen == place) {
        return;
    }
    session.change([&](motpost::DesignRecord& design) {
        set_value(choice, design, session.catalogue(),
                  choice.first_word_value + static_cast<float>(chosen - 1));
    });
}

void change_component(standutl::Context& context, DesignSession& session, const Choice& choice) {
    const std::optional<int> entry = choose_component(context, session, choice);
    if (!entry || *entry == static_cast<int>(value_of(choice, session.design()))) {
        return;
    }
    session.change([&](motpost::DesignRecord& design) {
        set_value(choice, design, session.catalogue(), static_cast<float>(*entry));
    });
}

} // namespace

void change_design_class(standutl::Context& context, DesignSession& session, const Choice& choice) {
    std::vector<std::string> classes;
    for (int k = motpost::craft::vehicle; k <= motpost::craft::helicopter; ++k) {
        classes.push_back(
            standutl::trim_trailing_blanks(motpost::list_text(session.catalogue().class_names, k)));
    }
    const int current = session.design().craft_class();
    const int chosen = choose_on_line(context, classes, current);
    if (chosen == current || !confirmed(context, class_question)) {
        return;
    }
    static_cast<void>(choice);
    session.change([&](motpost::DesignRecord& design) { change_class(design, chosen); });
}

void change_choice(standutl::Context& context, DesignSession& session, const Choice& choice) {
    switch (choice.kind) {
    case ChoiceKind::text:
        change_text(context, session, choice);
        return;
    case ChoiceKind::number:
        change_number(context, session, choice);
        return;
    case ChoiceKind::words:
        change_word(context, session, choice);
        return;
    case ChoiceKind::component:
        change_component(context, session, choice);
        return;
    case ChoiceKind::craft_class:
        change_design_class(context, session, choice);
        return;
    }
}

void show_group_screen(standutl::Context& context, DesignSession& session,
                       const ChoiceGroup& group) {
    int highlighted = 1;
    for (;;) {
        const std::vector<const Choice*> offered = offered_choices(group, session.design());
        draw_group(context, session, group, offered);
        std::vector<std::string> entries;
        for (const Choice* choice : offered) {
            entries.push_back(entry_text(*choice, session));
        }
        entries.emplace_back(back_entry);
        const ListAnswer answer =
            choose_from_list(context, entries, {first_row, list_col, highlighted, 0});
        if (answer.end != ListEnd::chosen || answer.choice == static_cast<int>(entries.size())) {
            return;
        }
        highlighted = answer.choice;
        change_choice(context, session, *offered[static_cast<std::size_t>(answer.choice - 1)]);
    }
}

} // namespace motoria
