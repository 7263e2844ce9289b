/*
 * Turns numbers read from a design into slot reals, catalogue entries and texts, where an index
 * outside a table or list yields one shared blank record or empty text.
 */
#include "motpost/model/design_record.h"

#include <cmath>

namespace motpost {
namespace {

constexpr float SlotRecord::*real_fields[SlotRecord::real_positions] = {
    &SlotRecord::base,   &SlotRecord::value1, &SlotRecord::value2, &SlotRecord::value3,
    &SlotRecord::value4, &SlotRecord::value5, &SlotRecord::value6,
};

const SlotRecord blank_entry{};
const std::string no_text;

} // namespace

// The position is not checked here, so callers must keep it within 0 to 6.
float& SlotRecord::real_at(int position) {
    return this->*real_fields[position];
}

float SlotRecord::real_at(int position) const {
    return this->*real_fields[position];
}

const SlotRecord& CatalogueTable::at(int index) const {
    return contains(index) ? entries_[static_cast<std::size_t>(index)] : blank_entry;
}

SlotRecord* CatalogueTable::entry(int index) {
    return contains(index) ? &entries_[static_cast<std::size_t>(index)] : nullptr;
}

const std::string& list_text(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : no_text;
}

int table_index(float value) {
    // Tested before the cast, since converting a float beyond the range of int is undefined; the
    // cast then drops the fraction, so 12.9 gives 12.
    if (!std::isfinite(value) || std::fabs(value) > 1e6f) {
        return 0;
    }
    return static_cast<int>(value);
}

} // namespace motpost
