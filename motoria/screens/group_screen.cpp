/*
 * Runs the screens on which a design's choices are listed and changed. Each pass of a screen's
 * loop filters the choices that the design offers now, draws the frame and the marks, lets the
 * user pick an entry and sends a picked choice to the change function for its kind. Those
 * functions read the current value from the session, ask for a new one and write it through the
 * session's `change`, or return without touching the design. The next pass then redraws everything
 * from the changed design, so nothing on the screen is updated in place.
 */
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
// Two columns past the end of an entry: 2 + 32 + 24 + 2 = 60.
constexpr int mark_col = list_col + static_cast<int>(label_width + value_width) + 2;
constexpr std::size_t number_field_width = 14;
constexpr std::string_view keys =
    "Up/Down: move   Enter: change   PgUp/PgDn or the last entry: back   Q: quit";
constexpr std::string_view page_keys =
    "Up/Down: move   Enter: change   PgUp/PgDn: other pages   last entry: back";
constexpr std::string_view class_question =
    "A new class clears what only the other classes use. Change it?";

// Keeps the order of `choices`, since the position in the result is also the entry's number and
// row. The pointers lead into the caller's choices, which must outlive the result; after a change
// to the design the list has to be built again, as other choices may be offered.
std::vector<const Choice*> offered_choices(std::span<const Choice> choices,
                                           const motpost::DesignRecord& design) {
    std::vector<const Choice*> offered;
    for (const Choice& choice : choices) {
        if (is_offered(choice, design)) {
            offered.push_back(&choice);
        }
    }
    return offered;
}

// Label and value are each fitted to a fixed width, so the values line up and no entry reaches the
// column of the marks.
std::string entry_text(const Choice& choice, const DesignSession& session) {
    return standutl::fit_width(label_of(choice, session.catalogue()), label_width) +
           standutl::fit_width(value_text(choice, session.design(), session.catalogue()),
                               value_width);
}

// Entry k stands on row `first_row` + k, which holds only while `choose_entry` opens its list on
// the same row with the choices first. The third choice, k = 2, has its mark on row 9.
void draw_choices(standutl::Context& context, const DesignSession& session, std::string_view title,
                  const std::vector<const Choice*>& offered, std::string_view key_help) {
    draw_frame(context, session, title);
    for (std::size_t k = 0; k < offered.size(); ++k) {
        if (is_above_tl(*offered[k], session.design(), session.catalogue())) {
            mark_above_tl(context.console, first_row + static_cast<int>(k), mark_col);
        }
    }
    show_keys(context, key_help);
}

