// The recalculation as the screens run it: the panel capacity corrected first, and nothing drawn
// for a context whose rules are silent (the command-line modes).
#include "catalogue_fixture.h"
#include "motpost/model/recalculation.h"
#include "motpost/motpost_options.h"
#include "motpost/screens/calculation_screen.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace motpost {
namespace {

using fixture::catalogue_fixture;
using fixture::new_design;
using testing_support::TestHost;

TEST(CalculationScreen, ASilentContextGivesTheFiguresAndDrawsNothing) {
    Catalogue shown_catalogue = catalogue_fixture();
    DesignRecord shown = new_design(10);
    standutl::MemoryConsole console;
    recalculate(console, shown, shown_catalogue);

    TestHost host(program_options);
    standutl::SilentProgress silent;
    standutl::Context context{host.console,  host.drives, host.printer,    host.clock,
                              host.programs, host.dice,   program_options, {},
                              &silent};
    Catalogue catalogue = catalogue_fixture();
    DesignRecord design = new_design(10);
    recalculate(context, design, catalogue);

    EXPECT_EQ(design, shown);
    EXPECT_EQ(host.screen().find_first_not_of('\n'), std::string::npos);
    EXPECT_EQ(console.row_text(1).substr(0, 7), "Vehicle");
}

// The design's panel type of no capacity is given 1, the others keep theirs; a limited
// recalculation that does not run corrects nothing.
TEST(CalculationScreen, TheChosenPanelTypeOfNoCapacityIsGivenOne) {
    standutl::MemoryConsole console;
    for (const bool runs : {true, false}) {
        Catalogue catalogue = catalogue_fixture();
        DesignRecord design = new_design(10);
        design.slot(slot::panels).value1 = 2;
        design.recalc_all = runs ? 1 : 0;
        catalogue.panel_types.entry(2)->value3 = 0;
        catalogue.panel_types.entry(3)->value3 = 0;

        recalculate(console, design, catalogue, recalc_category::sensors);

        EXPECT_EQ(catalogue.panel_types.at(2).value3, runs ? 1 : 0);
        EXPECT_EQ(catalogue.panel_types.at(3).value3, 0);
    }
}

} // namespace
} // namespace motpost
