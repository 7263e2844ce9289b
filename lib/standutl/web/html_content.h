// A page's content (page_content.h) written as markup: each section as <section> with its
// <h2>, label and value pairs two to a row, tables with their heading row, figures with their
// caption, groups as <div>s of their class.
#pragma once

#include "standutl/web/html_writer.h"
#include "standutl/web/page_content.h"

namespace standutl {

void write_html_block(MarkupWriter& out, const PageBlock& block);

void write_html_section(MarkupWriter& out, const PageSection& section);

} // namespace standutl
