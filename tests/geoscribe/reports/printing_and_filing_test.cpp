/*
 * Checks what happens when a finished report leaves the screen: the text of all seven pages, the
 * block appended to a star system file, and the titles and notices shown on the way. The tests of
 * the text call the rendering functions directly. The filing tests queue keys for the file
 * selector and the append question, then run the whole dialogue and compare the files on a
 * temporary drive. Where a test has queued too few keys on purpose, the dialogue ends in an
 * exception and leaves its last screen to be examined.
 */
#include "geoscribe/reports/printing_and_filing.h"
#include "geoscribe/star_system/star_system_layout.h"
#include "report_test_world.h"
#include "standutl/host/text_file.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace geoscribe {
namespace {

using report_testing::printed_lines;
using report_testing::Row;
using report_testing::sample_world;
namespace keys = standutl::keys;

// Ends with a blank after the page number, as the printed header does.
const std::string header_line =
    Row().at(1, "WORLD DETAIL SHEET").at(25, "Regina  A-788899-C  F7 V").at(73, "PAGE 1 ");

TEST(PrintedReport, SevenPagesOneAfterTheOther) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    const std::vector<std::string> lines = printed_lines(printed_pages_text(host.context, world));
    // Rendering for print must not leave the world switched to printer output, or pages shown
    // afterwards would take the printed form.
    EXPECT_FALSE(world.output_to_printer);
    // The line counts of the seven pages, 122 in all. They also give the indexes used below: page
    // 2 starts at 16, page 3 at 33, page 4 at 49, page 5 at 65, page 6 at 82 and page 7 at 99. It
    // must end the test on failure, since those indexes would otherwise reach past the end.
    ASSERT_EQ(lines.size(), 16u + 17 + 16 + 16 + 17 + 17 + 23);
    EXPECT_EQ(lines[0], header_line);
    EXPECT_EQ(lines[15], "Weather control  : N");
    // Each later page begins with one empty line where the screen has its header.
    EXPECT_EQ(lines[16], "");
    EXPECT_EQ(lines[17], "HYDROSPHERE RELATED");
    EXPECT_EQ(lines[33], "");
    EXPECT_EQ(lines[34], "POPULATION RELATED");
    EXPECT_EQ(lines[49], "");
    EXPECT_EQ(lines[50], "MAXIMUM TEMPERATURE WORKSHEET");
    EXPECT_EQ(lines[66], "MINIMUM TEMPERATURE WORKSHEET");
    EXPECT_EQ(lines[83], "TEMPERATURE WORKSHEET SUMMARY");
    EXPECT_EQ(lines[100], "CODE SUMMARY");
    EXPECT_EQ(lines.back(), "Generation date: 12-31-2026");
    for (const std::string& line : lines) {
        // Goes through the whole text to show that the title occurs in the header of page 1 and
        // nowhere else, and that the menu line of the screen is not printed at all.
        EXPECT_EQ(line.find("WORLD DETAIL SHEET"), line == header_line ? 0 : std::string::npos);
        EXPECT_EQ(line.find("Append to .STM"), std::string::npos);
    }
}

TEST(PrintedReport, TheFilingBlockIsAnEmptyLineAndThePrintedPages) {
    testing_support::TestHost host;
    WorldRecord world = sample_world();
    // The empty line in front keeps the sheet apart from whatever the file already holds.
    EXPECT_EQ(filing_block(host.context, world), "\r\n" + printed_pages_text(host.context, world));
}

TEST(PrintedReport, SelectorTitleForLongNames) {
    const std::string name_43(43, 'n'); // the title is then exactly 80 characters
    const std::string name_44(44, 'n');
    const std::string name_80(80, 'n');
    const std::string name_81(81, 'n');
    EXPECT_EQ(survey_file_title("Regina"), "Give name of file to add survey to (Regina)");
    EXPECT_EQ(survey_file_title(name_43), "Give name of file to add survey to (" + name_43 + ")");
    // The words before the name take 36 characters and the closing bracket one. A name of 43 makes
    // 80, which still fits; with 44 the title would be 81 long, so the name stands alone.
    EXPECT_EQ(survey_file_title(name_44), name_44);
    EXPECT_EQ(survey_file_title(name_80), name_80);
    // A name of 80 is shown whole, but one of 81 is cut to 79 and not to 80.
    EXPECT_EQ(survey_file_title(name_81), std::string(79, 'n'));
}

