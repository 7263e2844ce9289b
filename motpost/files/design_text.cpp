/*
 * Writes a design as TOML text. TextWriter goes through the groups of keys, the slot names, the
 * kept values and the computed figures in that order, and measures the design against a starting
 * design to find what can be left out. Its sections share the set claimed_: a field written under
 * a key is entered there, and the kept values and calculated fields are drawn from what remains.
 * To part those two, it loads trial designs through load_design_lines and looks at which figures
 * come back by themselves.
 */
#include "motpost/files/design_text.h"

#include "motpost/files/design_file.h"
#include "motpost/files/design_loading.h"
#include "motpost/files/design_text_schema.h"
#include "motpost/files/shortest_decimal.h"
#include "motpost/model/design_reset.h"
#include "standutl/format/cp437.h"
#include "standutl/format/text_util.h"
#include "standutl/format/tl_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <span>

namespace motpost {

namespace text_form {

// 12.0 gives "12" and 0.5 goes on to the decimal branch. NaN fails the equality and infinity the
// bound, so neither reaches the cast to long long, which is undefined for them.
std::string toml_number(float value) {
    // Whole numbers up to here are exact in a TOML integer and in the double it is read into.
    constexpr float largest_whole = 1e15f;
    if (value == std::trunc(value) && std::fabs(value) < largest_whole) {
        return std::to_string(static_cast<long long>(value));
    }
    // to_chars writes no terminating zero, so the string has to be built up to the end pointer it
    // returns.
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, shortest_decimal(value));
    return std::string(text, written.ptr);
}

std::string toml_string(std::string_view utf8) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < ' ' || byte == 0x7F) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// TOML allows only these characters in a key without quotes, so a catalogue name with a blank or a
// dot is quoted. The empty key needs its own test, since all_of is true for an empty range.
std::string toml_key(std::string_view key) {
    const bool bare = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
    return bare ? std::string(key) : toml_string(key);
}

} // namespace text_form

namespace {

using namespace text_form;
using design_fields::FieldId;
using design_fields::Part;
namespace sf = design_fields::slot_field;

// Comments start in this column where the value leaves room.
constexpr std::size_t comment_column = 32;

std::string program_text_utf8(std::string_view text) {
    return standutl::cp437::to_utf8(standutl::trim_trailing_blanks(text));
}

// The separator depends on whether the output holds anything yet, so an empty text at the front
// gets none after it. TOML values are not affected, as even an empty string has its quotes.
std::string joined(const std::vector<std::string>& texts, std::string_view between) {
    std::string out;
    for (const std::string& text : texts) {
        out += (out.empty() ? "" : std::string(between)) + text;
    }
    return out;
}

// The fields of the design that a whole entry of a part holds.
std::vector<FieldId> entry_fields(Part part, int index) {
    std::vector<FieldId> fields;
    for (const FieldId& field : design_fields::stored_fields()) {
        if (field.part == part && field.index == index) {
            fields.push_back(field);
        }
    }
    return fields;
}

// The design calculated as a load calculates it, from its file's lines.
DesignRecord loaded_from(const DesignRecord& design, const Catalogue& catalogue) {
    // The load corrects the panel capacity in the catalogue it is given, so it works on a copy and
    // an export leaves the caller's catalogue alone.
    Catalogue tables = catalogue;
    SilentCalculation silent;
    DesignRecord loaded;
    // load_design_lines takes the version and the template slot from the record handed to it, so
    // both must be set before the call.
    loaded.program_version = design.program_version;
    loaded.slot(slot::template_slot) = design.slot(slot::template_slot);
    (void)load_design_lines(silent, loaded, tables, design_file_lines(design), design.design_file);
    return loaded;
}

void copy_field(DesignRecord& to, const DesignRecord& from, FieldId field) {
    if (design_fields::is_text(field)) {
        design_fields::set_text(to, field, design_fields::text_of(from, field));
    } else {
        design_fields::set_real(to, field, design_fields::real_of(from, field));
    }
}

// Serves for one call of text(): out_ and claimed_ only grow, and a second call would add to the
// first text and skip the keys already claimed. The design and the catalogue are held by reference
// and must outlive the writer.
class TextWriter {
public:
    TextWriter(const DesignRecord& design, const Catalogue& catalogue)
        : design_(design), catalogue_(catalogue), start_(starting_design(design)) {}

