// A small column chart of how often each of a few values occurs (the starports of a list of
// worlds, their tech levels): one column a value, in the order given, as high as its count, the
// count above it and the value under it. The page's style sheet colours the classes
// count-column, count-value and count-label.
#pragma once

#include "standutl/web/html_writer.h"

#include <span>
#include <string>
#include <string_view>

namespace standutl {

struct CountColumn {
    std::string label; // program text (code page 437)
    int count = 0;
};

// An <svg> sized to its columns; the label names the chart for those who cannot see it. No
// columns draw an empty chart of the same height.
void write_count_chart(MarkupWriter& writer, std::span<const CountColumn> columns,
                       std::string_view label);

} // namespace standutl
