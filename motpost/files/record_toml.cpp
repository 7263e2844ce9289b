/*
 * Turns slot and weapon records into TOML tables and back. The same field lists drive writing and
 * reading, so the two directions agree on the keys. A reader walks the keys that the table holds,
 * not the fields of the record, and passes each value through text_from, real_from or read_reals.
 * A value that does not fit ends in refuse, which throws FormatError, and a key that matches no
 * field goes to pass_over_unknown.
 */
#include "motpost/files/record_toml.h"

#include "motpost/files/shortest_decimal.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/host/text_file.h"

#include <cfloat>
#include <cmath>

namespace motpost::record_toml {
namespace {

// The width matters on reading only, where text_from refuses a longer text and pads a shorter one.
// weapon_record_table does not look at it.
struct WeaponTextField {
    std::string_view key;
    std::string WeaponRecord::*member;
    std::size_t width;
};

struct WeaponRealField {
    std::string_view key;
    float WeaponRecord::*member;
};

constexpr WeaponTextField weapon_text_fields[] = {
    {"name", &WeaponRecord::name, weapon_name_width},
    {"flags", &WeaponRecord::flags, 1},
    {"damage", &WeaponRecord::damage, 5},
    {"max_range", &WeaponRecord::max_range, 4},
    {"rof", &WeaponRecord::rof, 4},
    {"sig", &WeaponRecord::sig, 1},
};

// A field listed here is both written and read, since weapon_record_table and weapon_record_from
// loop over the list.
constexpr WeaponRealField weapon_real_fields[] = {
    {"tl", &WeaponRecord::tl},
    {"count", &WeaponRecord::count},
    {"extra1", &WeaponRecord::extra1},
    {"extra2", &WeaponRecord::extra2},
    {"volume", &WeaponRecord::volume},
    {"weight", &WeaponRecord::weight},
    {"cost", &WeaponRecord::cost},
    {"power", &WeaponRecord::power},
    {"pen", &WeaponRecord::pen},
    {"att", &WeaponRecord::att},
    {"max_target", &WeaponRecord::max_target},
    {"danger", &WeaponRecord::danger},
    {"spare", &WeaponRecord::spare},
};

constexpr std::string_view extras_key = "extras";

[[noreturn]] void refuse(const std::string& place, const std::string& what) {
    throw FormatError(place + " " + what);
}

[[noreturn]] void refuse(const Place& place, const std::string& what) {
    refuse(place.text(), what);
}

// Trimming comes before the conversion, while one byte is still one character.
std::string text_as(std::string_view text, Texts texts) {
    return utf8_text(texts == Texts::trimmed ? standutl::trim_trailing_blanks(text)
                                             : std::string(text));
}

} // namespace

// Whole and real numbers share their words, so whole_from refuses 2.5 with "is a number, not a
// whole number".
std::string type_name(const toml::node& node) {
    switch (node.type()) {
    case toml::node_type::string:
        return "a text";
    case toml::node_type::integer:
    case toml::node_type::floating_point:
        return "a number";
    case toml::node_type::boolean:
        return "true or false";
    case toml::node_type::table:
        return "a table";
    case toml::node_type::array:
        return "an array";
    default:
        return "a date or time";
    }
}

// A whole number beyond 2^53 can lose its last digits in the double. whole_from reads the integer
// itself and keeps them.
std::optional<double> number_value(const toml::node& node) {
    if (const auto* whole = node.as_integer()) {
        return static_cast<double>(whole->get());
    }
    if (const auto* real = node.as_floating_point()) {
        return real->get();
    }
    return std::nullopt;
}

// A key is named in preference to an entry; no constructor sets both. Entries are given as the
// caller counts them, and read_reals counts from 0, so its first value is "entry 0".
std::string Place::text() const {
    if (!key_.empty()) {
        return where_ + ", " + std::string(key_);
    }
    return entry_ == no_entry ? where_ : where_ + ", entry " + std::to_string(entry_);
}

std::string utf8_text(std::string_view text) {
    return standutl::cp437::to_utf8(text);
}

std::string program_text(std::string_view utf8) {
    return standutl::cp437::from_utf8(utf8);
}

// A value already under the key is replaced, unlike with table.insert, which leaves the old one.
void insert_real(toml::table& table, std::string_view key, float value) {
    table.insert_or_assign(key, shortest_decimal(value));
}

void push_real(toml::array& array, float value) {
    array.push_back(shortest_decimal(value));
}

toml::array real_array(std::span<const float> values) {
    toml::array array;
    for (const float value : values) {
        push_real(array, value);
    }
    return array;
}

toml::table slot_record_table(const SlotRecord& record, Texts texts) {
    toml::table table;
    table.insert("name", text_as(record.name, texts));
    table.insert("code", text_as(record.code, texts));
    for (const SlotRealField& field : slot_real_fields) {
        insert_real(table, field.key, record.*field.member);
    }
    return table;
}

toml::table weapon_record_table(const WeaponRecord& record, Texts texts) {
    toml::table table;
    for (const WeaponTextField& field : weapon_text_fields) {
        table.insert(field.key, text_as(record.*field.member, texts));
    }
    for (const WeaponRealField& field : weapon_real_fields) {
        insert_real(table, field.key, record.*field.member);
    }
    table.insert(extras_key, real_array(record.extras));
    return table;
}

float real_from(const toml::node& node, const Place& place) {
    const std::optional<double> number = number_value(node);
    if (!number) {
        refuse(place, "is " + type_name(node) + ", not a number");
    }
    const double value = *number;
    // This test must come before the range test: a NaN compares false with FLT_MAX and would pass
    // there, and an infinity would get the wrong message.
    if (!std::isfinite(value)) {
        refuse(place, "is not a finite number");
    }
    // Compared as a double, before the cast, because converting a double beyond the range of a
    // float is undefined. So 1e39 is refused, while a tiny value such as 1e-50 is let through and
    // becomes 0.
    if (std::fabs(value) > FLT_MAX) {
        refuse(place, "is out of the range of a 32-bit real");
    }
    return static_cast<float>(value);
}

std::string text_from(const toml::node& node, const Place& place, std::size_t width) {
    const auto* text = node.as_string();
    if (text == nullptr) {
        refuse(place, "is " + type_name(node) + ", not a text");
    }
    // The width counts the program's characters, so the length is taken after the conversion. An
    // accented letter that takes two bytes in UTF-8 counts as one.
    const std::string characters = program_text(text->get());
    if (characters.size() > width) {
        refuse(place, "is longer than " + std::to_string(width) + " characters");
    }
    return standutl::fit_width(characters, width);
}

long long whole_from(const toml::node& node, const Place& place) {
    const auto* whole = node.as_integer();
    if (whole == nullptr) {
        refuse(place, "is " + type_name(node) + ", not a whole number");
    }
    return whole->get();
}

// A null node stands for a key that was not found and gets a message of its own. The reference
// returned points into the node, so it is good only while the parsed document lives.
const toml::table& table_from(const toml::node* node, const std::string& place) {
    if (node == nullptr) {
        refuse(place, "is missing");
    }
    const auto* table = node->as_table();
    if (table == nullptr) {
        refuse(place, "is " + type_name(*node) + ", not a table");
    }
    return *table;
}

const toml::array& array_from(const toml::node* node, const std::string& place) {
    if (node == nullptr) {
        refuse(place, "is missing");
    }
    const auto* array = node->as_array();
    if (array == nullptr) {
        refuse(place, "is " + type_name(*node) + ", not an array");
    }
    return *array;
}

// The size is checked before anything is stored, but the entries are stored one by one: when a
// later entry is refused, the earlier ones have already been overwritten.
void read_reals(const toml::node* node, const std::string& place, std::span<float> values) {
    const toml::array& array = array_from(node, place);
    if (array.size() != values.size()) {
        refuse(place, "has " + std::to_string(array.size()) + " entries, not " +
                          std::to_string(values.size()));
    }
    for (std::size_t index = 0; index < values.size(); ++index) {
        values[index] = real_from(array[index], Place(place, index));
    }
}

// A null list makes the reader strict. With a list, the key is noted and the caller goes on to the
// next one.
void pass_over_unknown(const toml::key& key, const std::string& place, UnknownKeys* unknown) {
    if (unknown == nullptr) {
        refuse(place, "has an unknown key \"" + std::string(key.str()) + "\"");
    }
    unknown->push_back({place, std::string(key.str()), static_cast<int>(key.source().begin.line)});
}

SlotRecord slot_record_from(const toml::node& node, const std::string& place,
                            UnknownKeys* unknown) {
    const auto* table = node.as_table();
    if (table == nullptr) {
        refuse(place, "is " + type_name(node) + ", not a table");
    }
    // Only the keys present are visited, so a field left out keeps what a fresh SlotRecord holds
    // and is not padded by text_from.
    SlotRecord record;
    for (const auto& [key, value] : *table) {
        const std::string_view name = key.str();
        if (name == "name") {
            record.name = text_from(value, Place(place, name), slot_name_width);
            continue;
        }
        if (name == "code") {
            record.code = text_from(value, Place(place, name), 1);
            continue;
        }
        bool known = false;
        for (const SlotRealField& field : slot_real_fields) {
            if (name == field.key) {
                record.*field.member = real_from(value, Place(place, name));
                known = true;
            }
        }
        if (!known) {
            pass_over_unknown(key, place, unknown);
        }
    }
    return record;
}

WeaponRecord weapon_record_from(const toml::node& node, const std::string& place,
                                UnknownKeys* unknown) {
    const auto* table = node.as_table();
    if (table == nullptr) {
        refuse(place, "is " + type_name(node) + ", not a table");
    }
    WeaponRecord record;
    for (const auto& [key, value] : *table) {
        const std::string_view name = key.str();
        // Set by a match in the text fields, the real fields or the extras; only a key that misses
        // all three is unknown.
        bool known = false;
        for (const WeaponTextField& field : weapon_text_fields) {
            if (name == field.key) {
                record.*field.member = text_from(value, Place(place, name), field.width);
                known = true;
            }
        }
        for (const WeaponRealField& field : weapon_real_fields) {
            if (name == field.key) {
                record.*field.member = real_from(value, Place(place, name));
                known = true;
            }
        }
        // The place is lengthened with the key, so that a bad third value is reported as "...,
        // extras, entry 2". The joined string is a temporary that lives until read_reals returns,
        // which the Place objects made there rely on, as they hold a reference to it.
        if (name == extras_key) {
            read_reals(&value, place + ", " + std::string(name), record.extras);
            known = true;
        }
        if (!known) {
            pass_over_unknown(key, place, unknown);
        }
    }
    return record;
}

std::string read_toml_file(const std::filesystem::path& path) {
    return standutl::read_utf8_text(path);
}

void write_toml_file(const std::filesystem::path& path, std::string_view text) {
    // The host's text files take lines of the program's characters; every text of ours comes
    // from them, so the way there and back to UTF-8 loses nothing.
    std::vector<std::string> lines;
    // Each line is cut at its newline. A newline at the very end adds no empty line: "a\nb\n"
    // gives two lines, as start then equals the size and the loop stops. Empty lines in between
    // are kept.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.push_back(program_text(text.substr(start, end - start)));
        start = end + 1;
    }
    standutl::write_text_lines(path, lines);
}

} // namespace motpost::record_toml
