// The date in the programs' printed form.
#pragma once

#include "standutl/context.h"

#include <string>
#include <string_view>

namespace standutl {

// "mm-dd-yyyy" becomes the day, the month's short name and the year, separated by blanks
// ("12-23-1999" gives "23 Dec 1999"). A month outside 1-12 prints "DATE FUCKUP " and the
// system date, waits for a key, and leaves the name empty.
std::string format_date(Context& context, std::string_view date);

} // namespace standutl
