/*
 * Follows an unsaved world sheet from the signal that stops the page loop to the next start, where
 * the user may print it, file it or set it aside. The first tests run the page loop until a signal
 * ends it and examine the file left on drive A. The later ones write such a file directly and then
 * call the offer, so they need no signal. Keys are queued before the call that reads them, and a
 * call that asks for more keys than were queued ends in an exception.
 */
#include "geoscribe/reports/kept_world.h"
#include "geoscribe/reports/printing_and_filing.h"
#include "geoscribe/reports/report_page_loop.h"
#include "report_test_world.h"
#include "standutl/format/cp437.h"
#include "standutl/host/text_file.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

namespace geoscribe {
namespace {

namespace fs = std::filesystem;
namespace keys = standutl::keys;
using report_testing::sample_world;

constexpr const char* kept_file = "GEOSCRIB.RCV";

// Uses seeded dice because the tests expect a seed, 2025, in both the message and the file.
struct KeptWorldRun {
    testing_support::TestHost host{testing_support::TestDice::seeded};
    WorldRecord world = sample_world();

    // Queues the keys without running anything and returns the object, so that the signal can be
    // chained behind them. The keys are read once the page loop starts.
    KeptWorldRun& press(std::initializer_list<std::string> presses) {
        for (const std::string& key : presses) {
            host.console.key(key);
        }
        return *this;
    }
    // Runs the page loop until the stop signal ends it; the lines it left for standard error.
    std::vector<std::string> stop_with(int number) {
        host.console.stop_signal(number);
        try {
            run_report_pages(host.context, world);
        } catch (const standutl::TerminalSignal& stop) {
            EXPECT_EQ(stop.number, number);
            return stop.kept;
        }
        // Reached when the loop returns without the signal. The empty list below would look just
        // like "nothing was kept", so the failure is recorded here to stop such a run from
        // passing.
        ADD_FAILURE() << "the page loop did not end on the signal";
        return {};
    }
    fs::path kept_path() const { return host.drive_a.path() / kept_file; }
    // Renders a fresh sample world, which leaves the one used by the page loop untouched and gives
    // the expected text independently of what the loop did to it.
    std::string pages() {
        WorldRecord copy = sample_world();
        return printed_pages_text(host.context, copy);
    }
};

TEST(KeptWorld, AHangUpOrARequestToStopKeepsTheSheetWithItsSeed) {
    for (const int number : {SIGHUP, SIGTERM}) {
        KeptWorldRun run;
        // Page 3 is chosen before the signal arrives, yet the file must hold the whole sheet, not
        // just the page on view.
        const std::vector<std::string> kept = run.press({"3", keys::enter}).stop_with(number);
        // Has to be an assertion that ends the test, because the next line reads the first element
        // and an empty list has none.
        ASSERT_EQ(kept.size(), 1u) << number;
        EXPECT_EQ(kept[0], "the world " + run.world.text(TextSlot::world_name) +
                               " (seed 2025), neither printed nor filed, is kept in " +
                               run.kept_path().string());
        const std::vector<std::string> lines = standutl::read_text_lines(run.kept_path()).lines;
        EXPECT_EQ(lines,
                  kept_world_lines({run.world.text(TextSlot::world_name), "2025", run.pages()}));
        // Checked against a literal as well, since the comparison above builds its expected lines
        // with kept_world_lines and would not notice a change in the layout of the file.
        EXPECT_EQ(lines.at(2), "Seed: 2025");
        const std::optional<KeptWorld> read_back = kept_world_from_lines(lines);
        ASSERT_TRUE(read_back);
        EXPECT_EQ(read_back->pages, run.pages());
    }
}

TEST(KeptWorld, NothingIsKeptOnceTheWorldIsPrintedOrForOtherSignals) {
    KeptWorldRun printed;
    // Option 9 prints the sheet, after which a hang-up has nothing left to save. The interrupt
    // further down keeps nothing even though that world was neither printed nor filed.
    EXPECT_TRUE(printed.press({"9", keys::enter}).stop_with(SIGHUP).empty());
    EXPECT_FALSE(fs::exists(printed.kept_path()));

    KeptWorldRun interrupted;
    EXPECT_TRUE(interrupted.stop_with(SIGINT).empty());
    EXPECT_FALSE(fs::exists(interrupted.kept_path()));
}

TEST(KeptWorld, AFileThatCannotBeWrittenSaysSo) {
    KeptWorldRun run;
    fs::create_directory(run.kept_path()); // a directory where the file would go
    const std::vector<std::string> kept = run.stop_with(SIGTERM);
    ASSERT_EQ(kept.size(), 1u);
    // Searching backwards from position 0 can match at the very start alone, so this tests for a
    // prefix. The rest of the message is left open and is shown if the test fails.
    EXPECT_EQ(kept[0].rfind("could not keep the unsaved work: ", 0), 0u) << kept[0];
}

TEST(KeptWorld, LinesThatAreNoRecoveryFileAreNotTaken) {
    EXPECT_FALSE(kept_world_from_lines({}));
    // Four lines are enough to index into, but the first is not that of a kept world, so the
    // content must be checked and not just the length.
    EXPECT_FALSE(kept_world_from_lines({"Sol", "", "", ""}));
}

// The next start offers the kept world.
struct Offer : KeptWorldRun {
    // The base part is complete before this body runs, so the drive and the renderer are ready for
    // use. Each test may add its keys afterwards.
    Offer() {
        standutl::write_text_lines(kept_path(), kept_world_lines({"Veltrane", "2025", pages()}));
    }
    bool kept_file_there() const { return fs::exists(kept_path()); }
};

TEST(KeptWorld, TheOfferSaysWhatTheFileHolds) {
    Offer offer;
    // No keys are queued, so the offer draws its text and then throws when it waits for an answer.
    // That leaves the screen as the user would see it.
    EXPECT_THROW(offer_kept_world(offer.host.context), standutl::ScriptExhausted);
    EXPECT_EQ(offer.host.row(5), "GEOSCRIB.RCV holds the sheet of the world Veltrane,");
    EXPECT_EQ(offer.host.row(6),
              "seed 2025, which was neither printed nor filed when geoscribe was stopped.");
    EXPECT_EQ(offer.host.row(23).find("Take it"), 0u) << offer.host.row(23);
}

TEST(KeptWorld, ALongNameIsCutOnTheOffer) {
    KeptWorldRun run;
    // The seed is empty here as well as the name being overlong, so row 6 begins with "which was"
    // and has no seed in front of it.
    standutl::write_text_lines(run.kept_path(),
                               kept_world_lines({std::string(255, 'N'), "", run.pages()}));
    EXPECT_THROW(offer_kept_world(run.host.context), standutl::ScriptExhausted);
    // The fixed text takes 42 characters. Of the 255 letters 29 remain, followed by a mark for the
    // cut and the comma, which keeps the sentence on one row.
    EXPECT_EQ(run.host.row(5), "GEOSCRIB.RCV holds the sheet of the world " + std::string(29, 'N') +
                                   standutl::cp437::right_guillemet + ",");
    EXPECT_EQ(run.host.row(6), "which was neither printed nor filed when geoscribe was stopped.");
}

TEST(KeptWorld, TakenTheSheetIsPrintedAndTheFileRemoved) {
    Offer offer;
    offer.press({keys::enter, keys::enter}); // Take it, Print it
    offer_kept_world(offer.host.context);
    // Both keys must have been used, and no further question may have been asked, or the call
    // above would have thrown. The printout ends with a form feed after the last page.
    EXPECT_TRUE(offer.host.console.script_done());
    EXPECT_EQ(offer.host.printer.printed, offer.pages() + "\f");
    EXPECT_FALSE(offer.kept_file_there());
}

TEST(KeptWorld, TakenTheSheetCanBeFiledIntoAStarSystemFile) {
    Offer offer;
    offer.host.drive_a.write("SOL.STM", "Sol\r\n");
    // Take it, Append; drive A, file 1, "Yes, do it".
    offer.press({keys::enter, "2", keys::enter, keys::enter, "1", keys::enter, "2", keys::enter});
    offer_kept_world(offer.host.context);
    EXPECT_TRUE(offer.host.console.script_done());
    // One empty line separates the old content from the sheet. The rendered pages are in code page
    // 437 while the file is expected in UTF-8, so the expected text is converted first.
    EXPECT_EQ(offer.host.drive_a.read("SOL.STM"),
              "Sol\r\n\r\n" + standutl::cp437::to_utf8(offer.pages()));
    EXPECT_FALSE(offer.kept_file_there());
}

TEST(KeptWorld, APrinterThatFailsKeepsTheFile) {
    Offer offer;
    // A failed print must not count as done: removing the file now would lose the sheet, so it has
    // to stay for another try.
    offer.host.printer.fail = true;
    offer.press({keys::enter, keys::enter, keys::enter}); // Take it, Print it, the notice
    offer_kept_world(offer.host.context);
    EXPECT_TRUE(offer.kept_file_there());
}

TEST(KeptWorld, SetAsideTheFileIsRenamedAndKept) {
    Offer offer;
    // Read before the offer runs, to show that setting the file aside changes its name and not its
    // content.
    const std::string before = offer.host.drive_a.read(kept_file);
    offer.press({"2", keys::enter, keys::enter}); // Set it aside, the notice
    offer_kept_world(offer.host.context);
    EXPECT_TRUE(offer.host.console.script_done());
    EXPECT_FALSE(offer.kept_file_there());
    EXPECT_EQ(offer.host.drive_a.read("GEOSCRIB.RCV.1"), before);
    EXPECT_EQ(offer.host.printer.printed, "");

    // A second one set aside takes the next free name.
    Offer again;
    again.host.drive_a.write("GEOSCRIB.RCV.1", "older");
    again.press({"2", keys::enter, keys::enter});
    offer_kept_world(again.host.context);
    // The older file must survive unchanged. With .1 taken, the new one goes to .2.
    EXPECT_EQ(again.host.drive_a.read("GEOSCRIB.RCV.1"), "older");
    EXPECT_TRUE(fs::exists(again.host.drive_a.path() / "GEOSCRIB.RCV.2"));
}

TEST(KeptWorld, WithoutAFileThereIsNoOffer) {
    KeptWorldRun run;
    // With no keys queued, a question would throw, so the plain return already shows that nothing
    // was asked.
    offer_kept_world(run.host.context);
    EXPECT_EQ(run.host.row(5), "");
}

} // namespace
} // namespace geoscribe
