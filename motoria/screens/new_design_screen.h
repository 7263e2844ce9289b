// A new design: the class on the option line, then the name and the TL on the prompt row; the
// design becomes the reset design of that class, unsaved, and its history starts there. A design
// that is not saved is not given up without a question.
#pragma once

#include "motoria/model/design_session.h"
#include "standutl/context.h"

namespace motoria {

inline constexpr int new_design_tl = 15;

void ask_new_design(standutl::Context& context, DesignSession& session);

} // namespace motoria
