#include "standutl/web/page_date.h"

#include <gtest/gtest.h>
#include <string>

namespace standutl {
namespace {

std::string page_of(const std::string& body, const std::string& date) {
    MarkupWriter out;
    out.open("footer");
    out.text(body + " on ");
    write_page_date(out, date);
    out.close();
    return out.finish();
}

TEST(PageDate, PagesThatDifferOnlyInTheirDatesAreTheSame) {
    EXPECT_EQ(page_of("Made", "31 Dec 2026"),
              "<footer>Made on <span class=\"page-date\">31 Dec 2026</span></footer>\n");
    EXPECT_TRUE(
        same_page_apart_from_date(page_of("Made", "31 Dec 2026"), page_of("Made", "1 Jan 2027")));
    EXPECT_FALSE(same_page_apart_from_date(page_of("Made", "31 Dec 2026"),
                                           page_of("Made again", "31 Dec 2026")));
    // Text after the date counts too; a page without a date compares whole.
    EXPECT_FALSE(same_page_apart_from_date(page_of("Made", "1 Jan 2027") + "x",
                                           page_of("Made", "31 Dec 2026") + "y"));
    EXPECT_TRUE(same_page_apart_from_date("<p>a</p>", "<p>a</p>"));
    EXPECT_FALSE(same_page_apart_from_date("<p>a</p>", "<p>b</p>"));
    // A mark that is never closed is no date.
    EXPECT_FALSE(
        same_page_apart_from_date("<span class=\"page-date\">1", "<span class=\"page-date\">2"));
}

} // namespace
} // namespace standutl
