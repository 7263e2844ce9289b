// The post-design menu: under the status header, what the user does with the handed-over design
// (save, load, view the profile, edit the notes, re-save whole directories, see the features,
// recalculate) until "Main Menu" hands the design back to the main design program.
#pragma once

#include "motpost/post_design_run.h"
#include "standutl/context.h"

#include <string>
#include <vector>

namespace motpost {

// The notes and the profile that go with the design file: its name with the last three
// characters replaced by "MTN" and "MTP"; "" when no design file is set.
std::string notes_file_name(const DesignRecord& design);
std::string profile_file_name(const DesignRecord& design);

// Clears the screen and draws the status header over it.
void clear_under_header(standutl::Context& context, const PostDesignRun& run);

// Lines under the header in red (what went wrong, what to heed) until a key is pressed; the menu
// is drawn again after it.
void show_under_header(standutl::Context& context, const PostDesignRun& run,
                       const std::vector<std::string>& lines);

void draw_post_design_menu(standutl::Context& context, const PostDesignRun& run);

// The question before an unsaved design is given up, "The design is not saved. Quit anyway?", in
// red on the row with "No" first, so that Enter alone keeps the design; true for "Yes". The main
// design program asks it too.
bool ask_quit_unsaved(standutl::Context& context, int row);

// The menu loop, after the run's warnings (if any) are shown. Returns when the user chooses "Main
// Menu". "Q" in any key wait below it comes back to the menu, which ends the program (ProgramEnd)
// at once when the design is saved (unsaved_design.h); an unsaved design is first shown the
// question "The design is not saved. Quit anyway?", "No" preselected. "Q" in the question itself
// quits too. The first menu of a run offers the recovery files of the design (recovery_files.h); a
// hang-up or a request to stop from any screen below the menu keeps an unsaved design in one.
void run_post_design_menu(standutl::Context& context, PostDesignRun& run);

} // namespace motpost
