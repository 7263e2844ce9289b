// What the library routines do differently for each program. Each program fills one record where
// it starts (geoscribe/geoscribe_options.h, motpost/motpost_options.h); the routines read it and
// never ask which program is running.
#pragma once

#include <string_view>

namespace standutl {

struct ProgramOptions {
    std::string_view name; // for messages ("geoscribe: ...")
    // wait_choice_key empties key_word before it waits, and sets it to "ESC" after Escape.
    bool key_wait_sets_key_word = false;
    // option_list: Escape leaves the list (key_word "ESC") and Enter empties key_word; otherwise
    // Escape is ignored and Enter leaves key_word as it was.
    bool escape_leaves_lists = false;
    // option_list: an entry is cut at the screen's right edge instead of printed whole.
    bool list_entries_cut_to_screen = false;
    // print_centred sets the colour back to 7 after the title; otherwise it is left as set.
    bool centred_title_resets_colour = false;
    // file selector, "Change disk spec": the plain listing of the directory's sub-directories is
    // shown first (with the disk-error question when it fails).
    bool selector_lists_directories = false;
};

} // namespace standutl
