// The screen of one group of choices, reached from the design menu: each choice the design's
// class and drive offer, with its current value, one below the other; Enter on a choice changes
// it (a value typed on the prompt row within its range, a word on the option line, a component
// from the catalogue's list, the class after a question, a list of entries on a screen of its
// own), and the figures in the header follow at once. A choice above the design's TL is marked
// in the colour of its own.
//
// The same screen shows the choices of one fitted weapon or custom feature, with the actions
// that go with it, and the sensors or communicators a page at a time.
#pragma once

#include "motoria/model/design_choices.h"
#include "motoria/model/design_session.h"
#include "standutl/context.h"

#include <functional>
#include <string>
#include <vector>

namespace motoria {

// Until the user goes back to the design menu (the last entry, PgUp or PgDn).
void show_group_screen(standutl::Context& context, DesignSession& session,
                       const ChoiceGroup& group);

// An entry of a choice screen below its choices: what it does, and whether the screen stays.
struct ScreenAction {
    std::string label;
    std::function<bool(standutl::Context&, DesignSession&)> act; // false: the screen is left
};

// The last entry of a screen, named after where it leads.
inline constexpr std::string_view back_to_design_menu = "Back to the design menu";
inline constexpr std::string_view back_to_group = "Back to the group";

// The choices that are offered, then the actions, then the way back.
void show_choice_screen(standutl::Context& context, DesignSession& session,
                        const std::string& title, const std::vector<Choice>& choices,
                        const std::vector<ScreenAction>& actions = {},
                        std::string_view back = back_to_design_menu);

// The pages of entries, PgUp and PgDn turning them, until the last entry of a page.
void show_entry_pages(standutl::Context& context, DesignSession& session,
                      const std::vector<EntryPage>& pages, std::string_view back = back_to_group);

} // namespace motoria
