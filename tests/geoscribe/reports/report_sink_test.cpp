#include "geoscribe/reports/report_sink.h"
#include "report_test_world.h"
#include "test_host.h"

#include <functional>
#include <gtest/gtest.h>

namespace geoscribe {
namespace {

using report_testing::printed_lines;
using report_testing::Row;
namespace colour = standutl::colour;

// The same writing on both sinks: the screen rows and the printed lines must agree.
void write_sample(ReportSink& sink) {
    sink.set_colour(colour::red);
    sink.text("Label");
    sink.move_to(18);
    sink.text(":");
    sink.set_colour(colour::cyan);
    sink.move_to(20);
    sink.masked("###.##", 5.5);
    sink.move_to(40);
    sink.number(12);
    sink.number(-0.5);
    sink.newline();
    sink.text(std::string(65, 'x'));
    sink.move_to(60); // already past: a new line, then column 60
    sink.text("law");
    sink.newline();
    sink.text(std::string(80, '-')); // a full row and a newline take one row
    sink.newline();
    sink.line("last");
}

TEST(ReportSink, BothSinksPutEveryItemInTheSameColumn) {
    testing_support::TestHost host;
    ScreenSink screen(host.console);
    write_sample(screen);
    TextSink text;
    write_sample(text);

    const std::vector<std::string> expected = {
        Row().at(1, "Label").at(18, ":").at(20, "  5.50").at(40, " 12 -.5 "),
        std::string(65, 'x'),
        Row().at(60, "law"),
        std::string(80, '-'),
        "last",
    };
    EXPECT_EQ(printed_lines(text.collected()), expected);
    report_testing::expect_screen_rows(host, 1, expected);
    EXPECT_EQ(host.row(6), "");
}

TEST(ReportSink, ColoursReachOnlyTheScreen) {
    testing_support::TestHost host;
    ScreenSink screen(host.console);
    write_sample(screen);
    EXPECT_EQ(host.console.screen().cell(1, 1).fg, colour::red);
    EXPECT_EQ(host.console.screen().cell(1, 23).fg, colour::cyan);
    // The printed form of the same writing is characters alone (compared whole above).
}

TEST(ReportSink, MovingToTheColumnItStandsAtWritesNothing) {
    TextSink text;
    text.text("abc");
    text.move_to(4);
    text.text("d");
    EXPECT_EQ(text.collected(), "abcd");
    EXPECT_EQ(text.column(), 5);
}

TEST(ReportSink, ClearingTheScreenLeavesThePrintedFormAlone) {
    testing_support::TestHost host;
    host.console.set_window(5, 10);
    host.console.print_text("left over");
    ScreenSink screen(host.console);
    screen.clear_screen();
    EXPECT_EQ(host.row(5), "");
    EXPECT_EQ(host.console.cursor_row(), 1); // the whole screen again, from the top

    TextSink text;
    text.line("kept");
    text.clear_screen();
    EXPECT_EQ(text.collected(), "kept\r\n");
}

} // namespace
} // namespace geoscribe