TEST(PrintedReport, TheNoticeNamesWhereThePrinterPutsTheReport) {
    struct Case {
        std::map<std::string, std::string> settings;
        const char* notice;
    };
    // Covers the default file, a file that is set, a command that takes precedence when both are
    // set, and a name in UTF-8 whose accented letters are converted for the screen.
    const Case cases[] = {
        {{}, "Printed to PRN.TXT"},
        {{{"PRINTER_FILE", "/var/spool/prn.txt"}}, "Printed to /var/spool/prn.txt"},
        {{{"PRINTER_COMMAND", "lpr -P office"}, {"PRINTER_FILE", "x.txt"}},
         "Printed with lpr -P office"},
        {{{"PRINTER_FILE", "d\xC3\xA9j\xC3\xA0.txt"}},
         "Printed to d\x82j\x85.txt"}, // code page 437
    };
    for (const Case& c : cases) {
        testing_support::TestHost host;
        host.environment = c.settings;
        EXPECT_EQ(printed_notice(host.context.environment), c.notice);
    }
}

TEST(PrintedReport, TheNoticeNamesTheFileFiledIn) {
    // Drive A is left out of the notice, but a directory on it is shown. Another drive keeps its
    // letter, as the third case shows.
    EXPECT_EQ(filed_notice("A:\\VELTRANE.STM"), "Filed in VELTRANE.STM");
    EXPECT_EQ(filed_notice("A:\\CAMPAIGN\\SOL.STM"), "Filed in CAMPAIGN\\SOL.STM");
    EXPECT_EQ(filed_notice("B:\\SOL.STM"), "Filed in B:\\SOL.STM");
}

// Filing with the keys of the file selector: drive A, then the list.
struct Filing {
    testing_support::TestHost host;
    WorldRecord world = sample_world();

    // Returns the object so that more keys or the run itself can be chained. Queue them in the
    // order the dialogue asks for them, because they are used one after the other.
    Filing& press(std::initializer_list<std::string> presses) {
        for (const std::string& key : presses) {
            host.console.key(key);
        }
        return *this;
    }
    // Passes the choice for appending, so the dialogue starts with the file selector. All keys
    // must be queued by now.
    void run() { print_or_file_report(host.context, world, "A"); }
    // Works on a copy so that the sample data itself is not changed by the append.
    std::filesystem::path copy_sample(std::string_view name) {
        const std::filesystem::path copy = host.drive_a.path() / name;
        std::filesystem::copy_file(std::filesystem::path(SAMPLE_DATA_DIR) / "systems" / name, copy);
        return copy;
    }
};

TEST(Filing, TheSurveyIsAppendedToACopyOfASampleAndFoundAgainByTheReader) {
    Filing filing;
    const std::filesystem::path copy = filing.copy_sample("KORRIN.STM");
    const std::vector<std::string> before = standutl::read_text_lines(copy).lines;
    // The sample must start without a sheet, or finding one afterwards would prove nothing.
    ASSERT_FALSE(extract_star_system_lines(before).detail_sheet_filed);

    // File 1, then "Yes, do it" to the append question.
    filing.press({keys::enter, "1", keys::enter, "2", keys::enter}).run();

    const std::vector<std::string> after = standutl::read_text_lines(copy).lines;
    std::vector<std::string> expected = before;
    // The expected file is the old lines followed by the block, so this also shows that no earlier
    // line was changed or dropped.
    for (const std::string& line : printed_lines(filing_block(filing.host.context, filing.world))) {
        expected.push_back(line);
    }
    EXPECT_EQ(after, expected);
    EXPECT_EQ(after[before.size()], "");
    EXPECT_EQ(after[before.size() + 1], header_line);
    const StarSystemExtract extract = extract_star_system_lines(after);
    EXPECT_TRUE(extract.detail_sheet_filed);
    // The reader must still pick the same world line; the appended sheet must not be mistaken for
    // part of the system's own description.
    EXPECT_EQ(extract.world_line, extract_star_system_lines(before).world_line);
}

