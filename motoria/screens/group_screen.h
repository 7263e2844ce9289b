// The screen of one group of choices, reached from the design menu: each choice the design's
// class and drive offer, with its current value, one below the other; Enter on a choice changes
// it (a value typed on the prompt row within its range, a word on the option line, a component
// from the catalogue's list, the class after a question), and the figures in the header follow
// at once. A component above the design's TL is marked in the colour of its own.
#pragma once

#include "motoria/model/design_choices.h"
#include "motoria/model/design_session.h"
#include "standutl/context.h"

namespace motoria {

// Until the user goes back to the design menu (the last entry, PgUp or PgDn).
void show_group_screen(standutl::Context& context, DesignSession& session,
                       const ChoiceGroup& group);

// One choice changed as its kind asks; a value out of range is told and changes nothing.
void change_choice(standutl::Context& context, DesignSession& session, const Choice& choice);

// The class changed, after the question whether to clear what the other classes use.
void change_design_class(standutl::Context& context, DesignSession& session, const Choice& choice);

} // namespace motoria
