#include "geoscribe/star_system/star_row.h"

#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"

namespace geoscribe {

std::string star_row_of(std::string_view star_type) {
    if (star_type.empty()) {
        return {};
    }
    // The letter is read in upper case, as the starport letter is: "g2" is a G star.
    const char spectral_class = standutl::to_upper(star_type.substr(0, 1)).front();
    const double subtype = standutl::numeric_value(star_type.substr(star_type.size() - 1));
    char row_digit = subtype < 5 ? '0' : '5';
    if (subtype == 9 && spectral_class == 'M') {
        row_digit = '9';
    }
    return std::string{spectral_class, row_digit};
}

} // namespace geoscribe