TEST(Filing, TheSelectorAsksForTheFileToAddTheSurveyTo) {
    Filing filing;
    EXPECT_THROW(filing.run(), standutl::ScriptExhausted);
    // The title has 43 characters and is centred in 80 columns: half of the remaining 37, rounded
    // down, is offset 18.
    EXPECT_EQ(filing.host.row(3).find("Give name of file to add survey to (Regina)"), 18u);
}

TEST(Filing, AnExistingFileIsOfferedForAppendingNotOverwriting) {
    Filing filing;
    filing.copy_sample("KORRIN.STM");
    const std::string before = filing.host.drive_a.read("KORRIN.STM");
    // The last Enter answers the append question without moving the highlight, which rests on the
    // refusal, so a hasty Enter leaves the file as it was.
    filing.press({keys::enter, "1", keys::enter, keys::enter}).run(); // "No! Don't!" as it stands
    EXPECT_EQ(filing.host.row(21), "Append to file A:\\KORRIN.STM");
    EXPECT_EQ(filing.host.row(23), "No! Don't! Yes, do it");
    EXPECT_EQ(filing.host.console.screen().cell(23, 1).bg, standutl::colour::white);
    EXPECT_EQ(filing.host.drive_a.read("KORRIN.STM"), before);
}

TEST(Filing, LeavingTheSelectorWithoutAFileFilesNothing) {
    Filing filing;
    filing.host.drive_a.write("SOL.STM", "Sol\r\n");
    filing.press({keys::enter, "3", keys::enter, keys::enter}).run(); // OPTIONS, Abandon
    EXPECT_EQ(filing.host.drive_a.read("SOL.STM"), "Sol\r\n");
    // Counting the entries shows that no new file was created beside the one left unchanged.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(filing.host.drive_a.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(Filing, AFailedAppendSaysSoAndWritesNothing) {
    Filing filing;
    // A directory where the file should be: it cannot be opened for appending.
    std::filesystem::create_directory(filing.host.drive_a.path() / "SOL.STM");
    // Press hands back the fixture, which gives access to the console for typing the name. The
    // keys that follow the name need a second call, because the order of queueing is the order of
    // use.
    filing.press({keys::enter, keys::enter}).host.console.keys("sol");
    filing.press({keys::enter, "2", keys::enter});
    EXPECT_THROW(filing.run(), standutl::ScriptExhausted); // the notice waits for a key
    const std::string notice = filing.host.row(22);
    EXPECT_EQ(notice.substr(0, 12), "Disk error (");
    // The notice shows the name as typed, with the drive and the ending added. The error number
    // before it is not compared, just the text on both sides.
    EXPECT_NE(notice.find(") - the survey was not added to A:\\sol.stm"), std::string::npos)
        << notice;
    // The name typed in small letters had to lead to this directory; otherwise a new file would
    // have been created and the append would have succeeded.
    EXPECT_TRUE(std::filesystem::is_empty(filing.host.drive_a.path() / "SOL.STM"));
}

TEST(Filing, AnUnmappedDriveSaysSo) {
    Filing filing;
    // Drive B has no directory: the list is empty and a typed name cannot be placed.
    filing.press({"B", keys::enter, keys::enter}).host.console.keys("sol");
    filing.press({keys::enter, "2", keys::enter});
    EXPECT_THROW(filing.run(), standutl::ScriptExhausted);
    // Here the error number is part of the expected text, unlike in the test above.
    EXPECT_EQ(filing.host.row(22), "Disk error (71) - the survey was not added to B:\\sol.stm");
    // The survey must not end up on drive A when the chosen drive has no directory.
    EXPECT_TRUE(std::filesystem::is_empty(filing.host.drive_a.path()));
}

} // namespace
} // namespace geoscribe
