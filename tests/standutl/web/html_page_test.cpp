/*
 * Pins the exact markup of a page's frame and of its two kinds of table. Each test gives one
 * MarkupWriter to the functions under test and compares the whole string, so line breaks and the
 * order of attributes count as well.
 */
#include "standutl/web/html_page.h"

#include <gtest/gtest.h>
#include <string_view>

namespace standutl {
namespace {

TEST(HtmlPage, TheDocumentCarriesItsTitleAndStyleAndClosesWhole) {
    MarkupWriter out;
    open_document(out, "Kor & Sons", "p{margin:0}");
    out.element("p", "x");
    // close_document ends body and html and returns the text itself, so no finish follows.
    EXPECT_EQ(close_document(out),
              "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
              "<title>Kor &amp; Sons</title>\n<style>p{margin:0}</style>\n</head>\n<body>"
              "<p>x</p>\n</body>\n</html>\n");
}

TEST(HtmlPage, ATableHeadsItsColumnsAndItsRows) {
    MarkupWriter out;
    const std::string_view headings[] = {"Hex", "Day"};
    // The last list runs beside the rows: its second entry, warm, becomes the class of the second
    // tr. The first cell of a row turns into its th.
    write_table(out, "grid", headings, {{"1", "20"}, {"2", "18"}}, {"", "warm"});
    EXPECT_EQ(out.finish(), "<table class=\"grid\"><thead><tr><th scope=\"col\">Hex</th>"
                            "<th scope=\"col\">Day</th></tr>\n</thead>\n<tbody>"
                            "<tr><th scope=\"row\">1</th><td>20</td></tr>\n"
                            "<tr class=\"warm\"><th scope=\"row\">2</th><td>18</td></tr>\n"
                            "</tbody>\n</table>\n");
}

TEST(HtmlPage, LabelledValuesGoTwoToARowTheLastAlone) {
    MarkupWriter out;
    // An odd number of pairs: Mass and Core share a row, and Tilt gets one to itself without
    // filler cells.
    const LabelledValue pairs[] = {{"Mass", "1.2"}, {"Core", "Molten"}, {"Tilt", "17"}};
    write_labelled_values(out, "facts", pairs);
    EXPECT_EQ(out.finish(), "<table class=\"facts\"><tbody>"
                            "<tr><th scope=\"row\">Mass</th><td>1.2</td>"
                            "<th scope=\"row\">Core</th><td>Molten</td></tr>\n"
                            "<tr><th scope=\"row\">Tilt</th><td>17</td></tr>\n"
                            "</tbody>\n</table>\n");
}

} // namespace
} // namespace standutl
