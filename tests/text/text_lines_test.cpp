/*
 * Checks loading text files into a table of lines and saving them again, on a drive that is a
 * temporary directory. The menu word in the context carries the state between the steps: loading
 * sets it to tell how it went, editing sets it when the text is abandoned, and saving reads it to
 * decide whether to write. Several tests therefore run load, edit and save in that order on one
 * context.
 */
#include "standutl/screen/keys.h"
#include "test_host.h"
#include "text/text_editor.h"
#include "text/text_lines.h"

#include <gtest/gtest.h>

namespace text {
namespace {

using testing_support::crlf_lines;
using testing_support::read_file;
using testing_support::TestHost;
namespace keys = standutl::keys;

// Lines beyond the end of a file are filled with 80 blanks, whereas lines read from it keep their
// own length.
const std::string blank_line(80, ' ');

TEST(TextLines, NoFileGivesBlankLines) {
    // The names cover a missing file, a missing directory, another drive and a drive with no file
    // name, which all end the same way.
    for (const char* name : {"A:\\NOTES.MTN", "A:\\NODIR\\NOTES.MTN", "B:\\NOTES.MTN", "A:\\"}) {
        SCOPED_TRACE(name);
        TestHost host;
        // One old line against a count of three shows that the table is both cleared and enlarged.
        TextTable table{"old text"};
        EXPECT_EQ(load_text(host.context, table, name, 3), TextLoad::no_file);
        EXPECT_EQ(host.context.lib.menu_word, "NO FILE");
        EXPECT_EQ(table, (TextTable{blank_line, blank_line, blank_line}));
    }
}

TEST(TextLines, LoadsTheLinesAndBlanksTheRest) {
    TestHost host;
    // Written in lower case and loaded in upper case, so the lookup must ignore case.
    host.drive_a.write("notes.mtn", crlf_lines({"Armour upgraded", "", "Crew of 4"}));
    TextTable table(6, "left over from other notes");
    host.context.lib.menu_word = "SOMETHING";
    EXPECT_EQ(load_text(host.context, table, "A:\\NOTES.MTN", 5), TextLoad::loaded);
    EXPECT_EQ(host.context.lib.menu_word, "");
    EXPECT_EQ(table, (TextTable{"Armour upgraded", "", "Crew of 4", blank_line, blank_line,
                                "left over from other notes"}));
}

TEST(TextLines, AFileThatDoesNotFitOverflows) {
    TestHost more_lines;
    more_lines.drive_a.write("NOTES.MTN", crlf_lines({"1", "2", "3", "4"}));
    TextTable table;
    EXPECT_EQ(load_text(more_lines.context, table, "A:\\NOTES.MTN", 3), TextLoad::overflow);
    EXPECT_EQ(more_lines.context.lib.menu_word, "OVERFLOW");
    // The lines that fit are still loaded; only the fourth is dropped.
    EXPECT_EQ(table, (TextTable{"1", "2", "3"}));

    TestHost exactly;
    // Each line ends with CR LF, and the last of these must not count as the start of a fourth
    // line.
    exactly.drive_a.write("NOTES.MTN", crlf_lines({"1", "2", "3"}));
    load_text(exactly.context, table, "A:\\NOTES.MTN", 3);
    EXPECT_EQ(exactly.context.lib.menu_word, "");

    TestHost long_line;
    // The limit is 80 columns, so 81 characters overflow even though there are lines to spare.
    long_line.drive_a.write("NOTES.MTN", crlf_lines({"1", std::string(81, 'x')}));
    EXPECT_EQ(load_text(long_line.context, table, "A:\\NOTES.MTN", 3), TextLoad::overflow);
    EXPECT_EQ(long_line.context.lib.menu_word, "OVERFLOW");

    // Blanks past column 80 are no text.
    TestHost trailing_blanks;
    trailing_blanks.drive_a.write("NOTES.MTN", crlf_lines({std::string(80, 'x') + "   "}));
    load_text(trailing_blanks.context, table, "A:\\NOTES.MTN", 3);
    EXPECT_EQ(trailing_blanks.context.lib.menu_word, "");
}

TEST(TextLines, ReadsUtf8AndCp437AndWritesUtf8AtFullWidth) {
    TestHost host;
    // One line ends with LF alone and the other with CR LF; both are accepted. C2 B0 is the degree
    // sign in UTF-8 and F8 is the same sign in CP437, the form the table holds.
    host.drive_a.write("UTF8.MTN", "Range 40\xC2\xB0\nsecond\r\n");
    // A lone F8 is not valid UTF-8, so this file has to be read as CP437.
    host.drive_a.write("DOS.MTN", "Range 40\xF8\r\n");
    TextTable utf8;
    TextTable dos;
    load_text(host.context, utf8, "A:\\UTF8.MTN", 2);
    load_text(host.context, dos, "A:\\DOS.MTN", 1);
    EXPECT_EQ(utf8[0], "Range 40\xF8");
    EXPECT_EQ(dos[0], "Range 40\xF8");

    // "second" grows from 6 to 10 characters, to show that saving keeps trailing blanks.
    utf8[1].resize(10, ' ');
    EXPECT_TRUE(save_text(host.context, utf8, "A:\\UTF8.MTN", 2));
    EXPECT_EQ(host.drive_a.read("UTF8.MTN"), "Range 40\xC2\xB0\r\nsecond    \r\n");
}

TEST(TextLines, SavesTheEditedLinesAtTheWidth) {
    TestHost host;
    host.drive_a.write("NOTES.MTN", crlf_lines({"Armour"}));
    TextTable table;
    load_text(host.context, table, "A:\\NOTES.MTN", 2);
    host.console.keys("New ").key(keys::f10);
    edit_text(host.context, table, TextWindow{2, 5, 1, 12});
    EXPECT_TRUE(save_text(host.context, table, "A:\\NOTES.MTN", 2));
    // The editor pads to its width of 12, so "New Armour" is saved with two blanks and the empty
    // line as twelve.
    EXPECT_EQ(host.drive_a.read("NOTES.MTN"), crlf_lines({"New Armour  ", std::string(12, ' ')}));
}

TEST(TextLines, CtrlQLeavesTheFileUntouched) {
    TestHost host;
    const std::string bytes = crlf_lines({"Armour", "Crew"});
    const auto path = host.drive_a.write("NOTES.MTN", bytes);
    TextTable table;
    load_text(host.context, table, "A:\\NOTES.MTN", 15);
    host.console.keys("Changed").key(keys::ctrl_q);
    edit_text(host.context, table, TextWindow{15, 5, 1, 80});
    EXPECT_EQ(host.context.lib.menu_word, "ABANDONED");
    // Saving after an abandon writes nothing and still returns true, so true does not prove that a
    // file was written.
    EXPECT_TRUE(save_text(host.context, table, "A:\\NOTES.MTN", 15));
    EXPECT_EQ(read_file(path), bytes);

    // Nor is a missing file made.
    TestHost missing;
    load_text(missing.context, table, "A:\\NEW.MTN", 15);
    // Set by hand in place of an editing session, and after the load, which sets the word itself.
    missing.context.lib.menu_word = "ABANDONED";
    save_text(missing.context, table, "A:\\NEW.MTN", 15);
    EXPECT_FALSE(std::filesystem::exists(missing.drive_a.path() / "NEW.MTN"));
}

TEST(TextLines, AFailedWriteKeepsTheOldFileAndSaysSo) {
    TestHost host;
    TextTable table{"text"};
    // The error message waits for a key, so one has to be queued before saving.
    host.console.key(" ");
    EXPECT_FALSE(save_text(host.context, table, "A:\\NODIR\\NOTES.MTN", 1));
    EXPECT_EQ(host.row(22), "Text not saved: cannot write A:\\NODIR\\NOTES.MTN (disk error 76)");
    EXPECT_TRUE(host.console.script_done());

    // A directory in the file's place stays as it was.
    TestHost directory;
    // A directory with the file's name makes the write fail at the last name in the path, and the
    // file inside shows whether anything was removed on the way.
    std::filesystem::create_directory(directory.drive_a.path() / "NOTES.MTN");
    directory.drive_a.write("NOTES.MTN/INSIDE.TXT", "kept");
    directory.console.key(" ");
    EXPECT_FALSE(save_text(directory.context, table, "A:\\NOTES.MTN", 1));
    EXPECT_EQ(directory.drive_a.read("NOTES.MTN/INSIDE.TXT"), "kept");
    EXPECT_NE(directory.row(22).find("Text not saved"), std::string::npos);
}

} // namespace
} // namespace text
