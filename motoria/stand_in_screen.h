// The one screen of the stand-in main design program: the handed-over design's name under its
// status header, and the choice to return to the post-design menu or to quit.
#pragma once

#include "motpost/model/design_record.h"
#include "standutl/context.h"

namespace motoria {

enum class StandInChoice { return_to_post_design, quit };

// Shows the screen until the user chooses; "Q" ends the program (ProgramEnd).
StandInChoice show_stand_in_screen(standutl::Context& context, const motpost::DesignRecord& design,
                                   const motpost::Catalogue& catalogue);

} // namespace motoria
