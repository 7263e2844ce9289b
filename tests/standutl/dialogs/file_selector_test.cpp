/*
 * Runs the file selector from the choice of a drive to the path it returns, with a temporary
 * directory as drive A. A test puts files on the drive, queues the user's keys and calls run(), or
 * run_to_end_of_script() to look at the screen where the keys give out. The keys follow the
 * selector's order: first the drive, then the page of files with its three extra lines, then any
 * question about creating or overwriting. The caller's dir and confirm are passed in and may come
 * back changed, and the shared state remembers the last directory.
 */
#include "motpost/motpost_options.h"
#include "standutl/dialogs/file_selector.h"
#include "standutl/program_flow.h"
#include "standutl/screen/keys.h"
#include "test_host.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace standutl {
namespace {

using testing_support::crlf_lines;
using testing_support::TestHost;

const std::string enter = keys::enter;
const std::string up = keys::up;
const std::string right = keys::right;

// One call of the selector: the host, the caller's dir and confirm, and the user's keys.
struct Selector {
    // The two programs differ in Escape and in changing the disk spec; a test of motpost's way
    // passes its options here.
    explicit Selector(const ProgramOptions& options = geoscribe::program_options) : host(options) {}

    Selector& files(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            host.drive_a.write(name, "text\r\n");
        }
        return *this;
    }
    // F1001.STM, F1002.STM, ...
    Selector& numbered_files(int count) {
        // Starting from 1001 keeps the numbers at four digits, so sorting by name is also sorting
        // by number. With F1 to F20, F10 would come before F2.
        for (int number = 1; number <= count; ++number) {
            host.drive_a.write("F" + std::to_string(1000 + number) + ".STM", "");
        }
        return *this;
    }
    // Takes whole keys, such as Enter or PgDn, where type() below queues one key for each
    // character.
    Selector& press(std::initializer_list<std::string> keys) {
        for (const std::string& key : keys) {
            host.console.key(key);
        }
        return *this;
    }
    Selector& type(std::string_view characters) {
        host.console.keys(characters);
        return *this;
    }
    std::string run() {
        // dir and confirm are members so that a test can read what the selector has left in them.
        return select_file(host.context, "Select a file", dir, "STM", confirm, existing);
    }
    // Runs until the script ends, to look at the screen the user then sees.
    void run_to_end_of_script() { EXPECT_THROW(run(), ScriptExhausted); }
    const Cell& cell(int row, int col) const { return host.console.screen().cell(row, col); }
    std::string row(int number) const { return host.row(number); }

    TestHost host;
    std::string dir = "A:\\";
    // With "N" a chosen file comes back without a question; "Y" or "y" has it ask first.
    std::string confirm = "N";
    ExistingFile existing = ExistingFile::overwritten;
};

// Row 22 of a page: the count, and from column 60 the directory.
std::string total_row(int count, std::string_view dir) {
    // Blanks up to column 59 put the directory at 60: "Total files: 3" has 14 characters and gets
    // 45 blanks.
    std::string row = "Total files: " + std::to_string(count);
    return row + std::string(59 - row.size(), ' ') + std::string(dir);
}

TEST(FileSelector, AsksForTheDriveFirst) {
    Selector selector;
    selector.run_to_end_of_script();
    EXPECT_EQ(selector.row(3), std::string(33, ' ') + "Select a file");
    EXPECT_EQ(selector.cell(3, 34).fg, colour::green);
    EXPECT_EQ(selector.row(20), "Select disk drive");
    EXPECT_EQ(selector.row(23), "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z");
    EXPECT_EQ(selector.cell(23, 1).bg, colour::white);
}

