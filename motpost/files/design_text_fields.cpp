/*
 * Reaches the values of a DesignRecord through a FieldId of part, entry and field, so that callers
 * can read, set and compare them without knowing the record's members. Constant tables give slot
 * and weapon fields their key, member and width, the field number being the row. A width above 0
 * marks a text, and is_text decides from it whether text_of and set_text or real_of and set_real
 * apply. The entry and field numbers index the arrays unchecked, so they have to be within the
 * part's shape.
 */
#include "motpost/files/design_text_fields.h"

#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"

#include <cmath>
#include <span>

namespace motpost::design_fields {
namespace {

// A field of a record: a text of its width or a real.
template <class Record>
struct RecordField {
    std::string_view key;
    // A text field has this pointer set and real null, a number field the reverse. Following the
    // null one is undefined, so the kind of the field has to be known before either is used.
    std::string Record::*text;
    float Record::*real;
    // Stays 0 for a number, which is how is_text tells the two kinds apart; a text row without its
    // width would be taken for a number.
    std::size_t width = 0;
};

using SlotField = RecordField<SlotRecord>;
using WeaponField = RecordField<WeaponRecord>;

// In the order of slot_field.
constexpr SlotField slot_fields[] = {
    {"name", &SlotRecord::name, nullptr, slot_name_width},
    {"code", &SlotRecord::code, nullptr, 1},
    {"value1", nullptr, &SlotRecord::value1},
    {"value2", nullptr, &SlotRecord::value2},
    {"value3", nullptr, &SlotRecord::value3},
    {"value4", nullptr, &SlotRecord::value4},
    {"value5", nullptr, &SlotRecord::value5},
    {"volume", nullptr, &SlotRecord::volume},
    {"weight", nullptr, &SlotRecord::weight},
    {"cost", nullptr, &SlotRecord::cost},
    {"power", nullptr, &SlotRecord::power},
};

// In the order of weapon_field; the extras follow, held in an array of their own.
constexpr WeaponField weapon_fields[] = {
    {"count", nullptr, &WeaponRecord::count},
    {"name", &WeaponRecord::name, nullptr, weapon_name_width},
    {"volume", nullptr, &WeaponRecord::volume},
    {"weight", nullptr, &WeaponRecord::weight},
    {"cost", nullptr, &WeaponRecord::cost},
    {"power", nullptr, &WeaponRecord::power},
    {"pen", nullptr, &WeaponRecord::pen},
    {"att", nullptr, &WeaponRecord::att},
    {"damage", &WeaponRecord::damage, nullptr, 5},
    {"max_range", &WeaponRecord::max_range, nullptr, 4},
    {"rof", &WeaponRecord::rof, nullptr, 4},
    {"sig", &WeaponRecord::sig, nullptr, 1},
    {"max_target", nullptr, &WeaponRecord::max_target},
    {"danger", nullptr, &WeaponRecord::danger},
    {"spare", nullptr, &WeaponRecord::spare},
};
// Indexed by the field number less extra1: field 17 less 15 gives element 2, "extra3".
constexpr std::string_view extra_keys[] = {"extra1", "extra2", "extra3", "extra4"};

// In the order of design_field, whose numbers index it directly.
constexpr std::string_view design_keys[] = {"name", "tl", "available_volume", "available_lift",
                                            "available_power"};

// How many entries a part has, numbered from 1, and how many fields each.
struct PartShape {
    Part part;
    int entries;
    // The field numbers run from 0 to one below this. For the list parts it is 1, as an entry
    // there is a single number.
    int fields;
};
// clang-format off
constexpr PartShape part_shapes[] = {
    {Part::design,         1,                                design_field::count},
    {Part::slot,           table_size::design_slots,         slot_field::count},
    {Part::sensor,         table_size::sensors,              1},
    {Part::communicator,   table_size::communicators,        1},
    {Part::weapon,         table_size::weapons,              weapon_field::fields},
    {Part::environment,    table_size::environment_options,  1},
    {Part::vehicle_crew,   table_size::vehicle_crew_roles,   1},
    {Part::accessory,      table_size::weapon_accessories,   1},
    {Part::custom_feature, table_size::custom_features,      slot_field::count},
    {Part::face,           table_size::faces,                1},
};
// clang-format on

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// Slots and custom features are both SlotRecords, so one table of fields serves them.
bool is_slot_like(Part part) {
    return part == Part::slot || part == Part::custom_feature;
}

// The extras have no row in weapon_fields, which ends at spare (14), so this has to be asked
// before that table is indexed with a weapon's field.
bool is_extra(FieldId field) {
    return field.part == Part::weapon && field.field >= weapon_field::extra1;
}

// The record of a slot or feature field; Design is DesignRecord or const DesignRecord.
template <class Design>
auto& slot_record(Design& design, FieldId field) {
    // The entry number, counted from 1, is the array index as it stands; nothing is subtracted.
    return field.part == Part::slot ? design.slots[at(field.index)]
                                    : design.custom_features[at(field.index)];
}

template <class Design>
auto& weapon_extra(Design& design, FieldId field) {
    // The extras are used from element 1 on: extra1 (15) gives 15 - 15 + 1 = 1 and extra4 (18)
    // gives 4.
    return design.weapons[at(field.index)].extras[at(field.field - weapon_field::extra1 + 1)];
}

// The one real of a list part (the choices, the crew, the faces) or of the design's own figures.
template <class Design>
auto& single_real(Design& design, FieldId field) {
    switch (field.part) {
    case Part::sensor:
        return design.sensor_choices[at(field.index)];
    case Part::communicator:
        return design.communicator_choices[at(field.index)];
    case Part::environment:
        return design.environment_choices[at(field.index)];
    case Part::accessory:
        return design.accessory_choices[at(field.index)];
    case Part::vehicle_crew:
        // Of the values held for a crew role, the one at 2 is the stored count.
        return design.vehicle_crew[at(field.index)][2];
    case Part::face:
        return design.face_armour[at(field.index)];
    default:
        break;
    }
    // Reached for the design's own part. The name and the TL are no reals of the record and would
    // fall to the default, the available volume, so callers deal with them first.
    switch (field.field) {
    case design_field::available_lift:
        return design.available_lift;
    case design_field::available_power:
        return design.available_power;
    default:
        return design.available_volume;
    }
}

// Lists part by part, then entry by entry, then field by field: the five design fields come first,
// then the eleven of slot 1, then those of slot 2. The rows of part_shapes thus set the order of
// the whole list.
std::vector<FieldId> every_stored_field() {
    std::vector<FieldId> fields;
    for (const PartShape& shape : part_shapes) {
        // The design has a single entry numbered 0, so first and last are both 0 and the loop runs
        // once.
        const int first = shape.part == Part::design ? 0 : 1;
        const int last = shape.part == Part::design ? 0 : shape.entries;
        for (int index = first; index <= last; ++index) {
            for (int field = 0; field < shape.fields; ++field) {
                fields.push_back({shape.part, index, field});
            }
        }
    }
    return fields;
}

} // namespace

// Built at the first call and kept until the program ends, so the reference may be held.
const std::vector<FieldId>& stored_fields() {
    static const std::vector<FieldId> fields = every_stored_field();
    return fields;
}

bool is_text(FieldId field) {
    return text_width(field) > 0;
}

std::size_t text_width(FieldId field) {
    if (field.part == Part::design) {
        return field.field == design_field::name ? design_name_width : 0;
    }
    if (is_slot_like(field.part)) {
        return slot_fields[at(field.field)].width;
    }
    // Without the test for extras, field 15 and up would read past the end of weapon_fields.
    if (field.part == Part::weapon && !is_extra(field)) {
        return weapon_fields[at(field.field)].width;
    }
    return 0;
}

// For text fields alone: a number field would follow a null member pointer. The text comes back
// with the padding that the record holds.
std::string text_of(const DesignRecord& design, FieldId field) {
    if (field.part == Part::design) {
        return design.name;
    }
    if (is_slot_like(field.part)) {
        return slot_record(design, field).*slot_fields[at(field.field)].text;
    }
    return design.weapons[at(field.index)].*weapon_fields[at(field.field)].text;
}

void set_text(DesignRecord& design, FieldId field, std::string_view text) {
    const std::string fitted = standutl::fit_width(text, text_width(field));
    if (field.part == Part::design) {
        design.name = fitted;
    } else if (is_slot_like(field.part)) {
        slot_record(design, field).*slot_fields[at(field.field)].text = fitted;
    } else {
        design.weapons[at(field.index)].*weapon_fields[at(field.field)].text = fitted;
    }
}

// For number fields alone. The TL goes first because the record holds it as an int, and the extras
// go before the other weapon fields because they have no row in the table.
float real_of(const DesignRecord& design, FieldId field) {
    if (field.part == Part::design && field.field == design_field::tl) {
        return static_cast<float>(design.tl);
    }
    if (is_slot_like(field.part)) {
        return slot_record(design, field).*slot_fields[at(field.field)].real;
    }
    if (is_extra(field)) {
        return weapon_extra(design, field);
    }
    if (field.part == Part::weapon) {
        return design.weapons[at(field.index)].*weapon_fields[at(field.field)].real;
    }
    return single_real(design, field);
}

void set_real(DesignRecord& design, FieldId field, float value) {
    if (field.part == Part::design && field.field == design_field::tl) {
        // Rounds to the nearest whole number, where a plain cast would cut: 9.6 becomes 10, not 9.
        design.tl = static_cast<int>(std::round(value));
    } else if (is_slot_like(field.part)) {
        slot_record(design, field).*slot_fields[at(field.field)].real = value;
    } else if (is_extra(field)) {
        weapon_extra(design, field) = value;
    } else if (field.part == Part::weapon) {
        design.weapons[at(field.index)].*weapon_fields[at(field.field)].real = value;
    } else {
        single_real(design, field) = value;
    }
}

bool same_in_file(const DesignRecord& a, const DesignRecord& b, FieldId field) {
    if (is_text(field)) {
        return text_of(a, field) == text_of(b, field);
    }
    // Compares the numbers after the trip through the file's number form, so a difference too fine
    // for that form does not count as one.
    return standutl::number_item_round_trip(real_of(a, field)) ==
           standutl::number_item_round_trip(real_of(b, field));
}

std::string_view field_key(FieldId field) {
    switch (field.part) {
    case Part::design:
        return design_keys[at(field.field)];
    case Part::slot:
    case Part::custom_feature:
        return slot_fields[at(field.field)].key;
    case Part::weapon:
        return is_extra(field) ? extra_keys[at(field.field - weapon_field::extra1)]
                               : weapon_fields[at(field.field)].key;
    default:
        return "count";
    }
}

// The place of a key in the list is its field number, which field_named relies on. Entry 1 merely
// fills the FieldId, as field_key does not look at the index.
std::vector<std::string> field_keys(Part part) {
    for (const PartShape& shape : part_shapes) {
        if (shape.part != part) {
            continue;
        }
        std::vector<std::string> keys;
        for (int field = 0; field < shape.fields; ++field) {
            keys.emplace_back(field_key({part, 1, field}));
        }
        return keys;
    }
    return {};
}

// Leaves field untouched when nothing matches. For a slot, "value1" gives 2; for a list part
// "count" gives 0.
bool field_named(Part part, std::string_view key, int& field) {
    const std::vector<std::string> keys = field_keys(part);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k] == key) {
            field = static_cast<int>(k);
            return true;
        }
    }
    return false;
}

} // namespace motpost::design_fields
