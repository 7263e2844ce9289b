/*
 * Cuts a month-first date at fixed positions and reorders the pieces; only the month is checked,
 * day and year pass through as typed.
 */
#include "standutl/format/date_text.h"

#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"

#include <array>

namespace standutl {
namespace {

constexpr std::array<const char*, 12> month_names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

std::string format_date(Context& context, std::string_view date) {
    // Text with no leading number, an empty date included, reads as 0 and fails the range test.
    const double month = numeric_value(date.substr(0, 2));
    std::string name;
    if (month >= 1 && month <= 12 && month == static_cast<int>(month)) {
        name = month_names[static_cast<int>(month) - 1];
    } else {
        context.console.print_text("DATE FUCKUP " + context.clock.date_text());
        context.console.next_key();
    }
    // The size test keeps size() - 4 from wrapping around; a shorter date stands whole as the
    // year.
    const std::string year =
        date.size() >= 4 ? std::string(date.substr(date.size() - 4)) : std::string(date);
    // Positions count from 1, so 4 is where "23" starts in "12-23-1999".
    return mid(date, 4, 2) + " " + name + " " + year;
}

} // namespace standutl
