// How the library behaves for the world generator.
#pragma once

#include "standutl/program_options.h"

namespace geoscribe {

inline constexpr standutl::ProgramOptions program_options{
    .name = "geoscribe",
    .key_wait_sets_key_word = true,
    .escape_leaves_lists = true,
    .list_entries_cut_to_screen = true,
    .centred_title_resets_colour = true,
    .selector_lists_directories = true,
};

} // namespace geoscribe
