/*
 * Asks what to do with a recovery file and turns the menu choice into a RecoveryAnswer. The
 * description is printed above the status row, the menu follows, and only the second choice
 * touches the file. Both the new name and a failed rename are reported by a notice that waits for
 * a key.
 */
#include "standutl/dialogs/recovery_offer.h"

#include "standutl/dialogs/dialog_choices.h"
#include "standutl/dialogs/screen_text.h"
#include "standutl/dialogs/status_notice.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/host/disk_error.h"
#include "standutl/host/work_recovery.h"

namespace standutl {
namespace {

constexpr std::string_view recovery_choices = "Take it/Set it aside";
// These numbers are the positions in recovery_choices and must follow its order.
constexpr int take_choice = 1;
constexpr int set_aside_choice = 2;

void show_about(Console& console, const std::vector<std::string>& about, int first_row) {
    console.set_colour(colour::yellow, colour::black);
    int row = first_row;
    for (const std::string& line : about) {
        // Lines that would reach the status row are dropped, which keeps that row free for the
        // notice.
        if (row >= status_row) {
            break;
        }
        console.locate(row++, 1);
        console.print_text(fit_width(line, ScreenGrid::cols - 1));
    }
    console.set_colour(colour::white, colour::black);
}

} // namespace

RecoveryAnswer offer_recovery(Context& context, const std::vector<std::string>& about,
                              const std::filesystem::path& recovery, int first_row) {
    show_about(context.console, about, first_row);
    const Choice answer = choose_option(context, recovery_choices, {.highlighted = take_choice});
    if (answer.is(take_choice)) {
        return RecoveryAnswer::take;
    }
    if (!answer.is(set_aside_choice)) {
        return RecoveryAnswer::not_now;
    }
    try {
        const std::filesystem::path aside = set_recovery_file_aside(recovery);
        show_notice(context, "Set aside as " + cp437::from_utf8(aside.filename().string()));
        return RecoveryAnswer::set_aside;
    } catch (const DiskError& error) {
        // A failed rename counts as not_now, so the caller does not take the file for dealt with.
        show_notice(context, cp437::from_utf8(error.what()));
        return RecoveryAnswer::not_now;
    }
}

} // namespace standutl
