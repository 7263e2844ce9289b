// A design's card: one self-contained web page (HTML5, UTF-8, no script, nothing fetched) that
// holds every item of the design's profile, laid out for reading and printing on one or two A4 or
// Letter pages. The identification at the top (name, class, TL, cost in its unit) with whether
// the design fits and, where it does not, every limit it exceeds; then the profile's sections
// (hull, power, drives with their speeds and range, electronics, weapons as a table, defences,
// control, crew and accommodation, other), the notes, and pictures of where the volume, the
// weight (when the design has lift) and the power go by group against what is available, and of
// the cost by group as shares of the whole; the profile's footer with the date last.
#pragma once

#include "motpost/model/design_record.h"

#include <string>
#include <vector>

namespace motpost {

// Marks a page as a design card, so that a run that writes cards into a directory knows its
// own pages from others there.
inline constexpr std::string_view card_mark = "motpost-design-card";

struct CardContent {
    const DesignRecord& design; // recalculated, as a load leaves it
    const Catalogue& catalogue;
    std::vector<std::string> notes; // the notes the profile copies (copied_notes)
    std::string date;               // as the profile's footer shows it ("31 Dec 2026")
};

std::string design_card_html(const CardContent& content);

// Whether the design fits, and where it does not, every limit it exceeds and by how much to a
// tenth: "Fits", "Does not fit: volume over by 16.9 kl, power over by 0.4 MW".
std::string fit_summary(const DesignRecord& design);

} // namespace motpost