    std::string text() {
        header();
        for (const Group& group : groups()) {
            write_group(group);
            write_after(group.table);
        }
        write_slot_names();
        // Must come after the groups and the slot names, since it looks only at fields they have
        // not claimed. Both sections below get the same set, so that a stored field is not put in
        // one as kept and in the other as computed.
        const std::set<FieldId> computed = computed_by_recalculation();
        write_kept(computed);
        write_computed(computed);
        return out_;
    }

private:
    // True for a value of the design's own. Where it is false the field can be left out, because a
    // new design holds the same value.
    bool differs(FieldId field) const {
        return !design_fields::same_in_file(design_, start_, field);
    }

    void header() {
        const std::string name = program_text_utf8(design_.name);
        out_ += "# " + (name.empty() ? std::string("A design") : name) +
                ": a vehicle design as text, written by motpost --export;\n"
                "# motpost --import makes its design file again. Components go by their catalogue\n"
                "# names, a number stands for a choice that names no entry, and a key left out\n"
                "# keeps the value of a new design. [kept] holds stored values that no key above\n"
                "# names; [computed] is for reading: the import works it out again.\n";
    }

    void table_header(std::string_view table, std::string_view comment = {}, bool array = false) {
        const std::string open = array ? "[[" : "[";
        const std::string close = array ? "]]" : "]";
        out_ += "\n";
        line_with_comment(open + std::string(table) + close, comment);
    }

    void line_with_comment(std::string text, std::string_view comment) {
        if (!comment.empty()) {
            // Leaves at least two blanks before the comment. A text of 11 characters is padded to
            // 32, one of 40 to 42.
            text.resize(std::max(text.size() + 2, comment_column), ' ');
            text += "# " + std::string(comment);
        }
        out_ += text + "\n";
    }

    void entry(std::string_view key, const std::string& value, std::string_view comment = {}) {
        line_with_comment(toml_key(key) + " = " + value, comment);
    }

    // Always gives a value; the optional is there for value_text, which passes it on. A choice
    // without a name, such as a drive type beyond its table, is written as its number and so is
    // not lost.
    std::optional<std::string> choice_text(const Key& key, float value) const {
        if (const auto name = name_for(names_of(key.names, catalogue_), value)) {
            return toml_string(*name);
        }
        return toml_number(value);
    }

    // The value of one field as the key writes it; nothing when the key cannot hold it (a hull
    // type code that is no digit).
    std::optional<std::string> value_text(const Key& key, FieldId field) const {
        if (key.kind == ValueKind::text) {
            return toml_string(program_text_utf8(design_fields::text_of(design_, field)));
        }
        if (key.kind == ValueKind::hull_type) {
            const std::string code = design_fields::text_of(design_, field);
            // Only a single digit can be looked up as a choice: "3" becomes 3, while an empty code
            // or "12" gives nothing. write_key then leaves the key out and the field unclaimed, so
            // that write_kept can still store it.
            if (code.size() != 1 || code[0] < '0' || code[0] > '9') {
                return std::nullopt;
            }
            return choice_text(key, static_cast<float>(code[0] - '0'));
        }
        const float value = design_fields::real_of(design_, field);
        switch (key.kind) {
        case ValueKind::flag:
            // Only exactly 0 and 1 have a boolean form. Any other value, say 2, is written as a
            // number so that the text still holds it.
            if (value == 0 || value == 1) {
                return value == 1 ? "true" : "false";
            }
            return toml_number(value);
        case ValueKind::choice:
            return choice_text(key, value);
        default:
            return toml_number(value);
        }
    }

    std::string comment_of(const Key& key) const {
        if (key.element_names != ElementNames::none) {
            return joined(element_names(key.element_names, catalogue_), ", ");
        }
        // The words of a choice are listed only when they do not come from a catalogue table and
        // the key has no comment of its own.
        if (key.kind == ValueKind::choice && table_of(key.names, catalogue_) == nullptr &&
            key.comment.empty()) {
            std::vector<std::string> words;
            for (const NamedValue& named : names_of(key.names, catalogue_)) {
                words.push_back(named.name);
            }
            return joined(words, ", ");
        }
        return std::string(key.comment);
    }

