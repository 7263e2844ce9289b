// A world filled by hand with every field the report pages read, and small tools to render a
// page on the in-memory screen or in its printed form and to build expected rows column by
// column.
#pragma once

#include "geoscribe/reports/report_pages.h"
#include "geoscribe/world_record.h"
#include "test_host.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace geoscribe::report_testing {

WorldRecord sample_world();

// A row built from texts placed at columns (counted from 1).
class Row {
public:
    Row& at(int column, std::string_view text);
    const std::string& text() const { return text_; }
    operator std::string() const { return text_; }

private:
    std::string text_;
};

// The lines of a printed text, each without its CR LF.
std::vector<std::string> printed_lines(const std::string& text);

// The screen rows from first_row on show the lines (trailing blanks aside, as the cells do not
// keep them apart from the rest of the row).
void expect_screen_rows(const testing_support::TestHost& host, int first_row,
                        std::span<const std::string> lines);

// A page drawn on the in-memory screen; its menu line is left with Enter.
void render_on_screen(testing_support::TestHost& host, WorldRecord& world, int page);

// A page in its printed form.
std::vector<std::string> render_printed(testing_support::TestHost& host, WorldRecord& world,
                                        int page);

// The text as the cells hold it: each "°" of the (UTF-8) source as the degree sign's byte.
std::string degrees(std::string_view text);

} // namespace geoscribe::report_testing