TEST(FileSelector, ListsTheFilesSortedWithTheirDescriptions) {
    Selector selector;
    // D.TXT and NOTES do not have the extension asked for, and a.stm is to be listed in capitals
    // between the others.
    selector.files({"C.STM", "a.stm", "B.STM", "D.TXT", "NOTES"});
    // The descriptions NEW and NO FILE are not shown: the rows of B.STM and C.STM end after the
    // name.
    selector.host.drive_a.write("DESCRIPT.ION",
                                crlf_lines({"A.STM Alpha", "B.STM NEW", "C.STM NO FILE"}));
    selector.press({enter}).run_to_end_of_script();
    EXPECT_EQ(selector.row(1), std::string(33, ' ') + "Select a file");
    EXPECT_EQ(selector.row(3), "Num  File           Description (if any)");
    EXPECT_EQ(selector.cell(3, 1).fg, colour::cyan);
    EXPECT_EQ(selector.row(4), "  1  A.STM          Alpha");
    EXPECT_EQ(selector.row(5), "  2  B.STM");
    EXPECT_EQ(selector.row(6), "  3  C.STM");
    EXPECT_EQ(selector.row(7), "ENTER NEW FILENAME");
    EXPECT_EQ(selector.row(8), "OPTIONS");
    EXPECT_EQ(selector.row(9), "PAGE ON");
    EXPECT_EQ(selector.row(10), "");
    EXPECT_EQ(selector.row(22), total_row(3, "A:\\"));
    EXPECT_EQ(selector.cell(4, 3), (Cell{'1', colour::green, colour::black}));
    EXPECT_EQ(selector.cell(4, 6), (Cell{'A', colour::white, colour::black}));
    // A page with files starts on "PAGE ON", so one Up goes to OPTIONS and two to ENTER NEW
    // FILENAME. Many key sequences below rely on this.
    EXPECT_EQ(selector.cell(9, 1), (Cell{'P', colour::black, colour::green}));
    EXPECT_EQ(selector.cell(22, 14).fg, colour::cyan);
}

TEST(FileSelector, ALongDescriptionIsCutAtTheRowsEnd) {
    Selector selector;
    selector.files({"A.STM", "B.STM"});
    // Descriptions start at column 21, so 60 of the 70 characters fit; the rest must not run on
    // into the next file's row.
    selector.host.drive_a.write("DESCRIPT.ION", crlf_lines({"A.STM " + std::string(70, 'x')}));
    selector.press({enter}).run_to_end_of_script();
    EXPECT_EQ(selector.row(4), "  1  A.STM          " + std::string(60, 'x'));
    EXPECT_EQ(selector.row(5), "  2  B.STM");
}

TEST(FileSelector, AnEmptyDirectoryOffersANewName) {
    Selector selector;
    selector.press({enter}).run_to_end_of_script();
    EXPECT_EQ(selector.row(4), "ENTER NEW FILENAME");
    // With no files to page through, the highlight starts on the entry for a new name, so the next
    // Enter opens it.
    EXPECT_EQ(selector.cell(4, 1).bg, colour::green);
    EXPECT_EQ(selector.row(22), total_row(0, "A:\\"));
}

TEST(FileSelector, ATypedNameIsCreatedInLowerCase) {
    Selector selector;
    selector.confirm = "y";
    // The keys accept the drive, open the new name entry, finish the typed name and accept the
    // answer that is highlighted for a new file, "Yes, do it".
    selector.press({enter, enter}).type("MyWorld").press({enter, enter});
    EXPECT_EQ(selector.run(), "A:\\myworld.stm");
    EXPECT_EQ(selector.row(21), "Create file A:\\myworld.stm");
    EXPECT_EQ(selector.cell(21, 1).fg, colour::green);
    EXPECT_EQ(selector.row(23), "No! Don't! Yes, do it");
    // "No! Don't! " takes 11 columns, so the second choice starts at 12. An overwrite starts on
    // the first choice instead.
    EXPECT_EQ(selector.cell(23, 12).bg, colour::white);
    EXPECT_EQ(selector.host.context.lib.last_dir, "A:\\");
}

