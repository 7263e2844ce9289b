/*
 * Feeds scripted key presses to run_report_pages and checks what the user would then see, along
 * with the printer text and the file on drive A. A LoopRun holds one test host and one world; a
 * test queues its keys first, then starts the loop, which reads them until the script runs out or
 * an exception for restart or end leaves it. Since host and world outlive that exception, the
 * checks read the final screen rows, cell colours and files from them. Tests that need a second
 * scenario build a second LoopRun, so no keys, printed text or files carry over.
 */
#include "geoscribe/reports/printing_and_filing.h"
#include "geoscribe/reports/report_page_loop.h"
#include "report_test_world.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace geoscribe {
namespace {

using report_testing::sample_world;
namespace keys = standutl::keys;
namespace colour = standutl::colour;

struct LoopRun {
    testing_support::TestHost host;
    WorldRecord world = sample_world();

    // Queues the keys without running anything, so it has to come before the loop is started. The
    // reference it returns lets run_to_end_of_script be chained to it.
    LoopRun& press(std::initializer_list<std::string> presses) {
        for (const std::string& key : presses) {
            host.console.key(key);
        }
        return *this;
    }
    // Runs the page loop until the script ends, to look at the screen the user then sees.
    void run_to_end_of_script() {
        // Running out of keys is the expected way out here: a loop that returned normally, or
        // threw ProgramEnd or ProgramRestart, would fail the test.
        EXPECT_THROW(run_report_pages(host.context, world), standutl::ScriptExhausted);
    }
    // The page number starts in column 73, which is index 72. A first row shorter than 72
    // characters makes substr throw std::out_of_range.
    std::string page_shown() const { return host.row(1).substr(72); }
};

TEST(ReportPageLoop, OpensOnPage1AndShowsThePageChosen) {
    LoopRun run;
    run.run_to_end_of_script();
    EXPECT_EQ(run.page_shown(), "PAGE 1");

    LoopRun paging;
    paging.press({"3", keys::enter}).run_to_end_of_script();
    EXPECT_EQ(paging.page_shown(), "PAGE 3");
    EXPECT_EQ(paging.host.row(3), "POPULATION RELATED");
}

TEST(ReportPageLoop, PageDownShowsTheSamePageAgain) {
    LoopRun run;
    // The "2" is not confirmed with Enter, so Page Down has to stay on page 6 and not move to page
    // 2.
    run.press({"6", keys::enter, "2", keys::page_down}).run_to_end_of_script();
    EXPECT_EQ(run.page_shown(), "PAGE 6");
    EXPECT_EQ(run.host.row(3), "TEMPERATURE WORKSHEET SUMMARY");
}

TEST(ReportPageLoop, RestartStartsTheProgramAgain) {
    LoopRun run;
    // The menu line lists seven pages and then Restart, Print and Append, so "8" picks Restart and
    // "9" Print.
    run.press({"2", keys::enter, "8", keys::enter});
    EXPECT_THROW(run_report_pages(run.host.context, run.world), standutl::ProgramRestart);
}

TEST(ReportPageLoop, QInTheMenuLineEndsTheProgram) {
    LoopRun run;
    run.press({"4", keys::enter, "q"});
    EXPECT_THROW(run_report_pages(run.host.context, run.world), standutl::ProgramEnd);
}

TEST(ReportPageLoop, PrintingSendsTheWholeReportAndBringsPage1Back) {
    LoopRun run;
    // Page 5 is opened first, so that the return to page 1 after printing can be told from never
    // having left it.
    run.press({"5", keys::enter, "9", keys::enter}).run_to_end_of_script();
    WorldRecord copy = sample_world();
    // The expected text comes from a fresh world, so nothing the loop did to run.world can slip
    // into it. One form feed follows the whole report.
    EXPECT_EQ(run.host.printer.printed, printed_pages_text(run.host.context, copy) + "\f");
    EXPECT_FALSE(run.world.output_to_printer);
    EXPECT_EQ(run.page_shown(), "PAGE 1");
    // P1 to P7 with their blanks fill columns 1 to 21 and Restart 22 to 28, so Print begins in
    // column 30 and Append in column 36.
    EXPECT_EQ(run.host.console.screen().cell(23, 30).bg, colour::white); // "Print" stays chosen
}

TEST(ReportPageLoop, PrintAndAppendSayWhereTheReportWentUntilTheNextChoice) {
    LoopRun printing;
    printing.press({"5", keys::enter, "9", keys::enter}).run_to_end_of_script();
    EXPECT_EQ(printing.page_shown(), "PAGE 1");
    EXPECT_EQ(printing.host.row(25), "Printed to PRN.TXT");
    EXPECT_EQ(printing.host.console.screen().cell(25, 1).fg, colour::cyan);
    EXPECT_EQ(printing.host.row(24), "");

    LoopRun filing;
    // The file has to be on the drive before the keys are played, as they pick it from the file
    // list.
    filing.host.drive_a.write("SOL.STM", "Sol\r\n");
    // Append; drive A; the file; "Yes, do it" to the append question.
    filing.press({keys::end, keys::enter, keys::enter, "1", keys::enter, "2", keys::enter})
        .run_to_end_of_script();
    EXPECT_EQ(filing.host.row(25), "Filed in SOL.STM");
    EXPECT_EQ(filing.host.row(23).substr(0, 3), "P1 ");

    LoopRun going_on;
    // The choice after Print has to clear row 25, whether it opens another page as here or is Page
    // Down as in the run below.
    going_on.press({"9", keys::enter, "2", keys::enter}).run_to_end_of_script();
    EXPECT_EQ(going_on.page_shown(), "PAGE 2");
    EXPECT_EQ(going_on.host.row(25), "");
    LoopRun paging_again;
    paging_again.press({"9", keys::enter, keys::page_down}).run_to_end_of_script();
    EXPECT_EQ(paging_again.host.row(25), "");
}

TEST(ReportPageLoop, APrinterThatCannotBeReachedGivesANotice) {
    LoopRun run;
    run.host.printer.fail = true;
    run.press({"3", keys::enter, "9", keys::enter}).run_to_end_of_script();
    EXPECT_EQ(run.host.row(22),
              "The report was not printed (printer: the test printer is off line)");
    EXPECT_EQ(run.host.console.screen().cell(22, 1).fg, colour::red);
    EXPECT_FALSE(run.world.output_to_printer);

    LoopRun going_on;
    going_on.host.printer.fail = true;
    // The run above stops at the notice for lack of keys; the extra "x" leaves the notice, and
    // page 1 comes back.
    going_on.press({"3", keys::enter, "9", keys::enter, "x"}).run_to_end_of_script();
    EXPECT_EQ(going_on.page_shown(), "PAGE 1");
    EXPECT_EQ(going_on.host.printer.printed, "");
    EXPECT_EQ(going_on.host.row(25), ""); // nothing was printed, so nothing says it was
}

TEST(ReportPageLoop, FilingNothingBringsPage1Back) {
    LoopRun run;
    run.host.drive_a.write("SOL.STM", "Sol\r\n");
    // Append; drive A; OPTIONS in the file list, then Abandon.
    run.press({keys::end, keys::enter, keys::enter, "3", keys::enter, keys::enter})
        .run_to_end_of_script();
    EXPECT_EQ(run.page_shown(), "PAGE 1");
    EXPECT_EQ(run.host.console.screen().cell(23, 36).bg, colour::white);
    // Abandoning leaves the file byte for byte as it was, and row 25 stays empty because nothing
    // was filed.
    EXPECT_EQ(run.host.drive_a.read("SOL.STM"), "Sol\r\n");
    EXPECT_EQ(run.host.row(25), "");
}

} // namespace
} // namespace geoscribe
