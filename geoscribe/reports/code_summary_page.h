// Report page 7: the legend of the religious, law and technology profiles, with the world's own
// profiles in its free cells; on paper it ends with the date of generation.
#pragma once

#include "geoscribe/reports/report_pages.h"
#include "geoscribe/reports/report_sink.h"

#include <string_view>
#include <vector>

namespace geoscribe {

void write_code_summary_page(ReportPages& report, ReportSink& sink);

// The legend's columns of meanings, one for each kind of profile.
enum class ProfileLegend { religious, law, technology };

// What each character of such a profile stands for, by position from the first: the legend's
// fixed texts of that column from its first line down to its first cell that holds none
// ("God View", "Spiritual Aim", ... for the religious profile). "-" marks a position that only
// separates.
std::vector<std::string_view> profile_meanings(ProfileLegend legend_column);

} // namespace geoscribe