TEST(FileSelector, ChoosingANumberAsksToOverwrite) {
    for (const bool yes : {false, true}) {
        Selector selector;
        selector.confirm = "Y";
        selector.files({"A.STM", "B.STM", "C.STM", "D.STM"});
        selector.press({enter}).type("3").press({enter});
        if (yes) {
            // The highlight is on "No! Don't!", so a plain Enter refuses and the result is empty;
            // Right moves to "Yes, do it".
            selector.press({right});
        }
        selector.press({enter});
        EXPECT_EQ(selector.run(), yes ? "A:\\C.STM" : "");
        EXPECT_EQ(selector.row(21), "Overwrite file A:\\C.STM");
        EXPECT_EQ(selector.cell(21, 1).fg, colour::red);
        EXPECT_EQ(selector.cell(23, 1).bg, yes ? colour::black : colour::white);
    }
}

TEST(FileSelector, ACallerThatAppendsAsksToAppend) {
    Selector selector;
    selector.confirm = "Y";
    selector.existing = ExistingFile::appended;
    selector.files({"A.STM", "B.STM"});
    selector.press({enter}).type("2").press({enter, right, enter});
    EXPECT_EQ(selector.run(), "A:\\B.STM");
    EXPECT_EQ(selector.row(21), "Append to file A:\\B.STM");
    EXPECT_EQ(selector.cell(21, 1).fg, colour::red);
    EXPECT_EQ(selector.row(23), "No! Don't! Yes, do it");

    // The same choices and default: Enter keeps the file as it is.
    Selector refusing;
    refusing.confirm = "Y";
    refusing.existing = ExistingFile::appended;
    refusing.files({"A.STM"});
    // Two Ups from "PAGE ON" open the new name entry. The typed "a" becomes a.stm and is matched
    // with A.STM whatever the case, so the question is about a file that is there.
    refusing.press({enter, up, up, enter}).type("a").press({enter, enter});
    EXPECT_EQ(refusing.run(), "");
    EXPECT_EQ(refusing.row(21), "Append to file A:\\a.stm");

    // A new name is still created, and a file deleted is not appended to.
    Selector creating;
    creating.confirm = "Y";
    creating.existing = ExistingFile::appended;
    creating.press({enter, enter}).type("new").press({enter, enter});
    EXPECT_EQ(creating.run(), "A:\\new.stm");
    EXPECT_EQ(creating.row(21), "Create file A:\\new.stm");

    Selector deleting;
    deleting.existing = ExistingFile::appended;
    deleting.files({"A.STM", "B.STM"});
    // Up and Enter open OPTIONS, "D" goes to "Delete a file" by its first letter, and "2" names
    // the file by its number.
    deleting.press({enter, up, enter, "D", enter}).type("2").press({enter});
    deleting.run_to_end_of_script();
    EXPECT_EQ(deleting.row(21), "Overwrite file A:\\B.STM");
}

// Host files whose names differ only in case are two entries, and each opens its own file.
TEST(FileSelector, FilesDifferingOnlyInCaseAreTwoEntries) {
    // Capitals sort before small letters, so LOWER.STM is number 1. The two names can exist side
    // by side just on a host file system that tells case apart.
    for (const auto& [number, chosen] : {std::pair{"1", "A:\\LOWER.STM"}, {"2", "A:\\lower.stm"}}) {
        Selector selector;
        selector.confirm = "Y";
        selector.files({"lower.stm", "LOWER.STM"});
        selector.press({enter}).type(number).press({enter, right, enter});
        EXPECT_EQ(selector.run(), chosen);
        EXPECT_EQ(selector.row(4), "  1  LOWER.STM");
        EXPECT_EQ(selector.row(5), "  2  lower.stm");
        EXPECT_EQ(selector.row(21), std::string("Overwrite file ") + chosen);
        // Dropping the first three characters, "A:\", leaves the name, which must lead to the host
        // file of exactly that spelling.
        EXPECT_EQ(selector.host.drives.host_path(chosen).filename(), std::string(chosen).substr(3));
    }
}