    // Writes the key when the design uses it or holds a value of its own there; returns false
    // when it is not written.
    bool write_key(const Key& key, const FieldId& first, std::span<const Key> keys) {
        // A key with 0 elements holds a single value and is handled as one element. It is the
        // unchanged key.elements that decides on the brackets further down, so a key with 1
        // element is written as an array of one.
        const int elements = std::max(key.elements, 1);
        std::vector<FieldId> fields;
        bool own_value = false;
        for (int element = 0; element < elements; ++element) {
            FieldId field = element_field(key, element);
            // One set of keys serves all weapons, and one all custom features, so the entry's
            // number has to come from the field passed in. Other keys keep the index that
            // element_field gives them.
            if (first.part == Part::weapon || first.part == Part::custom_feature) {
                field.index = first.index;
            }
            // One claimed field is enough to drop the whole key, so no field is written under two
            // keys.
            if (claimed_.contains(field)) {
                return false;
            }
            // A difference in a field that the recalculation may overwrite does not count as the
            // design's own. If no key claims it, computed_by_recalculation settles later whether
            // it must be kept.
            own_value = own_value || (differs(field) && !may_be_computed(field));
            fields.push_back(field);
        }
        // A key that applies is written even when it holds the value of a new design. One that
        // does not apply is written only to save a value of the design's own, and only if no
        // applicable key holds the same field.
        if (!applies(key.when, design_) && (!own_value || another_key_applies(key, keys))) {
            return false;
        }
        // All values are gathered before anything is written, so that one that cannot be expressed
        // leaves neither half a line nor a claim behind.
        std::vector<std::string> values;
        for (const FieldId& field : fields) {
            const std::optional<std::string> value = value_text(key, field);
            if (!value) {
                return false;
            }
            values.push_back(*value);
        }
        entry(key.key, key.elements > 0 ? "[" + joined(values, ", ") + "]" : values.front(),
              comment_of(key));
        claimed_.insert(fields.begin(), fields.end());
        return true;
    }

    // Another key of the table holds the same field for a design such as this one (the capacity
    // of a wheeled drive, not its size factor).
    bool another_key_applies(const Key& key, std::span<const Key> keys) const {
        // Keys are told apart by address, so the key passed in must be an element of the span
        // itself; a copy would be compared with its own original.
        return std::any_of(keys.begin(), keys.end(), [&](const Key& other) {
            return &other != &key && other.field == key.field && applies(other.when, design_);
        });
    }

    void write_group(const Group& group) {
        table_header(group.table);
        for (const Key& key : group.keys) {
            write_key(key, key.field, group.keys);
        }
        // These follow the parent's own keys because, in TOML, a key after the header of a
        // subtable belongs to that subtable.
        for (const CountTable& counts : count_tables()) {
            if (counts.parent == group.table) {
                write_counts(counts);
            }
        }
    }

    // What the record holds after a group: the weapons and their accessories after the
    // electronics, the environment after the controls, the custom features at the end.
    void write_after(std::string_view group) {
        if (group == "electronics") {
            write_entries(weapons_table());
            write_counts(count_table("weapon_accessories"));
        } else if (group == "controls") {
            write_counts(count_table("environment"));
        } else if (group == "capabilities") {
            write_entries(custom_features_table());
        }
    }

    static const CountTable& count_table(std::string_view name) {
        for (const CountTable& counts : count_tables()) {
            if (counts.table == name) {
                return counts;
            }
        }
        // A name passed in has to be one of the tables, since any other ends up with the first.
        return count_tables().front();
    }

