// How the library behaves for the vehicle post-design program.
#pragma once

#include "standutl/program_options.h"

namespace motpost {

inline constexpr standutl::ProgramOptions program_options{
    .name = "motpost",
    .key_wait_sets_key_word = false,
    .escape_leaves_lists = false,
    .list_entries_cut_to_screen = false,
    .centred_title_resets_colour = false,
    .selector_lists_directories = false,
};

} // namespace motpost