TEST(FileSelector, ATypedNameOfAFileThatIsThereIsAnOverwrite) {
    Selector selector;
    selector.confirm = "Y";
    selector.files({"SOL.STM"});
    // The typed sol becomes sol.stm and finds SOL.STM. The last Enter takes the highlighted
    // refusal, so nothing is chosen.
    selector.press({enter, up, up, enter}).type("sol").press({enter, enter});
    EXPECT_EQ(selector.run(), "");
    EXPECT_EQ(selector.row(21), "Overwrite file A:\\sol.stm");
}

TEST(FileSelector, WithoutConfirmTheChoiceComesBackAtOnce) {
    Selector selector;
    selector.files({"A.STM", "B.STM"});
    selector.press({enter}).type("2").press({enter});
    EXPECT_EQ(selector.run(), "A:\\B.STM");
    EXPECT_EQ(selector.row(21), "");
}

TEST(FileSelector, PagesOfFourteenComeRoundAgain) {
    Selector selector;
    // Files 15 to 20 fill rows 4 to 9 of the second page, and the three extra lines move up to
    // follow them.
    selector.numbered_files(20).press({enter, keys::page_down}).run_to_end_of_script();
    EXPECT_EQ(selector.row(4), " 15  F1015.STM");
    EXPECT_EQ(selector.row(9), " 20  F1020.STM");
    EXPECT_EQ(selector.row(10), "ENTER NEW FILENAME");
    EXPECT_EQ(selector.row(12), "PAGE ON");

    Selector again;
    // Enter on the last page's "PAGE ON" leads back to the first page, whose 14 files reach row 17
    // and push "PAGE ON" down to row 20.
    again.numbered_files(20).press({enter, keys::page_down, enter}).run_to_end_of_script();
    EXPECT_EQ(again.row(4), "  1  F1001.STM");
    EXPECT_EQ(again.row(17), " 14  F1014.STM");
    EXPECT_EQ(again.row(20), "PAGE ON");
}

TEST(FileSelector, NumbersOfOneTwoAndThreeDigitsStandWholeBeforeTheirNames) {
    Selector selector;
    selector.numbered_files(120).press({enter});
    // Seven pages of 14 pass over 98 files, so the eighth begins with 99 and shows numbers of two
    // and three digits together.
    for (int page = 1; page < 8; ++page) {
        selector.press({keys::page_down});
    }
    // Page 8 holds 99 to 112; "2" highlights its second entry.
    selector.press({"2"}).run_to_end_of_script();
    EXPECT_EQ(selector.row(4), " 99  F1099.STM");
    EXPECT_EQ(selector.row(5), "100  F1100.STM");
    EXPECT_EQ(selector.row(17), "112  F1112.STM");
    // The highlight must cover the whole number, its first digit included, and stop before the
    // blank at column 4.
    for (int col = 1; col <= 3; ++col) {
        EXPECT_EQ(selector.cell(5, col).bg, colour::green) << col;
    }
    EXPECT_EQ(selector.cell(5, 4).bg, colour::black);
    EXPECT_EQ(selector.cell(4, 2), (Cell{'9', colour::green, colour::black}));

    Selector first_page;
    first_page.numbered_files(9).press({enter}).run_to_end_of_script();
    EXPECT_EQ(first_page.row(12), "  9  F1009.STM");
}

TEST(FileSelector, AKeyDuringTheListingAbortsIt) {
    Selector selector;
    selector.files({"A.STM", "B.STM"});
    selector.press({enter});
    // This key is already waiting while the files are being listed, unlike the queued ones, which
    // arrive when the program waits for a key.
    selector.host.console.key_ahead("x");
    selector.run_to_end_of_script();
    // The list's entries then stand over the message.
    EXPECT_EQ(selector.cell(4, 21), (Cell{'-', colour::red, colour::black}));
    EXPECT_EQ(selector.row(4), "ENTER NEW FILENAME --");
    EXPECT_EQ(selector.row(6), "PAGE ON");
    EXPECT_EQ(selector.row(22), total_row(2, "A:\\"));
}