    void write_counts(const CountTable& counts) {
        const CatalogueTable& table = catalogue_.*counts.entries;
        const std::vector<NamedValue> names = names_of(table);
        // The header waits for the first entry that differs, so a table with nothing to say leaves
        // no empty heading.
        bool headed = false;
        for (int entry_number = 1; entry_number <= table.size(); ++entry_number) {
            const FieldId field = counts.field_of(entry_number);
            if (!differs(field)) {
                continue;
            }
            if (!headed) {
                const std::string name = counts.parent.empty() ? std::string(counts.table)
                                                               : std::string(counts.parent) + "." +
                                                                     std::string(counts.table);
                table_header(name, counts.comment);
                headed = true;
            }
            const std::optional<std::string> name =
                name_for(names, static_cast<float>(entry_number));
            // An entry without a name in the catalogue goes under its number, so its count is
            // still written.
            entry(name ? *name : std::to_string(entry_number),
                  toml_number(design_fields::real_of(design_, field)));
            claimed_.insert(field);
        }
    }

    // The entries up to the last that holds a value of its own, one table each.
    void write_entries(const EntryTable& entries) {
        // The tables of an array carry no number, so only their position tells which entry they
        // are. When entry 3 alone has values of its own, entries 1 and 2 are written as well, to
        // keep it in third place.
        int last = 0;
        for (int index = 1; index <= entries.entries; ++index) {
            for (const FieldId& field : entry_fields(entries.part, index)) {
                if (differs(field)) {
                    last = index;
                }
            }
        }
        for (int index = 1; index <= last; ++index) {
            table_header(entries.table, index == 1 ? entries.comment : std::string_view(), true);
            for (const Key& key : entries.keys) {
                FieldId field = key.field;
                field.index = index;
                write_key(key, field, entries.keys);
            }
        }
    }

    void write_slot_names() {
        bool headed = false;
        for (int k = 1; k <= table_size::design_slots; ++k) {
            const FieldId field = design_fields::slot_field_id(k, sf::name);
            // A name that the recalculation may write is not taken for the design's own; should a
            // calculation not bring it back, write_kept stores it.
            if (k == 16 || k == slot::last || may_be_computed(field) || !differs(field)) {
                continue;
            }
            if (!headed) {
                table_header(slot_names_table, "the design's own names of its slots");
                headed = true;
            }
            entry(slot_key(k),
                  toml_string(program_text_utf8(design_fields::text_of(design_, field))));
            claimed_.insert(field);
        }
    }

    // The fields that the recalculation may work out and no key holds, which a calculation of
    // the design from the rest brings back as they stand. Those it does not bring back are kept.
    std::set<FieldId> computed_by_recalculation() const {
        // Starts from every unclaimed field that the recalculation may write and narrows this down
        // to a set that comes back without being stored.
        std::set<FieldId> open;
        for (const ComputedField& computed : computed_fields()) {
            if (!claimed_.contains(computed.field)) {
                open.insert(computed.field);
            }
        }
        // Each round blanks the open fields to their starting values, loads the result and drops
        // those that do not return. A dropped field enters the next round with its real value,
        // which can change what the others come to, so the rest must be tried again: if 48 of 50
        // come back, the next round tries those 48. The set shrinks with every repeat, so the loop
        // ends, at the latest with an empty set.
        for (;;) {
            DesignRecord input = design_;
            for (const FieldId& field : open) {
                copy_field(input, start_, field);
            }
            const DesignRecord calculated = loaded_from(input, catalogue_);
            std::set<FieldId> brought_back;
            for (const FieldId& field : open) {
                if (design_fields::same_in_file(calculated, design_, field)) {
                    brought_back.insert(field);
                }
            }
            // Equal sizes mean equal sets, since brought_back is filled from open alone.
            if (brought_back.size() == open.size()) {
                return open;
            }
            open = std::move(brought_back);
        }
    }

    std::string field_value(FieldId field) const {
        if (design_fields::is_text(field)) {
            return toml_string(program_text_utf8(design_fields::text_of(design_, field)));
        }
        return toml_number(design_fields::real_of(design_, field));
    }

    // Lines "entry = { field = value, ... }" of the fields by entry, in the file's order.
    template <class KeyOf>
    void write_by_entry(const std::vector<FieldId>& fields, KeyOf key_of) {
        std::string current;
        std::vector<std::string> values;
        const auto flush = [&] {
            if (!values.empty()) {
                entry(current, "{ " + joined(values, ", ") + " }");
            }
            values.clear();
        };
        // Only neighbouring fields are gathered into one line, so the fields of an entry must
        // stand together in the list. Otherwise its key would appear twice in the table, which
        // TOML forbids.
        for (const FieldId& field : fields) {
            const std::string key = entry_key(field);
            if (key != current) {
                flush();
                current = key;
            }
            values.push_back(toml_key(key_of(field)) + " = " + field_value(field));
        }
        // The last entry has no following one to set off its line.
        flush();
    }

