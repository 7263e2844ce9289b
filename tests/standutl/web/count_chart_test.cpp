/*
 * Checks the column chart as text: each test lets write_count_chart write into a MarkupWriter,
 * takes the finished string and searches it. column_heights reads the drawn columns back as
 * numbers, so their sizes can be compared without pinning the whole SVG.
 */
#include "standutl/web/count_chart.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace standutl {
namespace {

std::vector<double> column_heights(const std::string& svg) {
    std::vector<double> heights;
    // [^>]* cannot run past the end of the tag, so the height comes from the same rect as the
    // class.
    const std::regex column(R"re(<rect class="count-column" [^>]*height="([0-9.]+)")re");
    for (auto match = std::sregex_iterator(svg.begin(), svg.end(), column);
         match != std::sregex_iterator(); ++match) {
        heights.push_back(std::stod((*match)[1]));
    }
    return heights;
}

TEST(CountChart, EachColumnAsHighAsItsCountWithCountAndLabel) {
    MarkupWriter out;
    const CountColumn columns[] = {{"A", 4}, {"B", 1}, {"X", 2}, {"Y", 0}};
    write_count_chart(out, columns, "Starports");
    const std::string svg = out.finish();
    // Each count is 18 units high here: 4 * 18 = 72. A count of zero still draws a rect, of height
    // 0.
    EXPECT_EQ(column_heights(svg), (std::vector<double>{72, 18, 36, 0}));
    EXPECT_NE(svg.find("aria-label=\"Starports\""), std::string::npos);
    EXPECT_NE(svg.find(">X</text>"), std::string::npos);
    EXPECT_NE(svg.find("class=\"count-value\" x=\"18\" y=\"12\" text-anchor=\"middle\">4</text>"),
              std::string::npos)
        << svg;
}

TEST(CountChart, NoColumnsDrawAnEmptyChart) {
    MarkupWriter out;
    write_count_chart(out, {}, "Nothing");
    const std::string svg = out.finish();
    EXPECT_TRUE(column_heights(svg).empty());
    EXPECT_NE(svg.find("viewBox=\"0 0 120 106\""), std::string::npos) << svg;
}

} // namespace
} // namespace standutl