TEST(FileSelector, OnlyTheFirst305FilesFoundAreRead) {
    Selector selector;
    // One file more than the limit, to bring up the warning.
    selector.numbered_files(306);
    std::vector<std::string> found = selector.host.drives.list("A:\\", "*.STM");
    // The file left out is the last one found, before sorting. That order is the host's, so the
    // test works out the names that remain and does not assume that F1306 is missing.
    found.pop_back();
    std::sort(found.begin(), found.end());
    // A typed line where the program waits for a key stops the run on the warning.
    selector.press({enter}).host.console.line("");
    EXPECT_THROW(selector.run(), ScriptMismatch);
    EXPECT_EQ(selector.row(1), "WARNING: Only 305 files read in; remainder ignored");

    Selector choosing;
    // "x" answers the warning. A number typed at the new name entry picks the file with that
    // number, which reaches 305 without paging.
    choosing.numbered_files(306).press({enter, "x", up, up, enter}).type("305").press({enter});
    EXPECT_EQ(choosing.run(), "A:\\" + found.back());
    EXPECT_EQ(choosing.row(22).substr(0, 16), "Total files: 305");
}

TEST(FileSelector, ANumberThatIsNotInTheListSaysSo) {
    Selector selector;
    selector.files({"A.STM"});
    // Digits typed as a new name are taken as a file number; 9 with one file in the list gives the
    // message and no question about creating a file.
    selector.press({enter, up, up, enter}).type("9").press({enter});
    selector.run_to_end_of_script();
    EXPECT_EQ(selector.row(22), "There is no file number 9");
    EXPECT_EQ(selector.cell(22, 1).fg, colour::red);
}

TEST(FileSelector, AnEmptyNewNamePagesOn) {
    Selector selector;
    selector.files({"A.STM"});
    // The fourth Enter gives an empty name. The page comes back with nothing chosen, and "1" and
    // Enter then pick the file.
    selector.press({enter, up, up, enter, enter, "1", enter});
    EXPECT_EQ(selector.run(), "A:\\A.STM");
}

TEST(FileSelector, PgUpChoosesTheHighlightedEntryByItsText) {
    Selector on_a_file;
    on_a_file.files({"A.STM", "B.STM"});
    on_a_file.press({enter, "2", keys::page_up});
    EXPECT_EQ(on_a_file.run(), "A:\\B.STM");

    Selector on_page_on;
    on_page_on.files({"A.STM", "B.STM"});
    // The highlighted text is handled like a typed name: on "PAGE ON" it gets the extension and
    // small letters. PgDn, by contrast, turns the page.
    on_page_on.press({enter, keys::page_up});
    EXPECT_EQ(on_page_on.run(), "A:\\page on.stm");
}

TEST(FileSelector, EscapeTakesTheEntryInGeoscribeAndIsIgnoredInMotpost) {
    Selector geoscribe;
    geoscribe.files({"A.STM"});
    // In geoscribe Escape ends the choice as Enter does and leaves its own key word in the state.
    geoscribe.press({enter, "1", keys::escape});
    EXPECT_EQ(geoscribe.run(), "A:\\A.STM");
    EXPECT_EQ(geoscribe.host.context.lib.key_word, "ESC");

    Selector motpost(motpost::program_options);
    motpost.files({"A.STM"});
    // Here Escape does nothing, so another Enter is needed; the finished script shows that both
    // keys were read.
    motpost.press({enter, "1", keys::escape, enter});
    EXPECT_EQ(motpost.run(), "A:\\A.STM");
    EXPECT_TRUE(motpost.host.console.script_done());
}

