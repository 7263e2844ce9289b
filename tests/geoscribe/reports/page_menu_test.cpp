/*
 * Checks how the menu below a report page turns keys into a choice and an option number, both kept
 * in the ReportPages object. That stored option is also the highlighted default at the next call.
 * The paging keys leave both values alone, and Q leaves the menu by an exception.
 */
#include "geoscribe/reports/page_menu.h"
#include "geoscribe/world_record.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace geoscribe {
namespace {

namespace keys = standutl::keys;
namespace colour = standutl::colour;

struct MenuRun {
    testing_support::TestHost host;
    WorldRecord world;
    // Must stay below the host and the world: members are initialised in the order of declaration,
    // and this one is built from the other two.
    ReportPages report{host.context, world};

    // Presses the keys, then Enter.
    void choose(std::initializer_list<std::string> presses) {
        for (const std::string& key : presses) {
            host.console.key(key);
        }
        host.console.key(keys::enter);
        page_menu(report);
    }
};

TEST(PageMenu, EachOptionSetsItsChoice) {
    struct Case {
        std::string key;
        std::string choice;
        int option;
    };
    // The digits 1 to 7 stand for pages and are their own choice, while options 8, 9 and 10 give
    // the letters Q, P and A. Option 10 has no digit of its own, so it is reached here by End or
    // by its letter; "r" shows that a small letter works.
    const Case cases[] = {
        {"1", "1", 1}, {"2", "2", 2}, {"7", "7", 7},        {"8", "Q", 8},
        {"9", "P", 9}, {"r", "Q", 8}, {keys::end, "A", 10}, {"A", "A", 10},
    };
    for (const Case& c : cases) {
        MenuRun run;
        run.choose({c.key});
        EXPECT_EQ(run.report.choice, c.choice) << "key " << c.key;
        EXPECT_EQ(run.report.menu_option, c.option) << "key " << c.key;
    }
}

TEST(PageMenu, ShowsTheOptionsOnRow23WithTheEarlierChoiceHighlighted) {
    MenuRun run;
    run.choose({"4"});
    EXPECT_EQ(run.report.choice, "4");

    run.host.context.lib.menu_choice = 1; // another menu in between does not move the default
    // Enter alone accepts the highlighted option, so getting 4 again shows that the default comes
    // from the report and not from the shared menu choice set to 1 above.
    run.choose({});
    EXPECT_EQ(run.report.choice, "4");
    EXPECT_EQ(run.host.row(23), "P1 P2 P3 P4 P5 P6 P7 Restart Print Append to .STM");
    const standutl::ScreenGrid& cells = run.host.console.screen();
    // Each page label takes three columns with its blank, so P4 starts at column 10 and P1 at
    // column 1.
    EXPECT_EQ(cells.cell(23, 10).bg, colour::white);
    EXPECT_EQ(cells.cell(23, 1).bg, colour::black);
}

TEST(PageMenu, PageUpAndPageDownLeaveTheChoiceAsItWas) {
    for (const std::string& key : {keys::page_up, keys::page_down}) {
        MenuRun run;
        run.report.choice = "5";
        run.report.menu_option = 5;
        // The right arrow moves the highlight away from 5 first. If a paging key took over the
        // highlighted option, the stored values would change and the checks below would fail.
        run.host.console.key(keys::right).key(key);
        page_menu(run.report);
        EXPECT_EQ(run.report.choice, "5");
        EXPECT_EQ(run.report.menu_option, 5);
    }
}

TEST(PageMenu, QEndsTheProgram) {
    MenuRun run;
    run.host.console.key("q");
    EXPECT_THROW(page_menu(run.report), standutl::ProgramEnd);
}

} // namespace
} // namespace geoscribe
