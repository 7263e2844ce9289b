// The values that a design file stores, each named by where it sits in the design record: the
// design's own (name, TL, available volume, lift and power), the fields of the design slots, of
// the weapons and of the custom features, the choices of the sensors, communicators, environment
// options and weapon accessories, the vehicle crew and the armour by face. The text form of a
// design says which of them it writes under which key, and compares two designs field by field
// as the design file would hold them.
#pragma once

#include "motpost/model/design_record.h"

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace motpost::design_fields {

enum class Part : unsigned char {
    design,
    slot,
    sensor,
    communicator,
    weapon,
    environment,
    vehicle_crew,
    accessory,
    custom_feature,
    face,
};

// The design's own fields.
namespace design_field {
inline constexpr int name = 0;
inline constexpr int tl = 1;
inline constexpr int available_volume = 2;
inline constexpr int available_lift = 3;
inline constexpr int available_power = 4;
inline constexpr int count = 5;
} // namespace design_field

// The fields of a design slot and of a custom feature, in the order the file holds them.
namespace slot_field {
inline constexpr int name = 0;
inline constexpr int code = 1;
inline constexpr int value1 = 2; // value1 .. value5 follow one another
inline constexpr int value2 = 3;
inline constexpr int value3 = 4;
inline constexpr int value4 = 5;
inline constexpr int value5 = 6;
inline constexpr int volume = 7;
inline constexpr int weight = 8;
inline constexpr int cost = 9;
inline constexpr int power = 10;
inline constexpr int count = 11;
} // namespace slot_field

// The fields of a weapon, in the order the file holds them.
namespace weapon_field {
inline constexpr int count = 0;
inline constexpr int name = 1;
inline constexpr int volume = 2;
inline constexpr int weight = 3;
inline constexpr int cost = 4;
inline constexpr int power = 5;
inline constexpr int pen = 6;
inline constexpr int att = 7;
inline constexpr int damage = 8;
inline constexpr int max_range = 9;
inline constexpr int rof = 10;
inline constexpr int sig = 11;
inline constexpr int max_target = 12;
inline constexpr int danger = 13;
inline constexpr int spare = 14;
inline constexpr int extra1 = 15; // extras 1-4 follow one another
inline constexpr int extra4 = 18;
inline constexpr int fields = 19;
} // namespace weapon_field

// One stored field: its part, the entry of the part (the slot, weapon, feature, choice, crew role
// or face, from 1; 0 for the design's own) and the field of the entry (0 for a list of choices).
struct FieldId {
    Part part = Part::design;
    int index = 0;
    int field = 0;

    auto operator<=>(const FieldId&) const = default;
};

inline constexpr FieldId slot_field_id(int slot, int field) {
    return {Part::slot, slot, field};
}
// A field of the design's own, and one of a weapon or a custom feature whose entry is filled in
// when the fields of one are asked for.
inline constexpr FieldId design_field_id(int field) {
    return {Part::design, 0, field};
}
inline constexpr FieldId weapon_field_id(int field) {
    return {Part::weapon, 0, field};
}
inline constexpr FieldId feature_field_id(int field) {
    return {Part::custom_feature, 0, field};
}

// Every field the design file stores, in the file's order.
const std::vector<FieldId>& stored_fields();

bool is_text(FieldId field);
// The width of a text field.
std::size_t text_width(FieldId field);

// A text field as the record holds it, and set (cut or padded to its width).
std::string text_of(const DesignRecord& design, FieldId field);
void set_text(DesignRecord& design, FieldId field, std::string_view text);

// A number field (the TL as the whole number it is), and set.
float real_of(const DesignRecord& design, FieldId field);
void set_real(DesignRecord& design, FieldId field, float value);

// True when the design file writes the field of both designs the same.
bool same_in_file(const DesignRecord& a, const DesignRecord& b, FieldId field);

// The name of a field within its entry: "name", "code", "value1" .. "value5", "volume", "weight",
// "cost", "power" of a slot or feature; the weapon's field names ("spare", "extra1" .. "extra4");
// "available_power" and the like of the design.
std::string_view field_key(FieldId field);

// The field of an entry of the part by that name; false when the part has no such field.
bool field_named(Part part, std::string_view key, int& field);

// The names field_named takes for a part, for the nearest names of a message.
std::vector<std::string> field_keys(Part part);

} // namespace motpost::design_fields
