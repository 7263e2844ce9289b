#include "geoscribe/reports/web_figures.h"

#include "geoscribe/reports/page_layout.h"
#include "standutl/format/number_text.h"
#include "standutl/format/picture_mask.h"
#include "standutl/format/text_util.h"

#include <algorithm>

namespace geoscribe {
namespace {

constexpr char overflow_mark = '%';
// Room for any figure a world has, its digits in groups of three.
constexpr std::string_view grouped_places = "###,###,###,###,###,###";

std::size_t overflow_marks(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), overflow_mark));
}

// The mask with its number field widened to grouped places, its sign and decimals kept: "###.##"
// becomes "###,###,###,###,###,###.##", "+##°" "+###,###,###,###,###,###°".
std::string widened_mask(std::string_view mask) {
    const std::size_t start = mask.find_first_of("+#");
    if (start == std::string_view::npos) {
        return std::string(mask);
    }
    std::size_t end = start + 1;
    while (end < mask.size() && std::string_view("#,.").find(mask[end]) != std::string_view::npos) {
        ++end;
    }
    const std::string_view field = mask.substr(start, end - start);
    const std::size_t point = field.find('.');
    std::string wide = field.front() == '+' ? "+" : "";
    wide += grouped_places;
    if (point != std::string_view::npos) {
        wide += field.substr(point);
    }
    return std::string(mask.substr(0, start)) + wide + std::string(mask.substr(end));
}

} // namespace

std::string web_figure(std::string_view mask, double value) {
    const std::string masked = standutl::format_using(mask, value);
    if (overflow_marks(masked) == overflow_marks(mask)) {
        return standutl::trim_blanks(masked);
    }
    std::string widened = standutl::format_using(widened_mask(mask), value);
    if (overflow_marks(widened) != overflow_marks(mask)) {
        // Beyond every group of places: the figure after the mark, the mark left out.
        widened = masked;
        widened.erase(widened.find(overflow_mark), 1);
    }
    return standutl::trim_blanks(widened);
}

std::string web_degrees(std::string_view mask, double value) {
    return web_figure(degree_mask(mask), value);
}

std::string web_plain(double value) {
    return standutl::number_bare(value);
}

} // namespace geoscribe