TEST(FileSelector, TheBossKeyGivesTheListBackWithItsNames) {
    Selector selector;
    selector.files({"A.STM", "B.STM"});
    selector.host.drive_a.write("DESCRIPT.ION", crlf_lines({"A.STM Alpha"}));
    // "+" hides the list and "x" brings it back. The rows must be drawn again in full, with names,
    // descriptions, count and colours.
    selector.press({enter, "+", "x"}).run_to_end_of_script();
    EXPECT_EQ(selector.row(1), std::string(33, ' ') + "Select a file");
    EXPECT_EQ(selector.row(4), "  1  A.STM          Alpha");
    EXPECT_EQ(selector.row(5), "  2  B.STM");
    EXPECT_EQ(selector.row(22), total_row(2, "A:\\"));
    EXPECT_EQ(selector.cell(4, 6).fg, colour::white);
}

TEST(FileSelector, QInTheListEndsTheProgram) {
    Selector selector;
    selector.press({enter, "q"});
    EXPECT_THROW(selector.run(), ProgramEnd);
}

TEST(FileSelector, FileonlyGivesTheNameWithoutTheDirectory) {
    Selector selector;
    selector.files({"A.STM"});
    // The mode word in the shared state asks for the bare name. The directory is still remembered,
    // so a caller can put the two together.
    selector.host.context.lib.menu_word = "FILEONLY";
    selector.press({enter, "1", enter});
    EXPECT_EQ(selector.run(), "A.STM");
    EXPECT_EQ(selector.host.context.lib.last_dir, "A:\\");
}

TEST(FileSelector, TheLastDirectoryComesBack) {
    Selector selector;
    selector.files({"SUB/X.STM", "ROOT.STM"});
    // The remembered directory wins over the caller's "A:\", and a missing final backslash is
    // added both in dir and in the state.
    selector.host.context.lib.last_dir = "A:\\SUB";
    selector.press({enter, "1", enter});
    EXPECT_EQ(selector.run(), "A:\\SUB\\X.STM");
    EXPECT_EQ(selector.dir, "A:\\SUB\\");
    EXPECT_EQ(selector.host.context.lib.last_dir, "A:\\SUB\\");
}

TEST(FileSelector, AnotherDriveStartsAtItsRoot) {
    // Declared before the selector so that it is destroyed after it: the directory mapped as drive
    // C exists as long as the host does.
    testing_support::TempDir drive_c;
    drive_c.write("ON_C.STM", "");
    Selector selector;
    // The SUB of the old drive must not be carried over: choosing C goes to "C:\".
    selector.dir = "A:\\SUB\\";
    selector.host.drives.map('C', drive_c.path());
    selector.press({"C", enter, "1", enter});
    EXPECT_EQ(selector.run(), "C:\\ON_C.STM");
    EXPECT_EQ(selector.dir, "C:\\");
}

TEST(FileSelector, AnUnmappedDriveListsNoFiles) {
    Selector selector;
    selector.press({"B", enter}).run_to_end_of_script();
    EXPECT_EQ(selector.row(22), total_row(0, "B:\\"));
}

// From the page's default ("PAGE ON") to the OPTIONS line.
const std::initializer_list<std::string> to_options = {up, enter};

TEST(FileSelector, AbandonAndThePageKeysOnOptionsChooseNothing) {
    // Enter takes "Abandon", which is highlighted first. The page keys also return an empty name
    // here, unlike PgUp in the list of files, which takes the highlighted entry.
    for (const std::string& key : {enter, keys::page_up, keys::page_down}) {
        Selector selector;
        selector.files({"A.STM"});
        selector.press({enter}).press(to_options).press({key});
        EXPECT_EQ(selector.run(), "");
        EXPECT_EQ(selector.row(23), "Abandon Change disk spec Make disk spec CURDIR Delete a file");
    }
}

