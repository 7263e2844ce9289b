/*
 * Turns the TOML text of a design into a DesignRecord. TextReader starts from a reset design,
 * takes the tables one by one, finds the stored field behind each key through the schema, and sets
 * it through design_fields. A fault in the text throws a DesignTextError at once, while doubtful
 * but usable values are gathered as warnings. Importing goes further: the design is written out as
 * design file lines, the values that do not survive this are warned of, and the lines are loaded
 * with a calculation. The loaded design, not the one read from the text, is then the result.
 */
#include "motpost/files/design_text_reader.h"

#include "motpost/files/design_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/files/design_text_schema.h"
#include "motpost/files/nearest_names.h"
#include "motpost/files/record_toml.h"
#include "motpost/model/design_reset.h"
#include "standutl/format/cp437.h"
#include "standutl/format/number_text.h"
#include "standutl/format/text_util.h"
#include "standutl/format/toml.h"

#include <cfloat>
#include <cmath>
#include <map>

namespace motpost {
namespace {

using namespace text_form;
using design_fields::FieldId;
using design_fields::Part;

// These limits hold for keys of the tl kind; a TL given under [kept] is read as a plain number and
// does not meet them.
constexpr int lowest_tl = 1;
constexpr int highest_tl = 32;
constexpr int first_arrangement = 1;
constexpr int last_arrangement = 3;
constexpr int highest_code_digit = 9;

// The line where the value starts, not its key. Refusals and warnings quote it, and the check for
// values set twice orders by it.
int line_of(const toml::node& node) {
    return static_cast<int>(node.source().begin.line);
}

std::string in_quotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::vector<std::string> name_list(const std::vector<NamedValue>& names) {
    std::vector<std::string> list;
    for (const NamedValue& named : names) {
        list.push_back(named.name);
    }
    return list;
}

template <class Items, class NameOf>
std::vector<std::string> names_in(const Items& items, NameOf name_of) {
    std::vector<std::string> names;
    for (const auto& item : items) {
        names.emplace_back(name_of(item));
    }
    return names;
}

// A whole number within a range, written as digits ("12").
std::optional<int> whole_in(std::string_view text, int first, int last) {
    // At most four digits are let through, so std::stoi can neither fail nor overflow. An empty
    // text, "-1" and "1.5" give nothing; "007" is taken as 7.
    if (text.empty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int value = std::stoi(std::string(text));
    return value >= first && value <= last ? std::optional<int>(value) : std::nullopt;
}

// A TL check waiting for the design's TL, which may come later in the text.
struct ComponentTl {
    // Kept with the check because the TOML node is no longer at hand when the warning is made.
    int line;
    std::string name;
    int tl;
};

// Reads one text and is then spent, since read moves the result out. It holds a view of the source
// name and a reference to the catalogue, so both must outlive it.
class TextReader {
public:
    TextReader(std::string_view source, const Catalogue& catalogue, const DesignRecord& start)
        : source_(source), catalogue_(catalogue) {
        // The program version and the template slot come from the caller's start and are in place
        // before reset_design runs, so the reset finds the caller's template in the record and not
        // a fresh record's. Keep this order.
        result_.design.program_version = start.program_version;
        result_.design.slot(slot::template_slot) = start.slot(slot::template_slot);
        reset_design(result_.design);
    }

    DesignFromText read(std::string_view text) {
        toml::table root;
        // The parser's own exception is turned into a DesignTextError, so callers have one kind of
        // error to catch for a bad text.
        try {
            root = toml::parse(text, source_);
        } catch (const toml::parse_error& error) {
            refuse(static_cast<int>(error.source().begin.line),
                   "this is not TOML: " + std::string(error.description()));
        }
        for (const auto& [key, node] : root) {
            read_table(key.str(), node);
        }
        // Comes after the reading, so a misspelled required table is refused as an unknown one,
        // with the nearest names, before it could be told as missing. A missing table has no line,
        // hence the 0.
        for (const Group& group : groups()) {
            if (group.required && !root.contains(group.table)) {
                refuse(0, "the table [" + std::string(group.table) +
                              "] is missing: every design has one");
            }
        }
        // Waits until all tables are read, as the design's TL may be set by a table that comes
        // after the component's.
        check_component_tls();
        return std::move(result_);
    }

private:
    // Throws, so code after a call may rely on what was tested: a pointer is not null, an optional
    // has a value. A line of 0 or less leaves the line out of the message.
    [[noreturn]] void refuse(int line, const std::string& what) const {
        const std::string where = line > 0 ? " line " + std::to_string(line) : std::string();
        throw DesignTextError(std::string(source_) + where + ": " + what, line);
    }

    void warn(int line, const std::string& what) {
        result_.warnings.push_back(std::string(source_) + " line " + std::to_string(line) + ": " +
                                   what);
    }

    // Serves the suggestions for an unknown table. A count table with a parent is left out,
    // because it is written inside its group and not at the top level.
    static std::vector<std::string> top_level_tables() {
        std::vector<std::string> tables =
            names_in(groups(), [](const Group& g) { return g.table; });
        for (const CountTable& counts : count_tables()) {
            if (counts.parent.empty()) {
                tables.emplace_back(counts.table);
            }
        }
        for (const std::string_view table : {weapons_table().table, custom_features_table().table,
                                             slot_names_table, kept_table, computed_table}) {
            tables.emplace_back(table);
        }
        return tables;
    }

    // The first match decides which reader takes the table, and a name that matches none is
    // refused. The readers get the node as a table except for weapons and custom features, which
    // are arrays of tables and check their own form.
    void read_table(std::string_view name, const toml::node& node) {
        // Tested before the form of the node, so whatever stands under this name is passed over
        // without a check, and editing a figure there changes nothing.
        if (name == computed_table) {
            return; // the figures the load works out again
        }
        for (const Group& group : groups()) {
            if (group.table == name) {
                return read_group(group, table_in(name, node));
            }
        }
        for (const CountTable& counts : count_tables()) {
            if (counts.parent.empty() && counts.table == name) {
                return read_counts(counts, table_in(name, node));
            }
        }
        for (const EntryTable* entries : {&weapons_table(), &custom_features_table()}) {
            if (entries->table == name) {
                return read_entries(*entries, node);
            }
        }
        if (name == slot_names_table) {
            return read_slot_names(table_in(name, node));
        }
        if (name == kept_table) {
            return read_kept(table_in(name, node));
        }
        refuse(line_of(node), "a design text has no table [" + std::string(name) + "]" +
                                  nearest_names_text(name, top_level_tables()));
    }

    // The reference points into the parsed tree, which lives as long as read runs.
    const toml::table& table_in(std::string_view name, const toml::node& node) const {
        const toml::table* table = node.as_table();
        if (table == nullptr) {
            refuse(line_of(node),
                   std::string(name) + " is " + record_toml::type_name(node) + ", not a table");
        }
        return *table;
    }

    void read_group(const Group& group, const toml::table& table) {
        for (const auto& [key, node] : table) {
            const std::string_view name = key.str();
            // The name counts as a child table when its value is a table; with any other value it
            // goes on to the keys, so a group can have a key and a child table of the same name.
            if (const CountTable* counts = child_counts(group, name); counts && node.is_table()) {
                read_counts(*counts, *node.as_table());
            } else if (const Key* found = key_named(group.keys, name)) {
                read_key(*found, node, 0);
            } else {
                std::vector<std::string> known =
                    names_in(group.keys, [](const Key& k) { return k.key; });
                // The group's count tables are as valid here as its keys, so a misspelled one can
                // be suggested too.
                for (const CountTable& child : count_tables()) {
                    if (child.parent == group.table) {
                        known.emplace_back(child.table);
                    }
                }
                refuse(line_of(node), "[" + std::string(group.table) + "] has no key " +
                                          in_quotes(name) + nearest_names_text(name, known));
            }
        }
    }

    static const CountTable* child_counts(const Group& group, std::string_view name) {
        for (const CountTable& counts : count_tables()) {
            if (counts.parent == group.table && counts.table == name) {
                return &counts;
            }
        }
        return nullptr;
    }

    // Gives a pointer into the schema's own keys, or null when the name is not among them; the
    // callers turn null into a refusal.
    static const Key* key_named(std::span<const Key> keys, std::string_view name) {
        for (const Key& key : keys) {
            if (key.key == name) {
                return &key;
            }
        }
        return nullptr;
    }

    // A key's value or values, for the entry `entry` of a weapon or custom feature (0 outside).
    void read_key(const Key& key, const toml::node& node, int entry) {
        // The schema's keys for weapons and custom features carry entry 0, a place not filled in
        // yet. With entry 2 the same key leads to the second weapon; outside such tables the index
        // of the schema stands.
        const auto field_at = [&](int element) {
            FieldId field = element_field(key, element);
            if (entry > 0) {
                field.index = entry;
            }
            return field;
        };
        // Zero elements means a plain value, not an empty array.
        if (key.elements == 0) {
            return read_value(key, node, field_at(0));
        }
        const toml::array* values = node.as_array();
        // The length has to match exactly: for a key of 3 elements both [1, 2] and [1, 2, 3, 4]
        // are refused, so no element is left at its starting value unnoticed.
        if (values == nullptr || values->size() != static_cast<std::size_t>(key.elements)) {
            refuse(line_of(node), std::string(key.key) + " must be an array of " +
                                      std::to_string(key.elements) + " values");
        }
        for (int element = 0; element < key.elements; ++element) {
            read_value(key, (*values)[static_cast<std::size_t>(element)], field_at(element));
        }
    }

    // Notes that the text sets the field, which it may do once. The tables come in the order of
    // their names, so the later line of two is the one told.
    void take(FieldId field, const toml::node& node, std::string_view key) {
        const int line = line_of(node);
        TextOrigin now{field, line, std::string(key)};
        // The check goes by field, not by key, so it also finds two different ways to the same
        // value, such as a catalogue entry fitted once by name and once by number, or a field set
        // both by its own key and under [kept]. try_emplace leaves the first setter in place.
        const auto [given, fresh] = set_at_.try_emplace(field, now);
        if (!fresh) {
            TextOrigin before = given->second;
            if (before.line > now.line) {
                std::swap(before, now);
            }
            refuse(now.line, now.key + " sets again what line " + std::to_string(before.line) +
                                 " set (" + before.key + ")");
        }
        // Import goes through these origins to name the line and key of a value that the design
        // file does not keep.
        result_.origins.push_back({field, line, std::string(key)});
    }

    void read_value(const Key& key, const toml::node& node, FieldId field) {
        // Comes before the value is looked at, so a field set twice is told as such even when the
        // second value is faulty as well.
        take(field, node, key.key);
        // Texts and the hull type are held as characters and return here; the other kinds are
        // stored as reals and go on to the TL check.
        switch (key.kind) {
        case ValueKind::text:
            return design_fields::set_text(result_.design, field, text_of(key.key, node, field));
        case ValueKind::hull_type:
            return design_fields::set_text(result_.design, field, hull_type_code(key, node));
        default:
            break;
        }
        const float value = value_of(key, node);
        design_fields::set_real(result_.design, field, value);
        check_tl(key.tl_check, key.names, node, value);
    }

    std::string text_of(std::string_view key, const toml::node& node, FieldId field) const {
        const auto* text = node.as_string();
        if (text == nullptr) {
            refuse(line_of(node),
                   std::string(key) + " is " + record_toml::type_name(node) + ", not a text");
        }
        // Converted before measuring, since the width counts CP437 characters of one byte: "é"
        // takes two bytes in UTF-8 but one place in the field.
        const std::string characters = standutl::cp437::from_utf8(text->get());
        const std::size_t width = design_fields::text_width(field);
        // set_text would cut a longer text without a word, so it is refused here first.
        if (characters.size() > width) {
            refuse(line_of(node), std::string(key) + " " + in_quotes(text->get()) +
                                      " is longer than the " + std::to_string(width) +
                                      " characters a design file keeps");
        }
        return characters;
    }

    float number_of(std::string_view key, const toml::node& node) const {
        const std::optional<double> number = record_toml::number_value(node);
        if (!number) {
            refuse(line_of(node),
                   std::string(key) + " is " + record_toml::type_name(node) + ", not a number");
        }
        const double value = *number;
        // TOML allows inf and nan, and a double such as 1e39 does not fit a float; narrowing it
        // would be undefined, so the test comes before the cast.
        if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
            refuse(line_of(node), std::string(key) + " is out of the range of a 32-bit real");
        }
        return static_cast<float>(value);
    }

    float amount_of(std::string_view key, const toml::node& node) const {
        const float value = number_of(key, node);
        if (value < 0) {
            refuse(line_of(node), std::string(key) + " " + standutl::number_bare(value) +
                                      " is negative: a count, size or armour value is 0 or more");
        }
        return value;
    }

    float whole_of(std::string_view key, const toml::node& node, int first, int last,
                   std::string_view what) const {
        const float value = number_of(key, node);
        // Both ends belong to the range. A value written as 8.0 passes as the whole number 8,
        // while 8.5 is refused.
        if (value != std::trunc(value) || value < static_cast<float>(first) ||
            value > static_cast<float>(last)) {
            refuse(line_of(node), std::string(key) + " " + standutl::number_bare(value) +
                                      " is out of range: " + std::string(what));
        }
        return value;
    }

    float value_of(const Key& key, const toml::node& node) const {
        switch (key.kind) {
        case ValueKind::amount:
            return amount_of(key.key, node);
        case ValueKind::flag:
            // true is stored as 1 and false as 0. A number is taken as it stands, so a stored flag
            // that is neither can still be written.
            if (const auto* flag = node.as_boolean()) {
                return flag->get() ? 1.0f : 0.0f;
            }
            return number_of(key.key, node);
        case ValueKind::tl:
            return whole_of(key.key, node, lowest_tl, highest_tl, "a tech level is 1 to 32");
        case ValueKind::rotor_arrangement:
            return whole_of(key.key, node, first_arrangement, last_arrangement,
                            "the rotor arrangement is 1, 2 or 3");
        case ValueKind::choice:
            return choice_of(key.names, node);
        default:
            return number_of(key.key, node);
        }
    }

    // A choice by name, or the number it stands as.
    float choice_of(Names names, const toml::node& node) const {
        const auto* text = node.as_string();
        // A value that is not a text is taken as the number of the choice and is not looked up
        // among the names, so a number without an entry passes here.
        if (text == nullptr) {
            return number_of(noun_of(names), node);
        }
        const std::vector<NamedValue> named = names_of(names, catalogue_);
        if (const std::optional<float> value = value_named(named, text->get())) {
            return *value;
        }
        // Names that belong to a catalogue table are told as missing from the catalogue, others as
        // not existing at all.
        const std::string whose = table_of(names, catalogue_) ? "the catalogue has" : "there is";
        refuse(line_of(node), whose + " no " + std::string(noun_of(names)) + " " +
                                  in_quotes(text->get()) +
                                  nearest_names_text(text->get(), name_list(named)));
    }

    std::string hull_type_code(const Key& key, const toml::node& node) const {
        const float type = choice_of(key.names, node);
        // The test has to come before the cast to a character: type 3 becomes "3", but 10 would
        // give the character after "9".
        if (type != std::trunc(type) || type < 0 || type > highest_code_digit) {
            refuse(line_of(node), std::string(key.key) + " " + standutl::number_bare(type) +
                                      " is out of range: a hull type is held as one digit, 0-9");
        }
        return std::string(1, static_cast<char>('0' + static_cast<int>(type)));
    }

    // Notes the TL that the chosen component asks for and leaves the comparison to
    // check_component_tls. A TL of 0 means that there is nothing to compare, which is also the
    // outcome when the names have no catalogue table.
    void check_tl(TlCheck check, Names names, const toml::node& node, float value) {
        int tl = 0;
        std::string name;
        if (check == TlCheck::entry_code) {
            if (const CatalogueTable* table = table_of(names, catalogue_)) {
                tl = entry_tl(*table, value);
                // Catalogue names are CP437 with trailing blanks, so they are trimmed and
                // converted before they go into a UTF-8 message.
                name = standutl::cp437::to_utf8(
                    standutl::trim_trailing_blanks(table->at(table_index(value)).name));
            }
        } else if (check != TlCheck::none) {
            // Guides and stabilizers are chosen by level and not by entry, so the message names
            // the level.
            tl = level_tl(check, catalogue_, value);
            name = std::string(check == TlCheck::laser_guide ? "laser guide" : "stabilizer") +
                   " level " + standutl::number_bare(value);
        }
        if (tl > 0) {
            component_tls_.push_back({line_of(node), name, tl});
        }
    }

    void check_component_tls() {
        for (const ComponentTl& component : component_tls_) {
            // A component of the design's own TL passes; in a TL 9 design one of TL 10 is warned
            // of. The value stays in the design either way.
            if (component.tl > result_.design.tl) {
                warn(component.line, in_quotes(component.name) + " is of TL " +
                                         std::to_string(component.tl) + ", above the design's TL " +
                                         std::to_string(result_.design.tl) + "; taken as it is");
            }
        }
    }

    // The keys here are catalogue entries and not schema keys, and the value is the number fitted.
    // An entry the text does not mention keeps the count that the reset gave it.
    void read_counts(const CountTable& counts, const toml::table& table) {
        const CatalogueTable& entries = catalogue_.*counts.entries;
        const std::vector<NamedValue> names = names_of(entries);
        for (const auto& [key, node] : table) {
            const std::string_view name = key.str();
            // The name is tried before the number, so an entry whose catalogue name is itself a
            // number is found by that name. Otherwise "12" stands for entry 12, provided the table
            // has that many.
            std::optional<float> entry = value_named(names, name);
            if (!entry) {
                if (const std::optional<int> number = whole_in(name, 1, entries.size())) {
                    entry = static_cast<float>(*number);
                }
            }
            if (!entry) {
                refuse(line_of(node), "the catalogue has no " + std::string(counts.noun) + " " +
                                          in_quotes(name) +
                                          nearest_names_text(name, name_list(names)));
            }
            const FieldId field = counts.field_of(static_cast<int>(*entry));
            // Two keys for one entry lead to the same field, so the second is refused here and the
            // counts are neither added nor overwritten.
            take(field, node, name);
            const float fitted = amount_of(name, node);
            design_fields::set_real(result_.design, field, fitted);
            // The TL is noted for a count of 0 too, as the number fitted plays no part in the
            // check.
            if (counts.tl_check == TlCheck::entry_code) {
                const int tl = entry_tl(entries, *entry);
                if (tl > 0) {
                    component_tls_.push_back({line_of(node), std::string(name), tl});
                }
            }
        }
    }

    // The position in the text gives the entry number: the first [[...]] fills entry 1, the next
    // entry 2. A table without keys still takes up its number and leaves that entry as the reset
    // made it.
    void read_entries(const EntryTable& entries, const toml::node& node) {
        const toml::array* list = node.as_array();
        // A table written with single brackets is not an array and ends up here; the message shows
        // the double brackets it needs.
        if (list == nullptr) {
            refuse(line_of(node), std::string(entries.table) + " is " +
                                      record_toml::type_name(node) + ": write each as a table [[" +
                                      std::string(entries.table) + "]]");
        }
        int entry = 0;
        for (const toml::node& element : *list) {
            // Counts before comparing, so entry runs from 1 and the last allowed entry still
            // passes.
            if (++entry > entries.entries) {
                refuse(line_of(element), "a design has at most " + std::to_string(entries.entries) +
                                             " " + std::string(entries.table));
            }
            const toml::table* table = element.as_table();
            if (table == nullptr) {
                refuse(line_of(element), std::string(entries.table) + " entry " +
                                             std::to_string(entry) + " is " +
                                             record_toml::type_name(element) + ", not a table");
            }
            for (const auto& [key, value] : *table) {
                const Key* found = key_named(entries.keys, key.str());
                if (found == nullptr) {
                    refuse(line_of(value),
                           "[[" + std::string(entries.table) + "]] has no key " +
                               in_quotes(key.str()) +
                               nearest_names_text(
                                   key.str(),
                                   names_in(entries.keys, [](const Key& k) { return k.key; })));
                }
                read_key(*found, value, entry);
            }
        }
    }

    static std::vector<std::string> slot_keys() {
        std::vector<std::string> keys;
        for (int k = 1; k <= table_size::design_slots; ++k) {
            keys.push_back(slot_key(k));
        }
        return keys;
    }

    // Compares with what slot_key gives, so the names a text may use cannot drift from the names
    // of the schema.
    static std::optional<int> slot_named(std::string_view name) {
        for (int k = 1; k <= table_size::design_slots; ++k) {
            if (slot_key(k) == name) {
                return k;
            }
        }
        return std::nullopt;
    }

    void read_slot_names(const toml::table& table) {
        for (const auto& [key, node] : table) {
            const std::optional<int> k = slot_named(key.str());
            if (!k) {
                refuse(line_of(node), "a design has no slot " + in_quotes(key.str()) +
                                          nearest_names_text(key.str(), slot_keys()));
            }
            const FieldId field = design_fields::slot_field_id(*k, design_fields::slot_field::name);
            // A slot name that some other key has already set is refused, the same as any value
            // set twice.
            take(field, node, key.str());
            design_fields::set_text(result_.design, field, text_of(key.str(), node, field));
        }
    }

    // The entry a key of [kept] names, as the first field of it.
    static std::optional<FieldId> kept_entry(std::string_view name) {
        // "design" and the slot keys are matched whole, weapons and features by prefix and number:
        // "weapon_3" gives entry 3 of the weapons, while "weapon_0", "weapon_" and a number above
        // the table's size give nothing.
        if (name == "design") {
            return FieldId{Part::design, 0, 0};
        }
        if (const std::optional<int> k = slot_named(name)) {
            return FieldId{Part::slot, *k, 0};
        }
        for (const auto& [prefix, part, entries] :
             {std::tuple{std::string_view("weapon_"), Part::weapon, table_size::weapons},
              std::tuple{std::string_view("custom_feature_"), Part::custom_feature,
                         table_size::custom_features}}) {
            if (name.starts_with(prefix)) {
                if (const std::optional<int> index =
                        whole_in(name.substr(prefix.size()), 1, entries)) {
                    return FieldId{part, *index, 0};
                }
            }
        }
        return std::nullopt;
    }

    // Weapon 1 and feature 1 stand for the whole series in the suggestions; kept_entry takes the
    // other numbers as well.
    static std::vector<std::string> kept_entries() {
        std::vector<std::string> names = {"design"};
        for (const std::string& key : slot_keys()) {
            names.push_back(key);
        }
        names.emplace_back("weapon_1");
        names.emplace_back("custom_feature_1");
        return names;
    }

    // Each entry is a table of its own whose keys are the plain field names of field_key, so a
    // stored value of the design, a slot, a weapon or a custom feature can be set without a schema
    // key.
    void read_kept(const toml::table& table) {
        for (const auto& [key, node] : table) {
            const std::optional<FieldId> entry = kept_entry(key.str());
            if (!entry) {
                refuse(line_of(node), "[kept] has no entry " + in_quotes(key.str()) +
                                          nearest_names_text(key.str(), kept_entries()));
            }
            for (const auto& [field_name, value] : table_in(key.str(), node)) {
                // A copy for each value, as field_named fills in the field number and the entry is
                // needed again for the next key.
                FieldId field = *entry;
                if (!design_fields::field_named(entry->part, field_name.str(), field.field)) {
                    refuse(line_of(value),
                           "[kept] " + std::string(key.str()) + " has no field " +
                               in_quotes(field_name.str()) +
                               nearest_names_text(field_name.str(),
                                                  design_fields::field_keys(entry->part)));
                }
                // The joined name, such as "weapon_1.spare", goes into the messages and the
                // origin, since "spare" alone would not say which weapon is meant.
                const std::string name =
                    std::string(key.str()) + "." + std::string(field_name.str());
                take(field, value, name);
                if (design_fields::is_text(field)) {
                    design_fields::set_text(result_.design, field, text_of(name, value, field));
                } else {
                    // Takes the number without the sign, range and TL checks of the schema's keys;
                    // being finite and fitting a float is all that is asked.
                    design_fields::set_real(result_.design, field, number_of(name, value));
                }
            }
        }
    }

    std::string_view source_;
    const Catalogue& catalogue_;
    DesignFromText result_;
    // Who first set a field, by the order of FieldId. It lasts for the whole text, so values set
    // twice are found across tables.
    std::map<FieldId, TextOrigin> set_at_;
    std::vector<ComponentTl> component_tls_;
};

// The form of a value for a message: a text in UTF-8 without its padding, a number in its bare
// form.
std::string shown_value(const DesignRecord& design, FieldId field) {
    if (design_fields::is_text(field)) {
        return in_quotes(standutl::cp437::to_utf8(
            standutl::trim_trailing_blanks(design_fields::text_of(design, field))));
    }
    return standutl::number_bare(design_fields::real_of(design, field));
}

bool is_craft_slot(FieldId field) {
    // Takes the slots from engine_armour to craft_crew, both included, so it depends on the craft
    // slots having numbers that follow one another.
    return field.part == Part::slot && field.index >= slot::engine_armour &&
           field.index <= slot::craft_crew;
}

// The values that the design file does not give back as the text set them.
void warn_of_values_not_kept(DesignFromText& read, std::string_view source,
                             const std::vector<std::string>& lines) {
    // The lines are read into a second design that starts from the same template slot and reset,
    // so that a difference comes from the file form and not from the starting values. No
    // calculation runs in between.
    DesignRecord back;
    back.slot(slot::template_slot) = read.design.slot(slot::template_slot);
    reset_design(back);
    read_design_lines(lines, source, back);
    const bool vehicle = read.design.craft_class() == craft::vehicle;
    // Goes through the fields that the text set and no others, because a warning needs a line and
    // a key to point at.
    for (const TextOrigin& origin : read.origins) {
        if (design_fields::same_in_file(read.design, back, origin.field)) {
            continue;
        }
        // A name such as "Fox , Mk 2" comes back as "Fox", because the comma ends the text and the
        // blanks before it are dropped.
        std::string why = design_fields::is_text(origin.field)
                              ? ": a design file reads this text up to a comma, without the blanks "
                                "before it"
                              : "";
        // Replaces the reason about commas when both could apply, since a vehicle's craft slot
        // loses its value whatever the text contains.
        if (vehicle && is_craft_slot(origin.field)) {
            why = ": a vehicle keeps no value of an aircraft or helicopter";
        }
        read.warnings.push_back(std::string(source) + " line " + std::to_string(origin.line) +
                                ": " + origin.key + " " + shown_value(read.design, origin.field) +
                                " reads back from the design file as " +
                                shown_value(back, origin.field) + why);
    }
}

} // namespace

// Gives the design as the text states it, without a calculation: what stands in [computed] has
// been passed over, and such figures keep their reset values unless [kept] sets them.
DesignFromText read_design_text(std::string_view text, std::string_view source,
                                const Catalogue& catalogue, const DesignRecord& start) {
    return TextReader(source, catalogue, start).read(text);
}

DesignFromText import_design_text(std::string_view text, std::string_view source,
                                  Catalogue& catalogue, const DesignRecord& start,
                                  std::string_view design_file) {
    DesignFromText read = read_design_text(text, source, catalogue, start);
    // The same lines serve the check and the load, so what is warned of is what the load really
    // gets.
    const std::vector<std::string> lines = design_file_lines(read.design);
    // Has to run before the design is replaced below, as it compares the values from the text.
    // After the load, recalculated figures would show up as differences too.
    warn_of_values_not_kept(read, source, lines);

    SilentCalculation silent;
    DesignRecord loaded;
    // The design to load into gets the caller's version and template slot first, as the reader's
    // own design did.
    loaded.program_version = start.program_version;
    loaded.slot(slot::template_slot) = start.slot(slot::template_slot);
    const LoadOutcome outcome = load_design_lines(silent, loaded, catalogue, lines, design_file);
    // A load that fails ends the import with its message. The fault belongs to no single line of
    // the text, hence the 0.
    if (!outcome.loaded) {
        throw DesignTextError(std::string(source) + ": " + outcome.message, 0);
    }
    for (const std::string& warning : outcome.warnings) {
        read.warnings.push_back(std::string(source) + ": " + warning);
    }
    // The recalculated design takes the place of the one read; the origins and the warnings
    // gathered so far stay with the result.
    read.design = std::move(loaded);
    return read;
}

} // namespace motpost
