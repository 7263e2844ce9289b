/*
 * Compares what the Markdown functions write with exact text. Escaping has two parts:
 * escape_markdown deals with characters that are markup within a line, and the writer's blocks
 * deal with a start that would turn them into a heading, item, quote or number. The later tests
 * cover tables and lists, and the empty line that parts one block from the next.
 */
#include "standutl/web/markdown_writer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace standutl {
namespace {

TEST(MarkdownWriter, EscapesWhatMarkdownWouldReadAsMarkup) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // A > stays as it is here, since it marks a quote only at the start of a block. A line break
    // becomes a blank, which keeps the text on one line.
    const std::vector<Case> cases = {
        {"Plain text, 1.40 g", "Plain text, 1.40 g"},
        {"a*b_c`d", "a\\*b\\_c\\`d"},
        {"[link](x)", "\\[link\\](x)"},
        {"8-48B4B | 2", "8-48B4B \\| 2"},
        {"back\\slash", "back\\\\slash"},
        {"<b> & co", "&lt;b> &amp; co"},
        {"two\nlines", "two lines"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escape_markdown(c.text), c.escaped) << c.text;
    }
}

TEST(MarkdownWriter, ABlockThatWouldBeginOtherMarkupHasItsFirstCharacterEscaped) {
    struct Case {
        std::string text;
        std::string written;
    };
    // For numbers the mark after the digits gets the backslash, not the digit. In 1.40 no blank
    // follows the point, so it is left alone.
    const std::vector<Case> cases = {
        {"# not a heading", "\\# not a heading\n"},
        {"- not an item", "\\- not an item\n"},
        {"+ not an item", "\\+ not an item\n"},
        {"> not a quote", "\\> not a quote\n"},
        {"12. not a number", "12\\. not a number\n"},
        {"3) nor this", "3\\) nor this\n"},
        {"1.40 stays", "1.40 stays\n"},
        {"  blanks around  ", "blanks around\n"},
    };
    for (const Case& c : cases) {
        MarkdownWriter out;
        out.paragraph(c.text);
        EXPECT_EQ(out.finish(), c.written) << c.text;
    }
}

TEST(MarkdownWriter, WritesAPipeTableWithLinksAndShortRowsFilled) {
    MarkdownWriter out;
    const std::vector<std::string> headings = {"Name", "Code", "Page"};
    const std::vector<std::string> links = {"a/ONE-1.md", "TWO-2.md"};
    // The 2 counts columns from 0, so Page carries the links, one for each row. The row Two has no
    // third cell, so TWO-2.md appears nowhere in the result.
    out.table(headings, {{"One", "A|B", "World 1"}, {"Two"}}, links, 2);
    out.heading(2, "After");
    EXPECT_EQ(out.finish(), "| Name | Code | Page |\n"
                            "| --- | --- | --- |\n"
                            "| One | A\\|B | [World 1](a/ONE-1.md) |\n"
                            "| Two | | |\n"
                            "\n"
                            "## After\n");
}

TEST(MarkdownWriter, ListsAndCodePage437Text) {
    MarkdownWriter out;
    // Items arrive as finished Markdown: the ** of markdown_strong stays, yet a leading - is still
    // escaped.
    out.list({markdown_strong("1") + " " + markdown_text("God View") + ": 4", "- odd"});
    out.paragraph("27\xF8"); // the degree sign of code page 437
    EXPECT_EQ(out.finish(), "- **1** God View: 4\n- \\- odd\n\n27\u00B0\n");
}

} // namespace
} // namespace standutl
