/*
 * Checks how pages are compared and written to disk. Two pages that differ just in the date after
 * their label count as the same, and write_web_page then leaves the file alone, so a later run
 * does not touch unchanged pages.
 */
#include "geoscribe/reports/web_page_files.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace geoscribe {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::TempDir;

TEST(WebPageFiles, PagesThatDifferOnlyInTheirDatesAreTheSame) {
    EXPECT_TRUE(same_page_but_for_date("<p>Generation date: 12-31-2026, seed 5</p>",
                                       "<p>Generation date: 01-02-2027, seed 5</p>"));
    EXPECT_FALSE(same_page_but_for_date("<p>Generation date: 12-31-2026, seed 5</p>",
                                        "<p>Generation date: 12-31-2026, seed 6</p>"));
    EXPECT_FALSE(same_page_but_for_date("<p>A</p>", "<p>B</p>"));
    // The label alone does not excuse a difference: "1" and "1x" after it are still two different
    // pages.
    EXPECT_FALSE(same_page_but_for_date("Generation date: 1", "Generation date: 1x"));
}

TEST(WebPageFiles, APageIsWrittenOnlyWhenItChanged) {
    TempDir dir;
    // The folders "deep" and "er" are not made here, so the write has to create them.
    const fs::path page = dir.path() / "deep" / "er" / "MOONS-1.html";
    EXPECT_EQ(write_web_page(page, "<p>Generation date: 12-31-2026</p>\n"), PageWrite::written);
    const auto written_at = fs::last_write_time(page);
    EXPECT_EQ(write_web_page(page, "<p>Generation date: 01-01-2027</p>\n"), PageWrite::unchanged);
    // The old date stays in the file, which shows that the second write was skipped rather than
    // repeated.
    EXPECT_EQ(read_file(page), "<p>Generation date: 12-31-2026</p>\n");
    EXPECT_EQ(fs::last_write_time(page), written_at);
    EXPECT_EQ(write_web_page(page, "<p>other</p>\n"), PageWrite::written);
    EXPECT_EQ(read_file(page), "<p>other</p>\n");
    // The folder and the extension are dropped, then the number is added after a hyphen.
    EXPECT_EQ(world_page_name("sub/Veltrane.stm", 12), "Veltrane-12.html");
}

} // namespace
} // namespace geoscribe
