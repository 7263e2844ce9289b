// The vertical twin of the option line: the options of a "/"-separated string stand one below
// the other from (row, col). Besides Enter the list is left with Tab, Shift+Tab, F10, PgUp, PgDn
// and, in geoscribe, Escape; key_word tells the caller which.
#pragma once

#include "standutl/context.h"

#include <string_view>

namespace standutl {

// Lets the user choose one of the options (at most 42). menu_choice is the default in and the
// number out (98 for PgUp, 99 for PgDn, which leave key_word as it was); menu_word the mode word
// "RANDOM" in and the chosen text out. The entries are drawn in list_fg on list_bg (the
// highlighted one reversed); both are set back to 0 on return. radio != 0 gives radio marks.
void option_list(Context& context, std::string_view options, int row, int col, int radio);

} // namespace standutl
