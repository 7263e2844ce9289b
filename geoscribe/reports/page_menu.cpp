#include "geoscribe/reports/page_menu.h"

#include "standutl/context.h"
#include "standutl/dialogs/dialog_choices.h"
#include "standutl/screen/console.h"

#include <array>

namespace geoscribe {
namespace {

// The choice each option of the menu line stands for, in option order.
constexpr std::array<const char*, 10> option_choices = {"1", "2", "3", "4", "5",
                                                        "6", "7", "Q", "P", "A"};

// The notice's row, under the menu line and the blank row after it.
constexpr int notice_row = 25;

// Written without a line end and within the row, so that the screen does not scroll.
void show_notice(standutl::Console& console, std::string_view notice) {
    console.locate(notice_row, 1);
    console.set_colour(standutl::colour::cyan, standutl::colour::black);
    console.print_text(notice.substr(0, standutl::ScreenGrid::cols - 1), standutl::LineEnd::none);
    console.set_colour(standutl::colour::white);
}

} // namespace

void page_menu(ReportPages& report) {
    standutl::Context& context = report.context;
    if (!report.notice.empty()) {
        show_notice(context.console, report.notice);
        report.notice.clear();
    }
    const standutl::Choice chosen =
        standutl::choose_option(context, page_menu_options, {.highlighted = report.menu_option});
    if (chosen.kind == standutl::ChoiceKind::option && chosen.number >= 1 &&
        chosen.number <= static_cast<int>(option_choices.size())) {
        report.menu_option = chosen.number;
        report.choice = option_choices[static_cast<std::size_t>(report.menu_option - 1)];
    }
}

} // namespace geoscribe
