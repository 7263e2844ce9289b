// The TOML form of the design model's records, shared by the catalogue file and the hand-over
// state file: a slot record is a table with the keys name, code, base, value1 .. value6, volume,
// weight, cost and power (a key left out is 0 or empty); a weapon record one with its own field
// names. Texts are code page 437 inside the program and UTF-8 in the files; reals are written as
// their shortest decimal and read back to the same 32-bit value.
//
// Reading refuses what does not fit: a value of the wrong type, a real out of the 32-bit range, a
// text wider than its field, an unknown key (unless the reader lists it to warn of it), an array
// of the wrong size. The message names the place it was given ("table drive_types, entry 7") and
// the key.
#pragma once

#include "motpost/model/design_record.h"
#include "standutl/format/toml.h"

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace motpost::record_toml {

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a value is, as a message tells it: "a text", "a number", "true or false", "a table",
// "an array" or "a date or time".
std::string type_name(const toml::node& node);

// The value of a number, whole or real; nothing for a value of another type.
std::optional<double> number_value(const toml::node& node);

struct SlotRealField {
    std::string_view key;
    float SlotRecord::*member;
};

// The reals of a slot record in their order.
inline constexpr SlotRealField slot_real_fields[] = {
    {"base", &SlotRecord::base},     {"value1", &SlotRecord::value1},
    {"value2", &SlotRecord::value2}, {"value3", &SlotRecord::value3},
    {"value4", &SlotRecord::value4}, {"value5", &SlotRecord::value5},
    {"value6", &SlotRecord::value6}, {"volume", &SlotRecord::volume},
    {"weight", &SlotRecord::weight}, {"cost", &SlotRecord::cost},
    {"power", &SlotRecord::power},
};

// Code page 437 text as UTF-8 and back.
std::string utf8_text(std::string_view text);
std::string program_text(std::string_view utf8);

// A real as its shortest decimal.
void insert_real(toml::table& table, std::string_view key, float value);
void push_real(toml::array& array, float value);
toml::array real_array(std::span<const float> values);

// How a record's texts go into its table: whole at their width (files that give the record
// back), or without their trailing blanks (what a reader of the JSON output wants).
enum class Texts { whole, trimmed };

toml::table slot_record_table(const SlotRecord& record, Texts texts = Texts::whole);
toml::table weapon_record_table(const WeaponRecord& record, Texts texts = Texts::whole);

// Where a value lies, as a message names it ("table sensors, entry 3, weight"): the text is
// made only for a message, not for every value that is read well.
class Place {
public:
    Place(const std::string& where) : where_(where) {} // NOLINT: a place named whole
    Place(const std::string& where, std::string_view key) : where_(where), key_(key) {}
    Place(const std::string& where, std::size_t entry) : where_(where), entry_(entry) {}
    std::string text() const;

private:
    const std::string& where_;
    std::string_view key_;
    std::size_t entry_ = no_entry;
    static constexpr std::size_t no_entry = static_cast<std::size_t>(-1);
};

// The node as a real (a TOML integer or float) within the 32-bit range.
float real_from(const toml::node& node, const Place& place);
// The node as a text of at most `width` characters, padded with blanks to the width.
std::string text_from(const toml::node& node, const Place& place, std::size_t width);
// A whole number.
long long whole_from(const toml::node& node, const Place& place);

// The node as a table or an array, else FormatError.
const toml::table& table_from(const toml::node* node, const std::string& place);
const toml::array& array_from(const toml::node* node, const std::string& place);
// An array of exactly values.size() reals, read into values.
void read_reals(const toml::node* node, const std::string& place, std::span<float> values);

// A key that a reader does not know: the place of the table that holds it, and its line in the
// file (0 for a table made in memory).
struct UnknownKey {
    std::string place;
    std::string key;
    int line = 0;
};
using UnknownKeys = std::vector<UnknownKey>;

// An unknown key in a table: refused, or, with `unknown` given, left out and listed there.
void pass_over_unknown(const toml::key& key, const std::string& place, UnknownKeys* unknown);

// A slot record or a weapon record; its unknown keys as pass_over_unknown takes them.
SlotRecord slot_record_from(const toml::node& node, const std::string& place, UnknownKeys* unknown);
WeaponRecord weapon_record_from(const toml::node& node, const std::string& place,
                                UnknownKeys* unknown);

// A TOML file's text (UTF-8) through the host's text files: read in either encoding they take,
// written whole through a temporary file and a rename. Throw standutl::DiskError.
std::string read_toml_file(const std::filesystem::path& path);
void write_toml_file(const std::filesystem::path& path, std::string_view text);

} // namespace motpost::record_toml
