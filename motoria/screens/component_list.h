// Choosing a component: the catalogue's entries that the design may take (the drive types of its
// class), a page at a time, each with the figures that matter for choosing it and the TL it is
// built at; an entry above the design's TL stands in a colour of its own and may be chosen. The
// catalogue's weapons are chosen the same way.
#pragma once

#include "motoria/model/design_choices.h"
#include "motoria/model/design_session.h"
#include "standutl/context.h"

#include <optional>
#include <string>
#include <vector>

namespace motoria {

inline constexpr int entries_per_page = 14;

// The entry chosen, or nothing when the user keeps the one there is.
std::optional<int> choose_component(standutl::Context& context, const DesignSession& session,
                                    const Choice& choice);

// A list of lines to choose one of, a page at a time: the heads over them, each line with the TL
// it is built at (0: none shown), the line highlighted first (from 1; 0 for none), and the last
// entry's words ("Keep ..."), which choose nothing.
struct PagedChoice {
    std::string title;
    std::string heads;
    std::vector<std::string> lines;
    std::vector<int> tls; // empty: the lines carry no TL
    int current = 0;
    std::string keep;
};
// The line chosen (from 1), or nothing.
std::optional<int> choose_paged(standutl::Context& context, const DesignSession& session,
                                const PagedChoice& choice);

// The catalogue's weapon chosen (from 1), or nothing.
std::optional<int> choose_catalogue_weapon(standutl::Context& context,
                                           const DesignSession& session);

} // namespace motoria
