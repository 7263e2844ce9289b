// A page's content (page_content.h) written as Markdown: each section under a second-level
// heading, its subheadings on the third level; label and value pairs and tables as pipe tables,
// a table marked for it as a list; a figure as its caption in italics followed by the table of
// its figures; a group's blocks one after another.
#pragma once

#include "standutl/web/markdown_writer.h"
#include "standutl/web/page_content.h"

namespace standutl {

// The headings of the table that label and value pairs become.
inline constexpr std::string_view markdown_fact_heading = "Item";
inline constexpr std::string_view markdown_value_heading = "Value";

void write_markdown_block(MarkdownWriter& out, const PageBlock& block);

void write_markdown_section(MarkdownWriter& out, const PageSection& section);

} // namespace standutl
