// The pictures of a design's card, drawn as inline SVG from the slot groups' figures: for the
// volume, the weight (when the drive gives lift) and the power, one bar of the groups end to end
// on an axis that reaches past what is available, with a line where the available figure stands,
// so that an over-full design shows which groups lie beyond it (each such group is marked
// "beyond", the excess shaded); and the cost of each group as its share of the total. A table
// gives the same figures by group in words.
//
// The figures are marked for a reader that is not a person: each chart carries data-resource,
// its limit line data-value, each bar part data-part and data-figure, each grid line data-value.
#pragma once

#include "motpost/model/design_record.h"
#include "standutl/web/html_writer.h"

namespace motpost {

// The section "Where it goes": the pictures and the table.
void write_load_charts(standutl::MarkupWriter& out, const DesignRecord& design);

} // namespace motpost
