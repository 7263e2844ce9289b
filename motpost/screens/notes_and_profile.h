// The menu's viewing and editing of the files that go with a design: its profile in the text
// viewer ("3"), its notes in the multi-line editor ("4") or in the user's own editor together
// with the profile ("$").
#pragma once

#include "motpost/post_design_run.h"
#include "standutl/context.h"

#include <optional>
#include <string>
#include <string_view>

namespace motpost {

// The notes window of the multi-line editor: 15 lines of 80 columns from row 5.
inline constexpr int notes_lines = 15;
inline constexpr int notes_top_row = 5;
inline constexpr int notes_width = 80;

void view_profile(standutl::Context& context, PostDesignRun& run);
void edit_notes(standutl::Context& context, PostDesignRun& run);
void edit_notes_outside(standutl::Context& context, PostDesignRun& run);

// The two-item choice of the design's own file (its name, "" without a design file) and "Select
// new file", which opens the file selector. Returns the chosen file (the own file's name as it
// is), or nothing when the user chose none.
std::optional<std::string> choose_own_or_other_file(standutl::Context& context,
                                                    const std::string& own_file,
                                                    std::string_view selector_title,
                                                    std::string_view ext);

} // namespace motpost