TEST(FileSelector, ChangeDiskSpecShowsTheDirectoriesThenAsks) {
    Selector selector;
    selector.files({"SUB/X.STM", "SUB/Y.STM", "ROOT.STM", "NOTES"});
    selector.press({enter}).press(to_options).press({right, enter});
    selector.run_to_end_of_script();
    // The directory on row 1 shows names of every kind, so NOTES appears although the selector was
    // asked for STM files.
    EXPECT_NE(selector.row(1).find("SUB"), std::string::npos);
    EXPECT_NE(selector.row(1).find("NOTES"), std::string::npos);
    EXPECT_EQ(selector.row(22), std::string(35, ' ') + "A:\\");
    EXPECT_EQ(selector.cell(22, 36).bg, colour::light_green);
    // The field for the new spec starts at column 36 with the cursor on its first cell, and its
    // background still reaches column 59.
    EXPECT_EQ(selector.cell(22, 59).bg, colour::white);

    Selector choosing;
    choosing.files({"SUB/X.STM", "SUB/Y.STM", "ROOT.STM"});
    // Three Rights pass over "A:\", so the typed sub is added to it. The result is put in capitals
    // and given a final backslash.
    choosing.press({enter}).press(to_options).press({right, enter, right, right, right});
    choosing.type("sub").press({enter, "2", enter});
    EXPECT_EQ(choosing.run(), "A:\\SUB\\Y.STM");
    EXPECT_EQ(choosing.dir, "A:\\SUB\\");
    EXPECT_EQ(choosing.host.context.lib.last_dir, "A:\\SUB\\");
}

TEST(FileSelector, ADiskErrorUnderChangeDiskSpecOffersToRespecify) {
    Selector selector;
    // Drive B is not mapped. Its empty list starts on ENTER NEW FILENAME, so here Down leads to
    // OPTIONS, where a page with files would need Up.
    selector.press({"B", enter, keys::down, enter, right, enter});
    selector.run_to_end_of_script();
    EXPECT_EQ(selector.row(22), "Disk error (71)");
    EXPECT_EQ(selector.row(23), "Respecify Abandon disk operation");
    EXPECT_EQ(selector.cell(23, 1).bg, colour::white);

    Selector abandoning;
    // The keys first choose "Respecify" and end with "Abandon"; that returns an empty name with
    // the script used up.
    abandoning.press({"B", enter, keys::down, enter, right, enter, enter, right, enter});
    EXPECT_EQ(abandoning.run(), "");
    EXPECT_TRUE(abandoning.host.console.script_done());
}

TEST(FileSelector, AMissingDirectoryListsNothingUntilChangeDiskSpecShowsItsError) {
    Selector selector;
    selector.dir = "A:\\NOPE\\";
    // The missing directory looks like an empty one at first, so Down again reaches OPTIONS. The
    // error number appears when "Change disk spec" tries to show the directory.
    selector.press({enter, keys::down, enter, right, enter});
    selector.run_to_end_of_script();
    EXPECT_EQ(selector.row(22), "Disk error (76)");
}

TEST(FileSelector, MotpostChangesDiskSpecOnThePage) {
    Selector selector(motpost::program_options);
    selector.files({"A.STM"});
    selector.press({enter}).press(to_options).press({right, enter});
    selector.run_to_end_of_script();
    // In motpost the list of files stays on the screen while the spec is edited on row 22;
    // geoscribe puts the directory there instead.
    EXPECT_EQ(selector.row(4), "  1  A.STM");
    EXPECT_EQ(selector.cell(22, 36), (Cell{'A', colour::black, colour::light_green}));
}

TEST(FileSelector, MakeDiskSpecCurdirGoesToTheRootOfA) {
    Selector selector;
    selector.files({"SUB/X.STM", "ROOT.STM"});
    selector.dir = "A:\\SUB\\";
    // Two Rights reach "Make disk spec CURDIR". The selector leaves SUB for "A:\", so number 1 is
    // now ROOT.STM.
    selector.press({enter}).press(to_options).press({right, right, enter, "1", enter});
    EXPECT_EQ(selector.run(), "A:\\ROOT.STM");
    EXPECT_EQ(selector.dir, "A:\\");
}

