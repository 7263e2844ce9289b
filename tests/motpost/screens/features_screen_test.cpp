/*
 * Checks the two-page feature table by driving it with scripted keys and reading the text screen
 * back row by row. A page stays on the screen when the script runs out at its key wait, so the
 * first page is inspected by expecting that exception. The second page needs two keys, after which
 * the call returns normally.
 */
#include "motpost/motpost_options.h"
#include "motpost/screens/features_screen.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace motpost {
namespace {

struct FeaturesScreen : ::testing::Test {
    FeaturesScreen() {
        for (int k = 1; k <= slot::last; ++k) {
            catalogue.slot_captions[static_cast<std::size_t>(k)] = "  Feature " + std::to_string(k);
        }
        SlotRecord& chassis = design.slot(slot::chassis);
        chassis.volume = 1234.5f;
        chassis.weight = 12.25f;
        chassis.power = 0.5f;
        // The nearest float is 987654.3125, yet the row has to read 987,654.30 and not .31.
        chassis.cost = 987654.3f;
    }

    testing_support::TestHost host{program_options};
    DesignRecord design;
    Catalogue catalogue;
};

TEST_F(FeaturesScreen, FirstPageListsSlots1To20UnderTheHeading) {
    // The script ends at the first page's key wait.
    EXPECT_THROW(show_features(host.console, design, catalogue), standutl::ScriptExhausted);

    EXPECT_EQ(host.row(1), "N  KL         TONS          MW            CR            FEATURE");
    EXPECT_EQ(host.row(2), " 1     1,234.50        12.25         0.50   987,654.30  Feature 1");
    EXPECT_EQ(host.row(3), " 2         0.00         0.00         0.00         0.00  Feature 2");
    EXPECT_EQ(host.row(21), "20         0.00         0.00         0.00         0.00  Feature 20");
    EXPECT_EQ(host.row(22), "");
}

TEST_F(FeaturesScreen, SecondPageListsSlots21ToTheLastAndSlot0Never) {
    design.slot(slot::template_slot).volume = 5;
    design.slot(slot::last).weight = 3;
    // One key leaves the first page and one the second. Slots 21 to 37 fill rows 2 to 18, so row
    // 19 must be empty.
    host.console.key(" ").key(" ");
    show_features(host.console, design, catalogue);

    EXPECT_TRUE(host.console.script_done());
    EXPECT_EQ(host.row(1), "N  KL         TONS          MW            CR            FEATURE");
    EXPECT_EQ(host.row(2), "21         0.00         0.00         0.00         0.00  Feature 21");
    EXPECT_EQ(host.row(18), "37         0.00         3.00         0.00         0.00  Feature 37");
    EXPECT_EQ(host.row(19), "");
}

TEST_F(FeaturesScreen, AFigureTooWideForItsMaskFollowsAPercentSign) {
    // 10,000,000.00 has 13 characters, too many for its column, so the caption also moves two
    // columns to the right.
    design.slot(slot::chassis).cost = 10000000;
    EXPECT_THROW(show_features(host.console, design, catalogue), standutl::ScriptExhausted);

    EXPECT_EQ(host.row(2), " 1     1,234.50        12.25         0.50 %10,000,000.00  Feature 1");
}

} // namespace
} // namespace motpost
