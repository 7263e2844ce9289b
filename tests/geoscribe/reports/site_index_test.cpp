/*
 * Checks the counting of world codes and the HTML of the site index on worlds built in memory.
 * world_with fixes everything but the two codes, code_counts is given the member to count by, and
 * site_index_html turns a SiteIndex into one string that is searched for fragments.
 */
#include "geoscribe/reports/site_index.h"

#include <gtest/gtest.h>
#include <string>

namespace geoscribe {
namespace {

IndexedWorld world_with(std::string starport, std::string tech) {
    IndexedWorld world;
    // The name holds markup characters, so the page test can see them escaped.
    world.name = "Kor<b>";
    world.system = "KORRIN.STM";
    world.starport = std::move(starport);
    world.tech = std::move(tech);
    world.world_line = 1;
    world.page = "KORRIN-1.html";
    return world;
}

TEST(SiteIndex, CodesCountedInTheirOrderDigitsFirst) {
    const std::vector<IndexedWorld> worlds = {world_with("X", "A"), world_with("A", "9"),
                                              world_with("X", "10"), world_with("", "9")};
    const auto starports = code_counts(worlds, &IndexedWorld::starport);
    ASSERT_EQ(starports.size(), 3u);
    EXPECT_EQ(starports[0].label, "-"); // a world without the code
    EXPECT_EQ(starports[1].label, "A");
    EXPECT_EQ(starports[2].label, "X");
    EXPECT_EQ(starports[2].count, 2);
    const auto tech = code_counts(worlds, &IndexedWorld::tech);
    // Codes sort as text, not as numbers: "10" comes before "9" because '1' is less than '9', and
    // digits come before letters.
    EXPECT_EQ(tech[0].label, "10");
    EXPECT_EQ(tech[1].label, "9");
    EXPECT_EQ(tech[1].count, 2);
    EXPECT_EQ(tech[2].label, "A");
}

TEST(SiteIndex, TheFilesLeftOutHaveASectionOnlyWhenThereAreSome) {
    SiteIndex index;
    index.directories = {"systems"};
    index.worlds = {world_with("A", "9")};
    index.generation_date = "12-31-2026";
    index.seed = "2025";
    std::string page = site_index_html(index);
    EXPECT_NE(page.find("<p>1 world in 1 star system</p>"), std::string::npos);
    EXPECT_NE(page.find("<th scope=\"row\">Kor&lt;b&gt;</th>"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"KORRIN-1.html\">World 1</a>"), std::string::npos);
    EXPECT_NE(page.find("<footer>Generation date: 12-31-2026, seed 2025</footer>"),
              std::string::npos);
    EXPECT_EQ(page.find("Files left out"), std::string::npos);
    // The page is a string made from the index as it stood at the call, so it has to be built
    // again after this change.
    index.left_out = {{"BARE.STM", "has no marked world"}};
    page = site_index_html(index);
    EXPECT_NE(page.find("1 world in 1 star system; 1 file left out"), std::string::npos);
    EXPECT_NE(page.find("<h2>Files left out</h2>"), std::string::npos);
}

} // namespace
} // namespace geoscribe
