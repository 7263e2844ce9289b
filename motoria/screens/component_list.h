// Choosing a component: the catalogue's entries that the design may take (the drive types of its
// class), a page at a time, each with the figures that matter for choosing it and the TL it is
// built at; an entry above the design's TL stands in a colour of its own and may be chosen. The
// catalogue's weapons are chosen the same way.
#pragma once

#include "motoria/model/design_choices.h"
#include "motoria/model/design_session.h"
#include "standutl/context.h"

#include <optional>

namespace motoria {

// The entry chosen, or nothing when the user keeps the one there is.
std::optional<int> choose_component(standutl::Context& context, const DesignSession& session,
                                    const Choice& choice);

// The catalogue's weapon chosen (from 1), or nothing.
std::optional<int> choose_catalogue_weapon(standutl::Context& context,
                                           const DesignSession& session);

} // namespace motoria
