/*
 * Exercises escaping and the nesting of elements in MarkupWriter. The writer takes code page 437
 * text, gives back UTF-8 markup, and keeps track of the elements that are open: that decides how a
 * childless element ends and whether close and finish are allowed.
 */
#include "standutl/format/cp437.h"
#include "standutl/web/html_writer.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace standutl {
namespace {

TEST(EscapeMarkup, TheCharactersMarkupReadsAndNothingElse) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"Regina", "Regina"},
        {"Kor<b>", "Kor&lt;b&gt;"},
        {"Salt & Pepper", "Salt &amp; Pepper"},
        {"\"Quoted\" and 'single'", "&quot;Quoted&quot; and &#39;single&#39;"},
        {"&amp;", "&amp;amp;"}, // a reference typed in a name shows as typed
        {"été", "été"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escape_markup(c.text), c.escaped) << c.text;
    }
}

TEST(MarkupWriter, ProgramTextComesOutAsUnicodeEscaped) {
    MarkupWriter out;
    out.open("p", {{"title", "5 < 6 & \"x\""}});
    out.text(std::string("+41.80") + standutl::cp437::degree + " <b>");
    // The escape \x82 stops before t, which is no hex digit, so this is three bytes; each 0x82
    // becomes é, two bytes in UTF-8.
    out.text("\x82t\x82"); // code page 437 for "été"
    out.close();
    EXPECT_EQ(out.finish(), "<p title=\"5 &lt; 6 &amp; &quot;x&quot;\">+41.80° &lt;b&gt;été</p>\n");
}

TEST(MarkupWriter, ChildlessElementsCloseThemselvesInsideSvgOnly) {
    MarkupWriter out;
    out.leaf("meta", {{"charset", "utf-8"}});
    out.open("svg");
    out.leaf("line", {{"x1", "0"}});
    // Being inside svg holds at any depth: the rect in g still gets its slash, while meta, written
    // before svg opens, gets none.
    out.open("g");
    out.leaf("rect");
    out.close();
    out.close();
    out.element("span", "after");
    EXPECT_EQ(out.finish(), "<meta charset=\"utf-8\">\n<svg><line x1=\"0\"/>\n<g><rect/>\n</g>\n"
                            "</svg>\n<span>after</span>");
}

TEST(MarkupWriter, UnbalancedElementsAreRefused) {
    MarkupWriter closing;
    EXPECT_THROW(closing.close(), std::logic_error);
    MarkupWriter open;
    open.open("table");
    open.open("tr");
    // This closes tr and leaves table open, which finish answers with a logic_error.
    open.close();
    EXPECT_THROW(open.finish(), std::logic_error);
}

} // namespace
} // namespace standutl
