#include "geoscribe/star_system/star_row.h"

#include "standutl/format/number_text.h"

namespace geoscribe {

std::string star_row_of(std::string_view star_type) {
    if (star_type.empty()) {
        return {};
    }
    const char spectral_class = star_type.front();
    const double subtype = standutl::numeric_value(star_type.substr(star_type.size() - 1));
    char row_digit = subtype < 5 ? '0' : '5';
    if (subtype == 9 && spectral_class == 'M') {
        row_digit = '9';
    }
    return std::string{spectral_class, row_digit};
}

} // namespace geoscribe