TEST(FileSelector, DeletingAFileAsksThenListsAgain) {
    Selector selector;
    selector.files({"A.STM", "B.STM", "C.STM"});
    // OPTIONS, "Delete a file", number 2, and then Right, because the question starts on the
    // refusal. The script ends on the page that is listed again.
    selector.press({enter})
        .press(to_options)
        .press({"D", enter})
        .type("2")
        .press({enter, right, enter});
    selector.run_to_end_of_script();
    EXPECT_FALSE(std::filesystem::exists(selector.host.drive_a.path() / "B.STM"));
    // The caller passed "N"; the delete sets it to "Y" in order to ask, and it stays so after the
    // call.
    EXPECT_EQ(selector.confirm, "Y");
    EXPECT_EQ(selector.row(4), "  1  A.STM");
    // The files are read again and renumbered, so C.STM moves from 3 to 2.
    EXPECT_EQ(selector.row(5), "  2  C.STM");
    EXPECT_EQ(selector.row(22), total_row(2, "A:\\"));
}

TEST(FileSelector, DeletingAsksTheOverwriteQuestionFirst) {
    Selector selector;
    selector.files({"A.STM", "B.STM"});
    selector.press({enter}).press(to_options).press({"D", enter}).type("2").press({enter});
    selector.run_to_end_of_script();
    EXPECT_EQ(selector.row(21), "Overwrite file A:\\B.STM");
    EXPECT_EQ(selector.row(22), "");

    Selector refusing;
    refusing.files({"A.STM", "B.STM"});
    // The last Enter takes the highlighted refusal: the file stays and the page comes back with
    // its count of 2.
    refusing.press({enter}).press(to_options).press({"D", enter}).type("2").press({enter, enter});
    refusing.run_to_end_of_script();
    EXPECT_TRUE(std::filesystem::exists(refusing.host.drive_a.path() / "B.STM"));
    EXPECT_EQ(refusing.row(22), total_row(2, "A:\\"));
}

TEST(FileSelector, DeletingANameThatIsNotThereSaysSo) {
    Selector selector;
    selector.files({"A.STM"});
    selector.press({enter}).press(to_options).press({"D", enter}).type("zz").press({enter});
    selector.run_to_end_of_script();
    // A delete goes through the same question as a choice, so a name that is not on the drive is
    // first asked about as a new file.
    EXPECT_EQ(selector.row(21), "Create file A:\\zz.stm");

    Selector going_on;
    going_on.files({"A.STM"});
    // The second Enter accepts the highlighted "Yes, do it". Only then is the file looked for, and
    // the message takes the place of the question.
    going_on.press({enter}).press(to_options).press({"D", enter}).type("zz").press({enter, enter});
    going_on.run_to_end_of_script();
    EXPECT_EQ(going_on.row(22), "There is no file A:\\zz.stm");
    // The answered question and its choices are gone: no question seems open.
    EXPECT_EQ(going_on.row(21), "");
    EXPECT_EQ(going_on.row(23), "");
    going_on.press({"x"}).run_to_end_of_script();
}

TEST(FileSelector, AnEmptyDeleteAnswerShowsThePageAgain) {
    Selector selector;
    selector.files({"A.STM"});
    // The Enter after "Delete a file" gives an empty answer, and "1" and Enter then choose from
    // the page as usual.
    selector.press({enter}).press(to_options).press({"D", enter, enter, "1", enter});
    EXPECT_EQ(selector.run(), "A:\\A.STM");
    // No file was named, so no question was put and the caller's "N" is untouched.
    EXPECT_EQ(selector.confirm, "N");
}

} // namespace
} // namespace standutl
