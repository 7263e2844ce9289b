/*
 * Checks the two lines at the top of a report page in both forms. The same function writes them to
 * a screen sink or a text sink, and the forms differ when the world's name is long: the screen
 * cuts the name to keep the header on one row, while print keeps it whole and moves the page
 * number to a new line. The last test covers begin_page, which in print writes the full header for
 * page 1 and an empty line for the other pages tried.
 */
#include "geoscribe/reports/page_header.h"
#include "report_test_world.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace geoscribe {
namespace {

using report_testing::printed_lines;
using report_testing::Row;
using report_testing::sample_world;
namespace colour = standutl::colour;

TEST(PageHeader, NameAndCodeAtColumn25AndThePageAt73) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    ReportPages report{host.context, world};
    report.page = 3;
    ScreenSink screen(host.console);
    write_page_header(report, screen);

    const std::string header =
        Row().at(1, "WORLD DETAIL SHEET").at(25, "Regina  A-788899-C  F7 V").at(73, "PAGE 3");
    EXPECT_EQ(host.row(1), header);
    EXPECT_EQ(host.row(2), "");
    // The body relies on this state: the cursor on row 3, below the header and one empty row, and
    // the colour back to white after the red page number.
    EXPECT_EQ(host.console.cursor_row(), 3);
    const standutl::ScreenGrid& cells = host.console.screen();
    EXPECT_EQ(cells.cell(1, 1).fg, colour::red);
    EXPECT_EQ(cells.cell(1, 25).fg, colour::cyan);
    EXPECT_EQ(cells.cell(1, 73).fg, colour::red);
    EXPECT_EQ(host.console.foreground(), colour::white);

    TextSink text;
    write_page_header(report, text);
    // In print a blank follows the page number, which the text of the screen row does not show.
    // The second element is the empty line below the header.
    EXPECT_EQ(printed_lines(text.collected()), (std::vector<std::string>{header + " ", ""}));
}

TEST(PageHeader, ClearsTheScreenFirst) {
    testing_support::TestHost host;
    // Row 10 lies well below the rows the header writes, so the old text can vanish only if the
    // whole screen is cleared.
    host.console.locate(10, 1);
    host.console.print_text("an earlier page");
    WorldRecord world = sample_world();
    ReportPages report{host.context, world};
    ScreenSink screen(host.console);
    write_page_header(report, screen);
    EXPECT_EQ(host.row(10), "");
}

TEST(PageHeader, AFiftyCharacterNamePushesPageToANewLineInPrint) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    const std::string name(50, 'N');
    world.text(TextSlot::world_name) = name;
    world.output_to_printer = true;
    ReportPages report{host.context, world};

    TextSink text;
    write_page_header(report, text);
    // With the 18 characters of code and star this is 68 long and reaches from column 25 to column
    // 92. Column 73 is already passed, so the page number goes to that column of the next line.
    const std::string middle = name + "  A-788899-C  F7 V";
    EXPECT_EQ(printed_lines(text.collected()),
              (std::vector<std::string>{Row().at(1, "WORLD DETAIL SHEET").at(25, middle),
                                        Row().at(73, "PAGE 1 "), ""}));
}

TEST(PageHeader, OnTheScreenALongNameIsCutSoThatTheHeaderKeepsOneRow) {
    struct Case {
        std::size_t name_length;
        std::size_t shown_length;
    };
    // The world's part takes 18 characters beside the name, and 48 places lie between columns 25
    // and 73: a name of 29 fits whole with a blank before "PAGE"; one of 30 would fill the 48
    // places exactly and run into it, so it is cut to 29 like every longer one.
    for (const Case c :
         {Case{1, 1}, Case{29, 29}, Case{30, 29}, Case{31, 29}, Case{50, 29}, Case{200, 29}}) {
        // A new host for each length, so that neither the cursor nor text from the previous case
        // can affect the rows checked.
        testing_support::TestHost host;
        WorldRecord world = sample_world();
        world.text(TextSlot::world_name) = std::string(c.name_length, 'N');
        ReportPages report{host.context, world};
        ScreenSink screen(host.console);
        write_page_header(report, screen);
        EXPECT_EQ(host.row(1), Row()
                                   .at(1, "WORLD DETAIL SHEET")
                                   .at(25, std::string(c.shown_length, 'N') + "  A-788899-C  F7 V")
                                   .at(73, "PAGE 1")
                                   .text())
            << c.name_length;
        // Column 72 is the last place before "PAGE". With 29 letters and 18 more characters the
        // middle part ends in column 71, which leaves this one blank.
        EXPECT_EQ(host.console.screen_char(1, 72), ' ') << c.name_length;
        // Had the header run over, its rest would stand on row 2 and the cursor would be lower
        // than row 3, shifting the whole body.
        EXPECT_EQ(host.row(2), "") << c.name_length;
        EXPECT_EQ(host.console.cursor_row(), 3) << c.name_length;
        // The name itself is kept whole for the printed pages and the file.
        EXPECT_EQ(world.text(TextSlot::world_name).size(), c.name_length);
    }
}

TEST(PageHeader, PrintedPagesAfterTheFirstGetAnEmptyLineInstead) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    world.output_to_printer = true;
    ReportPages report{host.context, world};
    // The first page, the one right after it and the last one.
    for (const int page : {1, 2, 7}) {
        TextSink text;
        begin_page(report, text, page);
        // The number is stored for the later pages too, although their printed form does not show
        // it.
        EXPECT_EQ(report.page, page);
        const std::vector<std::string> expected =
            page == 1 ? std::vector<std::string>{Row()
                                                     .at(1, "WORLD DETAIL SHEET")
                                                     .at(25, "Regina  A-788899-C  F7 V")
                                                     .at(73, "PAGE 1 "),
                                                 ""}
                      : std::vector<std::string>{""};
        EXPECT_EQ(printed_lines(text.collected()), expected) << "page " << page;
    }
}

} // namespace
} // namespace geoscribe