void change_text(standutl::Context& context, DesignSession& session, const Choice& choice) {
    const std::string current = value_text(choice, session.design(), session.catalogue());
    const std::string label = label_of(choice, session.catalogue());
    const FieldAnswer answer = ask_on_prompt_row(
        context, label + ": ", motpost::design_fields::text_width(choice.field), current);
    // The field starts with the current text, so Enter alone leaves it as it is. An emptied field
    // differs from a current text that isn't empty and goes on as a real change, unlike in
    // `change_number`, where an empty answer keeps the value.
    if (answer.abandoned || answer.text == current) {
        return;
    }
    // Only fields that are read back as an item are held to this test; other text is taken as
    // typed.
    if (read_as_item(choice.field) && cut_when_read(answer.text)) {
        tell(context, cut_text_refusal(label) + ": it stays " + current);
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
    // Fetched for the two refusals below, which both tell the user what value remains.
    const std::string current = value_text(choice, session.design(), session.catalogue());
    const std::optional<double> typed = standutl::parse_typed_number(answer.text);
    if (!typed) {
        tell(context, label + ": \"" + answer.text + "\" is not a number; it stays " + current);
        return;
    }
    // Narrowed before the range is tested, so that the value tested is exactly the one stored.
    const float value = static_cast<float>(*typed);
    if (const std::optional<std::string> why = refusal(choice, value)) {
        tell(context, label + " " + *why + ": it stays " + current);
        return;
    }
    session.change([&](motpost::DesignRecord& design) {
        set_value(choice, design, session.catalogue(), value);
    });
}

// A craft's weapon that goes inside again needs a volume: one that has none to take is told.
void tell_volume_wanted(standutl::Context& context, const DesignSession& session,
                        const Choice& choice, float wanted) {
    // Runs after the change and reads the design again: the user asked for 0, yet the value is
    // still 1, so the weapon has stayed outside.
    if (choice.kind == ChoiceKind::outside_mount && wanted == 0 &&
        value_of(choice, session.design()) == 1) {
        tell(context, "Type the weapon's volume: it is carried inside once it has one");
    }
}

void change_word(standutl::Context& context, DesignSession& session, const Choice& choice) {
    std::vector<std::string> words(choice.words.begin(), choice.words.end());
    const float current = value_of(choice, session.design());
    // Turns the stored value into a place on the option line, counted from 1. With a first word
    // value of 0, a current value of 1 gives place 2; choosing place 1 then gives 0 + (1 - 1) = 0
    // below.
    const int place = static_cast<int>(current - choice.first_word_value) + 1;
    const int chosen = choose_on_line(context, words, place);
    // Also true after a page key, as `choose_on_line` then returns the place it was given.
    if (chosen == place) {
        return;
    }
    const float wanted = choice.first_word_value + static_cast<float>(chosen - 1);
    session.change([&](motpost::DesignRecord& design) {
        set_value(choice, design, session.catalogue(), wanted);
    });
    tell_volume_wanted(context, session, choice, wanted);
}

void open_entry_list(standutl::Context& context, DesignSession& session, const Choice& choice) {
    if (choice.entry_list != EntryList::none) {
        show_entry_pages(context, session, entry_pages(choice.entry_list, session.catalogue()));
    }
}

// The entries of a list of choices, then the actions and the way back; the answer.
standutl::Choice choose_entry(standutl::Context& context, const DesignSession& session,
                              const std::vector<const Choice*>& offered,
                              const std::vector<ScreenAction>& actions, int highlighted,
                              std::string_view back) {
    // The order fixes what an answer means: with 5 choices and 2 actions, 1 to 5 are choices, 6
    // and 7 actions, and 8 is the way back. The callers decode the number by the same counts.
    std::vector<std::string> entries;
    for (const Choice* choice : offered) {
        entries.push_back(entry_text(*choice, session));
    }
    for (const ScreenAction& action : actions) {
        entries.push_back(action.label);
    }
    entries.emplace_back(back);
    return choose_from_list(context, entries, {first_row, list_col, highlighted, 0});
}

void change_component(standutl::Context& context, DesignSession& session, const Choice& choice) {
    const std::optional<int> entry = choose_component(context, session, choice);
    // No component chosen, or the one already fitted, leaves the session without a change.
    if (!entry || *entry == static_cast<int>(value_of(choice, session.design()))) {
        return;
    }
    session.change([&](motpost::DesignRecord& design) {
        set_value(choice, design, session.catalogue(), static_cast<float>(*entry));
    });
}

// The class changed, after the question whether to clear what the other classes use.
void change_design_class(standutl::Context& context, DesignSession& session) {
    // The class number serves directly as the place on the option line, so `class_names` must list
    // the classes in number order, from 1.
    const int current = session.design().craft_class();
    const int chosen = choose_on_line(context, class_names(session.catalogue()), current);
    // The question comes only for a different class; "No" leaves the design as it was.
    if (chosen == current || !confirmed(context, class_question)) {
        return;
    }
    session.change([&](motpost::DesignRecord& design) { change_class(design, chosen); });
}

// One choice changed as its kind asks; a value out of range is told and changes nothing.
void change_choice(standutl::Context& context, DesignSession& session, const Choice& choice) {
    switch (choice.kind) {
    case ChoiceKind::text:
        change_text(context, session, choice);
        return;
    case ChoiceKind::number:
        change_number(context, session, choice);
        return;
    case ChoiceKind::words:
    case ChoiceKind::outside_mount:
        change_word(context, session, choice);
        return;
    case ChoiceKind::entry_list:
        open_entry_list(context, session, choice);
        return;
    case ChoiceKind::component:
        change_component(context, session, choice);
        return;
    case ChoiceKind::craft_class:
        change_design_class(context, session);
        return;
    }
}

} // namespace