    void write_kept(const std::set<FieldId>& computed) {
        std::vector<FieldId> kept;
        for (const FieldId& field : design_fields::stored_fields()) {
            // What is passed over here is claimed by a key, comes back from the calculation, or
            // equals the starting design, so leaving it out loses nothing.
            if (!claimed_.contains(field) && !computed.contains(field) && differs(field)) {
                kept.push_back(field);
            }
        }
        if (kept.empty()) {
            return;
        }
        table_header(kept_table, "stored values that no key above names, kept as they are");
        write_by_entry(kept, [](FieldId field) { return design_fields::field_key(field); });
    }

    void write_computed(const std::set<FieldId>& computed) {
        table_header(computed_table, "worked out by the recalculation; the import ignores it");
        // The fit and the totals are read straight from the record and are written for every
        // design, whatever the set of computed fields holds.
        entry("fits", design_.valid == 1 ? "true" : "false");
        entry("used_volume", toml_number(design_.used_volume), "kl");
        entry("used_weight", toml_number(design_.used_weight), "tons");
        entry("used_power", toml_number(design_.used_power), "MW");
        entry("total_cost", toml_number(design_.total_cost), "Cr");
        entry("support_cost", toml_number(design_.support_cost), "Cr a year");
        std::vector<FieldId> design_figures;
        std::vector<FieldId> slot_figures;
        std::map<FieldId, std::string_view> names;
        for (const ComputedField& field : computed_fields()) {
            // A field that the calculation did not bring back is not shown here, as its value
            // belongs in the kept table.
            if (!computed.contains(field.field) || !shown_as_computed(field)) {
                continue;
            }
            names[field.field] = field.key;
            (field.field.part == Part::design ? design_figures : slot_figures)
                .push_back(field.field);
        }
        for (const FieldId& field : design_figures) {
            entry(design_fields::field_key(field), field_value(field));
        }
        // Brings the fields of one slot together, as write_by_entry needs; the design's own
        // figures above have a line each and keep the order of computed_fields().
        std::sort(slot_figures.begin(), slot_figures.end());
        write_by_entry(slot_figures, [&](FieldId field) {
            // Each field in slot_figures was entered in names above, so the lookup adds nothing.
            // An empty name falls back to the field's general key.
            const std::string_view name = names[field];
            return name.empty() ? design_fields::field_key(field) : name;
        });
    }

    // A computed figure worth showing: the design's own, one of a name of its own, or one that is
    // not what a new design holds (the figures of the slots a design leaves empty stay 0).
    bool shown_as_computed(const ComputedField& field) const {
        return field.field.part == Part::design || !field.key.empty() || differs(field.field);
    }

    const DesignRecord& design_;
    const Catalogue& catalogue_;
    // The baseline for differs() and the source of the blank values in the trial loads.
    DesignRecord start_;
    // Filled by write_key, write_counts and write_slot_names; read by write_key,
    // computed_by_recalculation and write_kept. A new section that writes stored fields has to
    // enter them here, or they may appear again further down.
    std::set<FieldId> claimed_;
    std::string out_;
};

} // namespace

DesignRecord starting_design(const DesignRecord& design) {
    DesignRecord start;
    // Set before the reset, in the same order as in load_design_lines, so that the baseline is
    // made the way a load makes its fresh record.
    start.program_version = design.program_version;
    start.slot(slot::template_slot) = design.slot(slot::template_slot);
    reset_design(start);
    // The baseline depends on the design's class: a vehicle is measured against cleared craft
    // slots, any other craft against the slots as the reset leaves them.
    if (design.craft_class() == craft::vehicle) {
        clear_craft_slots(start);
    }
    return start;
}

std::string design_text(const DesignRecord& design, const Catalogue& catalogue) {
    return TextWriter(design, catalogue).text();
}

} // namespace motpost
