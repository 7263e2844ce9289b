#include "geoscribe/reports/page_menu.h"

#include "standutl/context.h"
#include "standutl/dialogs/option_line.h"
#include "standutl/format/number_text.h"

#include <array>

namespace geoscribe {
namespace {

// The choice each option of the menu line stands for, in option order.
constexpr std::array<const char*, 10> option_choices = {"1", "2", "3", "4", "5",
                                                        "6", "7", "Q", "P", "A"};

} // namespace

void page_menu(ReportPages& report) {
    standutl::Context& context = report.context;
    context.lib.menu_choice = report.menu_option;
    context.lib.menu_word.clear(); // the normal look, whatever mode word an earlier screen left
    standutl::option_line(context, page_menu_options);
    const double chosen = context.lib.menu_choice;
    if (standutl::is_whole_number_within(chosen, 1, static_cast<double>(option_choices.size()))) {
        report.menu_option = static_cast<int>(chosen);
        report.choice = option_choices[static_cast<std::size_t>(report.menu_option - 1)];
    }
}

} // namespace geoscribe