void show_choice_screen(standutl::Context& context, DesignSession& session,
                        const std::string& title, const std::vector<Choice>& choices,
                        const std::vector<ScreenAction>& actions, std::string_view back) {
    int highlighted = 1;
    for (;;) {
        // Built anew on each pass, because the last change or action may have altered which
        // choices are offered, and with them the numbers of the entries below.
        const std::vector<const Choice*> offered = offered_choices(choices, session.design());
        draw_choices(context, session, title, offered, keys);
        const standutl::Choice answer =
            choose_entry(context, session, offered, actions, highlighted, back);
        const int choice_count = static_cast<int>(offered.size());
        const int action_count = static_cast<int>(actions.size());
        // A page key has no entry to look up, so its kind is tested before the number; the only
        // number past the choices and actions is the way back.
        if (answer.kind != standutl::ChoiceKind::option ||
            answer.number > choice_count + action_count) {
            return;
        }
        highlighted = answer.number;
        // Numbers count from 1 and indexes from 0: with 5 choices, answer 5 is `offered[4]` and
        // answer 6 is `actions[0]`. An action that returns true falls through to another pass and
        // a fresh drawing.
        if (answer.number <= choice_count) {
            change_choice(context, session, *offered[static_cast<std::size_t>(answer.number - 1)]);
        } else if (!actions[static_cast<std::size_t>(answer.number - choice_count - 1)].act(
                       context, session)) {
            return;
        }
    }
}

void show_group_screen(standutl::Context& context, DesignSession& session,
                       const ChoiceGroup& group) {
    // The temporary vector lives until the call returns, so the pointers taken from it stay good
    // for as long as the screen is open.
    show_choice_screen(context, session, std::string(group.title),
                       std::vector<Choice>(group.choices.begin(), group.choices.end()));
}

void show_entry_pages(standutl::Context& context, DesignSession& session,
                      const std::vector<EntryPage>& pages, std::string_view back) {
    // Without pages there is nothing to index, and the page turning below would divide by zero.
    if (pages.empty()) {
        return;
    }
    const int page_count = static_cast<int>(pages.size());
    int page = 0;
    int highlighted = 1;
    for (;;) {
        const EntryPage& shown = pages[static_cast<std::size_t>(page)];
        const std::vector<const Choice*> offered = offered_choices(shown.choices, session.design());
        draw_choices(context, session, shown.title, offered, page_keys);
        const standutl::Choice answer =
            choose_entry(context, session, offered, {}, highlighted, back);
        if (answer.kind == standutl::ChoiceKind::page_down) {
            // Wraps from the last page to the first, and the highlight goes back to the top
            // because the new page has its own entries.
            page = (page + 1) % page_count;
            highlighted = 1;
        } else if (answer.kind == standutl::ChoiceKind::page_up) {
            // The page count is added first so that the remainder is never negative: on page 0 of
            // 3, (0 + 3 - 1) % 3 = 2, the last page.
            page = (page + page_count - 1) % page_count;
            highlighted = 1;
        } else if (answer.number > static_cast<int>(offered.size())) {
            // These screens have no actions, so the number after the last choice is already the
            // way back.
            return;
        } else {
            highlighted = answer.number;
            change_choice(context, session, *offered[static_cast<std::size_t>(answer.number - 1)]);
        }
    }
}

} // namespace motoria
